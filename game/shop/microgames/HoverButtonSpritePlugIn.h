#pragma once

#include "object/classes/NormalClassInfo.h"
#include "graphics/frames/frame/Rect.h"
#include "game/framework/plugins/SpritePlugIn.h"

#include <cstdint>
#include <memory>

class CCommand;

// Makes its sprite a button the cursor can hover over: a move into its area runs the hover command (and plays the
// hover sound on entering), a press in it runs the click command.
class CHoverButtonSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CHoverButtonSpritePlugIn)

public:
    CHoverButtonSpritePlugIn();
    ~CHoverButtonSpritePlugIn() override;

    void OnMessage(CMessage& message) override;

    // Takes the commands; either may be null.
    void SetCommands(CCommand* hover, CCommand* click);
    // In the sprite's space; an empty rectangle means the sprite's bounds.
    void SetHitRect(const CRect& rect) { m_HitRect = rect; }
    void SetHoverAudio(int32_t audio) { m_HoverAudio = audio; }

    bool m_IsHovering = false;

private:
    bool Contains(int32_t x, int32_t y);

    std::unique_ptr<CCommand> m_HoverCommand;
    std::unique_ptr<CCommand> m_ClickCommand;
    CRect m_HitRect;
    int32_t m_HoverAudio = 0;
};
