#pragma once

#include "game/framework/script/Expression.h"

#include <cstdint>

// Whether the player has bought an upgrade for the first station instance.
class CHasUpgradeExpression : public CExpression {
    TATTERLY_DECLARE_CLASS(CHasUpgradeExpression)

public:
    CHasUpgradeExpression() { ConstructMembers(); }
    ~CHasUpgradeExpression() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    int32_t m_RequiredUpgrade = 0; // "Required Upgrade", an entry of the upgrade library
};
