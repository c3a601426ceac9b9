// The printf-style formatting of CJString, its length estimate, digit grouping and the number substitutions that
// fill "%d" and "%f" places in texts.
#include "core/strings/JString.h"

#include "core/localisation/LocalizableText.h"

#include <cstdio>
#include <cstring>
#include <cwchar>

namespace {

enum class ELengthModifier { None, Long, LongDouble };

// What a conversion's argument costs on the estimate. Integers of any length print at most 22 characters
// (octal of 64 bits with its prefix), well inside 32.
constexpr int kIntegerEstimate = 32;
constexpr int kFloatEstimate = 64;
// "0x" and two digits per byte of a pointer.
constexpr int kPointerEstimate = 2 + 2 * static_cast<int>(sizeof(void*));
// What the C library prints for a null "%s".
constexpr int kNullTextEstimate = 6;
// Bytes one wide character may take in a multibyte encoding.
constexpr int kBytesPerWideChar = 4;

CLocalizableText g_ThousandsSeparator(",", "Thousands Separator");

int ReadNumber(const char*& p)
{
    int value = 0;
    while (*p >= '0' && *p <= '9') {
        if (value < 100000000)
            value = value * 10 + (*p - '0');
        ++p;
    }
    return value;
}

int EstimateText(va_list& arguments, bool wide, int precision)
{
    int length;
    if (wide) {
        const wchar_t* const text = va_arg(arguments, const wchar_t*);
        length = text ? static_cast<int>(std::wcslen(text)) * kBytesPerWideChar : kNullTextEstimate;
    } else {
        const char* const text = va_arg(arguments, const char*);
        length = text ? static_cast<int>(std::strlen(text)) : kNullTextEstimate;
    }
    return precision >= 0 && precision < length ? precision : length;
}

// Reads one conversion after its "%", taking its arguments; answers its estimate and leaves p after it.
int EstimateConversion(const char*& p, va_list& arguments)
{
    int count = 0;
    int width = 0;
    int precision = -1;
    ELengthModifier length = ELengthModifier::None;
    while (*p != 0) {
        const char c = *p++;
        switch (c) {
        case '-':
        case '+':
        case ' ':
        case '0':
            break;
        case '#':
            count += 2;
            break;
        case '*':
            width = va_arg(arguments, int);
            width = width < 0 ? -width : width;
            break;
        case '.':
            if (*p == '*') {
                ++p;
                precision = va_arg(arguments, int);
            } else {
                precision = ReadNumber(p);
            }
            break;
        case 'l':
        case 'j':
        case 'z':
        case 't':
        case 'q':
            length = ELengthModifier::Long;
            break;
        case 'L':
            length = ELengthModifier::LongDouble;
            break;
        case 'I': // the sized integers "I32" and "I64"
            if (p[0] == '6' && p[1] == '4')
                length = ELengthModifier::Long;
            ReadNumber(p);
            break;
        case '%':
            return count + 1;
        case 'c':
            va_arg(arguments, int);
            return (count + 1 > width ? count + 1 : width);
        case 'C':
            va_arg(arguments, int);
            return (count + kBytesPerWideChar > width ? count + kBytesPerWideChar : width);
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            if (length == ELengthModifier::Long)
                va_arg(arguments, long long);
            else
                va_arg(arguments, int);
            count += kIntegerEstimate;
            return count > width ? count : width;
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (length == ELengthModifier::LongDouble)
                va_arg(arguments, long double);
            else
                va_arg(arguments, double);
            count += kFloatEstimate;
            return count > width ? count : width;
        case 'p':
            va_arg(arguments, void*);
            count += kPointerEstimate;
            return count > width ? count : width;
        case 'n':
            va_arg(arguments, void*);
            return count > width ? count : width;
        case 's':
        case 'S':
            count += EstimateText(arguments, c == 'S' || length == ELengthModifier::Long, precision);
            return count > width ? count : width;
        default:
            if (c >= '1' && c <= '9') {
                --p;
                width = ReadNumber(p);
            }
            // Anything else is skipped and the conversion goes on.
            break;
        }
    }
    // The format ended inside the conversion.
    return count > width ? count : width;
}

void BuildIntFormat(CJString& format, int zeroPad, int width)
{
    if (zeroPad != 1 && width == 0) {
        format = "%d";
        return;
    }
    format = "%";
    if (zeroPad == 1)
        format.AppendChar('0');
    if (width != 0)
        format.AppendFormat("%d", width);
    format.AppendChar('d');
}

void BuildFloatFormat(CJString& format, int zeroPad, int width, int precision)
{
    if (zeroPad == 0 && width == 0 && precision == 0) {
        format = "%g";
        return;
    }
    format = "%";
    if (zeroPad == 1)
        format.AppendChar('0');
    if (width >= 0) {
        format.AppendFormat("%d", width);
        if (precision != 0)
            format.AppendFormat(".%d", precision);
        else
            format.AppendChar('.');
    } else if (precision != 0) {
        format.AppendFormat(".%d", precision);
    }
    format.AppendChar(width < 0 ? 'g' : 'f');
}

} // namespace

