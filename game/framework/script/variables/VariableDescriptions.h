#pragma once

class CExpression;
class CJString;
class CScriptReferenceToTarget;

// The pieces of the descriptions the variable classes give: "$" + a name, "@" + a sprite reference + "." before it,
// an expression's description (empty for none), and a variable's description + "=" + the value's.
CJString DescribeVariable(const CJString& name);
CJString DescribeForeignVariable(const CScriptReferenceToTarget& sprite, const CJString& nameDescription);
CJString DescribeExpression(CExpression* expression);
CJString DescribeAssignment(const CJString& variableDescription, CExpression* value);
