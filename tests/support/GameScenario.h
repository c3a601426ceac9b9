#pragma once

#include "ui/JWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Plays the game in a forked child: the steps of a scenario each run in a pass of the main loop after the game has
// updated since the step before, so that the input a step queues reaches the windows before the next step looks.
class CGameScenario {
public:
    using CStep = std::function<void()>;

    // Queues the first look; StartGame pumps it once the game runs.
    static void Start(std::vector<CStep> steps);

private:
    explicit CGameScenario(std::vector<CStep> steps) : m_Steps(std::move(steps)) {}
    static void QueueNextLook(const std::shared_ptr<CGameScenario>& scenario);
    void Look(const std::shared_ptr<CGameScenario>& self);

    std::vector<CStep> m_Steps;
    size_t m_Next = 0;
    uint32_t m_UpdatesSeen = 0;
};

// Starts the game in the working folder (the host's executable is "tatterly" there), its window active, with the
// scenario queued. Ends the process with "the game ended before the scenario did" when the game returns.
[[noreturn]] void PlayScenario(const std::string& folder, std::vector<CGameScenario::CStep> steps);

// Ends the child with a code the test reads: 0 when every check held, else 1 after saying what failed.
[[noreturn]] void FinishScenario(const std::string& failures);

// Queued input, as a player's. In a namespace of their own: test programs compile in unity batches, beside files
// with helpers of the same names.
namespace scenario {
void QueueMouse(int32_t kind, const CJWindow::CPoint& point, uint32_t held);
void QueuePointerTo(const CJWindow::CPoint& point);
void QueuePress(const CJWindow::CPoint& point);
void QueueRelease(const CJWindow::CPoint& point);
void QueueTyped(int32_t character);
void QueueTypedText(const char* text);
CJWindow::CPoint CentreOf(const CJWindow& window);
} // namespace scenario
