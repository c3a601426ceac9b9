/*
 * Compares, searches, copies, edits and converts zero-terminated texts of 16-bit units and of
 * 8-bit characters. The comparing and searching functions are thin calls into two templates,
 * CompareUnits and FindUnits, which take either unit type on each side and a fold applied to both.
 * Number parsing, hex coding and the in-place edits have loops of their own. Results go into the
 * caller's buffers, except in AllocateDString, which answers a new one, and no routine keeps state
 * between calls.
 */
#include "core/strings/StringRoutines.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Passed to CompareUnits where the terminator alone is to end the comparison.
constexpr int kUnlimited = INT_MAX;
// WideToFloat reads no further: a number is never that long.
constexpr int kFloatTextUnits = 255;

// A plain char may be signed. The byte 0xE9 has to widen to 233 here, or it would not equal the
// 16-bit unit 0x00E9 and would sort below the ASCII letters.
unsigned UnitValue(char c)
{
    return static_cast<unsigned char>(c);
}
unsigned UnitValue(unsigned short c)
{
    return c;
}

struct SNoFold {
    unsigned operator()(unsigned c) const { return c; }
};
struct SFoldUpper {
    unsigned operator()(unsigned c) const { return FoldToUpper(c); }
};
struct SFoldLower {
    unsigned operator()(unsigned c) const { return FoldToLower(c); }
};

// A shorter text differs at its terminator: unfolded, "ab" against "abc" gives 0 - 99 = -99. Equal
// units that are zero mean both texts have ended, so the loop stops before reading past them. With
// n zero or negative nothing is read and the texts count as equal.
template <typename A, typename B, typename Fold>
int CompareUnits(const A* a, const B* b, int n, Fold fold)
{
    for (int i = 0; i < n; ++i) {
        const unsigned x = fold(UnitValue(a[i]));
        const unsigned y = fold(UnitValue(b[i]));
        if (x != y)
            return static_cast<int>(x) - static_cast<int>(y);
        if (x == 0)
            break;
    }
    return 0;
}

// Tries the pattern at each position in turn. The inner loop cannot run past the text, because its
// terminator never equals a pattern unit that is not zero.
template <typename T, typename P, typename Fold>
const T* FindUnits(const T* text, const P* pattern, Fold fold)
{
    for (;; ++text) {
        int k = 0;
        while (pattern[k] != 0 && fold(UnitValue(text[k])) == fold(UnitValue(pattern[k])))
            ++k;
        // Tested before the end of the text, so that an empty pattern matches even in an empty
        // text.
        if (pattern[k] == 0)
            return text;
        if (*text == 0)
            return nullptr;
    }
}

// The C library's white space in the C locale; no unit above 127 is white space.
bool IsSpaceUnit(unsigned short unit)
{
    // The range test must come first: std::isspace accepts only values that fit an unsigned char
    // (or EOF), and a 16-bit unit may be larger.
    return unit < 128 && std::isspace(unit);
}

// The INT_MAX for anything but a digit or letter is above every radix, so a single "less than
// radix" test both rejects such units and stops at the terminator.
int DigitValue(unsigned short unit)
{
    if (unit >= '0' && unit <= '9')
        return unit - '0';
    if (unit >= 'a' && unit <= 'z')
        return unit - 'a' + 10;
    if (unit >= 'A' && unit <= 'Z')
        return unit - 'A' + 10;
    return INT_MAX;
}

// Splits by code range alone: '7' is 55 - 48 = 7, 'B' is 66 - 55 = 11, 'b' is 98 - 87 = 11.
unsigned HexDigitValue(char digit)
{
    const unsigned code = static_cast<unsigned char>(digit);
    if (code > 96)
        return code - 87;
    if (code <= 64)
        return code - 48;
    return code - 55;
}

} // namespace

int WideLength(const unsigned short* text)
{
    int length = 0;
    while (text[length] != 0)
        ++length;
    return length;
}

void CopyWide(unsigned short* to, const unsigned short* from)
{
    // The extra unit is the terminator. The target needs room for it and must not overlap the
    // source.
    std::memcpy(to, from, (WideLength(from) + 1) * sizeof(unsigned short));
}

// With n = 5, "ab" becomes a, b, 0, 0, 0. A source of n or more units fills the target and leaves
// it without a terminator.
void CopyWideN(unsigned short* to, const unsigned short* from, int n)
{
    int i = 0;
    for (; i < n && from[i] != 0; ++i)
        to[i] = from[i];
    for (; i < n; ++i)
        to[i] = 0;
}

int CopyWideLowBytes(char* to, const unsigned short* from, int n)
{
    int i = 0;
    for (; i < n && from[i] != 0; ++i)
        to[i] = static_cast<char>(from[i] & 0xFF);
    return i;
}

