/*
 * Describes a costume to the property system and turns it into a customer's wish. BuildWishList
 * copies the items into an outfit and narrows them there, while the costume itself stays
 * unchanged. The two station queries read the same list: one gives the first match, the other a
 * random one.
 */
#include "game/shop/goods/Character.h"

#include "core/math/Random.h"
#include "core/memory/ArrayPOD.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/Formula.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/shop/goods/Item.h"
#include "game/shop/goods/ItemType.h"
#include "game/shop/goods/Outfit.h"

namespace {

void RegisterCharacter(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CBoolProperty("Is Female", TATTERLY_MEMBER(CCharacter, m_IsFemale), kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Items List", TATTERLY_MEMBER(CCharacter, m_Items), "m_Items", true,
        CItem::NewItemChoice("Item", 0, static_cast<int32_t>(sizeof(int32_t))), kPropertyListed));
    // Offset 0 and the size of one float describe an array element, not a member of CCharacter.
    auto* const frequency = new CFloatProperty("Use Frequency", "%", 0, static_cast<int32_t>(sizeof(float)),
                                               kPropertyListed, 1.0f, nullptr, 0.0f, 0.0f, 0.01f);
    frequency->SetFormula(GetPercentFormula());
    classInfo->AddProperty(
        new CPropertyArrayProperty("Use Frequency List", TATTERLY_MEMBER(CCharacter, m_UseFrequencyByItemType),
                                   "m_UseFrequencyByItemType", true, frequency, kPropertyListed, GetItemTypeArray()));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CCharacter, CObject, 1.0f, &RegisterCharacter)

void CCharacter::BuildWishList(COutfit& outfit, int32_t customerStyleSheet) const
{
    CRandom& random = GetLogicRandom();
    outfit.SetItems(m_Items);
    outfit.Shuffle(random);
    // Excluded items go before duplicates: otherwise an excluded hat could displace an allowed one
    // and then vanish itself, leaving no hat.
    outfit.RemoveExcludedByCustomerStyle(customerStyleSheet);
    // This step and the next keep the later item, so the shuffle decides which piece wins.
    outfit.RemoveDuplicateTypes();
    outfit.RemoveConflicts();
    // With a frequency of 0.25 a type survives this step about one time in four; types past the
    // end of the list are kept.
    for (int32_t itemType = 0; itemType < m_UseFrequencyByItemType.GetCount(); ++itemType)
        if (!random.Chance(m_UseFrequencyByItemType[itemType]))
            outfit.RemoveItemsOfType(itemType);
}

int32_t CCharacter::GetItemForStationType(int32_t stationType) const
{
    for (int32_t i = 0; i < m_Items.GetCount(); ++i) {
        const CItem* const item = GetItemArray()->GetAt(m_Items[i]);
        if (item && item->GetStationType() == stationType)
            return m_Items[i];
    }
    return -1;
}

int32_t CCharacter::PickItemForStationType(int32_t stationType) const
{
    CArrayPOD<int32_t> candidates;
    for (int32_t i = 0; i < m_Items.GetCount(); ++i) {
        const CItem* const item = GetItemArray()->GetAt(m_Items[i]);
        if (item && item->GetStationType() == stationType)
            candidates.Add(m_Items[i]);
    }
    int32_t picked = -1;
    // An item listed twice is two candidates. Without candidates nothing is drawn, so the logic
    // generator does not advance.
    if (!candidates.IsEmpty())
        picked = candidates[GetLogicRandom().Next(candidates.GetCount())];
    return picked;
}

CObjectArrayTemplate<CCharacter>* GetCharacterArray()
{
    static CObjectArrayTemplate<CCharacter> library("Character", "Resources");
    return &library;
}
