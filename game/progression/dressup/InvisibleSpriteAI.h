#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/ButtonSpriteAI.h"

#include <cstdint>

// A button of the dress-up screen without a picture of its own: a rectangle from the sprite's position over "Size"
// that takes presses, outlined while the level editor is open so that it can be found.
class CInvisibleSpriteAI : public CButtonSpriteAI {
    TATTERLY_DECLARE_CLASS(CInvisibleSpriteAI)

public:
    CInvisibleSpriteAI() { ConstructMembers(); }
    ~CInvisibleSpriteAI() override { DestroyMembers(); }

    void Draw(const CSpriteAIDrawRecord& record) override;
    void OnMessage(CMessage& message) override;

    // Whether the point lies in the clickable rectangle (right and bottom edges outside).
    bool Contains(int32_t x, int32_t y) const;

    int32_t m_Size[2] = {0, 0};
};

// Toggles the wardrobe of the other sex for the mannequin being dressed.
class CCrossDressButtonSpriteAI : public CInvisibleSpriteAI {
    TATTERLY_DECLARE_CLASS(CCrossDressButtonSpriteAI)

public:
    CCrossDressButtonSpriteAI() { ConstructMembers(); }
    ~CCrossDressButtonSpriteAI() override { DestroyMembers(); }
    void OnClick() override;
};

// Gives the mannequin being dressed the next customer style of its sex, from entry 1 on, wrapping round.
class CCustomerChangeButtonSpriteAI : public CInvisibleSpriteAI {
    TATTERLY_DECLARE_CLASS(CCustomerChangeButtonSpriteAI)

public:
    CCustomerChangeButtonSpriteAI() { ConstructMembers(); }
    ~CCustomerChangeButtonSpriteAI() override { DestroyMembers(); }
    void OnClick() override;
};

// Gives the mannequin being dressed its next mood: neutral, happy, sad and round again.
class CMoodChangeButtonSpriteAI : public CInvisibleSpriteAI {
    TATTERLY_DECLARE_CLASS(CMoodChangeButtonSpriteAI)

public:
    CMoodChangeButtonSpriteAI() { ConstructMembers(); }
    ~CMoodChangeButtonSpriteAI() override { DestroyMembers(); }
    void OnClick() override;
};

// Dresses the mannequin being dressed as a stock character of its sex.
class CCharacterTestButtonSpriteAI : public CInvisibleSpriteAI {
    TATTERLY_DECLARE_CLASS(CCharacterTestButtonSpriteAI)

public:
    CCharacterTestButtonSpriteAI() { ConstructMembers(); }
    ~CCharacterTestButtonSpriteAI() override { DestroyMembers(); }
    void OnClick() override;

    // Indexes of the "Character" library.
    int32_t m_MaleCharacter = 0;
    int32_t m_FemaleCharacter = 0;
};

// The next entry of the customer-style library after `current` whose sex is `female`, from entry 1 on and wrapping
// round; `current` itself when no other entry has that sex, and -1 when none at all has.
int32_t FindNextCustomerStyleOfSex(int32_t current, bool female);
