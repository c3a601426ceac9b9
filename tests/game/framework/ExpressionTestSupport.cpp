/*
 * Builds values and small expressions for the scripting tests, evaluates them, and turns objects
 * into text and back. Fixed, Number and Word return new objects that the caller has to own or hand
 * to an expression.
 */
#include "ExpressionTestSupport.h"

#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/classes/Object.h"
#include "object/forms/ObjectFile.h"
#include "game/framework/script/ExpressionNumber.h"
#include "game/framework/script/ExpressionScriptingText.h"

CExpressionValue MakeInt(int32_t number)
{
    CExpressionValue value;
    value.SetInt(number);
    return value;
}

CExpressionValue MakeFloat(float number)
{
    CExpressionValue value;
    value.SetFloat(number);
    return value;
}

CExpressionValue MakeText(const char* text)
{
    CExpressionValue value;
    value.SetText(text);
    return value;
}

void CFixedExpression::Evaluate(const CExpressionContext&, CExpressionValue& value)
{
    ++m_Evaluations;
    // Overwrites whatever the caller's value held, so a start value never shows through a fixed
    // expression.
    value = m_Value;
}

CFixedExpression* Fixed(const CExpressionValue& value)
{
    return new CFixedExpression(value);
}

CExpression* Number(float number)
{
    return new CExpressionNumber(number);
}

CExpression* Word(const char* text)
{
    return new CExpressionScriptingText(text);
}

CExpressionValue EvaluateFrom(CExpression& expression, const CExpressionValue& start)
{
    const CExpressionContext context;
    // Works on a copy, so an expression that leaves its value alone returns `start` and the
    // caller's own value is unchanged.
    CExpressionValue value = start;
    expression.Evaluate(context, value);
    return value;
}

std::string WriteObjectText(CObject& object)
{
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> bytes = object.WriteToMemory(size);
    // The size is passed along because the bytes are not assumed to end with a zero.
    return std::string(reinterpret_cast<const char*>(bytes.get()), size);
}

std::unique_ptr<CObject> ReadObjectText(const std::string& text, std::string* error)
{
    const CMemFileBuf memory(text.data(), static_cast<uint32_t>(text.size()));
    CJString errorText;
    CObject* const object = LoadObjectFromMemoryFile(memory, 0, nullptr, false, true, &errorText);
    if (error)
        *error = errorText.GetText();
    // A null object simply gives an empty pointer, which callers have to test before use.
    return std::unique_ptr<CObject>(object);
}
