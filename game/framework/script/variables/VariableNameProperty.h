#pragma once

#include <cstdint>

class CExpressionProperty;

// The "Variable Name" operand of the classes that name a variable of another sprite with an expression: the scripting
// text x by default. And their "Value" operand, the number 1 by default.
CExpressionProperty* NewVariableNameExpression(int32_t memberOffset, int32_t memberSize);
CExpressionProperty* NewVariableValueExpression(int32_t memberOffset, int32_t memberSize);
