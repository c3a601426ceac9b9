#pragma once

#include "core/strings/JString.h"
#include "game/framework/script/Expression.h"

// A constant text; what a bare word in an object file becomes. Its value is a String.
class CExpressionScriptingText : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionScriptingText)

public:
    CExpressionScriptingText() { ConstructMembers(); }
    explicit CExpressionScriptingText(const CJString& text) : CExpressionScriptingText() { m_Text = text; }
    ~CExpressionScriptingText() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;
    // The text between single quotes.
    void GetDescription(CJString& out, const char* remove) override;

    CJString m_Text;
};