int CompareWide(const unsigned short* a, const unsigned short* b)
{
    return CompareUnits(a, b, kUnlimited, SNoFold());
}

int CompareWideN(const unsigned short* a, const unsigned short* b, int n)
{
    return CompareUnits(a, b, n, SNoFold());
}

int CompareWideNarrow(const unsigned short* a, const char* b)
{
    return CompareUnits(a, b, kUnlimited, SNoFold());
}

int CompareWideNarrowN(const unsigned short* a, const char* b, int n)
{
    return CompareUnits(a, b, n, SNoFold());
}

int CompareWideNoCase(const unsigned short* a, const unsigned short* b)
{
    return CompareUnits(a, b, kUnlimited, SFoldUpper());
}

int CompareWideNoCaseN(const unsigned short* a, const unsigned short* b, int n)
{
    return CompareUnits(a, b, n, SFoldUpper());
}

int CompareWideNarrowNoCase(const unsigned short* a, const char* b)
{
    return CompareUnits(a, b, kUnlimited, SFoldUpper());
}

int CompareWideNarrowNoCaseN(const unsigned short* a, const char* b, int n)
{
    return CompareUnits(a, b, n, SFoldUpper());
}

const unsigned short* FindWide(const unsigned short* text, const unsigned short* pattern)
{
    return FindUnits(text, pattern, SNoFold());
}

const unsigned short* FindNarrowInWide(const unsigned short* text, const char* pattern)
{
    return FindUnits(text, pattern, SNoFold());
}

const unsigned short* FindWideNoCase(const unsigned short* text, const unsigned short* pattern)
{
    return FindUnits(text, pattern, SFoldUpper());
}

const unsigned short* FindNarrowInWideNoCase(const unsigned short* text, const char* pattern)
{
    return FindUnits(text, pattern, SFoldUpper());
}

