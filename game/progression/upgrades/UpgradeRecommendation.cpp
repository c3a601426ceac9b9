/*
 * Tells the class system how a recommendation's level and station instance are listed and edited,
 * and builds the text that names one recommendation. Both numbers are stored 0-based and shown
 * 1-based, through the formula on each property and through the + 1 in the text, so the two must
 * change together.
 */
#include "game/progression/upgrades/UpgradeRecommendation.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/Formula.h"
#include "object/properties/UintProperty.h"

namespace {

void RegisterUpgradeRecommendation(CClassInfo* classInfo)
{
    // The default repeats the member's initialiser in the header. It is a stored index: 99 reads
    // as level 100 in the description.
    auto* const level = new CUintProperty("Required Level", TATTERLY_MEMBER(CUpgradeRecommendation, m_RequiredLevel),
                                          kPropertyListed, 99, nullptr, 0, 0);
    level->SetFormula(GetOneBasedFormula());
    classInfo->AddProperty(level);
    auto* const instance = new CUintProperty("Station Instance",
                                             TATTERLY_MEMBER(CUpgradeRecommendation, m_StationInstance),
                                             kPropertyListed, 0, nullptr, 0, 3);
    instance->SetFormula(GetOneBasedFormula());
    classInfo->AddProperty(instance);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CUpgradeRecommendation, CObject, 1.0f, &RegisterUpgradeRecommendation)

void CUpgradeRecommendation::GetDescription(CJString& out, const char* remove)
{
    GetClassInfo()->GetDisplayName(out, remove);
    // Unsigned: the editor shows the stored value one higher whatever it holds.
    out.AppendFormat(" Level %u Station %u", m_RequiredLevel + 1u, m_StationInstance + 1u);
}
