/*
 * Pins down the behaviour of CJString, a string that holds either 8-bit or UTF-16 characters and
 * shares its block between copies until one is edited. Most tests run a table of inputs through
 * one group of methods. Texts that may be of either width go through UnitsOf, and block sharing is
 * observed by comparing the pointers GetText returns. The fixture reads the small block pool's
 * count before and after the test body, so strings made in a test must be gone, and threads
 * joined, when the body ends.
 */
#include "core/strings/JString.h"

#include "core/memory/SmallBlockPool.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Builds a UTF-16 string even from text that would fit in bytes, so a test can choose the width
// itself. The constructor used here takes no length and needs the closing zero added below; a zero
// inside the text would end it early, so callers pass none.
CJString Wide(std::u16string_view text)
{
    std::vector<unsigned short> units(text.begin(), text.end());
    units.push_back(0);
    return CJString(units.data());
}

// The characters of either width as UTF-16, so that tests compare texts whatever their width.
std::u16string UnitsOf(const CJString& s)
{
    const int length = s.GetLength();
    if (s.IsWide())
        return std::u16string(reinterpret_cast<const char16_t*>(s.GetWideText()), static_cast<size_t>(length));
    std::u16string units;
    // The cast keeps a byte above 127 positive: 0xE9 becomes U+00E9, where a signed char would be
    // extended to U+FFE9 and match no expected text.
    for (int i = 0; i < length; ++i)
        units.push_back(static_cast<unsigned char>(s.GetText()[i]));
    return units;
}

// Reduces a comparison result to -1, 0 or 1, for results whose sign is fixed but whose size is
// not.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// Every test checks that it gave back each block it took: a lost or doubly released block shows in the count.
class JString : public testing::Test {
protected:
    void SetUp() override
    {
        // This must come before the count is read. The set outlives the test that first asks for
        // it, so building it inside a test body would look like a block that was never given back.
        GetWhitespaceSet(); // built once, on first use
        m_BlocksBefore = GetSmallBlockPool().GetTotalBlocksInUse();
    }
    void TearDown() override { EXPECT_EQ(GetSmallBlockPool().GetTotalBlocksInUse(), m_BlocksBefore); }

private:
    int64_t m_BlocksBefore = 0;
};

// An edit must first give the edited string a block of its own. The sample text begins and ends
// with a blank and contains "l" and "ld ", so that the trims, replacements and suffix removal in
// the table have something to change.
TEST_F(JString, CopiesShareOneBlockUntilOneIsWritten)
{
    const std::vector<std::pair<const char*, std::function<void(CJString&)>>> edits = {
        {"Append", [](CJString& s) { s.Append("!"); }},
        {"AppendChar", [](CJString& s) { s.AppendChar('!'); }},
        {"SetAt", [](CJString& s) { s.SetAt(0, 'X'); }},
        {"SetAt wide", [](CJString& s) { s.SetAt(0, 0x416); }},
        {"InsertChar", [](CJString& s) { s.InsertChar(1, '-'); }},
        {"Delete", [](CJString& s) { s.Delete(0, 1); }},
        {"Replace", [](CJString& s) { s.Replace("l", CJString("L")); }},
        {"MakeLower", [](CJString& s) { s.MakeLower(); }},
        {"ReplaceChar", [](CJString& s) { s.ReplaceChar('l', 'L'); }},
        {"TrimRight", [](CJString& s) { s.TrimRight(); }},
        {"TrimLeft", [](CJString& s) { s.TrimLeft(); }},
        {"RemoveWhitespace", [](CJString& s) { s.RemoveWhitespace(); }},
        {"KeepOnlyChars", [](CJString& s) { s.KeepOnlyChars("Hel"); }},
        {"Truncate", [](CJString& s) { s.Truncate(); }},
        {"AssignN", [](CJString& s) { s.AssignN("xy", 2); }},
        {"GetBuffer", [](CJString& s) { s.GetBuffer(0)[0] = 'Z'; }},
        {"SetLength", [](CJString& s) { s.SetLength(2); }},
        {"Format", [](CJString& s) { s.Format("%d", 5); }},
        {"AppendRepeated", [](CJString& s) { s.AppendRepeated('=', 3); }},
        {"AssignRepeated", [](CJString& s) { s.AssignRepeated('=', 3); }},
        {"MakeWide", [](CJString& s) { s.MakeWide(); }},
        {"DecodeUnicodeHex",
         [](CJString& s) {
             // The sample text has no hex section, so one is added for the decoder to work on;
             // 4100 is the unit 0x0041, low byte first, which is 'A'.
             s.Append("UNICODE-HEX<4100>");
             s.DecodeUnicodeHex();
         }},
        {"RemoveSuffix", [](CJString& s) { s.RemoveSuffix("LD "); }},
    };
    for (const auto& [name, edit] : edits) {
        const CJString original(" Hello World ");
        CJString copy(original);
        // Equal pointers prove that the two strings share a block before the edit; without that,
        // an unchanged original would show nothing about copying on write.
        EXPECT_EQ(copy.GetText(), original.GetText()) << name;
        edit(copy);
        EXPECT_STREQ(original.GetText(), " Hello World ") << name;
        // Some edits widen the copy, such as SetAt with 0x416. The original must keep its width as
        // well as its text.
        EXPECT_FALSE(original.IsWide()) << name;
    }
}

TEST_F(JString, AssignmentSharesAndSubstringsOfTheWholeTextShare)
{
    const CJString text("abc");
    CJString other;
    other = text;
    EXPECT_EQ(other.GetText(), text.GetText());
    // Assigned to itself through a second name, as a container's element may be.
    const CJString& same = other;
    other = same;
    EXPECT_EQ(other.GetText(), text.GetText());
    // A substring that covers the whole text is the same block, not a copy. Right(10) asks for
    // more than the three characters there are, is cut to the whole text and so shares too.
    EXPECT_EQ(text.Mid(0).GetText(), text.GetText());
    EXPECT_EQ(text.Mid(0, 3).GetText(), text.GetText());
    EXPECT_EQ(text.Left(3).GetText(), text.GetText());
    EXPECT_EQ(text.Right(3).GetText(), text.GetText());
    EXPECT_EQ(text.Right(10).GetText(), text.GetText());
    // "ab" needs a zero after its second character, where the shared block holds 'c', so a shorter
    // left part has to have its own block.
    EXPECT_NE(text.Left(2).GetText(), text.GetText());

    CJString shared;
    shared.AssignLeft(text, 3);
    EXPECT_EQ(shared.GetText(), text.GetText());
    CJString appended;
    // Appending to an empty string takes over the added string's block instead of copying its
    // characters.
    appended.Append(text);
    EXPECT_EQ(appended.GetText(), text.GetText());
}

