/*
 * Builds the short texts that describe variables and assignments, each piece made from the smaller
 * ones.
 */
#include "game/framework/script/variables/VariableDescriptions.h"

#include "core/strings/JString.h"
#include "game/framework/script/Expression.h"
#include "game/framework/targets/ScriptReferenceToTarget.h"

CJString DescribeVariable(const CJString& name)
{
    CJString out("$");
    out.Append(name);
    return out;
}

CJString DescribeForeignVariable(const CScriptReferenceToTarget& sprite, const CJString& nameDescription)
{
    CJString out("@");
    out.Append(sprite.GetName());
    out.Append(".");
    // The name may itself be a description: Cashier and 'Lives' in quotes give
    // "@Cashier.$'Lives'".
    out.Append(DescribeVariable(nameDescription));
    return out;
}

CJString DescribeExpression(CExpression* expression)
{
    CJString out;
    // CSetForeignVariable relies on the empty result for a null expression to choose its base
    // description.
    if (expression)
        expression->GetDescription(out, nullptr);
    return out;
}

CJString DescribeAssignment(const CJString& variableDescription, CExpression* value)
{
    CJString out(variableDescription);
    out.Append("=");
    out.Append(DescribeExpression(value));
    return out;
}
