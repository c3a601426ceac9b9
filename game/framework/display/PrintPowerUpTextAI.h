#pragma once

#include "core/strings/JString.h"
#include "game/framework/display/FloatingMessage.h"
#include "game/framework/sprites/FPoint.h"
#include "game/framework/sprites/SpriteAI.h"

#include <cstdint>

// A text that rises from where it was spawned and fades during the last part of its life, then deletes its sprite.
// Each text spawned after it makes it run out faster, so a burst of texts clears quickly. A floating message: it
// stands clear of the panels over the floor and of the messages shown before it.
class CPrintPowerUpTextAI : public CSpriteAI, public CFloatingMessage {
    TATTERLY_DECLARE_CLASS(CPrintPowerUpTextAI)

public:
    CPrintPowerUpTextAI();
    ~CPrintPowerUpTextAI() override { DestroyMembers(); }

    // Takes its life from the display options and rounds the sprite's position to whole pixels, no lower than the
    // options' highest line.
    void OnAttach(CSprite* sprite) override;
    // Not passed on.
    void Update(const CSpriteAIUpdateRecord& record) override;
    void DrawHook(CSprite* sprite, CFrameInterface& target) override;

    // What the text draws now and the height it still rises by.
    CRect GetCover(const CSprite& sprite) const override;
    float GetSecondsShown() const override;
    float GetLowestPosition() const override;

    // The opacity the text draws with now.
    float GetOpacity() const;

    CJString m_PowerUpName;        // "Power Up Name"
    float m_NumSecondsLeft = 0.0f; // "Num Seconds Left"
    uint32_t m_Creation = 0;       // "Creation", the count of texts spawned when this one was

private:
    // The text where it stands now, into the frame.
    void DrawText(const CSprite& sprite, CFrameInterface& target) const;
};

// How many texts have been spawned in this run of the game.
uint32_t GetPowerUpTextCount();

// A new sprite showing the text as a rising power-up text at the point, on the layer "Effects" of the current
// playfield (made when missing); null, with nothing made, when there is no current playfield.
CSprite* SpawnPowerUpText(const CFPoint& point, const CJString& text);