// A null pointer counts as empty text in both the counted and the zero-terminated constructor, and
// these 8-bit empties all point at one block. Width is kept for an empty UTF-16 text given by its
// terminator, which is why that one cannot use the common block.
TEST_F(JString, EmptyStringsShareOneBlockButAnEmptyWideTextHasItsOwn)
{
    const CJString a;
    const CJString b("");
    const CJString c(static_cast<const char*>(nullptr), 0);
    const CJString d(static_cast<const unsigned short*>(nullptr));
    EXPECT_EQ(a.GetText(), b.GetText());
    EXPECT_EQ(a.GetText(), c.GetText());
    EXPECT_EQ(a.GetText(), d.GetText());
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetLength(), 0);

    const unsigned short nothing[] = {0};
    const CJString wideEmpty(nothing);
    EXPECT_TRUE(wideEmpty.IsWide());
    EXPECT_TRUE(wideEmpty.IsEmpty());
    EXPECT_NE(wideEmpty.GetText(), a.GetText());
    // With a count of zero the wide constructor gives the 8-bit empty string, unlike the
    // zero-terminated form above.
    EXPECT_FALSE(CJString(nothing, 0).IsWide());
}

// Lengths count characters while byte sizes depend on the width, and GetByteSize adds the
// terminator: three narrow characters take 3 + 1 = 4 bytes, three wide ones 6 + 2 = 8.
TEST_F(JString, QueriesCountCharactersOfEitherWidth)
{
    const CJString narrow("abc");
    EXPECT_EQ(narrow.GetLength(), 3);
    EXPECT_EQ(narrow.GetByteLength(), 3);
    EXPECT_EQ(narrow.GetByteSize(), 4);
    const CJString wide = Wide(u"ab\u0416");
    EXPECT_TRUE(wide.IsWide());
    EXPECT_EQ(wide.GetLength(), 3);
    EXPECT_EQ(wide.GetByteLength(), 6);
    EXPECT_EQ(wide.GetByteSize(), 8);
    EXPECT_EQ(wide.GetAt(2), 0x416);
    // Characters are read unsigned, so the byte 0xE9 comes back as 233 and not as a negative
    // number.
    EXPECT_EQ(CJString("\xE9").GetAt(0), 0xE9);
    // GetAtChecked answers 0 for an index past the end or below zero.
    EXPECT_EQ(narrow.GetAtChecked(3), 0);
    EXPECT_EQ(narrow.GetAtChecked(-1), 0);
    EXPECT_EQ(CJString().GetAt(0), 0);
    // IsEightBit asks whether the units would fit in bytes, not how they are stored: a UTF-16
    // string holding only 'a' and U+00E9 passes, one holding U+0416 does not.
    EXPECT_FALSE(wide.IsEightBit());
    EXPECT_TRUE(Wide(u"a\u00E9").IsEightBit());
    EXPECT_TRUE(narrow.IsNotEmpty());
}

TEST_F(JString, ConcatenatesCStringsWithOneBlock)
{
    EXPECT_STREQ(CJString("ab", "cd").GetText(), "abcd");
    EXPECT_STREQ(CJString("ab", nullptr, "ef").GetText(), "abef");
    EXPECT_STREQ(CJString("", "", "").GetText(), "");
    const CJString three("a", "b", "c");
    // The capacity equals the summed length of the three parts, so the block was sized once for
    // the whole text with no spare room. A null part, as above, adds nothing.
    EXPECT_EQ(three.GetCapacity(), 3);
}

