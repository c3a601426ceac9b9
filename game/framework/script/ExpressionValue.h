#pragma once

#include "core/strings/JString.h"

#include <cstdint>

// The value every script expression computes: an integer, a float or a text, always with its text form beside the
// number, so any value can be shown or appended to a text where it is used. Plain and small: it lives on the stack
// of an evaluation (or as the cached operand of a binary operator) and is never saved.
class CExpressionValue {
public:
    // The type codes; their order is that of a script variable's "Type" choice, whose index is the code.
    enum : int32_t {
        kUnknown = 0,
        kInteger = 1,
        kFloat = 2,
        kString = 3,
    };
    static constexpr int32_t kTypeCount = 4;
    // "Unknown", "Integer", "Float", "String"; null outside the codes.
    static const char* GetTypeName(int32_t type);

    CExpressionValue() = default;
    CExpressionValue(const CExpressionValue& other) = default;
    CExpressionValue& operator=(const CExpressionValue& other);
    virtual ~CExpressionValue() = default;

    int32_t GetType() const { return m_Type; }
    // "%d" of an Integer, "%g" of a Float, the text of a String, empty for a new value.
    const CJString& GetText() const { return m_Text; }

    void SetInt(int32_t value);
    // The text is "%g" of the float widened to double: six significant digits.
    void SetFloat(float value);
    // The number is left as it was: nothing reads the number of a String.
    void SetText(const CJString& text);
    // Integer 1 or 0.
    void SetBool(bool value);
    // The text with the given type; an Integer or Float takes the text's number, other codes keep the number.
    void SetTextAs(const CJString& text, int32_t type);

    // A Float truncates toward zero (saturating at the 32-bit limits, NaN giving 0); a String gives its leading
    // integer; Unknown gives 0.
    int32_t AsInt() const;
    float AsFloat() const;
    // A String is true when its leading integer is not 0, so "0.5" and "abc" are false.
    bool AsBool() const;

    // this = this op other for '+', '-', '*', '/' and '%'. A division or remainder by zero (or by an Unknown) leaves
    // the value as it was; a String appends the other's text whatever the operator.
    void Apply(const CExpressionValue& other, char op);
    void Subtract(const CExpressionValue& other) { Apply(other, '-'); }
    void Multiply(const CExpressionValue& other) { Apply(other, '*'); }
    void Divide(const CExpressionValue& other) { Apply(other, '/'); }
    void Modulo(const CExpressionValue& other) { Apply(other, '%'); }

    // -1, 0 or 1: as floats when either is a Float, else as integers when either is an Integer, else as texts
    // without regard to case.
    int32_t Compare(const CExpressionValue& other) const;

    // The leading decimal integer (blanks skipped, optional sign; 0 when none; saturating) and the leading decimal
    // floating-point number of a text, 8-bit or 16-bit. Words such as "inf" or "nan" and hexadecimal forms are not
    // numbers here.
    static int32_t TextToInt(const CJString& text);
    static float TextToFloat(const CJString& text);

private:
    union UNumber {
        int32_t m_Int;
        float m_Float;
    };

    void ApplyInteger(int32_t other, char op);
    void ApplyFloat(float left, float right, char op);
    void AppendTextOf(const CExpressionValue& other);

    UNumber m_Number{0};
    CJString m_Text;
    int32_t m_Type = kUnknown;
};
