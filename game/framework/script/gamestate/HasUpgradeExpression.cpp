#include "game/framework/script/gamestate/HasUpgradeExpression.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListPropertyABC.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/services/UpgradesService.h"

namespace {

// A choice of the upgrade library, which lives on a floor above the scripts: the list is asked of the upgrades
// service each time it is needed.
class CUpgradeChoiceProperty final : public CListPropertyABC {
public:
    CUpgradeChoiceProperty(const char* displayName, int32_t memberOffset, int32_t valueSize)
        : CListPropertyABC(displayName, memberOffset, valueSize, kPropertyListed, nullptr, nullptr)
    {
    }

    CVirtualArray* GetList(const void*) const override { return &GetUpgradesService().Get().GetUpgradeLibrary(); }
    CProperty* Clone() const override { return new CUpgradeChoiceProperty(*this); }
};

void RegisterHasUpgradeExpression(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CUpgradeChoiceProperty("Required Upgrade", TATTERLY_MEMBER(CHasUpgradeExpression, m_RequiredUpgrade)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CHasUpgradeExpression, CExpression, 1.0f, &RegisterHasUpgradeExpression)

void CHasUpgradeExpression::Evaluate(const CExpressionContext&, CExpressionValue& value)
{
    value.SetBool(GetUpgradesService().Get().HasPurchase(m_RequiredUpgrade, 0));
}
