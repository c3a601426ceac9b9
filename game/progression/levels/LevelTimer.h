#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/SpriteAI.h"

// The level's timer on the HUD: a sprite AI of its own so that the HUD can find it; it draws nothing itself. The
// last one built is the process's current timer until it goes.
class CLevelTimer : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CLevelTimer)

public:
    CLevelTimer();
    ~CLevelTimer() override;

    // The plain chain update.
    void Update(const CSpriteAIUpdateRecord& record) override { ForwardUpdate(record); }
};

// The current level timer, or null.
CLevelTimer* GetCurrentLevelTimer();

// A sprite with a level timer at the centre of the "Timer" marker of the rules' "Gameplay Overlay 1", appended to the
// current playfield's "UI" layer. Nothing without a current playfield, the layout or the marker; answers the sprite.
CSprite* CreateLevelTimerSprite();
