#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayBaseTemplate.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

// One kind of customer: the sounds it makes, its layered look (head, hair, mouths and eyes by mood, arms and the
// clothing it wears before a costume piece covers it), its gender and the costume pieces it never wears. Sounds
// are audio-list entries and layers default-frame-list entries; entry 0 of either stands for none.
class CCustomerStyleSheet : public CObject {
    TATTERLY_DECLARE_CLASS(CCustomerStyleSheet)

public:
    CCustomerStyleSheet() { ConstructMembers(); }
    ~CCustomerStyleSheet() override { DestroyMembers(); }

    int32_t m_ArrivedAudio = 0;
    int32_t m_MovedInAudio = 0;
    int32_t m_GettingMadAudio = 0;
    int32_t m_MadFlashingStartedAudio = 0;
    int32_t m_LeavingAudio = 0;
    int32_t m_SelectedAudio = 0;
    int32_t m_PositiveGruntAudio = 0;
    int32_t m_NegativeGruntAudio = 0;
    // One check-out sound per background style sheet, at the background's index.
    CPropertyArray<int32_t> m_CheckedOutAudioForBackgroundList;
    float m_TimeToThinkAboutOrder = 1.0f;

    int32_t m_Head = 0;
    int32_t m_Hair = 0;
    // Drawn in place of the hair while an item that blocks hair is worn.
    int32_t m_CutHair = 0;
    int32_t m_MouthNormal = 0;
    int32_t m_MouthHappy = 0;
    int32_t m_MouthSad = 0;
    int32_t m_EyesNormal = 0;
    int32_t m_EyesHappy = 0;
    int32_t m_EyesSad = 0;
    int32_t m_Arms = 0;
    // Drawn while no torso item is worn.
    int32_t m_TempClothing = 0;
    int32_t m_ArmsSitting = 0;
    int32_t m_TempClothingSitting = 0;

    bool m_IsFemale = false;
    // Item-library entries taken out of every wish of a customer of this style.
    CPropertyArray<int32_t> m_ItemsExcludedByThisCustomer;
    // A main-menu mannequin of this style may be drawn without its temporary clothing.
    bool m_AllowToDrawNaked = false;
};

template <>
struct CObjectFileTraits<CCustomerStyleSheet> {
    static constexpr CObjectFileKind kKind{"Customer.txt"};
};
