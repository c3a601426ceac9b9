#pragma once

#include "game/framework/script/ExpressionBinaryOperator.h"

// The six comparisons: true (Integer 1) or false (Integer 0) from CExpressionValue::Compare of the two operands, so
// texts compare without regard to case. A comparison missing an operand is false. The object editor converts
// any binary operator into any of them, keeping both operands.
class CExpressionComparison : public CExpressionBinaryOperator {
public:
    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

protected:
    // Whether the order of A against B (-1, 0 or 1) makes the comparison true.
    virtual bool Holds(int32_t order) const = 0;
};

#define TATTERLY_EXPRESSION_COMPARISON(Class)                                                                    \
    class Class : public CExpressionComparison {                                                                 \
        TATTERLY_DECLARE_CLASS(Class)                                                                            \
                                                                                                                 \
    public:                                                                                                      \
        Class() { ConstructMembers(); }                                                                          \
        ~Class() override { DestroyMembers(); }                                                                  \
                                                                                                                 \
    protected:                                                                                                   \
        bool Holds(int32_t order) const override;                                                                \
    };

TATTERLY_EXPRESSION_COMPARISON(CExpressionIfLessThan)
TATTERLY_EXPRESSION_COMPARISON(CExpressionIfLessThanOrEqualTo)
TATTERLY_EXPRESSION_COMPARISON(CExpressionIfGreaterThan)
TATTERLY_EXPRESSION_COMPARISON(CExpressionIfGreaterThanOrEqualTo)
TATTERLY_EXPRESSION_COMPARISON(CExpressionIfEqualTo)
TATTERLY_EXPRESSION_COMPARISON(CExpressionIfNotEqualTo)

#undef TATTERLY_EXPRESSION_COMPARISON

// Registers the object editor's converters from any binary operator into each comparison.
void RegisterComparisonTranslators();
