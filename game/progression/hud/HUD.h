#pragma once

#include "game/framework/playfield/PlayfieldLayer.h"

#include <memory>
#include <vector>

class CJWindow;

// The level's heads-up display, a layer of the level's playfield: the gameplay layout with the live figures and the
// Menu button that pauses the level. Presses on the Menu button go to the pause menu, not to the shop floor. The
// layer's own sprites are neither stepped nor drawn.
class CHUD : public CPlayfieldLayer {
    TATTERLY_DECLARE_CLASS(CHUD)

public:
    CHUD();
    ~CHUD() override;

    void Update(float dt) override;
    void Draw(CFrameInterface& frame) override;
    void OnMessage(CMessage& message) override;
    // What the layouts it draws now show, each overlay a panel: the day's figures, its tip, the Menu button.
    void AddPanels(std::vector<CRect>& panels) const override;

    bool IsHoveringMenu() const { return m_Hovering; }
    // Whether the level's tip shows now: from the level's first moment, while no tutorial pop-up stands on the
    // floor and no station game covers it (one hint at a time, and none peeking out from under a game), until it
    // has shown for "Seconds To Show Tips".
    bool IsLevelTipShown() const;
    // Whether the gameplay layout draws anything at the point: presses there stay off the shop floor.
    bool Covers(int32_t x, int32_t y) const;

private:
    // The day's figures, the level's tip over the floor for its first seconds and the Menu button while no window
    // stands over the floor; measured, one rectangle an overlay added to the list, when a list is given.
    void DrawLayouts(CFrameInterface& frame, std::vector<CRect>* measured) const;
    // The button window gives the Menu button's rectangle; it is never in the window tree.
    bool IsOnMenuButton(int32_t x, int32_t y) const;

    std::unique_ptr<CJWindow> m_MenuButton;
    bool m_Hovering = false;
    // Seconds the level's tip has shown; the HUD is a layer of the level's own playfield, so each level counts
    // afresh.
    float m_TipSecondsShown = 0.0f;
};
