#pragma once

#include "game/framework/script/ExpressionBinaryOperator.h"

// The arithmetic of two operands. A sum is always a Float; the others start from A's value and apply B by the
// value's own rules (integers stay integers, a text appends, a division by zero keeps A).

#define TATTERLY_EXPRESSION_BINARY(Class)                                                                        \
    class Class : public CExpressionBinaryOperator {                                                             \
        TATTERLY_DECLARE_CLASS(Class)                                                                            \
                                                                                                                 \
    public:                                                                                                      \
        Class() { ConstructMembers(); }                                                                          \
        ~Class() override { DestroyMembers(); }                                                                  \
                                                                                                                 \
        void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;                      \
    };

TATTERLY_EXPRESSION_BINARY(CExpressionAdd)
TATTERLY_EXPRESSION_BINARY(CExpressionSubtract)
TATTERLY_EXPRESSION_BINARY(CExpressionMultiply)
TATTERLY_EXPRESSION_BINARY(CExpressionDivide)
TATTERLY_EXPRESSION_BINARY(CExpressionModulo)
// A's text form followed by B's.
TATTERLY_EXPRESSION_BINARY(CExpressionConcatenate)