// The rows with '_' tell the folding direction apart, because '_' (0x5F) lies between 'Z' (0x5A)
// and 'z' (0x7A). Folded to lower case "a_" sorts before "az"; folded to upper case "A_" sorts
// after "AZ". CompareNoCase folds two 8-bit strings to lower case, but CompareNoCaseN gives the
// upper case order even for those, so the two can order the same pair differently.
TEST_F(JString, ComparesByUnsignedCharactersAndSortsTheEmptyStringFirst)
{
    enum Variant { kCompare, kNoCase, kCompareN, kNoCaseN };
    struct Case {
        std::u16string a;
        bool aWide;
        std::u16string b;
        bool bWide;
        Variant variant;
        int n;
        int sign;
    } const cases[] = {
        // The empty string against another, in every variant and width.
        {u"", false, u"a", false, kCompare, 0, -1},
        {u"a", false, u"", false, kCompare, 0, 1},
        {u"", false, u"", true, kCompare, 0, 0},
        {u"", true, u"a", true, kNoCase, 0, -1},
        {u"a", true, u"", false, kNoCase, 0, 1},
        {u"", false, u"a", false, kCompareN, 0, -1},
        {u"a", false, u"", false, kCompareN, 5, 1},
        {u"", false, u"a", true, kNoCaseN, 3, -1},
        {u"a", true, u"", true, kNoCaseN, 3, 1},
        // Bytes above 127 are large, and a byte equals the unit of its value.
        {u"\u00E9", false, u"e", false, kCompare, 0, 1},
        {u"\u00E9", false, u"\u00E9", true, kCompare, 0, 0},
        {u"\u00E9a", false, u"\u00E9b", true, kCompare, 0, -1},
        {u"\u0416", true, u"\u00FF", false, kCompare, 0, 1},
        {u"abc", false, u"abd", true, kCompareN, 3, -1},
        {u"abd", true, u"abc", false, kCompareN, 3, 1},
        {u"abc", false, u"abd", false, kCompareN, 2, 0},
        // Case folding: both 8-bit fold to lower case, any UTF-16 side to upper case.
        {u"ABC", false, u"abc", false, kNoCase, 0, 0},
        {u"a_", false, u"aZ", false, kNoCase, 0, -1},
        {u"a_", true, u"aZ", false, kNoCase, 0, 1},
        {u"a_", false, u"aZ", true, kNoCase, 0, 1},
        {u"ABC", true, u"abc", true, kNoCase, 0, 0},
        {u"a_", false, u"aZ", false, kNoCaseN, 2, 1},
        {u"abcX", false, u"ABCY", false, kNoCaseN, 3, 0},
        {u"abcX", true, u"ABCY", false, kNoCaseN, 4, -1},
    };
    for (const Case& c : cases) {
        // The narrow form is made by cutting each unit to one byte, so a row marked as not wide
        // may only use characters up to U+00FF.
        const CJString a = c.aWide ? Wide(c.a) : CJString(std::string(c.a.begin(), c.a.end()).c_str());
        const CJString b = c.bWide ? Wide(c.b) : CJString(std::string(c.b.begin(), c.b.end()).c_str());
        int result = 0;
        switch (c.variant) {
        case kCompare: result = a.Compare(b); break;
        case kNoCase: result = a.CompareNoCase(b); break;
        case kCompareN: result = a.CompareN(b, c.n); break;
        case kNoCaseN: result = a.CompareNoCaseN(b, c.n); break;
        }
        const std::string label = "variant " + std::to_string(c.variant) + " case " + std::to_string(&c - cases);
        // When one side is empty the result is exactly -1, 0 or 1, which callers can test for.
        // Between two non-empty texts only the sign is promised, so only the sign is checked.
        if (c.a.empty() || c.b.empty())
            EXPECT_EQ(result, c.sign) << label; // exactly -1 or 1
        else
            EXPECT_EQ(Sign(result), c.sign) << label;
    }
    EXPECT_EQ(CJString().Compare(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(CJString("a").CompareNoCase(static_cast<const char*>(nullptr)), 1);
    // A count of zero makes two non-empty texts equal, yet the table expects "" against "a" with
    // the same count to give -1: emptiness is decided before the count is looked at.
    EXPECT_EQ(CJString("b").CompareN("a", 0), 0);
}

// The second argument is the index where the search begins, itself included, and the third turns
// the search backward. In "a/b/c" the separators are at 1 and 3, so searching backward from 3
// finds 3, and from 0 finds nothing.
TEST_F(JString, FindsCharactersForwardAndBackward)
{
    const CJString text("a/b/c");
    EXPECT_EQ(text.Find('/'), 1);
    EXPECT_EQ(text.Find('/', 2), 3);
    EXPECT_EQ(text.Find('/', 4), -1);
    EXPECT_EQ(text.Find('/', 4, false), 3);
    EXPECT_EQ(text.Find('/', 3, false), 3);
    EXPECT_EQ(text.Find('/', 0, false), -1);
    EXPECT_EQ(text.Find('a', 5), -1);
    // A start equal to the length is refused in both directions. It is not pulled back to the last
    // character, so the 'a' at index 0 is not found.
    EXPECT_EQ(text.Find('a', 5, false), -1);
    EXPECT_EQ(text.Find('x'), -1);
    EXPECT_EQ(CJString("caf\xE9").Find('\xE9'), 3);
    EXPECT_EQ(Wide(u"a\u0416b\u0416").Find(0x416, 2), 3);
    EXPECT_EQ(text.CountChar('/'), 2);
    EXPECT_EQ(text.CountChar('/', 2), 1);
    // The number of lines is one more than the number of line breaks from the start index on: two
    // breaks give 3, and starting at the 'b' of "a\nb" leaves no break and gives 1.
    EXPECT_EQ(CJString("a\nb\nc").CountLines(), 3);
    EXPECT_EQ(CJString("a\nb").CountLines(2), 1);
}

// Text and search text may differ in width. The result is an index in characters from the
// beginning of the string, even when the search starts later.
TEST_F(JString, FindsTextsWithAndWithoutCase)
{
    const CJString narrow("Hello Hello");
    EXPECT_EQ(narrow.FindString("Hello"), 0);
    EXPECT_EQ(narrow.FindString("Hello", 1), 6);
    EXPECT_EQ(narrow.FindString("hello"), -1);
    EXPECT_EQ(narrow.FindString("Hello", 11), -1);
    EXPECT_EQ(narrow.FindString(""), 0);
    EXPECT_EQ(narrow.FindNoCase("HELLO", 1), 6);
    EXPECT_EQ(narrow.FindNoCase(CJString("lo h")), 3);
    EXPECT_EQ(narrow.FindString(Wide(u"lo")), 3);
    // No byte can equal U+0416, so the search must fail; comparing only low bytes could give a
    // false match.
    EXPECT_EQ(narrow.FindString(Wide(u"\u0416")), -1);

    // The units are x at 0, U+0416 at 1, "Abc" at 2, U+0416 at 5 and "abc" at 6. The exact search
    // skips the "Abc" at 2 and answers 6, while the search without case stops at 2.
    const CJString wide = Wide(u"x\u0416Abc\u0416abc");
    EXPECT_EQ(wide.FindString("abc"), 6);
    EXPECT_EQ(wide.FindNoCase("ABC"), 2);
    EXPECT_EQ(wide.FindNoCase("ABC", 3), 6);
    EXPECT_EQ(wide.FindString(Wide(u"\u0416a")), 5);
    EXPECT_EQ(wide.FindNoCase(Wide(u"\u0416A")), 1);
}

// Out-of-range requests are cut to the text. A negative start is moved to 0 and the count is kept,
// so Mid(-2, 2) gives "ab" and not the empty text that counting from -2 would leave. A start at or
// past the end, or a count of zero or less, gives an empty string.
TEST_F(JString, TakesSubstringsWithinTheText)
{
    const CJString text("abcdef");
    struct Case {
        int start;
        int count;
        const char* expected;
    } const mids[] = {
        {0, 2, "ab"}, {2, 2, "cd"}, {4, 10, "ef"}, {6, 1, ""}, {7, 1, ""}, {2, 0, ""}, {2, -1, ""}, {-2, 2, "ab"},
    };
    for (const Case& c : mids)
        EXPECT_STREQ(text.Mid(c.start, c.count).GetText(), c.expected) << c.start << ", " << c.count;
    EXPECT_STREQ(text.Mid(2).GetText(), "cdef");
    EXPECT_STREQ(text.Mid(9).GetText(), "");
    EXPECT_STREQ(text.Left(4).GetText(), "abcd");
    EXPECT_STREQ(text.Right(2).GetText(), "ef");
    EXPECT_STREQ(text.Right(0).GetText(), "");
    EXPECT_STREQ(text.Right(-3).GetText(), "");

    const CJString wide = Wide(u"a\u0416bc");
    EXPECT_EQ(UnitsOf(wide.Mid(1, 2)), u"\u0416b");
    EXPECT_TRUE(wide.Right(2).IsWide());
}

TEST_F(JString, AssignsAndAppendsEightBitText)
{
    CJString s;
    s.AppendN("abc", 2);
    EXPECT_STREQ(s.GetText(), "ab");
    s.Append("cd");
    s += "e";
    s.AppendChar('f');
    s += CJString("g");
    // The second argument is a count of characters from the front: "hij" with 2 adds "hi".
    s.Append(CJString("hij"), 2);
    s.Append(static_cast<const char*>(nullptr));
    EXPECT_STREQ(s.GetText(), "abcdefghi");

    s = "xyz";
    EXPECT_STREQ(s.GetText(), "xyz");
    s = static_cast<const char*>(nullptr);
    EXPECT_TRUE(s.IsEmpty());

    // Assigning replaces the width together with the text, so a string that was UTF-16 becomes
    // 8-bit again.
    CJString wide = Wide(u"\u0416");
    wide.Assign("plain");
    EXPECT_FALSE(wide.IsWide());
    EXPECT_STREQ(wide.GetText(), "plain");

    CJString bytes("a", 1);
    bytes.AppendN("\0b", 2); // counted text may hold zeros; the text ends at the first
    EXPECT_EQ(bytes.GetLength(), 1);
}

// A string built by appends moves to a new block only as often as its length grows by half: a few dozen moves for
// twenty thousand appends of one character, where growing to the exact length would move it at every append.
TEST_F(JString, AppendsGrowTheRoomByHalfAgain)
{
    const std::vector<std::pair<const char*, std::function<void(CJString&)>>> appends = {
        {"AppendChar", [](CJString& s) { s.AppendChar('x'); }},
        {"Append wide", [](CJString& s) { s.Append(Wide(u"\u0416")); }},
        {"AppendRepeated", [](CJString& s) { s.AppendRepeated('=', 1); }},
        {"AppendFormat", [](CJString& s) { s.AppendFormat("%c", 'f'); }},
    };
    constexpr int kAppends = 20000;
    for (const auto& [name, append] : appends) {
        CJString s("start");
        int moves = 0;
        for (int i = 0; i < kAppends; ++i) {
            const char* const before = s.GetText();
            append(s);
            moves += s.GetText() != before;
        }
        EXPECT_EQ(s.GetLength(), 5 + kAppends) << name;
        // Going from 5 to 20005 characters is a factor of about 4000, and 1.5 to the power 21 is
        // about 5000, so roughly 21 moves are expected. The limit of 30 leaves slack for rounding
        // at small sizes and for the move that widens the string.
        EXPECT_LE(moves, 30) << name;
    }

    // A shared string is copied to exactly what the append needs, and asked-for capacities stay exact.
    const CJString original("shared");
    CJString copy(original);
    // The copy needs 6 + 1 = 7 characters and gets exactly that, since the growth by half is for a
    // string that outgrows its own block.
    copy.Append("!");
    EXPECT_EQ(copy.GetCapacity(), 7);
    copy.EnsureCapacity(9);
    EXPECT_EQ(copy.GetCapacity(), 9);
}

// Copies made and dropped on several threads at once leave the count exact: the string outlives them all and gives its
// block back once, which the fixture checks.
TEST_F(JString, CopiesOnSeveralThreadsKeepTheCountExact)
{
    CJString original("shared between threads");
    {
        // The threads copy from this one string, by reference, so it must stay alive until they
        // are joined at the end of this scope.
        const CJString held(original);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&held] {
                std::vector<CJString> copies(16);
                for (int i = 0; i < 200000; ++i) {
                    copies[static_cast<size_t>(i % 16)] = held;
                    // This copy is dropped at the end of the turn, so the threads keep raising and
                    // lowering the same count. An update that was not atomic would lose some of
                    // these changes.
                    const CJString copy(held);
                    EXPECT_EQ(copy.GetText(), held.GetText());
                }
            });
        for (std::thread& thread : threads)
            thread.join();
    }
    // The threads and the held copy are gone, so the original should be the sole owner again. A
    // count that came out too low would have released the text early, and one too high would leave
    // a block for TearDown to find.
    original.Append("!");
    EXPECT_STREQ(original.GetText(), "shared between threads!");
}

