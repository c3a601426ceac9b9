#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/shop/customers/Customer.h"

#include <cstdint>

class CPlayerStats;

// A mannequin of the main menu's shop floor: a customer that stands still in the clothes, look and mood the
// current profile keeps for its number (its sprite's scripting name without its "M"s: "M1" is 1; numbers 1 to 4
// are kept), and that a press chooses as the one to dress.
class CMannequin : public CCustomer {
    TATTERLY_DECLARE_CLASS(CMannequin)

public:
    CMannequin() { ConstructMembers(); }
    // Leaves the dress-up state when it is the subject.
    ~CMannequin() override;

    void Update(const CSpriteAIUpdateRecord& record) override;
    void OnMessage(CMessage& message) override;

    // 0 when the sprite's name gives no number.
    int32_t GetNumber() const;
    // Writes the mannequin's clothes, look and mood into the profile under its number (1 to 4 only).
    void SaveToProfile() const;
    // The mannequin dresses from the current profile again at its next update.
    void ResetProfileApplied() { m_ProfileApplied = false; }

private:
    void ApplyProfile();

    bool m_ProfileApplied = false;
};

// Whether the press lies in the sprite's drawn bounds grown by 5 pixels on every side.
bool IsPressOnDressUpSprite(CSprite& sprite, int32_t x, int32_t y);
