#pragma once

#include "graphics/frames/frame/Rect.h"

class CSprite;

// A message that floats over the shop floor for a while and goes: a rising text of a script or a power-up, or a
// score balloon ("+$..."). Every one is placed through KeepFloatingMessageClear (FloatingMessagePlacement.h).
class CFloatingMessage {
public:
    // No lowest place: the message may stand anywhere on the screen.
    static constexpr float kNoLowestPosition = 1.0e9f;

    virtual ~CFloatingMessage() = default;

    // What the message covers in its layer's coordinates, its box and all, from now until it is gone, its sprite
    // standing where it stands.
    virtual CRect GetCover(const CSprite& sprite) const = 0;
    // Seconds it has shown: of two messages in each other's way, the one shown longer keeps its place.
    virtual float GetSecondsShown() const = 0;
    // The lowest its sprite's position may go and still move what it draws (a rising text draws no lower than its
    // options' line).
    virtual float GetLowestPosition() const { return kNoLowestPosition; }
};
