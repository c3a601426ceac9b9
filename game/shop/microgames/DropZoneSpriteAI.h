#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/FPoint.h"
#include "game/framework/sprites/SpriteAI.h"

#include <cstdint>
#include <vector>

class CRandom;

// A shelf area of a playfield that lays out the sprites put into it, from its sprite's position over "Size". Used
// when a game starts; the area itself is drawn only for designers.
class CDropZoneSpriteAI : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CDropZoneSpriteAI)

public:
    CDropZoneSpriteAI() { ConstructMembers(); }
    ~CDropZoneSpriteAI() override { DestroyMembers(); }

    void Update(const CSpriteAIUpdateRecord& record) override;
    void Draw(const CSpriteAIDrawRecord& record) override;

    void Add(CSprite& sprite) { m_Placed.push_back(&sprite); }
    int32_t GetPlacedCount() const { return static_cast<int32_t>(m_Placed.size()); }
    // Shrinks the sprites that do not fit across, gives the ones that ask for it the shelf's background, and stacks
    // them down the area with random gaps.
    void ArrangeItems(CRandom& random);

    CFPoint m_Size{50.0f, 50.0f};
    int32_t m_ItemBackground = 0;
    int32_t m_BackgroundMarginPixels = 10;

private:
    std::vector<CSprite*> m_Placed;
};
