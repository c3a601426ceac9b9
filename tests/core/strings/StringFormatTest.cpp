/*
 * Checks the printf-like formatting of CJString against the C library and against fixed texts.
 * PrintedV gives the reference text, and the same arguments also go to FormatV and AppendFormatV
 * or to EstimateFormatLengthV; since reading a va_list uses it up, the arguments are copied
 * whenever another reader still needs them. The estimate must be an upper bound for integers,
 * texts and pointers; floating point is left out of that check. The fixture compares the shared
 * pool's block count before and after a test, so a block still held fails it.
 */
#include "core/strings/JString.h"

#include "core/memory/SmallBlockPool.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// What the C library prints, as the reference for every sized result.
std::string PrintedV(const char* format, va_list arguments)
{
    va_list measure;
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text(static_cast<std::size_t>(length), '\0');
    // The size passed is one more than the text's length because vsnprintf also writes a
    // terminating zero; it lands on the zero the string already keeps behind its last character.
    // With the bare length the last character would be cut.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

// The helpers take their cases as the formatting operations do, so the compiler checks each case's format against
// its arguments.
__attribute__((format(printf, 1, 2))) std::string Printed(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = PrintedV(format, arguments);
    va_end(arguments);
    return text;
}

__attribute__((format(printf, 1, 2))) void ExpectFormatsWhole(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    const std::string expected = PrintedV(format, again);
    va_end(again);
    CJString formatted;
    // The copy was used up and ended above, so it is made anew; the append below may then read the
    // original, as nothing needs it afterwards.
    va_copy(again, arguments);
    formatted.FormatV(format, again);
    va_end(again);
    EXPECT_EQ(formatted.GetText(), expected) << format;
    CJString appended("prefix:");
    appended.AppendFormatV(format, arguments);
    va_end(arguments);
    EXPECT_EQ(appended.GetText(), "prefix:" + expected) << format;
}

__attribute__((format(printf, 1, 2))) void ExpectEstimateCovers(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    const int estimate = EstimateFormatLengthV(format, again);
    va_end(again);
    const std::string printed = PrintedV(format, arguments);
    va_end(arguments);
    EXPECT_GE(estimate, static_cast<int>(printed.size())) << format;
}

// The estimate of a format as it may arrive at run time: left unmarked, so that the compiler lets pass the formats
// it would question.
int EstimateRunTimeFormat(const char* format, ...)
{
    va_list none;
    va_start(none, format);
    const int estimate = EstimateFormatLengthV(format, none);
    va_end(none);
    return estimate;
}

class StringFormat : public testing::Test {
protected:
    void SetUp() override { m_BlocksBefore = GetSmallBlockPool().GetTotalBlocksInUse(); }
    void TearDown() override { EXPECT_EQ(GetSmallBlockPool().GetTotalBlocksInUse(), m_BlocksBefore); }

private:
    int64_t m_BlocksBefore = 0;
};

// An integer counts 32, or its width if that is larger, and # adds two. A %s counts its length,
// cut by the precision or raised to the width: %-10s with ab gives 10, and the bar makes 11. A
// width or precision written as * is read from the arguments.
TEST_F(StringFormat, EstimatesFromOnePassOverTheFormat)
{
    EXPECT_EQ(EstimateFormatLength("%s/%s.txt", "ab", "c"), 8);
    EXPECT_EQ(EstimateFormatLength("%5d", 1), 32);
    EXPECT_EQ(EstimateFormatLength("%.2s", "abcdef"), 2);
    EXPECT_EQ(EstimateFormatLength("100%%"), 4);
    EXPECT_EQ(EstimateFormatLength("%40d", 1), 40);
    EXPECT_EQ(EstimateFormatLength("%-10s|", "ab"), 11);
    EXPECT_EQ(EstimateFormatLength("%c%c", 'a', 'b'), 2);
    EXPECT_EQ(EstimateFormatLength("%f", 1.0), 64);
    EXPECT_EQ(EstimateFormatLength("%#x", 255u), 34);
    EXPECT_EQ(EstimateFormatLength("%*d", 50, 1), 50);
    EXPECT_EQ(EstimateFormatLength("%.*s", 3, "abcdef"), 3);
    // Formats the compiler would question.
    EXPECT_EQ(EstimateRunTimeFormat(""), 0);
    EXPECT_EQ(EstimateRunTimeFormat("abc%"), 3); // the walk stops at the end of the format
    // A format that ends inside a conversion still counts the width read so far: 3 for abc and 5
    // for the width.
    EXPECT_EQ(EstimateRunTimeFormat("abc%-5"), 8);
}

TEST_F(StringFormat, EstimateCoversEveryIntegerTextAndPointerConversion)
{
    ExpectEstimateCovers("%d|%i|%u", INT_MIN, INT_MAX, UINT_MAX);
    ExpectEstimateCovers("%x %X %o %#o", UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX);
    ExpectEstimateCovers("%lld %llu %#llo", LLONG_MIN, ULLONG_MAX, ULLONG_MAX);
    ExpectEstimateCovers("%ld %zu %hd %hhx", LONG_MIN, static_cast<std::size_t>(-1), short(-5),
                         static_cast<unsigned char>(255));
    int somewhere = 0;
    ExpectEstimateCovers("%p %p", static_cast<void*>(&somewhere), static_cast<void*>(nullptr));
    ExpectEstimateCovers("%s and %s", "several words", "more");
    ExpectEstimateCovers("%ls", L"wide");
    ExpectEstimateCovers("%+05d%% of %-3c", 42, 'x');
}

TEST_F(StringFormat, FormatsWholeResultsOfAnyLength)
{
    const std::string longText(1000, 'x');
    // Prints 301 digits, the point and six decimals, 308 characters, while %f with 1.0 is
    // estimated at 64, so the result must not be cut at such an estimate.
    ExpectFormatsWhole("%f", 1e300);
    ExpectFormatsWhole("%.100f", 1.0 / 3.0);
    ExpectFormatsWhole("%300d", 7);
    ExpectFormatsWhole("[%s]", longText.c_str());
    ExpectFormatsWhole("%Lf", 1e200L);
    ExpectFormatsWhole("%s/%s.txt", "ab", "c");
    ExpectFormatsWhole("%g %e %G", 2.5, 1e-300, 1e100);
    ExpectFormatsWhole("no conversions");
    ExpectFormatsWhole("%5.1f|%-8s|%08.3f", 3.14159, "ab", -2.5);
}

TEST_F(StringFormat, FormattingReplacesTheTextOfThisStringOnly)
{
    CJString s("shared");
    const CJString other(s);
    s.Format("%s", "");
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_STREQ(other.GetText(), "shared");

    CJString t("abc");
    // The arguments point into the string being written, so the result has to be complete before
    // the old text is overwritten or released.
    t.Format("%s-%s", t.GetText(), t.GetText());
    EXPECT_STREQ(t.GetText(), "abc-abc");
    t.AppendFormat("+%s", t.GetText());
    EXPECT_STREQ(t.GetText(), "abc-abc+abc-abc");

    // 0x416 does not fit in a byte, so the string is wide, and the two narrow digits have to be
    // widened to join it: one unit plus two makes 3.
    const unsigned short zhe[] = {0x416, 0};
    CJString wide(zhe);
    wide.AppendFormat("%d", 12);
    EXPECT_TRUE(wide.IsWide());
    EXPECT_EQ(wide.GetLength(), 3);
    EXPECT_EQ(wide.GetAt(2), '2');
}

TEST_F(StringFormat, GroupsDigitsWithTheThousandsSeparator)
{
    // The sign must not count as a digit, or -100 would become -,100. INT32_MIN has no positive
    // counterpart in 32 bits, so plain negation would overflow.
    struct Case {
        int32_t value;
        const char* text;
    } const cases[] = {
        {1234567, "1,234,567"}, {123, "123"},     {-1234, "-1,234"}, {0, "0"},
        {1000, "1,000"},        {-100, "-100"},   {999999, "999,999"},
        {INT32_MIN, "-2,147,483,648"}, {INT32_MAX, "2,147,483,647"},
    };
    for (const Case& c : cases) {
        CJString s("old");
        s.SetIntGrouped(c.value);
        EXPECT_STREQ(s.GetText(), c.text) << c.value;
    }
    EXPECT_STREQ(GetThousandsSeparator(), ",");
}

TEST_F(StringFormat, SubstitutesIntegers)
{
    // The first %d is taken if there is one, even behind a %u, and later places stay as they are.
    // %% becomes % when a number goes in. The width counts the sign, so -3 in 4 gives -003, and a
    // negative width aligns left.
    struct Case {
        const char* text;
        int32_t value;
        int zeroPad;
        int width;
        bool replaced;
        const char* expected;
    } const cases[] = {
        {"Level %d", 7, 1, 2, true, "Level 07"},
        {"Level", 7, 1, 2, false, "Level"},
        {"100%% of %d", 5, 0, 0, true, "100% of 5"},
        {"%d and %d", 1, 0, 0, true, "1 and %d"},
        {"#%u", 3, 0, 4, true, "#   3"},
        {"#%i", -3, 1, 4, true, "#-003"},
        {"%d", 42, 0, -5, true, "42   "},
        {"%u before %d", 9, 0, 0, true, "%u before 9"},
    };
    for (const Case& c : cases) {
        CJString s(c.text);
        EXPECT_EQ(s.SubstituteInt(c.value, c.zeroPad, c.width), c.replaced) << c.text;
        EXPECT_STREQ(s.GetText(), c.expected) << c.text;
    }

    CJString wideField("[%d]");
    EXPECT_TRUE(wideField.SubstituteInt(1, 1, 300));
    EXPECT_EQ(wideField.GetLength(), 302);
    EXPECT_EQ(wideField.GetAt(300), '1');
}

TEST_F(StringFormat, SubstitutesFloats)
{
    // No padding, width or precision gives %g; a negative width gives %g with the precision as
    // significant digits, so 3 turns 3.14159 into 3.14. The other rows use the fixed form, where
    // precision 0 rounds 2.5, a tie, to the even 2.
    struct Case {
        const char* text;
        float value;
        int zeroPad;
        int width;
        int precision;
        bool replaced;
        const char* expected;
    } const cases[] = {
        {"x = %f", 2.5f, 0, 0, 0, true, "x = 2.5"},        // "%g"
        {"%f", 3.14159f, 0, 5, 2, true, " 3.14"},          // "%5.2f"
        {"%f", 2.5f, 1, 0, 0, true, "2"},                  // "%00.f"
        {"%f", 3.14159f, 0, -1, 3, true, "3.14"},          // "%.3g"
        {"%f", 7.0f, 1, 6, 2, true, "007.00"},             // "%06.2f"
        {"%g!", 0.5f, 0, 0, 0, true, "0.5!"},
        {"no place", 1.0f, 0, 0, 0, false, "no place"},
        {"%%%f", 1.5f, 0, 0, 1, true, "%1.5"},             // "%0.1f"
    };
    for (const Case& c : cases) {
        CJString s(c.text);
        EXPECT_EQ(s.SubstituteFloat(c.value, c.zeroPad, c.width, c.precision), c.replaced) << c.text;
        EXPECT_STREQ(s.GetText(), c.expected) << c.text;
    }

    CJString huge("%f");
    EXPECT_TRUE(huge.SubstituteFloat(3e38f, 0, 0, 2));
    EXPECT_EQ(huge.GetText(), Printed("%0.2f", static_cast<double>(3e38f)));
}

TEST_F(StringFormat, AppendsNumbers)
{
    CJString s("x = ");
    EXPECT_TRUE(s.AppendFloat(2.5f));
    EXPECT_STREQ(s.GetText(), "x = 2.5");
    CJString t("Day ");
    EXPECT_TRUE(t.AppendInt(3, 1, 3));
    EXPECT_STREQ(t.GetText(), "Day 003");
    CJString u("");
    EXPECT_TRUE(u.AppendFloat(0.25f, 0, 0, 1));
    EXPECT_STREQ(u.GetText(), "0.2"); // "%0.1f" rounds half to even
}

// The text before the number may come from a translation or a folder's name; a place or an escape in it is text.
TEST_F(StringFormat, AppendsNumbersAfterTextThatHoldsPercentSigns)
{
    // Were the joined text used as one format, the number would land in the first place, %% would
    // shrink to %, and %n would write through an argument that was not passed. A lone % at the end
    // must not join with the digits either: 50% gives 50%07.
    const char* const texts[] = {"Build %d ", "100%% ", "%s%n ", "%f %g %u ", "50%"};
    for (const char* text : texts) {
        CJString number(text);
        EXPECT_TRUE(number.AppendInt(7, 1, 2));
        EXPECT_EQ(number.GetText(), std::string(text) + "07");
        CJString fraction(text);
        EXPECT_TRUE(fraction.AppendFloat(2.5f));
        EXPECT_EQ(fraction.GetText(), std::string(text) + "2.5");
    }
}

} // namespace
