#pragma once

#include "game/framework/script/Expression.h"

// The number of the level being played, 1 for the first level of the level set; 0 on a tutorial level, whatever its
// place.
class CLevelExpression : public CExpression {
    TATTERLY_DECLARE_CLASS(CLevelExpression)

public:
    CLevelExpression() { ConstructMembers(); }
    ~CLevelExpression() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;
};