// Reusing the block saves an allocation, but is allowed only while no other string shares it.
// Truncate follows the same rule: it empties the text in place and keeps the room for later.
TEST_F(JString, AssignNReusesAnUnsharedBlockThatIsLargeEnough)
{
    CJString s("a long enough text");
    const char* const storage = s.GetText();
    s.AssignN("short", 5);
    EXPECT_EQ(s.GetText(), storage);
    EXPECT_STREQ(s.GetText(), "short");
    s.Truncate();
    EXPECT_EQ(s.GetText(), storage);
    EXPECT_TRUE(s.IsEmpty());

    const CJString keep(s);
    s.Truncate();
    EXPECT_NE(s.GetText(), storage); // shared: let go instead
}

// A string becomes UTF-16 when added text needs it, and the characters it already had are widened
// with it. Later 8-bit text is widened on the way in, so the byte 0xE9 arrives as U+00E9.
TEST_F(JString, AppendsWideTextByWideningTheString)
{
    CJString s("ab");
    s.Append(Wide(u"\u0416c"));
    EXPECT_TRUE(s.IsWide());
    EXPECT_EQ(UnitsOf(s), u"ab\u0416c");
    s.Append("\xE9");
    EXPECT_EQ(UnitsOf(s), u"ab\u0416c\u00E9");
    s.AppendRepeated(0x2014, 2);
    EXPECT_EQ(UnitsOf(s), u"ab\u0416c\u00E9\u2014\u2014");

    CJString narrow("x");
    narrow.AppendRepeated('-', 3);
    EXPECT_STREQ(narrow.GetText(), "x---");
    narrow.AssignRepeated('=', 2);
    EXPECT_STREQ(narrow.GetText(), "==");
    // AssignRepeated takes its width from the character it is given, as nothing of the old text
    // remains: '=' gave an 8-bit string, 0x416 gives a UTF-16 one.
    narrow.AssignRepeated(0x416, 2);
    EXPECT_EQ(UnitsOf(narrow), u"\u0416\u0416");
    narrow.AssignRepeated('a', 0);
    EXPECT_TRUE(narrow.IsEmpty());
}