int32_t ParseWideInt(const unsigned short* text, const unsigned short** end, int radix)
{
    const unsigned short* p = text;
    while (IsSpaceUnit(*p))
        ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    // "0x" counts as a prefix only when a hexadecimal digit follows; otherwise the "0" is the number.
    const bool hexPrefix = p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && DigitValue(p[2]) < 16;
    // A radix of 10 leaves the prefix alone, so "0x1F" then gives 0 and `end` points at the "x".
    if ((radix == 0 || radix == 16) && hexPrefix) {
        radix = 16;
        p += 2;
    } else if (radix == 0) {
        // The leading "0" is not skipped: it counts as a digit, so "0" alone is a valid number.
        radix = *p == '0' ? 8 : 10;
    }

    const unsigned short* const firstDigit = p;
    // The negative side reaches one further, so "-2147483648" is read without overflow.
    const uint64_t limit = negative ? uint64_t(INT32_MAX) + 1 : uint64_t(INT32_MAX);
    uint64_t magnitude = 0;
    bool overflow = false;
    if (radix >= 2 && radix <= 36) {
        for (; DigitValue(*p) < radix; ++p) {
            // The remaining digits are still passed over, so that `end` lands after the whole
            // number. Stopping the sum at the first excess also keeps it far inside 64 bits.
            if (overflow)
                continue;
            magnitude = magnitude * radix + DigitValue(*p);
            overflow = magnitude > limit;
        }
    }
    // When no digit was used, `end` goes back to the very start, before any white space and sign
    // already skipped.
    if (end)
        *end = p == firstDigit ? text : p;
    if (overflow)
        return INT32_MIN;
    // Negated in 64 bits, since 2147483648 has no positive 32-bit form.
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

int32_t WideToInt(const unsigned short* text)
{
    return ParseWideInt(text, nullptr, 10);
}

float WideToFloat(const unsigned short* text)
{
    char narrow[kFloatTextUnits + 1];
    // At most 255 bytes are copied, so the terminator always has a place in the buffer.
    narrow[CopyWideLowBytes(narrow, text, kFloatTextUnits)] = 0;
    return TextToFloat(narrow);
}

bool RemovePrefixNoCase(char* text, const char* prefix)
{
    const std::size_t length = std::strlen(prefix);
    // A text shorter than the prefix fails at its own terminator, so no length check is needed
    // before the move.
    if (CompareUnits(text, prefix, static_cast<int>(length), SFoldLower()) != 0)
        return false;
    // The two ranges overlap, hence memmove; the extra byte carries the terminator along.
    std::memmove(text, text + length, std::strlen(text + length) + 1);
    return true;
}

bool RemoveSuffixNoCase(char* text, const char* suffix)
{
    const std::size_t suffixLength = std::strlen(suffix);
    const std::size_t length = std::strlen(text);
    if (suffixLength == 0 || length < suffixLength)
        return false;
    // For "Level.TXT" and ".txt" the tail starts at 9 - 4 = 5. Both strings end together there, so
    // an unlimited comparison suffices.
    char* const tail = text + length - suffixLength;
    if (CompareNoCaseForSort(tail, suffix) != 0)
        return false;
    *tail = 0;
    return true;
}

bool IsWhitespaceChar(char c)
{
    return c == 0 || c == '\t' || c == ' ' || c == '\r' || c == '\n';
}

bool IsBlankText(const char* text)
{
    for (; *text != 0; ++text) {
        if (!IsWhitespaceChar(*text))
            return false;
    }
    return true;
}

const char* SkipWhitespace(const char* text)
{
    // IsWhitespaceChar also accepts the terminator, so it has to be excluded here or the loop
    // would leave the text.
    while (*text != 0 && IsWhitespaceChar(*text))
        ++text;
    return text;
}

const char* FindWhitespace(const char* text)
{
    // Needs no test for the end, because the terminator counts as white space.
    while (!IsWhitespaceChar(*text))
        ++text;
    return text;
}

void RemoveWhitespaceChars(char* text)
{
    // The write position never passes the read position, so the text can be packed within its own
    // buffer.
    char* to = text;
    for (const char* from = text; *from != 0; ++from) {
        if (!IsWhitespaceChar(*from))
            *to++ = *from;
    }
    *to = 0;
}

void KeepOnlyCharsInPlace(char* text, const char* set)
{
    char* to = text;
    for (const char* from = text; *from != 0; ++from) {
        // strchr would also find the terminator of the set, but the loop ends before a zero is
        // looked up.
        if (std::strchr(set, *from))
            *to++ = *from;
    }
    *to = 0;
}

void ToLowerInPlace(char* text)
{
    for (; *text != 0; ++text)
        *text = static_cast<char>(FoldToLower(UnitValue(*text)));
}

void ReplaceCharInPlace(char* text, char from, char to)
{
    for (; *text != 0; ++text) {
        if (*text == from)
            *text = to;
    }
}

const char* FindNoCase(const char* text, const char* pattern)
{
    return FindUnits(text, pattern, SFoldLower());
}

int CompareNarrowNoCaseN(const char* a, const char* b, int n)
{
    return CompareUnits(a, b, n, SFoldUpper());
}

// Lower-case folding puts "_" (95) before "a" (97), whereas CompareNarrowNoCaseN puts it after "A"
// (65). Changing the fold would therefore break searches in lists sorted with this one.
int CompareNoCaseForSort(const char* a, const char* b)
{
    return CompareUnits(a, b, kUnlimited, SFoldLower());
}

std::unique_ptr<char[]> AllocateDString(const char* text)
{
    // timed as "AllocateDString"
    if (!text)
        return nullptr;
    const std::size_t size = std::strlen(text) + 1;
    std::unique_ptr<char[]> copy(new char[size]);
    std::memcpy(copy.get(), text, size);
    return copy;
}

// Needs room for 2 * n + 1 characters in the target.
void HexEncode(char* to, const unsigned char* bytes, int n)
{
    static const char kDigits[] = "0123456789ABCDEF";
    for (int i = 0; i < n; ++i) {
        *to++ = kDigits[bytes[i] >> 4];
        *to++ = kDigits[bytes[i] & 0x0F];
    }
    *to = 0;
}

int HexDecode(unsigned char* to, const char* digits, int n)
{
    // Only as far as the bytes asked for: the digits may start a long text.
    const int available = n > 0 ? static_cast<int>(strnlen(digits, 2 * static_cast<size_t>(n)) / 2) : 0;
    // An odd last digit is dropped: "4A6" with n = 4 has 3 / 2 = 1 whole pair and gives the single
    // byte 0x4A.
    const int count = available < n ? available : n;
    for (int i = 0; i < count; ++i)
        to[i] = static_cast<unsigned char>((HexDigitValue(digits[2 * i]) << 4) + HexDigitValue(digits[2 * i + 1]));
    return count < 0 ? 0 : count;
}

int32_t TextToInt(const char* text)
{
    if (!text)
        return 0;
    // long is 64 bits here, so every 32-bit overflow shows in the value (and strtol saturates beyond that).
    const long value = std::strtol(text, nullptr, 10);
    // "3000000000" fits the 64-bit value and comes out as 2147483647.
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

float TextToFloat(const char* text)
{
    if (!text)
        return 0.0f;
    // strtof rounds the decimal to a float once: through a double it would be rounded twice, and a number a little
    // past the largest float (its own shortest text, 3.4028235e38) would come out infinite.
    return std::strtof(text, nullptr);
}
