#pragma once

#include "game/framework/plugins/hide/FadeClock.h"

class CSprite;

// Which way a fade takes its sprite: out and then hidden, or shown and in to full opacity.
enum class EFadeDirection { Out, In };

// Steps the fade by dt and gives the sprite (which may be null) the opacity and visibility of that point of the fade:
// fading out, the fraction still to go, and at the end hidden at full opacity, ready to be shown again; fading in,
// shown at the fraction done, and full opacity at the end. Answers whether the fade goes on.
bool StepSpriteFade(CFadeClock& fade, float dt, CSprite* sprite, EFadeDirection direction);