// The arguments point into the string being changed, so an edit that moves, overwrites or releases
// the block before it has read them would lose its input. The lines build on one another, and a
// change to one alters what the later ones expect.
TEST_F(JString, EditsThatReadTheirOwnTextKeepIt)
{
    CJString s("abc");
    s.Append(s);
    EXPECT_STREQ(s.GetText(), "abcabc");
    s.Append(s.GetText() + 4);
    EXPECT_STREQ(s.GetText(), "abcabcbc");
    // The source lies inside the block that is to be written: from index 2 of "abcabcbc" three
    // characters are "cab".
    s.AssignN(s.GetText() + 2, 3);
    EXPECT_STREQ(s.GetText(), "cab");
    s.JoinPath(s.GetText(), s.GetText());
    EXPECT_STREQ(s.GetText(), "cab/cab");
    // Both occurrences must be replaced by the text as it was before the call. "cab/cab" has two,
    // and each becomes "cab/cab", which gives four parts.
    s.Replace("cab", s);
    EXPECT_STREQ(s.GetText(), "cab/cab/cab/cab");
    s.AppendWithSeparator(", ", s);
    EXPECT_STREQ(s.GetText(), "cab/cab/cab/cab, cab/cab/cab/cab");
    s = "xy";
    // A count of zero makes this an insertion at index 1: "x", then the old text "xy", then the
    // remaining "y".
    s.ReplaceRange(1, 0, s);
    EXPECT_STREQ(s.GetText(), "xxyy");
    // The string is both the path and the place for the folder. "xxyy" has no separator, so its
    // folder part is empty.
    s.SplitPath(&s, nullptr);
    EXPECT_STREQ(s.GetText(), "");
    s = "a/b";
    s.SplitPath(nullptr, &s);
    EXPECT_STREQ(s.GetText(), "b");
}

// A separator goes in only when the text is not empty and does not already end with one. A null or
// empty component still adds it, so "a" becomes "a/".
TEST_F(JString, JoinsPathsAndDerivedNames)
{
    struct Case {
        const char* text;
        const char* component;
        const char* expected;
    } const cases[] = {
        {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"", "b", "b"}, {"a", nullptr, "a/"}, {"a", "", "a/"},
    };
    for (const Case& c : cases) {
        CJString s(c.text);
        s.AppendPathComponent(c.component);
        EXPECT_STREQ(s.GetText(), c.expected) << c.text;
    }

    CJString path;
    path.JoinPath("Data", "Levels");
    EXPECT_STREQ(path.GetText(), "Data/Levels");
    path.JoinPathWithSuffix("Data/", "Level", "01.txt");
    EXPECT_STREQ(path.GetText(), "Data/Level01.txt");
    // The derived name puts a '-' before the last component of the middle path and keeps the
    // folders in front of it: "Sequences/Walk" becomes "Sequences/-Walk". The next part follows
    // after a separator, while the optional last one, ".bin" below, is attached directly.
    path.BuildDerivedName("Resources", "Sequences/Walk", "Properties.txt");
    EXPECT_STREQ(path.GetText(), "Resources/Sequences/-Walk/Properties.txt");
    path.BuildDerivedName("Resources", "Walk", "Frames", ".bin");
    EXPECT_STREQ(path.GetText(), "Resources/-Walk/Frames.bin");
}

// Unlike AppendPathComponent, an empty or null addition leaves the text as it was, so lists built
// in a loop get no separator at either end.
TEST_F(JString, AppendsASeparatorOnlyBetweenTwoTexts)
{
    struct Case {
        const char* text;
        const char* added;
        const char* expected;
    } const cases[] = {{"a", "b", "a, b"}, {"", "b", "b"}, {"a", "", "a"}, {"", "", ""}, {"a", nullptr, "a"}};
    for (const Case& c : cases) {
        CJString s(c.text);
        s.AppendWithSeparator(", ", c.added);
        EXPECT_STREQ(s.GetText(), c.expected);
        CJString t(c.text);
        t.AppendWithSeparator(", ", CJString(c.added));
        EXPECT_STREQ(t.GetText(), c.expected);
    }
}

TEST_F(JString, SetsAndInsertsCharactersOfAnyWidth)
{
    CJString s("abc");
    s.SetAt(1, 0x416);
    EXPECT_TRUE(s.IsWide());
    EXPECT_EQ(UnitsOf(s), u"a\u0416c");
    s.SetAt(1, 'b');
    EXPECT_TRUE(s.IsWide()); // edits never narrow
    EXPECT_EQ(UnitsOf(s), u"abc");

    CJString t("ac");
    t.InsertChar(1, 'b');
    EXPECT_STREQ(t.GetText(), "abc");
    // An index equal to the length is valid for inserting and appends the character.
    t.InsertChar(3, '!');
    EXPECT_STREQ(t.GetText(), "abc!");
    t.InsertChar(0, 0x416);
    EXPECT_EQ(UnitsOf(t), u"\u0416abc!");
    CJString u("ab");
    // Where char is signed this value is negative. It must be taken as the byte 0xE9; read as a
    // large unit it would widen the string needlessly.
    u.SetAt(0, static_cast<char>(0xE9)); // a byte through a signed char
    EXPECT_FALSE(u.IsWide());
    EXPECT_EQ(u.GetAt(0), 0xE9);
}

TEST_F(JString, ReplacesRangesAndOccurrences)
{
    CJString s("Hello World");
    s.ReplaceRange(0, 5, CJString("Goodbye"));
    EXPECT_STREQ(s.GetText(), "Goodbye World");
    s.Delete(7, 6);
    EXPECT_STREQ(s.GetText(), "Goodbye");
    s.Delete(2, 0);
    // A count that reaches past the end removes only what is there, so "Goodbye" keeps its first
    // five characters.
    s.Delete(5, 99);
    EXPECT_STREQ(s.GetText(), "Goodb");

    // Replacing resumes after the occurrence just replaced and does not look at the inserted text
    // again: in "aaa", "aa" becomes "a" once, giving "aa" and a count of 1. An empty search text
    // matches nothing, where it could otherwise match forever.
    struct Case {
        const char* text;
        const char* find;
        const char* replacement;
        int start;
        bool noCase;
        int count;
        const char* expected;
    } const cases[] = {
        {"aXa", "a", "aa", 0, false, 2, "aaXaa"},
        {"aXa", "a", "aa", 1, false, 1, "aXaa"},
        {"aaa", "aa", "a", 0, false, 1, "aa"},
        {"abcABC", "abc", "-", 0, false, 1, "-ABC"},
        {"abcABC", "abc", "-", 0, true, 2, "--"},
        {"abc", "x", "y", 0, false, 0, "abc"},
        {"abc", "", "y", 0, false, 0, "abc"},
        {"a.b.c", ".", "", 0, false, 2, "abc"},
    };
    for (const Case& c : cases) {
        CJString t(c.text);
        const int count = c.noCase ? t.ReplaceNoCase(c.find, CJString(c.replacement), c.start)
                                   : t.Replace(c.find, CJString(c.replacement), c.start);
        EXPECT_EQ(count, c.count) << c.text << " " << c.find;
        EXPECT_STREQ(t.GetText(), c.expected) << c.text << " " << c.find;
    }

    CJString first("one two one");
    EXPECT_TRUE(first.ReplaceFirst("one", CJString("1")));
    EXPECT_STREQ(first.GetText(), "1 two one");
    // The start index limits where the search begins: from 2 in "1 two one" the match is at 6.
    EXPECT_TRUE(first.ReplaceFirstString("one", "1", 2));
    EXPECT_STREQ(first.GetText(), "1 two 1");
    EXPECT_FALSE(first.ReplaceFirstString(CJString("one"), CJString("1")));
    EXPECT_STREQ(first.GetText(), "1 two 1");

    CJString wide = Wide(u"\u0416-\u0416");
    EXPECT_EQ(wide.Replace(Wide(u"\u0416"), CJString("z")), 2);
    EXPECT_EQ(UnitsOf(wide), u"z-z");
    EXPECT_TRUE(wide.IsWide());
}

