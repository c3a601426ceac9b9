#pragma once

#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionValue.h"

#include <cstdint>
#include <memory>
#include <string>

// Values and expression trees for the scripting tests.

CExpressionValue MakeInt(int32_t number);
CExpressionValue MakeFloat(float number);
CExpressionValue MakeText(const char* text);

// An expression that answers a fixed value and counts how often it was asked; it is not a registered class, so
// tests use it only where nothing copies, saves or describes it.
class CFixedExpression : public CExpression {
public:
    explicit CFixedExpression(const CExpressionValue& value) : m_Value(value) {}

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    CExpressionValue m_Value;
    int32_t m_Evaluations = 0;
};

CFixedExpression* Fixed(const CExpressionValue& value);
CExpression* Number(float number);
CExpression* Word(const char* text);

// The value of an expression evaluated with a context without owner, into a value that starts as `start`.
CExpressionValue EvaluateFrom(CExpression& expression, const CExpressionValue& start = CExpressionValue());

// The text form of an object with its header, and an object read from content text as a file is read.
std::string WriteObjectText(CObject& object);
std::unique_ptr<CObject> ReadObjectText(const std::string& text, std::string* error = nullptr);
