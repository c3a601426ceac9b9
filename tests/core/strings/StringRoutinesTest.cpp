/*
 * Checks free string routines in two groups: those for zero-terminated 16-bit units, some of them
 * paired with narrow text, and those for narrow text. Units turns a literal into such a buffer,
 * and CompareSign lets the comparison table state just the order. Several output buffers are
 * filled beforehand with a marker such as 0xFFFF or x, so that a write past the expected end shows
 * up. Routines that edit in place get a std::string of their own; it keeps its old size when the
 * text gets shorter, so the result is read up to the zero.
 */
#include "core/strings/StringRoutines.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A zero-terminated UTF-16 text that lives as long as the test needs it.
std::vector<unsigned short> Units(std::u16string_view text)
{
    std::vector<unsigned short> units(text.begin(), text.end());
    units.push_back(0);
    return units;
}

// Reduces a difference to its sign: 5 gives 1 - 0 = 1, and -949 gives 0 - 1 = -1.
int CompareSign(int value)
{
    return (value > 0) - (value < 0);
}

TEST(WideRoutines, MeasureAndCopy)
{
    const auto text = Units(u"ab\u0416");
    EXPECT_EQ(WideLength(text.data()), 3);
    EXPECT_EQ(WideLength(Units(u"").data()), 0);

    std::vector<unsigned short> copy(4, 0xFFFF);
    CopyWide(copy.data(), text.data());
    EXPECT_EQ(copy, text);

    // A count beyond the text fills up with zeros to exactly that count; a count that stops within
    // the text writes no zero, so the caller has to end the copy itself.
    std::vector<unsigned short> padded(6, 0xFFFF);
    CopyWideN(padded.data(), text.data(), 5);
    EXPECT_EQ(padded, (std::vector<unsigned short>{'a', 'b', 0x416, 0, 0, 0xFFFF}));
    std::vector<unsigned short> cut(3, 0xFFFF);
    CopyWideN(cut.data(), text.data(), 2);
    EXPECT_EQ(cut, (std::vector<unsigned short>{'a', 'b', 0xFFFF}));

    // Each unit keeps its low byte, so 0x416 becomes 0x16. The result is the number of bytes
    // written, at most the limit, and no zero is added: the fourth x stays.
    char low[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(CopyWideLowBytes(low, text.data(), 10), 3);
    EXPECT_EQ(std::string(low, 4), std::string("ab\x16x", 4));
    EXPECT_EQ(CopyWideLowBytes(low, text.data(), 1), 1);
}

TEST(WideRoutines, CompareByUnitsAndFoldOnlyLowerCaseLetters)
{
    enum Routine { kWide, kWideN, kNarrow, kNarrowN, kWideNoCase, kWideNoCaseN, kNarrowNoCase, kNarrowNoCaseN };
    // The count n is passed on just by the routines with an N at the end. Folding goes to upper
    // case, which puts _ (95) after z (as Z, 90), and leaves U+00E9 alone. Units are compared
    // whole against unsigned bytes: 0x100 is above 0xFF, though its low byte is 0.
    struct Case {
        Routine routine;
        std::u16string a;
        std::u16string b;
        int n;
        int sign;
    } const cases[] = {
        {kWide, u"abc", u"abc", 0, 0},        {kWide, u"abc", u"abd", 0, -1},     {kWide, u"\u0416", u"a", 0, 1},
        {kWide, u"ab", u"abc", 0, -1},        {kWideN, u"abX", u"abY", 2, 0},    {kWideN, u"a", u"a", 5, 0},
        {kNarrow, u"\u00E9", u"\u00E9", 0, 0}, {kNarrow, u"\u0100", u"\u00FF", 0, 1},
        {kNarrowN, u"abc", u"abd", 3, -1},     {kWideNoCase, u"aBc", u"AbC", 0, 0},
        {kWideNoCase, u"_", u"z", 0, 1},       {kWideNoCase, u"\u00E9", u"\u00C9", 0, 1},
        {kWideNoCaseN, u"abX", u"ABY", 2, 0},  {kNarrowNoCase, u"HELLO", u"hello", 0, 0},
        {kNarrowNoCase, u"_", u"Z", 0, 1},     {kNarrowNoCaseN, u"heLLo!", u"HEllo?", 5, 0},
    };
    for (const Case& c : cases) {
        const auto a = Units(c.a);
        // Each unit is cut to a byte here, so a case for the narrow routines has to keep b within
        // 0xFF.
        const std::string b(c.b.begin(), c.b.end());
        const auto bWide = Units(c.b);
        int result = 0;
        switch (c.routine) {
        case kWide: result = CompareWide(a.data(), bWide.data()); break;
        case kWideN: result = CompareWideN(a.data(), bWide.data(), c.n); break;
        case kNarrow: result = CompareWideNarrow(a.data(), b.c_str()); break;
        case kNarrowN: result = CompareWideNarrowN(a.data(), b.c_str(), c.n); break;
        case kWideNoCase: result = CompareWideNoCase(a.data(), bWide.data()); break;
        case kWideNoCaseN: result = CompareWideNoCaseN(a.data(), bWide.data(), c.n); break;
        case kNarrowNoCase: result = CompareWideNarrowNoCase(a.data(), b.c_str()); break;
        case kNarrowNoCaseN: result = CompareWideNarrowNoCaseN(a.data(), b.c_str(), c.n); break;
        }
        EXPECT_EQ(CompareSign(result), c.sign) << "routine " << c.routine << " case " << (&c - cases);
    }
    // The result is the difference of the first differing pair.
    EXPECT_EQ(CompareWide(Units(u"a").data(), Units(u"\u0416").data()), 'a' - 0x416);
}

TEST(WideRoutines, FindOccurrences)
{
    // Positions: x at 0, U+0416 at 1, Abc at 2 to 4, U+0416 at 5, abc at 6 to 8. The search with
    // case therefore passes over 2 and finds 6, while the one without stops at 2. An empty pattern
    // matches at the start.
    const auto text = Units(u"x\u0416Abc\u0416abc");
    const unsigned short* const base = text.data();
    EXPECT_EQ(FindWide(base, Units(u"abc").data()), base + 6);
    EXPECT_EQ(FindWide(base, Units(u"\u0416a").data()), base + 5);
    EXPECT_EQ(FindWide(base, Units(u"abcd").data()), nullptr);
    EXPECT_EQ(FindWide(base, Units(u"").data()), base);
    EXPECT_EQ(FindNarrowInWide(base, "bc"), base + 3);
    EXPECT_EQ(FindNarrowInWide(base, ""), base);
    EXPECT_EQ(FindWideNoCase(base, Units(u"ABC").data()), base + 2);
    EXPECT_EQ(FindNarrowInWideNoCase(base, "\xD6"), nullptr); // the low byte of U+0416 does not match 0xD6
    EXPECT_EQ(FindNarrowInWideNoCase(base + 3, "ABC"), base + 6);
}

TEST(WideRoutines, ParseIntegers)
{
    // Radix 0 takes the base from the prefix, 0x for 16 and 0 for 8, so 019 stops at the 9 with 1.
    // A 0x without a digit behind it counts as the single digit 0, end 1. Overflow in either
    // direction gives INT32_MIN, the same as a valid -2147483648, and the digits are still passed
    // over. Without digits, or with radix 1, end is the start.
    struct Case {
        std::u16string text;
        int radix;
        int32_t value;
        int end; // units used, counted from the text's start
    } const cases[] = {
        {u"  -42abc", 10, -42, 5},  {u"+17", 10, 17, 3},         {u"abc", 10, 0, 0},
        {u"", 10, 0, 0},            {u"-", 10, 0, 0},            {u"0x1F", 0, 31, 4},
        {u"0X1f", 16, 31, 4},       {u"1f", 16, 31, 2},          {u"017", 0, 15, 3},
        {u"019", 0, 1, 2},          {u"0x", 0, 0, 1},            {u"0xg", 16, 0, 1},
        {u"z", 36, 35, 1},          {u"12", 2, 1, 1},            {u"2147483647", 10, INT32_MAX, 10},
        {u"-2147483648", 10, INT32_MIN, 11}, {u"2147483648", 10, INT32_MIN, 10},
        {u"-2147483649", 10, INT32_MIN, 11}, {u"99999999999999999999x", 10, INT32_MIN, 20},
        {u"\t\n 5", 10, 5, 4},      {u"\u00A05", 10, 0, 0},      {u"7", 1, 0, 0},
    };
    for (const Case& c : cases) {
        const auto text = Units(c.text);
        const unsigned short* end = nullptr;
        EXPECT_EQ(ParseWideInt(text.data(), &end, c.radix), c.value) << "case " << (&c - cases);
        EXPECT_EQ(end - text.data(), c.end) << "case " << (&c - cases);
    }
    EXPECT_EQ(ParseWideInt(Units(u"12").data(), nullptr, 10), 12);
    // The base is 10 here, so the parse stops at the x and leaves 0, not 16.
    EXPECT_EQ(WideToInt(Units(u" 0x10").data()), 0);
    EXPECT_FLOAT_EQ(WideToFloat(Units(u" 2.5e1").data()), 25.0f);
    // Only the first 255 units are read.
    EXPECT_FLOAT_EQ(WideToFloat(Units(std::u16string(254, u'0') + u"57").data()), 5.0f);
}

TEST(NarrowRoutines, RemovePrefixesAndSuffixesWithoutCase)
{
    // An empty prefix counts as removed, while an empty suffix does not, so the two results cannot
    // be treated alike. An affix longer than the text removes nothing.
    struct Case {
        const char* text;
        const char* affix;
        bool prefix;
        bool removed;
        const char* result;
    } const cases[] = {
        {"Data/File", "data/", true, true, "File"},  {"Data/File", "x", true, false, "Data/File"},
        {"abc", "", true, true, "abc"},              {"ab", "abc", true, false, "ab"},
        {"File.TXT", ".txt", false, true, "File"},   {"File.txt", "", false, false, "File.txt"},
        {"txt", "a.txt", false, false, "txt"},       {"a.txt", ".bin", false, false, "a.txt"},
    };
    for (const Case& c : cases) {
        std::string text(c.text);
        const bool removed = c.prefix ? RemovePrefixNoCase(text.data(), c.affix)
                                      : RemoveSuffixNoCase(text.data(), c.affix);
        EXPECT_EQ(removed, c.removed) << c.text << " " << c.affix;
        EXPECT_STREQ(text.c_str(), c.result) << c.text << " " << c.affix;
    }
}

TEST(NarrowRoutines, ClassifyAndEditWhiteSpace)
{
    // The terminating zero counts as white space, so a loop that skips white space has to test for
    // the zero itself, or it would run past the end of a blank text.
    for (const char c : {'\t', ' ', '\r', '\n', '\0'})
        EXPECT_TRUE(IsWhitespaceChar(c)) << int(c);
    for (const char c : {'a', '\v', '\f', '_', '\xA0'})
        EXPECT_FALSE(IsWhitespaceChar(c)) << int(c);
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_TRUE(IsBlankText(" \t\r\n"));
    EXPECT_FALSE(IsBlankText(" x "));

    const char* const text = " \t word rest";
    EXPECT_EQ(SkipWhitespace(text), text + 3);
    EXPECT_EQ(FindWhitespace(text + 3), text + 7);
    EXPECT_EQ(*FindWhitespace("end"), '\0');
    EXPECT_EQ(*SkipWhitespace("  "), '\0');

    std::string spaced(" a b\tc\r\n");
    RemoveWhitespaceChars(spaced.data());
    EXPECT_STREQ(spaced.c_str(), "abc");
    std::string mixed("a1-b2_C3");
    KeepOnlyCharsInPlace(mixed.data(), "0123456789");
    EXPECT_STREQ(mixed.c_str(), "123");
    std::string upper("MiXeD_\xC9");
    ToLowerInPlace(upper.data());
    EXPECT_STREQ(upper.c_str(), "mixed_\xC9");
    std::string path("a\\b\\c");
    ReplaceCharInPlace(path.data(), '\\', '/');
    EXPECT_STREQ(path.c_str(), "a/b/c");
}

TEST(NarrowRoutines, SearchAndCompareWithoutCase)
{
    const char* const text = "The Quick Brown";
    EXPECT_EQ(FindNoCase(text, "quick"), text + 4);
    EXPECT_EQ(FindNoCase(text, "BROWN"), text + 10);
    EXPECT_EQ(FindNoCase(text, "browne"), nullptr);
    EXPECT_EQ(FindNoCase(text, ""), text);

    // Lower-case forms: "_" (95) sorts before "z" (122) and after "Z" only when upper case is compared.
    EXPECT_LT(CompareNoCaseForSort("a_", "aZ"), 0);
    EXPECT_GT(CompareNarrowNoCaseN("a_", "aZ", 2), 0);
    EXPECT_EQ(CompareNoCaseForSort("Archive.DAT", "archive.dat"), 0);
    EXPECT_LT(CompareNoCaseForSort("abc", "abcd"), 0);
    // Bytes compare as unsigned: 0xE9 is 233 and above e (101); as a signed char it would be -23
    // and sort first.
    EXPECT_GT(CompareNoCaseForSort("\xE9", "e"), 0);
    EXPECT_EQ(CompareNarrowNoCaseN("abcX", "ABCY", 3), 0);
}

TEST(NarrowRoutines, CopyToTheHeap)
{
    const std::unique_ptr<char[]> copy = AllocateDString("text");
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy.get(), "text");
    EXPECT_EQ(AllocateDString(nullptr), nullptr);
}