// The steps run on one string, "Data/Level.TXT", "Level.TXT", "Level", "Lev", "ev". An empty
// suffix reports false, as nothing is removed, and one longer than the text must be refused before
// it is compared, since it would begin ahead of the text.
TEST_F(JString, RemovesPrefixesAndSuffixesWithoutCase)
{
    CJString s("Data/Level.TXT");
    EXPECT_TRUE(s.RemovePrefix("data/"));
    EXPECT_STREQ(s.GetText(), "Level.TXT");
    EXPECT_FALSE(s.RemovePrefix("x"));
    EXPECT_TRUE(s.RemoveSuffix(".txt"));
    EXPECT_STREQ(s.GetText(), "Level");
    EXPECT_FALSE(s.RemoveSuffix(""));
    EXPECT_FALSE(s.RemoveSuffix("LongerThanLevel"));
    EXPECT_TRUE(s.RemoveSuffix(CJString("EL")));
    EXPECT_TRUE(s.RemovePrefix(CJString("L")));
    EXPECT_STREQ(s.GetText(), "ev");
}

TEST_F(JString, HandlesWhiteSpaceCaseAndCharacterSets)
{
    // White space here means just these four characters. A vertical tab, which the C library's
    // isspace accepts in the "C" locale, is kept, as the last table row shows.
    EXPECT_STREQ(GetWhitespaceSet().GetText(), "\t \r\n");
    struct Case {
        const char* text;
        const char* trimmedLeft;
        const char* trimmedRight;
        const char* withoutSpace;
        bool blank;
    } const cases[] = {
        {"  a b \t", "a b \t", "  a b", "ab", false},
        {"\t \r\n", "", "", "", true},
        {"", "", "", "", true},
        {"x", "x", "x", "x", false},
        {"\va\v", "\va\v", "\va\v", "\va\v", false},
    };
    for (const Case& c : cases) {
        CJString left(c.text);
        left.TrimLeft();
        EXPECT_STREQ(left.GetText(), c.trimmedLeft);
        CJString right(c.text);
        right.TrimRight();
        EXPECT_STREQ(right.GetText(), c.trimmedRight);
        CJString all(c.text);
        all.RemoveWhitespace();
        EXPECT_STREQ(all.GetText(), c.withoutSpace);
        EXPECT_EQ(CJString(c.text).IsBlank(), c.blank);
    }
    CJString wide = Wide(u" \u0416 ");
    wide.TrimRight();
    wide.TrimLeft();
    EXPECT_EQ(UnitsOf(wide), u"\u0416");
    EXPECT_FALSE(Wide(u"\u0120").IsBlank()); // its low byte is a blank

    CJString mixed("MiXeD 42");
    mixed.MakeLower();
    EXPECT_STREQ(mixed.GetText(), "mixed 42");
    mixed.ReplaceChar(' ', '_');
    EXPECT_STREQ(mixed.GetText(), "mixed_42");
    mixed.KeepOnlyChars("0123456789");
    EXPECT_STREQ(mixed.GetText(), "42");
    CJString wideDigits = Wide(u"1\u04162");
    wideDigits.KeepOnlyChars("0123456789");
    // KeepOnlyChars with an 8-bit set gives an 8-bit result even from a UTF-16 string, unlike
    // edits such as SetAt, which keep the string wide.
    EXPECT_FALSE(wideDigits.IsWide());
    EXPECT_STREQ(wideDigits.GetText(), "12");
}

// Slash and backslash both separate, and whichever comes last decides. The separator itself goes
// into neither part, so "/c" and "c" both give an empty folder.
TEST_F(JString, SplitsPathsAtTheLastSeparator)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* file;
    } const cases[] = {
        {"a/b/c.txt", "a/b", "c.txt"}, {"a\\b/c", "a\\b", "c"}, {"a/b\\c", "a/b", "c"}, {"c.txt", "", "c.txt"},
        {"a/", "a", ""}, {"/c", "", "c"}, {"", "", ""},
    };
    for (const Case& c : cases) {
        // The old contents show that an empty part is really written: for "c.txt" the folder must
        // become "" and not stay "old".
        CJString folder("old");
        CJString file("old");
        SplitPath(c.path, &folder, &file);
        EXPECT_STREQ(folder.GetText(), c.folder) << c.path;
        EXPECT_STREQ(file.GetText(), c.file) << c.path;
        CJString(c.path).SplitPath(nullptr, &file);
        EXPECT_STREQ(file.GetText(), c.file) << c.path;
    }
    SplitPath(nullptr, nullptr, nullptr);
}

