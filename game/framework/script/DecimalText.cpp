#include "game/framework/script/DecimalText.h"

#include "core/strings/JString.h"

#include <cstdlib>
#include <string>

namespace {

// The 8-bit characters of the text: a wide unit above the ASCII range is no part of any number, so it becomes a
// character that ends the scan.
template <class Unit>
std::string CopyScannable(const Unit* units, int length)
{
    std::string out;
    out.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        const unsigned value = static_cast<unsigned>(units[i]) & (sizeof(Unit) == 1 ? 0xFFu : 0xFFFFu);
        out.push_back(value < 0x80 ? static_cast<char>(value) : '\x7F');
    }
    return out;
}

std::string ScannableText(const CJString& text)
{
    return text.IsWide() ? CopyScannable(text.GetWideText(), text.GetLength())
                         : CopyScannable(text.GetText(), text.GetLength());
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The extent of the leading decimal number: `start` after the blanks, the answer after its last character, or
// `start` itself when no digit came.
size_t ScanDecimalFloat(const std::string& text, size_t& start)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            ++digits;
    }
    if (digits == 0)
        return start;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

float ConvertScanned(const std::string& text, size_t start, size_t end)
{
    if (end == start)
        return 0.0f;
    const std::string number = text.substr(start, end - start);
    // Beyond the float range the value becomes infinite, as the engine's other text-to-float readers make it.
    return static_cast<float>(std::strtod(number.c_str(), nullptr));
}

} // namespace

int32_t ReadLeadingDecimalInt(const CJString& text)
{
    const std::string scannable = ScannableText(text);
    size_t i = 0;
    while (i < scannable.size() && IsBlank(scannable[i]))
        ++i;
    bool negative = false;
    if (i < scannable.size() && (scannable[i] == '+' || scannable[i] == '-'))
        negative = scannable[i++] == '-';
    int64_t magnitude = 0;
    for (; i < scannable.size() && IsDigit(scannable[i]); ++i)
        if (magnitude <= int64_t{INT32_MAX} + 1)
            magnitude = magnitude * 10 + (scannable[i] - '0');
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

float ReadLeadingDecimalFloat(const CJString& text)
{
    const std::string scannable = ScannableText(text);
    size_t start = 0;
    const size_t end = ScanDecimalFloat(scannable, start);
    return ConvertScanned(scannable, start, end);
}

bool ReadWholeDecimalFloat(const CJString& text, float& value)
{
    const std::string scannable = ScannableText(text);
    size_t start = 0;
    const size_t end = ScanDecimalFloat(scannable, start);
    if (end == start || end != scannable.size())
        return false;
    value = ConvertScanned(scannable, start, end);
    return true;
}