TEST(NarrowRoutines, EncodeAndDecodeHexadecimal)
{
    unsigned char all[256];
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<unsigned char>(i);
    // 256 bytes make 512 digits plus the zero, hence 513; HexEncode gets the count of bytes, not
    // of digits.
    std::string digits(513, 'x');
    HexEncode(digits.data(), all, 256);
    EXPECT_EQ(digits.substr(0, 8), "00010203");
    EXPECT_EQ(digits.substr(508, 4), "FEFF");
    EXPECT_EQ(digits[512], '\0');

    unsigned char decoded[256] = {};
    EXPECT_EQ(HexDecode(decoded, digits.c_str(), 256), 256);
    EXPECT_EQ(std::memcmp(decoded, all, 256), 0);

    unsigned char one[4] = {0, 0, 0, 0};
    // Only whole pairs give a byte: 4a is decoded and the odd 0 is dropped. The last argument
    // limits the bytes written, and the result says how many were.
    EXPECT_EQ(HexDecode(one, "4a0", 4), 1);
    EXPECT_EQ(one[0], 0x4A);
    EXPECT_EQ(one[1], 0);
    EXPECT_EQ(HexDecode(one, "FFff", 1), 1);
    EXPECT_EQ(one[0], 0xFF);
    EXPECT_EQ(HexDecode(one, "\xFF\x80zz", 4), 2); // not digits: some bytes, no harm
}

