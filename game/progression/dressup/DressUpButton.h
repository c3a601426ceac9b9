#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/shop/customers/Customer.h"

#include <cstdint>

// An item button of the dress-up wardrobe: a customer whose outfit's first item is the one it offers. A discovered
// item is drawn small and, pressed, is put on the mannequin being dressed or taken off it; an undiscovered one shows
// its undiscovered picture and says that it is not found yet.
class CDressUpButton : public CCustomer {
    TATTERLY_DECLARE_CLASS(CDressUpButton)

public:
    CDressUpButton() { ConstructMembers(); }
    ~CDressUpButton() override { DestroyMembers(); }

    void Draw(const CSpriteAIDrawRecord& record) override;
    void OnMessage(CMessage& message) override;

    // Index of the "Item" library; -1 for none.
    int32_t GetItem() const;
};

// Puts the item on the mannequin being dressed in place of those of its type, or takes it off when it is worn, and
// keeps the change in the profile. Nothing without a mannequin being dressed.
void ToggleDressUpItem(int32_t item);
