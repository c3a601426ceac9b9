#pragma once

#include "game/framework/script/Expression.h"

class CClassInfo;

// Whether the player is dragging something run by an AI of the required class (or derived from it); any dragged
// thing counts when no class is required, and nothing dragged never does.
class CClassOnCursorExpression : public CExpression {
    TATTERLY_DECLARE_CLASS(CClassOnCursorExpression)

public:
    CClassOnCursorExpression() { ConstructMembers(); }
    ~CClassOnCursorExpression() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    CClassInfo* m_RequiredClass = nullptr; // "Required Class"; none by default
};