TEST_F(JString, ManagesBuffersAndCapacity)
{
    CJString s("abc");
    s.EnsureCapacity(10);
    EXPECT_EQ(s.GetCapacity(), 10);
    EXPECT_EQ(s.GetFreeCapacity(), 7);
    EXPECT_STREQ(s.GetText(), "abc");

    // The argument is the least room wanted. The block already has room for 10, so it is kept, and
    // the ten characters written below fit.
    char* const buffer = s.GetBuffer(4);
    EXPECT_EQ(s.GetCapacity(), 10);
    std::memcpy(buffer, "0123456789", 10);
    // Writing through the buffer does not tell the string its new length, and here it also
    // overwrites the old terminator. SetLength must follow to record the length and end the text.
    s.SetLength(10);
    EXPECT_STREQ(s.GetText(), "0123456789");
    s.SetLength(4);
    EXPECT_STREQ(s.GetText(), "0123");
    s.SetLength(-1);
    EXPECT_EQ(s.GetLength(), 4);

    const char* const storage = s.GetText();
    s.ReserveDiscard(8);
    EXPECT_EQ(s.GetText(), storage); // large enough and unshared: kept
    EXPECT_STREQ(s.GetText(), "0123");
    // Twenty is more than the present room of 10, so a new block is needed, and the Discard form
    // does not carry the old text over.
    s.ReserveDiscard(20);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.GetCapacity(), 20);

    CJString shared("xyz");
    const CJString other(shared);
    shared.Reserve(2); // large enough: nothing happens, not even unsharing
    EXPECT_EQ(shared.GetText(), other.GetText());
    // The caller may write through this pointer, so it must not lead into the block that the other
    // string still reads.
    char* const fresh = shared.GetBufferDiscard(5);
    EXPECT_NE(fresh, other.GetText());
    EXPECT_STREQ(other.GetText(), "xyz");

    CJString wide = Wide(u"\u0416");
    wide.EnsureCapacity(6);
    // Capacity counts characters, not bytes, so this block has room for six UTF-16 units.
    EXPECT_EQ(wide.GetCapacity(), 6);
    EXPECT_EQ(UnitsOf(wide), u"\u0416");
}

TEST_F(JString, ConvertsBetweenWidths)
{
    CJString s("a\xE9");
    s.MakeWide();
    EXPECT_TRUE(s.IsWide());
    EXPECT_EQ(UnitsOf(s), u"a\u00E9");
    CJString t = Wide(u"a\u0416b");
    t.MakeNarrow();
    EXPECT_FALSE(t.IsWide());
    // Narrowing loses what does not fit: U+0416 becomes '*', while units up to 0xFF keep their
    // value.
    EXPECT_STREQ(t.GetText(), "a*b");
}

// An 8-bit string is its own 8-bit form and is returned as the same block. UTF-16 text whose units
// fit in bytes is simply narrowed; otherwise the whole text goes into one section of four hex
// digits per unit, low byte first, so U+4E2D is 2D4E and even the plain 'A' is 4100.
TEST_F(JString, WritesUtf16TextInItsEightBitForm)
{
    const CJString narrow("plain");
    EXPECT_EQ(narrow.GetEightBitForm().GetText(), narrow.GetText());

    const CJString latin = Wide(u"\u00E9").GetEightBitForm();
    EXPECT_FALSE(latin.IsWide());
    EXPECT_STREQ(latin.GetText(), "\xE9");

    EXPECT_STREQ(Wide(u"\u4E2DA").GetEightBitForm().GetText(), "UNICODE-HEX<2D4E4100>");
    EXPECT_STREQ(Wide(u"").GetEightBitForm().GetText(), "");

    CJString decoded("x UNICODE-HEX<2D4E> y UNICODE-HEX<4100>");
    decoded.DecodeUnicodeHex();
    EXPECT_TRUE(decoded.IsWide());
    EXPECT_EQ(UnitsOf(decoded), u"x \u4E2D y A");

    // Without the closing '>' there is no section, so the text stays as it is and is not widened.
    CJString unclosed("UNICODE-HEX<2D4E");
    unclosed.DecodeUnicodeHex();
    EXPECT_FALSE(unclosed.IsWide());
    EXPECT_STREQ(unclosed.GetText(), "UNICODE-HEX<2D4E");

    CJString lowerCase("UNICODE-HEX<2d4e>!");
    lowerCase.DecodeUnicodeHex();
    EXPECT_EQ(UnitsOf(lowerCase), u"\u4E2D!");

    CJString damaged("UNICODE-HEX<zz00~~4100>.");
    damaged.DecodeUnicodeHex(); // decodes to something, without harm
    EXPECT_TRUE(damaged.IsWide());
    // What damaged digits decode to is left open; the test only requires that the text after the
    // section survives.
    EXPECT_EQ(UnitsOf(damaged).back(), u'.');

    const CJString wide = Wide(u"\u4E2D");
    CJString alreadyWide(wide);
    alreadyWide.DecodeUnicodeHex();
    // A string that is already UTF-16 is not searched for sections, and its shared block is not
    // even copied.
    EXPECT_EQ(alreadyWide.GetText(), wide.GetText());
}

// Asked to stay 8-bit where it can, decoding gives the text that decoding and then narrowing gave, and stays UTF-16
// where a unit needs it.
TEST_F(JString, DecodingKeepsEightBitTextNarrowWhenAsked)
{
    const char* const cases[] = {
        "x UNICODE-HEX<E900> y UNICODE-HEX<41004200>", "} UNICODE-HEX<7D00>\nline", "UNICODE-HEX<2D4E>!",
        "no section", "UNICODE-HEX<zz00~~4100>.", "x UNICODE-HEX<E900> UNICODE-HEX<2D4E>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        CJString expected(text);
        expected.DecodeUnicodeHex();
        // A text without a section was never widened and counts as narrow too. The expected result
        // is computed from the two-step way instead of being written out, because the damaged row
        // has no fixed answer.
        const bool narrows = !expected.IsWide() || expected.IsEightBit();
        if (expected.IsWide() && expected.IsEightBit())
            expected.MakeNarrow();
        CJString decoded(text);
        decoded.DecodeUnicodeHex(CJString::EDecodedText::kNarrowWhenEightBit);
        EXPECT_EQ(decoded.IsWide(), !narrows);
        EXPECT_EQ(UnitsOf(decoded), UnitsOf(expected));
    }
}

// Decoding builds the result in one pass, however many sections a text holds.
TEST_F(JString, DecodesATextOfManySectionsWhole)
{
    // Every second piece is a section of 21 characters, which makes about 2.2 million characters
    // in all. Moving the rest of the text at each section would take time growing with the square
    // of the length.
    constexpr int kSections = 200000;
    std::string text;
    std::u16string expected;
    for (int i = 0; i < kSections; ++i) {
        text += i % 2 ? "UNICODE-HEX<16044100>" : "b";
        expected += i % 2 ? u"\u0416A" : u"b";
    }
    CJString decoded(text.c_str());
    decoded.DecodeUnicodeHex();
    EXPECT_EQ(UnitsOf(decoded), expected);

    // This form writes a section even for 8-bit text. The '>' in the text becomes the digits 3E00,
    // so it cannot be taken for the end of the section.
    EXPECT_STREQ(CJString("a>").GetUnicodeHexForm().GetText(), "UNICODE-HEX<61003E00>");
    EXPECT_STREQ(Wide(u"\u4E2D").GetUnicodeHexForm().GetText(), "UNICODE-HEX<2D4E>");
    EXPECT_STREQ(CJString().GetUnicodeHexForm().GetText(), "UNICODE-HEX<>");
}

