/*
 * Holds one script value as a type, a number and a text, and converts, combines and compares such
 * values. SetInt and SetFloat renew all three together, which is why the arithmetic helpers store
 * their results through them. Apply chooses its arithmetic by the type of the left operand first,
 * so swapping operands can change the kind of result: Integer 2 plus String "3" gives Integer 5,
 * while String "2" plus Integer 3 gives String "23".
 */
#include "game/framework/script/ExpressionValue.h"

#include "core/math/MathTables.h"
#include "game/framework/script/DecimalText.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

bool IsArithmeticOperator(char op)
{
    return op == '+' || op == '-' || op == '*' || op == '/' || op == '%';
}

int32_t Sign(float a, float b)
{
    // Neither test holds when one of the numbers is NaN, so such a pair gives 0, the same as equal
    // numbers.
    return a < b ? -1 : (a > b ? 1 : 0);
}

int32_t Sign(int32_t a, int32_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

const char* CExpressionValue::GetTypeName(int32_t type)
{
    static const char* const kNames[kTypeCount] = {"Unknown", "Integer", "Float", "String"};
    return type >= 0 && type < kTypeCount ? kNames[type] : nullptr;
}

CExpressionValue& CExpressionValue::operator=(const CExpressionValue& other)
{
    if (this != &other) {
        m_Number = other.m_Number;
        m_Text = other.m_Text;
        m_Type = other.m_Type;
    }
    return *this;
}

void CExpressionValue::SetInt(int32_t value)
{
    m_Type = kInteger;
    m_Number.m_Int = value;
    m_Text.Format("%d", value);
}

void CExpressionValue::SetFloat(float value)
{
    m_Type = kFloat;
    m_Number.m_Float = value;
    // Only the text is rounded; the number keeps its full precision. 1234567.0f shows as
    // "1.23457e+06" but still calculates as 1234567.
    m_Text.Format("%g", static_cast<double>(value));
}

void CExpressionValue::SetText(const CJString& text)
{
    m_Type = kString;
    m_Text = text;
}

void CExpressionValue::SetBool(bool value)
{
    SetInt(value ? 1 : 0);
}

void CExpressionValue::SetTextAs(const CJString& text, int32_t type)
{
    m_Text = text;
    // A code no value has (a damaged variable type) makes the value Unknown, which every operation leaves alone.
    m_Type = type >= kUnknown && type < kTypeCount ? type : kUnknown;
    // The text is kept as given and not formatted again from the number: "007" as an Integer holds
    // the number 7 and the text "007", where SetInt(7) would hold "7".
    if (m_Type == kInteger)
        m_Number.m_Int = TextToInt(text);
    else if (m_Type == kFloat)
        m_Number.m_Float = TextToFloat(text);
}

int32_t CExpressionValue::AsInt() const
{
    switch (m_Type) {
    case kInteger:
        return m_Number.m_Int;
    case kFloat:
        return TruncateToInt(m_Number.m_Float);
    case kString:
        return TextToInt(m_Text);
    default:
        return 0;
    }
}

float CExpressionValue::AsFloat() const
{
    switch (m_Type) {
    case kInteger:
        // A float holds whole numbers exactly only up to 16777216, so larger integers may be
        // rounded: 16777217 becomes 16777216.
        return static_cast<float>(m_Number.m_Int);
    case kFloat:
        return m_Number.m_Float;
    case kString:
        return TextToFloat(m_Text);
    default:
        return 0.0f;
    }
}

bool CExpressionValue::AsBool() const
{
    switch (m_Type) {
    case kInteger:
        return m_Number.m_Int != 0;
    case kFloat:
        // A Float is tested by its number, so Float 0.5 is true although String "0.5" is false.
        return m_Number.m_Float != 0.0f;
    case kString:
        return TextToInt(m_Text) != 0;
    default:
        return false;
    }
}

void CExpressionValue::ApplyInteger(int32_t other, char op)
{
    // Sums, differences and products wrap around in 32 bits instead of overflowing; the one quotient that does
    // not fit (the lowest integer divided by -1) keeps the lowest integer, and its remainder is 0.
    const uint32_t left = static_cast<uint32_t>(m_Number.m_Int);
    // Unsigned arithmetic is used because signed overflow is undefined in C++: 2147483647 + 1
    // becomes 2147483648 unsigned, stored as -2147483648.
    const uint32_t right = static_cast<uint32_t>(other);
    switch (op) {
    case '+':
        SetInt(static_cast<int32_t>(left + right));
        break;
    case '-':
        SetInt(static_cast<int32_t>(left - right));
        break;
    case '*':
        SetInt(static_cast<int32_t>(left * right));
        break;
    case '/':
        // Division by -1 is done as an unsigned negation, which avoids the one overflowing
        // quotient. Zero is not tested here, so callers must rule it out for '/' and '%'.
        SetInt(other == -1 ? static_cast<int32_t>(0u - left) : m_Number.m_Int / other);
        break;
    case '%':
        SetInt(other == -1 ? 0 : m_Number.m_Int % other);
        break;
    default:
        break;
    }
}

void CExpressionValue::ApplyFloat(float left, float right, char op)
{
    switch (op) {
    case '+':
        SetFloat(left + right);
        break;
    case '-':
        SetFloat(left - right);
        break;
    case '*':
        SetFloat(left * right);
        break;
    case '/':
        SetFloat(left / right);
        break;
    case '%':
        SetFloat(std::fmod(left, right));
        break;
    default:
        break;
    }
}

void CExpressionValue::AppendTextOf(const CExpressionValue& other)
{
    // An Unknown may still carry a text, given through SetTextAs with an Unknown type, and that
    // text is not appended.
    if (other.m_Type != kUnknown)
        m_Text.Append(other.m_Text);
    m_Type = kString;
}

void CExpressionValue::Apply(const CExpressionValue& other, char op)
{
    // This stands before the switch, so it holds for a String on the left too: "a" divided by
    // Integer 0 stays "a", while "a" divided by Integer 2 becomes "a2".
    if ((op == '/' || op == '%') && (other.m_Type == kUnknown || other.AsFloat() == 0.0f))
        return;

    switch (m_Type) {
    case kInteger:
        if (!IsArithmeticOperator(op))
            return;
        switch (other.m_Type) {
        case kInteger:
            ApplyInteger(other.m_Number.m_Int, op);
            return;
        case kFloat:
            ApplyFloat(static_cast<float>(m_Number.m_Int), other.m_Number.m_Float, op);
            return;
        case kString: {
            // A text that holds a whole number (to within a small tolerance) keeps integer arithmetic.
            const double x = static_cast<double>(TextToFloat(other.m_Text));
            // The tolerance works upward only: "3.00001" counts as the whole number 3, but
            // "2.99999" has a fraction of about 0.99999 and goes to float arithmetic.
            if (x - std::floor(x) < 0.00005) {
                const int32_t whole = TextToInt(other.m_Text);
                // A second zero test is needed because "0.00001" is not zero as a float and passes
                // the test at the top, yet its whole part is 0 and would reach an integer
                // division.
                if ((op == '/' || op == '%') && whole == 0)
                    return;
                ApplyInteger(whole, op);
            } else {
                ApplyFloat(static_cast<float>(m_Number.m_Int), static_cast<float>(x), op);
            }
            return;
        }
        default:
            return;
        }
    case kFloat:
        // An Unknown on the right counts as 0 here, so Float 2 times Unknown gives 0, while
        // Integer 2 times Unknown is left at 2.
        if (IsArithmeticOperator(op))
            ApplyFloat(m_Number.m_Float, other.AsFloat(), op);
        return;
    case kString:
        AppendTextOf(other);
        return;
    default:
        return;
    }
}

int32_t CExpressionValue::Compare(const CExpressionValue& other) const
{
    // The order of these tests decides the outcome: Integer 2 against Float 2.9 gives -1, but
    // against String "2.9" it gives 0, because the text is then read as the integer 2.
    if (m_Type == kFloat || other.m_Type == kFloat)
        return Sign(AsFloat(), other.AsFloat());
    if (m_Type == kInteger || other.m_Type == kInteger)
        return Sign(AsInt(), other.AsInt());
    // Reached only when both sides are String or Unknown; a new value takes part as an empty text.
    const int order = m_Text.CompareNoCase(other.m_Text);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int32_t CExpressionValue::TextToInt(const CJString& text)
{
    return ReadLeadingDecimalInt(text);
}

float CExpressionValue::TextToFloat(const CJString& text)
{
    return ReadLeadingDecimalFloat(text);
}
