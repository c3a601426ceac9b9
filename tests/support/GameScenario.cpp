/*
 * Drives the game through its own message queue: each look is a probe queued behind a clock step
 * and an end of pass, and it queues the next look as it ends. The queued probe holds the shared
 * pointer that keeps the scenario alive between looks. Looks go on after the steps run out, so a
 * scenario has to end by calling FinishScenario from one of its steps.
 */
#include "support/GameScenario.h"

#include "core/system/HostStartupRecord.h"
#include "shell/GameBase.h"

#include "platform/system/Process.h"
#include "platform/window/Window.h"

#include <cstdio>
#include <cstdlib>

namespace {

platform::Message Make(platform::MessageKind kind)
{
    platform::Message message;
    message.kind = kind;
    return message;
}

} // namespace

void CGameScenario::Start(std::vector<CStep> steps)
{
    QueueNextLook(std::shared_ptr<CGameScenario>(new CGameScenario(std::move(steps))));
}

void CGameScenario::QueueNextLook(const std::shared_ptr<CGameScenario>& scenario)
{
    platform::Message step = Make(platform::MessageKind::AdvanceClock);
    step.milliseconds = 17;
    platform::QueueHeadlessMessage(step);
    platform::QueueHeadlessMessage(Make(platform::MessageKind::EndOfPass));
    platform::QueueHeadlessProbe([scenario] { scenario->Look(scenario); });
}

void CGameScenario::Look(const std::shared_ptr<CGameScenario>& self)
{
    const CGameBase* const game = GetGameBase();
    const uint32_t updates = game ? game->GetUpdateCount() : 0;
    // At most one step runs in a look, and only when the update count has moved. With counts of 0,
    // 1, 1, 2, steps run at the second and fourth looks.
    if (updates != m_UpdatesSeen && updates != 0 && m_Next < m_Steps.size()) {
        m_UpdatesSeen = updates;
        m_Steps[m_Next++]();
    }
    QueueNextLook(self);
}

void PlayScenario(const std::string& folder, std::vector<CGameScenario::CStep> steps)
{
    platform::SetFreeDiskBytesOverride(uint64_t{1} << 40);
    platform::Message activate = Make(platform::MessageKind::Activate);
    activate.activeState = 1;
    platform::QueueHeadlessMessage(activate);
    CGameScenario::Start(std::move(steps));
    // The record keeps a bare pointer into this string, so it has to live until StartGame returns.
    const std::string exePath = folder + "/tatterly";
    CHostStartupRecord record{"Tatterly", nullptr, const_cast<char*>(exePath.c_str())};
    StartGame(&record);
    FinishScenario("the game ended before the scenario did\n");
}

void FinishScenario(const std::string& failures)
{
    std::fputs(failures.empty() ? "all held\n" : failures.c_str(), stderr);
    std::fflush(stderr);
    // _Exit runs no destructors or exit handlers, so a step can end the process from inside the
    // main loop.
    std::_Exit(failures.empty() ? 0 : 1);
}

namespace scenario {

void QueueMouse(int32_t kind, const CJWindow::CPoint& point, uint32_t held)
{
    platform::Message message = Make(static_cast<platform::MessageKind>(kind));
    message.x = point.m_X;
    message.y = point.m_Y;
    message.button = 0;
    message.buttons = held;
    platform::QueueHeadlessMessage(message);
}

void QueuePointerTo(const CJWindow::CPoint& point)
{
    QueueMouse(static_cast<int32_t>(platform::MessageKind::MouseMove), point, 0);
}

void QueuePress(const CJWindow::CPoint& point)
{
    // The move goes first, with no button held, so the pointer is at the point before the button
    // goes down.
    QueuePointerTo(point);
    QueueMouse(static_cast<int32_t>(platform::MessageKind::ButtonDown), point, platform::kButtonLeft);
}

void QueueRelease(const CJWindow::CPoint& point)
{
    QueueMouse(static_cast<int32_t>(platform::MessageKind::ButtonUp), point, 0);
}

void QueueTyped(int32_t character)
{
    platform::Message typed = Make(platform::MessageKind::Char);
    typed.character = character;
    platform::QueueHeadlessMessage(typed);
}

void QueueTypedText(const char* text)
{
    // The cast keeps a byte above 127 from going negative where char is signed: 0xE9 is queued as
    // 233, not -23.
    for (const char* c = text; *c; ++c)
        QueueTyped(static_cast<unsigned char>(*c));
}

CJWindow::CPoint CentreOf(const CJWindow& window)
{
    const CRect& rect = window.GetScreenRect();
    return CJWindow::CPoint{(rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2};
}

} // namespace scenario
