#pragma once

#include "core/memory/ArrayPOD.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

class CExpressionValue;
class CSpritePlugIn;

// On whose behalf an expression is evaluated, built by the caller on its stack.
struct CExpressionContext {
    CExpressionContext() = default;
    explicit CExpressionContext(CObject* owner) : m_Owner(owner) {}
    CExpressionContext(const CExpressionContext&) = delete;
    CExpressionContext& operator=(const CExpressionContext&) = delete;

    // The sprite of a plug-in or an action, a tutorial, the game state; may be null.
    CObject* m_Owner = nullptr;
    // The plug-ins that asked for the evaluation (a plug-in evaluating its own operands puts itself here); empty for
    // other callers. The expressions of the framework read only the owner.
    CArrayPOD<CSpritePlugIn*> m_Scope;
};

// A scripted value, computed afresh each time it is asked: a number, a text, a condition, an operation on other
// expressions. Object files hold trees of them wherever a script needs a value.
class CExpression : public CObject {
    TATTERLY_DECLARE_CLASS(CExpression)

public:
    CExpression() { ConstructMembers(); }
    ~CExpression() override { DestroyMembers(); }

    // Computes the expression into `value`. An expression never fails: where an operand it needs is absent it
    // leaves or sets the value as its class says.
    virtual void Evaluate(const CExpressionContext& context, CExpressionValue& value) = 0;

    // The float value of the expression evaluated into a fresh value; 0 for a null expression.
    static float EvaluateToFloat(CExpression* expression, const CExpressionContext& context);
    // The expression evaluated into the value on behalf of an owner (may be null), with no plug-in asking; a null
    // expression leaves the value as it is.
    static void EvaluateForOwner(CExpression* expression, CObject* owner, CExpressionValue& value);
};
