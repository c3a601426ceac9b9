#pragma once

class CExpression;
class CJString;
class CScriptReferenceToTarget;

// The pieces of the descriptions the variable classes give: "$" + a name, "@" + a sprite reference + "." before it,
// and an expression's description (empty for none).
CJString DescribeVariable(const CJString& name);
CJString DescribeForeignVariable(const CScriptReferenceToTarget& sprite, const CJString& nameDescription);
CJString DescribeExpression(CExpression* expression);