TEST(NarrowRoutines, ConvertTextToNumbersInTheCLocale)
{
    // Values out of range stop at the nearest limit, unlike ParseWideInt, which gives INT32_MIN
    // both ways. The longest text exceeds 64 bits too, so a wider integer type alone does not
    // cover it.
    struct Case {
        const char* text;
        int32_t value;
    } const integers[] = {
        {"12", 12},        {" -7 ", -7},      {"x", 0},
        {"3000000000", INT32_MAX}, {"-3000000000", INT32_MIN}, {"99999999999999999999999", INT32_MAX},
    };
    for (const Case& c : integers)
        EXPECT_EQ(TextToInt(c.text), c.value) << c.text;
    EXPECT_EQ(TextToInt(nullptr), 0);

    EXPECT_FLOAT_EQ(TextToFloat("1.5"), 1.5f);
    EXPECT_FLOAT_EQ(TextToFloat("1,5"), 1.0f); // the decimal point is always "."
    EXPECT_EQ(TextToFloat("1e39"), HUGE_VALF);
    EXPECT_EQ(TextToFloat("3.4028235e38"), FLT_MAX) << "a number just past the largest float rounds to it";
    EXPECT_EQ(TextToFloat("-1e39"), -HUGE_VALF);
    EXPECT_FLOAT_EQ(TextToFloat(nullptr), 0.0f);
}

} // namespace
