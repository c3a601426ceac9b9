#include "text/overlays/TextSubstitutionList.h"

#include "OverlayTestKinds.h"

#include "core/strings/JString.h"
#include "object/forms/ObjectFile.h"
#include "text/overlays/TextSubstitution.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using CPairs = std::vector<std::pair<const char*, const char*>>;

std::string ApplyPairs(const CPairs& pairs, const char* source)
{
    CTextSubstitutionList list;
    for (const auto& [token, text] : pairs)
        list.AddString(token, CJString(text), 0);
    return list.Apply(CJString(source)).GetText();
}

CJString WideText(std::u16string_view text)
{
    std::vector<unsigned short> units(text.begin(), text.end());
    units.push_back(0);
    return CJString(units.data());
}

std::u16string UnitsOf(const CJString& text)
{
    std::u16string units;
    for (int i = 0; i < text.GetLength(); ++i)
        units += static_cast<char16_t>(text.IsWide() ? text.GetWideText()[i] : static_cast<uint8_t>(text.GetText()[i]));
    return units;
}

} // namespace

TEST(TextSubstitutionList, ReplacesTokensInListOrder)
{
    struct Case {
        CPairs pairs;
        const char* source;
        const char* expected;
    } const cases[] = {
        // Found, whatever the case of the token's letters; the inserted text keeps its own case.
        {{{"%s[A]", "x"}}, "%s[A] and %s[a]", "x and x"},
        {{{"%s[Revenue]", "1200"}}, "Revenue: %S[REVENUE]!", "Revenue: 1200!"},
        // Missing or malformed tokens leave the text as it is.
        {{{"%s[Revenue]", "1200"}}, "%s[Revenu] %s[Revenue %s Revenue] %s Revenue]",
         "%s[Revenu] %s[Revenue %s Revenue] %s Revenue]"},
        {{}, "%s[A]", "%s[A]"},
        {{{"%s[A]", "x"}}, "", ""},
        // Later entries see what earlier ones inserted, never the other way round.
        {{{"%s[A]", "%s[B]"}, {"%s[B]", "y"}}, "%s[A]", "y"},
        {{{"%s[B]", "y"}, {"%s[A]", "%s[B]"}}, "%s[A]", "%s[B]"},
        // Tokens built by earlier entries: the nested form is filled from the inside out.
        {{{"[Who]", "[Name]"}, {"%s[Name]", "Ada"}}, "Hello %s[Who]", "Hello Ada"},
        // An inserted text holding its own token is not searched again by the same entry.
        {{{"%s[A]", "[%s[A]]"}}, "%s[A]%s[A]", "[%s[A]][%s[A]]"},
        // Of two entries with one token only the first has an effect.
        {{{"%s[A]", "first"}, {"%s[a]", "second"}}, "%s[A]", "first"},
        // An empty token matches everywhere; it is skipped rather than looping.
        {{{"", "x"}, {"%s[A]", "y"}}, "a%s[A]", "ay"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplyPairs(c.pairs, c.source), c.expected) << c.source;
}

TEST(TextSubstitutionList, LeavesTheSourceAloneAndHandlesWideText)
{
    CTextSubstitutionList list;
    list.AddString("%s[Name]", WideText(u"\u00c5sa \u4e2d"), 0);
    const CJString source("Hi %s[NAME]");
    const CJString result = list.Apply(source);
    EXPECT_STREQ(source.GetText(), "Hi %s[NAME]");
    EXPECT_EQ(UnitsOf(result), u"Hi \u00c5sa \u4e2d");

    CTextSubstitutionList narrow;
    narrow.AddString("%S[NAME]", CJString("Bo"), 0);
    EXPECT_EQ(UnitsOf(narrow.Apply(WideText(u"\u4e2d %s[name] \u4e2d"))), u"\u4e2d Bo \u4e2d");
}

TEST(TextSubstitutionList, AddsNumbersFlagsAndTagsAsTheirTexts)
{
    CTextSubstitutionList list;
    list.AddInt("%s[Int]", -5);
    list.AddBool("%s[Yes]", true);
    list.AddBool("%s[No]", false);
    list.AddFloat("%s[Short]", 1.5f, 0);
    list.AddFloat("%s[Fixed]", 1.5f, 2);
    list.Add(CJString("%s[Tagged]"), CJString("t"), 42);
    EXPECT_STREQ(list.Apply(CJString("%s[Int] %s[Yes] %s[No] %s[Short] %s[Fixed] %s[Tagged]")).GetText(),
                 "-5 1 0 1.5 1.50 t");
    ASSERT_EQ(list.GetCount(), 6);
    EXPECT_EQ(list.GetAt(0)->m_Tag, 0);
    EXPECT_EQ(list.GetAt(5)->m_Tag, 42);
}

TEST(TextSubstitutionList, AddsEverySavedPropertyOfAnObject)
{
    CTextSubstitution pair;
    pair.m_Token = "Level";
    pair.m_Text = "Attic";
    CTextSubstitutionList list;
    list.AddFromObject(pair, "%s[", "]");
    EXPECT_STREQ(list.Apply(CJString("%s[Token]: %s[text]")).GetText(), "Level: Attic");
}

TEST(TextSubstitutionList, KeepsItsEntriesThroughTheTextForm)
{
    CTextSubstitutionList list;
    list.AddString("%s[A]", CJString("one\r\ntwo"), 7);
    list.AddInt("%s[B]", 3);
    const std::string text = WriteObjectText(list);
    EXPECT_NE(text.find("Text Substitution List="), std::string::npos) << text;
    EXPECT_NE(text.find("Token=%s[A]"), std::string::npos) << text;

    const std::unique_ptr<CObject> read(ReadObjectFromMemory(text.data(), static_cast<uint32_t>(text.size())));
    ASSERT_TRUE(read && read->IsKindOf(CTextSubstitutionList::SGetClassInfo())) << text;
    const auto& copy = static_cast<const CTextSubstitutionList&>(*read);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_STREQ(copy.Apply(CJString("%s[A]|%s[B]")).GetText(), "one\r\ntwo|3");
    // The tag belongs to the caller that made the pair and is not saved.
    EXPECT_EQ(copy.GetAt(0)->m_Tag, 0);
}

TEST(TextSubstitution, StartsWithTheEditorsExamplePair)
{
    CTextSubstitution pair;
    pair.ResetToDefaults();
    EXPECT_STREQ(pair.m_Token.GetText(), "%s[Something]");
    EXPECT_STREQ(pair.m_Text.GetText(), "Value");
}
