/*
 * Applies one clock step to a sprite, for fades both ways.
 */
#include "game/framework/plugins/hide/SpriteFade.h"

#include "game/framework/sprites/Sprite.h"

bool StepSpriteFade(CFadeClock& fade, float dt, CSprite* sprite, EFadeDirection direction)
{
    float toGo = 0.0f;
    const bool fading = fade.Step(dt, toGo);
    // The clock has already been stepped, so a fade without a sprite still comes to its end.
    if (!sprite)
        return fading;
    if (direction == EFadeDirection::In) {
        sprite->SetVisible(true);
        sprite->SetOpacity(fading ? 1.0f - toGo : 1.0f);
    } else if (fading) {
        sprite->SetOpacity(toGo);
    } else {
        sprite->SetOpacity(1.0f);
        sprite->SetVisible(false);
    }
    return fading;
}
