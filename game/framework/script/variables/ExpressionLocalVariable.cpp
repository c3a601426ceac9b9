/*
 * Reads a variable of the evaluating object by a fixed name. Evaluate passes the owner and the
 * stored name straight to ReadLocalVariable, timed by a monitor all instances share.
 */
#include "game/framework/script/variables/ExpressionLocalVariable.h"

#include "core/timing/PerformanceMonitor.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/script/variables/LocalVariables.h"
#include "game/framework/script/variables/VariableDescriptions.h"

namespace {

CPerformanceMonitor& GetLocalVariableMonitor()
{
    static CPerformanceMonitor monitor("ExpressionGetPropLocalVariable", 0, 0.0f);
    return monitor;
}

// Made at start-up, so the profiler lists it before the first evaluation.
[[maybe_unused]] CPerformanceMonitor& g_LocalVariableMonitor = GetLocalVariableMonitor();

void RegisterExpressionLocalVariable(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Variable Name",
                                                TATTERLY_MEMBER(CExpressionLocalVariable, m_VariableName),
                                                kPropertyListed, nullptr, nullptr, 1));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CExpressionLocalVariable, CExpression, 1.0f, &RegisterExpressionLocalVariable)

void CExpressionLocalVariable::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    const CPerformanceMonitorScope measure(GetLocalVariableMonitor());
    // The owner goes in unchecked, sprite or not: ReadLocalVariable accepts a null object and has
    // already emptied the value before it looks for a store.
    ReadLocalVariable(context.m_Owner, m_VariableName, value);
}

void CExpressionLocalVariable::GetDescription(CJString& out, const char* remove)
{
    // Without a name DescribeVariable would give a bare "$", so the base class description is used
    // until a name is set.
    if (m_VariableName.IsEmpty())
        CExpression::GetDescription(out, remove);
    else
        out = DescribeVariable(m_VariableName);
}
