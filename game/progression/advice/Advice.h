#pragma once

#include "core/localisation/LocalizedString.h"
#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

// One piece of advice given between levels: a title, texts to choose from, the levels it applies to and how many
// levels must pass before it is given again. Kinds of advice with a condition on the player's upgrades override
// IsApplicable.
class CAdvice : public CObject {
    TATTERLY_DECLARE_CLASS(CAdvice)

public:
    CAdvice();
    ~CAdvice() override;

    // Whether the current level number lies in the advice's level window.
    virtual bool IsApplicable() const;

    const CJString& GetTitle() const { return m_Title.GetTranslated(); }
    // One of the texts, chosen by the timing generator; empty when there are none.
    CJString GetRandomText() const;

    // 1-based level numbers; 0 is no bound.
    uint32_t m_MinLevel = 0;
    uint32_t m_MaxLevel = 0;
    // Levels that must be finished before the advice is given again.
    uint32_t m_CanShowAfter = 3;
    CLocalizedString m_Title;
    CPropertyArray<CLocalizedString> m_DisplayStrings;
};

class CListProperty;

// The "Slot" property of the kinds of advice about an upgrade slot, and their description: the class's name, a
// blank and the slot's.
CListProperty* NewAdviceSlotProperty(int32_t memberOffset, int32_t valueSize);
void DescribeAdviceForSlot(const CObject& advice, int32_t slot, CJString& out, const char* remove);

// The current level number: the current level index + 1.
uint32_t GetAdviceLevelNumber();
