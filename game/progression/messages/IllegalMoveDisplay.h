#pragma once

#include "core/strings/JString.h"
#include "game/framework/services/IllegalMovesService.h"

#include <cstdint>

class CFrameInterface;
class CIllegalMoveMessageOptions;
class CTextSubstitutionList;

// The one message over the play area that tells the player an action is not allowed. A new message replaces the
// shown one. The timer runs only through playfield updates, so a message stands still while the playfield does.
class CIllegalMoveDisplay final : public CIllegalMovesService {
public:
    CIllegalMoveDisplay() = default;
    CIllegalMoveDisplay(const CIllegalMoveDisplay&) = delete;
    CIllegalMoveDisplay& operator=(const CIllegalMoveDisplay&) = delete;

    // Shows the text of the message id from "Illegal Move Options", passed through the substitutions when given,
    // with the offset added to the layout's positions. An id without a text leaves the timer as it was (and a shown
    // message then goes on with an empty text); the offset is kept in every case.
    void Show(const CJString& messageID, const CTextSubstitutionList* substitutions, int32_t x, int32_t y);
    void Hide() override { m_Timer = -1.0f; }
    void Show(const char* messageID) override;
    // Once per playfield update.
    void Update(float dt) override;
    // Only after the first update of a shown message, so it never draws in the pass it was shown in.
    void Draw(CFrameInterface& frame) override;

    bool IsShown() const { return m_Timer >= 0.0f; }
    const CJString& GetText() const { return m_Text; }
    // Seconds shown; -1 while hidden.
    float GetTimer() const { return m_Timer; }
    int32_t GetOffsetX() const { return m_OffsetX; }
    int32_t GetOffsetY() const { return m_OffsetY; }

private:
    CIllegalMoveMessageOptions& GetOptions();

    CJString m_Text;
    float m_Timer = -1.0f;
    int32_t m_OffsetX = 0;
    int32_t m_OffsetY = 0;
    // The options' entry in the general objects, found on first use.
    int32_t m_OptionsIndex = -1;
};

// The game's display, destroyed at exit.
CIllegalMoveDisplay& GetIllegalMoveDisplay();