// The sample that itself looks like a section matters most: narrowed as plain text,
// "UNICODE-HEX<4100>" would decode to "A", so its 8-bit form has to be encoded although all its
// units fit in bytes.
TEST_F(JString, CarriesAnyWideTextThroughItsEightBitFormAndBack)
{
    const std::u16string samples[] = {
        u"\u4E2D\u6587", u"a\u0416b", u"\u00E9t\u00E9", u"UNICODE-HEX<4100>", u"\u0416 UNICODE-HEX<4100>",
        u"UNICODE-HEX<", u">\u0416<",
    };
    // The fixed seed gives the same texts in every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::u16string> texts(std::begin(samples), std::end(samples));
    for (int i = 0; i < 200; ++i) {
        std::u16string text;
        const int length = static_cast<int>(random() % 12);
        // Units run from 1 to 0xFFFF, since Wide would stop at a zero. They include halves of
        // surrogate pairs, which must come through too because the form carries units, not whole
        // characters.
        for (int k = 0; k < length; ++k)
            text.push_back(static_cast<char16_t>(1 + random() % 0xFFFF));
        texts.push_back(text);
    }
    for (const std::u16string& text : texts) {
        CJString form = Wide(text).GetEightBitForm();
        ASSERT_FALSE(form.IsWide());
        form.DecodeUnicodeHex();
        EXPECT_EQ(UnitsOf(form), text);
        // The decoded string may be 8-bit where the original is UTF-16, for instance when the text
        // is empty; Compare goes by character values and must still find them equal.
        EXPECT_EQ(form.Compare(Wide(text)), 0);
    }
}

TEST_F(JString, ConvertsTextToNumbers)
{
    // UTF-16 text gives -2147483648 for any value out of range; 8-bit text saturates.
    struct Case {
        const char* text;
        int32_t narrow;
        int32_t wide;
    } const integers[] = {
        {"42", 42, 42}, {"  -17x", -17, -17}, {"+8", 8, 8}, {"", 0, 0}, {"abc", 0, 0},
        {"2147483647", INT32_MAX, INT32_MAX}, {"2147483648", INT32_MAX, INT32_MIN},
        {"-2147483648", INT32_MIN, INT32_MIN}, {"-99999999999999999999", INT32_MIN, INT32_MIN}, {"0x10", 0, 0},
        {"012", 12, 12},
    };
    // The two columns differ only for 2147483648, one above the largest value: 8-bit text stops at
    // the maximum, UTF-16 text gives the minimum. Reading is always decimal, so "012" is 12 and
    // "0x10" stops at the 'x' with 0.
    for (const Case& c : integers) {
        const std::string text(c.text);
        EXPECT_EQ(CJString(c.text).ToInt(), c.narrow) << c.text;
        EXPECT_EQ(Wide(std::u16string(text.begin(), text.end())).ToInt(), c.wide) << "wide " << c.text;
    }
    // Had the no-break space been skipped, the result would be 42; instead it ends the number
    // before a digit is read.
    EXPECT_EQ(Wide(u"\u00A042").ToInt(), 0); // U+00A0 is not white space

    EXPECT_FLOAT_EQ(CJString("2.5").ToFloat(), 2.5f);
    EXPECT_FLOAT_EQ(CJString(" -1e3").ToFloat(), -1000.0f);
    EXPECT_FLOAT_EQ(CJString("").ToFloat(), 0.0f);
    EXPECT_TRUE(std::isinf(CJString("1e300").ToFloat()));
    EXPECT_FLOAT_EQ(Wide(u"0.25").ToFloat(), 0.25f);
    // U+0132 has the low byte 0x32, which is '2', so with the '1' after it the text reads as "21".
    EXPECT_FLOAT_EQ(Wide(u"\u01321").ToFloat(), 21.0f); // each unit read by its low byte
}

// Only radix 10 shows a sign. In radix 16, -1 is written as its unsigned 32-bit value, "ffffffff",
// and digits above 9 are lower case letters.
TEST_F(JString, WritesIntegersInARadix)
{
    struct Case {
        int32_t value;
        int radix;
        const char* text;
    } const cases[] = {
        {0, 10, "0"}, {-42, 10, "-42"}, {INT32_MIN, 10, "-2147483648"}, {INT32_MAX, 10, "2147483647"},
        {255, 16, "ff"}, {5, 2, "101"}, {-1, 16, "ffffffff"}, {35, 36, "z"},
    };
    for (const Case& c : cases) {
        // Starting from UTF-16 text shows that SetInt replaces the width as well as the contents.
        CJString s = Wide(u"\u0416");
        s.SetInt(c.value, c.radix);
        EXPECT_FALSE(s.IsWide());
        EXPECT_STREQ(s.GetText(), c.text);
    }
}

// A move hands over the block itself, as the equal pointers show, and leaves the source a valid
// empty string that can be assigned to again.
TEST_F(JString, MovesLeaveTheSourceEmpty)
{
    CJString a("text");
    const char* const storage = a.GetText();
    CJString b(std::move(a));
    EXPECT_EQ(b.GetText(), storage);
    EXPECT_TRUE(a.IsEmpty()); // NOLINT(bugprone-use-after-move)
    a = std::move(b);
    EXPECT_EQ(a.GetText(), storage);
    // Moved into itself through a second name, as an algorithm that moves elements about may do.
    CJString& same = a;
    a = std::move(same);
    EXPECT_EQ(a.GetText(), storage);
}

#ifndef NDEBUG
// The checks exist only where NDEBUG is not defined, so the test is compiled under the same
// condition. Index 3 of "abc" is the place of the terminator, which SetAt must not overwrite.
TEST(JStringDeathTest, ChecksIndicesInDebugBuilds)
{
    EXPECT_DEATH(CJString("abc").GetAt(7), "");
    EXPECT_DEATH(CJString("abc").SetAt(3, 'x'), "");
}
#endif

} // namespace
