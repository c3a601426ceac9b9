#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/FPoint.h"
#include "game/framework/sprites/SpriteAI.h"

class CMessage;

// A decoration of the shop floor that answers the player: a press on it plays its picture's poke sound and makes it
// swell, after which it shrinks back to its own size; while the mouse is over it the cursor points. A decoration
// whose picture has no poke sound does neither.
class CScenery : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CScenery)

public:
    CScenery() { ConstructMembers(); }
    ~CScenery() override { DestroyMembers(); }

    // The successor first, then the running poke.
    void Update(const CSpriteAIUpdateRecord& record) override;
    // Takes presses and moves over the sprite; messages go to no successor.
    void OnMessage(CMessage& message) override;

    // Plays the picture's poke sound and starts the swell; nothing when the picture has no poke sound.
    void Poke();
    // The fraction by which the sprite grows at a poke, from its size at its present scale.
    float GetPokeGrowFraction() const;

    bool IsPoking() const { return m_SecondsSincePoke > 0.0f; }
    CFPoint GetRememberedScale() const { return m_RememberedScale; }

    // 0 while at rest; from a poke on, the seconds since it (a poke starts at 0.001).
    float m_SecondsSincePoke = 0.0f;

private:
    // The sprite's scale when it was poked, which it returns to.
    CFPoint m_RememberedScale{1.0f, 1.0f};
};
