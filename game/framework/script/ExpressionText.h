#pragma once

#include "core/localisation/LocalizedString.h"
#include "game/framework/script/ExpressionBinaryOperator.h"

// The number of characters of the operand's text form (UTF-16 text counts units); 0 without an operand.
class CExpressionCountTextCharacters : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionCountTextCharacters)

public:
    CExpressionCountTextCharacters() { ConstructMembers(); }
    ~CExpressionCountTextCharacters() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    CExpression* m_pOperand = nullptr;
};

// The code of the first character of the operand's text form (0 to 255 for 8-bit text); 0 for an empty text.
class CExpressionAsciiValue : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionAsciiValue)

public:
    CExpressionAsciiValue() { ConstructMembers(); }
    ~CExpressionAsciiValue() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    CExpression* m_pText = nullptr;
};

// A's text form followed by B's, as a String; false (Integer 0) when either operand is absent.
class CExpressionAppendText : public CExpressionBinaryOperator {
    TATTERLY_DECLARE_CLASS(CExpressionAppendText)

public:
    CExpressionAppendText() { ConstructMembers(); }
    ~CExpressionAppendText() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;
};

// Part of the text: the skipped characters dropped (the count kept within the text), then at most the included
// ones; a negative count to include gives the empty text. False (Integer 0) without a text.
class CExpressionPartOfText : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionPartOfText)

public:
    CExpressionPartOfText() { ConstructMembers(); }
    ~CExpressionPartOfText() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    CExpression* m_pText = nullptr;
    CExpression* m_pSkip = nullptr;
    CExpression* m_pInclude = nullptr;
};

// A text shown to the player: the file holds the source text, and the value is its translation.
class CExpressionDisplayableText : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionDisplayableText)

public:
    CExpressionDisplayableText() { ConstructMembers(); }
    ~CExpressionDisplayableText() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;
    // The source text between double quotes.
    void GetDescription(CJString& out, const char* remove) override;

    CLocalizedString m_Text;
};