int EstimateFormatLengthV(const char* format, va_list arguments)
{
    if (!format)
        return 0;
    va_list walk;
    va_copy(walk, arguments);
    int total = 0;
    for (const char* p = format; *p != 0;) {
        if (*p++ != '%')
            ++total;
        else
            total += EstimateConversion(p, walk);
    }
    va_end(walk);
    return total;
}

int EstimateFormatLength(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int estimate = EstimateFormatLengthV(format, arguments);
    va_end(arguments);
    return estimate;
}

const char* GetThousandsSeparator()
{
    // The digits around it are 8-bit text, so a translation that needs UTF-16 cannot stand between them.
    const CJString& separator = g_ThousandsSeparator.GetString();
    return separator.IsWide() ? g_ThousandsSeparator.GetSource() : separator.GetText();
}

CJString::SBlock* CJString::PrintBlock(const char* format, va_list arguments)
{
    if (!format)
        format = "";
    // The estimate is the first size; a longer result (a large "%f", a wide field) is measured by the print itself
    // and printed again into a block of its exact size.
    int room = EstimateFormatLengthV(format, arguments);
    for (;;) {
        SBlock* const block = NewBlock(false, room);
        char* const text = BlockText(block);
        va_list print;
        va_copy(print, arguments);
        const int written = std::vsnprintf(text, static_cast<std::size_t>(room) + 1, format, print);
        va_end(print);
        if (written <= room) {
            text[written < 0 ? 0 : written] = 0;
            return block;
        }
        FreeBlock(block);
        room = written;
    }
}

void CJString::FormatV(const char* format, va_list arguments)
{
    Attach(PrintBlock(format, arguments));
}

void CJString::Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    FormatV(format, arguments);
    va_end(arguments);
}

void CJString::AppendFormatV(const char* format, va_list arguments)
{
    // Printed on its own first, since an argument may be this string's text, then appended: a string built by
    // formatted appends grows as one built by plain appends does.
    CJString formatted;
    formatted.FormatV(format, arguments);
    Append(formatted);
}

void CJString::AppendFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    AppendFormatV(format, arguments);
    va_end(arguments);
}

void CJString::SetIntGrouped(int32_t value)
{
    CJString plain;
    plain.SetInt(value);
    const char* const digits = plain.GetText();
    const int length = plain.GetLength();
    const int signLength = value < 0 ? 1 : 0;
    const int digitCount = length - signLength;
    const char* const separator = GetThousandsSeparator();
    const int separatorLength = static_cast<int>(std::strlen(separator));
    const int groups = (digitCount - 1) / 3;

    SBlock* const block = NewBlock(false, length + groups * separatorLength);
    char* to = BlockText(block);
    if (signLength > 0)
        *to++ = '-';
    for (int i = 0; i < digitCount; ++i) {
        if (i > 0 && (digitCount - i) % 3 == 0) {
            std::memcpy(to, separator, separatorLength);
            to += separatorLength;
        }
        *to++ = digits[signLength + i];
    }
    *to = 0;
    Attach(block);
}

void CJString::UnescapePercent()
{
    ReplaceFirstString("%%", "%");
}

bool CJString::SubstituteInt(int32_t value, int zeroPad, int width)
{
    UnescapePercent();
    CJString format;
    BuildIntFormat(format, zeroPad, width);
    CJString number;
    number.Format(format.GetText(), value);
    return ReplaceFirst("%d", number) || ReplaceFirst("%u", number) || ReplaceFirst("%i", number);
}

bool CJString::SubstituteFloat(float value, int zeroPad, int width, int precision)
{
    UnescapePercent();
    CJString format;
    BuildFloatFormat(format, zeroPad, width, precision);
    CJString number;
    number.Format(format.GetText(), static_cast<double>(value));
    return ReplaceFirst("%f", number) || ReplaceFirst("%g", number);
}

// The number is filled in on its own: substituted in place, it would fill a "%d" or unescape a "%%" that the text
// before it holds, such as a translated word or a folder's name.
bool CJString::AppendInt(int32_t value, int zeroPad, int width)
{
    CJString number("%d");
    const bool substituted = number.SubstituteInt(value, zeroPad, width);
    Append(number);
    return substituted;
}

bool CJString::AppendFloat(float value, int zeroPad, int width, int precision)
{
    CJString number("%f");
    const bool substituted = number.SubstituteFloat(value, zeroPad, width, precision);
    Append(number);
    return substituted;
}
