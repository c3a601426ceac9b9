#pragma once

#include "game/framework/sprites/SpriteAI.h"
#include "game/progression/tutorials/Tutorial.h"

#include <cstdint>

class CFrameInterface;
class CPlayfield;

// The behaviour of a tutorial pop-up's sprite: draws the tutorial and ends it when its success or failure
// condition is met, or when the level reports "PlayerInteractionComplete"; success and failure may each chain to
// another tutorial.
class CTutorialPopUpSpriteAI : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CTutorialPopUpSpriteAI)

public:
    CTutorialPopUpSpriteAI();
    ~CTutorialPopUpSpriteAI() override;

    void Update(const CSpriteAIUpdateRecord& record) override;
    void Draw(const CSpriteAIDrawRecord& record) override;
    void OnMessage(CMessage& message) override;

    // The library's entry; null only when the library is empty.
    CTutorial* GetTutorial() const;
    // Draws the tutorial's arrows and pop-up onto the frame, in the screen's coordinates.
    void DrawPopUp(CFrameInterface& frame) const;

    // An index of the "Tutorial" library.
    int32_t m_Tutorial = 0;
    // Since the pop-up came up; drives the layout's animations. Not saved.
    float m_ElapsedSeconds = 0.0f;

private:
    bool IsEnded() const;
    // Unless the outcome is None: ends the pop-up, sends the outcome's message (when not empty) and shows its next
    // tutorial (when not 0).
    void End(const CTutorial& tutorial, CTutorial::EOutcome outcome);
};

// Whether a tutorial pop-up stands on the playfield (one not yet ended): other hints wait for it.
bool IsTutorialPopUpShowing(const CPlayfield& playfield);

// While the store stands over the floor its panel would hide the floor's pop-ups, so they leave their drawing to
// the store, which draws them over its panel with this.
void DrawTutorialPopUpsOver(const CPlayfield& playfield, CFrameInterface& frame);
