/*
 * Checks the text form of objects: a class line, then a block in braces with one "Name=value" line
 * per property. Most tests turn text into an object with ReadText, which stays quiet and gives
 * null on failure, or with ReadContent, which follows the rules for content files and may end the
 * program. The first half covers values, encodings and forgiving lines. The second half defines a
 * crate with nested lists of boxes, has a stream read damaged versions of it, and compares both
 * what was kept and what was noted.
 */
#include "../TestObjects.h"
#include "../TextSupport.h"

#include "core/files/CurrentObjectFile.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/localisation/LocalizationTable.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/NormalClassInfo.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/forms/ObjectFile.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PropertyArrayProperty.h"
#include "object/streams/ObjectStream.h"

#include "platform/window/MessageBox.h"

#include "support/MessageBoxAnswererScope.h"
#include "support/TestClasses.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Wraps the given property lines in a CTestAllKinds block; each line in `body` must bring its own
// line end. A failed read is reported here and also returned as null, so callers still have to
// test the pointer before using it.
std::unique_ptr<CTestAllKinds> ReadAllKinds(const std::string& body)
{
    CObject* const object = ReadText("CTestAllKinds\r\n{\r\n" + body + "}\r\n");
    EXPECT_NE(object, nullptr) << body;
    return std::unique_ptr<CTestAllKinds>(static_cast<CTestAllKinds*>(object));
}

// "Comment" is found in CObject's own registry of dynamic properties, which is why both
// CTestAllKinds and the crate further down can carry it without declaring it.
const CProperty& CommentProperty()
{
    return *CObject::SGetClassInfo()->GetDynamicPropertyRegistry()->Find("Comment");
}

// The cast holds because Comment is a string property.
CJString CommentOf(const CObject& object)
{
    return static_cast<const CJStringProperty&>(CommentProperty()).GetStringValue(&object);
}

// The text is passed on as a zero-ended string, so the 0 that callers list last adds no character;
// a zero in the middle would cut the text short.
CJString Wide(std::initializer_list<unsigned short> units)
{
    std::basic_string<unsigned short> text(units);
    return CJString(text.c_str());
}

void FillWords(CTestAllKinds& object, std::initializer_list<const char*> words)
{
    const auto& property =
        static_cast<const CPropertyArrayProperty&>(*CTestAllKinds::SGetClassInfo()->FindProperty("Words"));
    // The count has to be set before the loop, which assigns by index and does not make the array
    // grow.
    property.SetCount(&object, static_cast<int32_t>(words.size()));
    int32_t i = 0;
    for (const char* word : words)
        object.m_Words[i++] = word;
}

// Each case changes one value of a new object and looks for its line in the text. The whole text
// is then read by the quiet and by the content reader, and both results must equal the object
// written.
TEST(TextForm, EveryPropertyKindReadsBackAsItWasWritten)
{
    // An encoded value holds four hexadecimal digits per UTF-16 unit, low byte first: "H" is
    // 0x0048 and becomes 4800, and 0x263A becomes 3A26. Besides wide characters, this form is used
    // for text that would be misread as it stands: the block marker itself, a carriage return, an
    // encoded section, or a line in a block that starts with a brace.
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table may not capture anything.
        void (*set)(CTestAllKinds&);
        // A fragment to be found anywhere in the text. Floats show up to 12 significant digits,
        // more than the 9 that a float needs to come back exactly: 0.1f is written as
        // 0.10000000149.
        const char* written;
    } const cases[] = {
        {"int", [](CTestAllKinds& o) { o.m_Int = -17; }, "\tInt=-17\r\n"},
        {"long", [](CTestAllKinds& o) { o.m_Long = INT32_MIN; }, "\tLong=-2147483648\r\n"},
        {"uint named", [](CTestAllKinds& o) { o.m_Uint = 0; }, "\tUint=Unlimited\r\n"},
        {"uint", [](CTestAllKinds& o) { o.m_Uint = 998; }, "\tUint=998\r\n"},
        {"uint large", [](CTestAllKinds& o) { o.m_UintWithUnits = 4000000000u; }, "\tUint With Units=4000000000\r\n"},
        {"float", [](CTestAllKinds& o) { o.m_Fraction = 0.1f; }, "\tFraction=0.10000000149\r\n"},
        {"float named", [](CTestAllKinds& o) { o.m_Fraction = -1.0f; }, "\tFraction=Forever\r\n"},
        {"float free", [](CTestAllKinds& o) { o.m_Free = -1234.5f; }, "\tFree=-1234.5\r\n"},
        {"float tiny", [](CTestAllKinds& o) { o.m_Free = 1e-20f; }, "\tFree=9.99999968266e-21\r\n"},
        {"bool", [](CTestAllKinds& o) { o.m_Flag = true; }, "\tFlag=1\r\n"},
        {"bit", [](CTestAllKinds& o) { o.m_Flags = 0x1; }, "\tBit One=1\r\n\tBit Three=0\r\n"},
        {"point", [](CTestAllKinds& o) { o.m_Point[0] = -3, o.m_Point[1] = 12; }, "\tPoint=-3,12\r\n"},
        {"float point", [](CTestAllKinds& o) { o.m_FPoint[0] = 0.25f, o.m_FPoint[1] = 1e9f; },
         "\tFPoint=0.25,1000000000\r\n"},
        {"text with blanks", [](CTestAllKinds& o) { o.m_Text = "  padded  "; }, "\tText=  padded  \r\n"},
        {"empty text", [](CTestAllKinds& o) { o.m_Text = ""; }, "\tText=\r\n"},
        {"text that is the block marker", [](CTestAllKinds& o) { o.m_Text = "Multi-Line"; },
         "\tText=UNICODE-HEX<4D0075006C00740069002D004C0069006E006500>\r\n"},
        {"text with an encoded section", [](CTestAllKinds& o) { o.m_Text = "UNICODE-HEX<4100>"; },
         "\tText=UNICODE-HEX<55004E00490043004F00440045002D00480045005800"
         "3C0034003100300030003E00>\r\n"},
        {"text with a carriage return", [](CTestAllKinds& o) { o.m_Text = "a\rb"; },
         "\tText=UNICODE-HEX<61000D006200>\r\n"},
        {"wide text", [](CTestAllKinds& o) { o.m_Text = Wide({'H', 0x263A, 0}); }, "\tText=UNICODE-HEX<48003A26>\r\n"},
        {"multi-line text", [](CTestAllKinds& o) { o.m_Notes = "first\n\tsecond\n"; },
         "\tNotes=multi-line\r\n{\r\nfirst\n\tsecond\n\r\n\t}\r\n"},
        {"multi-line text with brace lines", [](CTestAllKinds& o) { o.m_Notes = "a\n }\n{b\nc"; },
         "\tNotes=multi-line\r\n{\r\na\nUNICODE-HEX<20007D00>\nUNICODE-HEX<7B006200>\nc\r\n\t}\r\n"},
        {"multi-line text after an empty line", [](CTestAllKinds& o) { o.m_Notes = "\nlast"; },
         "\tNotes=multi-line\r\n{\r\nUNICODE-HEX<>\nlast\r\n\t}\r\n"},
        {"wide multi-line text", [](CTestAllKinds& o) { o.m_Notes = Wide({'a', '\n', 0x263A, 0}); },
         "\tNotes=multi-line\r\n{\r\na\nUNICODE-HEX<3A26>\r\n\t}\r\n"},
        {"multi-line text with a carriage return and an encoded section",
         [](CTestAllKinds& o) { o.m_Notes = "a\rb\nx UNICODE-HEX<4100>\nc"; },
         "\tNotes=multi-line\r\n{\r\nUNICODE-HEX<61000D006200>\nUNICODE-HEX<7800200055004E00490043004F00440045002D00"
         "4800450058003C0034003100300030003E00>\nc\r\n\t}\r\n"},
        {"wide multi-line text with a brace line",
         [](CTestAllKinds& o) { o.m_Notes = Wide({0x263A, '\n', '\t', '{', 0}); },
         "\tNotes=multi-line\r\n{\r\nUNICODE-HEX<3A26>\nUNICODE-HEX<09007B00>\r\n\t}\r\n"},
        {"localized text", [](CTestAllKinds& o) { o.m_Title.SetSource("Hat\nStand"); }, "\tTitle=multi-line\r\n"},
        {"empty array",
         [](CTestAllKinds& o) { CTestAllKinds::SGetClassInfo()->FindProperty("Numbers")->Reset(&o); },
         "\tNumbers=Array\r\n\t{\r\n\t}\r\n"},
        {"array of one",
         [](CTestAllKinds& o) {
             // Given a number, the array property takes it as a count: "1" makes one element,
             // which starts at its default of 7.
             CTestAllKinds::SGetClassInfo()->FindProperty("Numbers")->FromText(&o, CJString("1"), nullptr);
         },
         "\tNumbers=Array\r\n\t{\r\n\t\tNumber=7\r\n\t}\r\n"},
        {"array of texts", [](CTestAllKinds& o) { FillWords(o, {"one", "two\nlines", "}"}); },
         "\tWords=Array\r\n\t{\r\n\t\tItem Count=3\r\n\t\tWord=one\r\n\t\tWord=multi-line\r\n{\r\ntwo\nlines\r\n\t\t}\r\n"
         "\t\tWord=}\r\n\t}\r\n"},
        {"named elements", [](CTestAllKinds& o) { o.m_Shades[1] = 0.125f; },
         "\tShades=Array\r\n\t{\r\n\t\tRed=0.25\r\n\t\tGreen=0.125\r\n\t\tBlue=0.25\r\n\t}\r\n"},
        {"dynamic value",
         [](CTestAllKinds& o) { CommentProperty().FromText(CommentProperty().AddDynamicValue(&o), "hi", nullptr); },
         "\tDynamic Properties=1\r\n\t{\r\n\t\tComment=hi\r\n\t}\r\n"},
    };
    for (const Case& c : cases) {
        CTestAllKinds written;
        c.set(written);
        const std::string text = WriteText(written);
        EXPECT_NE(text.find(c.written), std::string::npos) << c.what << "\n" << text;
        std::unique_ptr<CObject> quiet(ReadText(text));
        ASSERT_NE(quiet, nullptr) << c.what;
        EXPECT_TRUE(quiet->IsEqual(written)) << c.what << "\n" << text;
        std::unique_ptr<CObject> content(ReadContent(text));
        ASSERT_NE(content, nullptr) << c.what;
        EXPECT_TRUE(content->IsEqual(written)) << c.what;
        // Writing the copy again must give the same bytes. This catches a value that compares
        // equal but would be saved differently.
        EXPECT_EQ(WriteText(*content), text) << c.what;
    }
}

// A value of 300,000 lines (some of which the writer must encode, one of UTF-16 text) is written and read in time in
// proportion to its length: building it line by line, or encoding it four digits at a time, would not end here.
TEST(TextForm, AValueOfManyLinesWritesAndReadsBack)
{
    // Large enough that work growing with the square of the length would be noticed: 300,000 lines
    // squared is 9 * 10^10 steps.
    constexpr int kLines = 300000;
    std::string narrow;
    for (int i = 0; i < kLines; ++i)
        narrow += i % 1000 == 1 ? "}\n" : (i % 7 ? "line\n" : "\n");
    for (const bool wide : {false, true}) {
        CTestAllKinds written;
        written.m_Notes = CJString(narrow.c_str());
        // One character beyond 8 bits turns the entire text wide. As the text ends in a line feed,
        // that character forms a last line of its own.
        if (wide)
            written.m_Notes.Append(Wide({0x263A, 0}));
        const std::string text = WriteText(written);
        std::unique_ptr<CObject> read(ReadText(text));
        ASSERT_NE(read, nullptr) << "wide " << wide;
        EXPECT_TRUE(read->IsEqual(written)) << "wide " << wide;
    }
}

TEST(TextForm, LocalizedTextsAreTranslatedEachTimeTheyAreSet)
{
    // The hook belongs to the shared table, not to the object, so it acts on texts set while it is
    // in place.
    GetLocalizationTable().SetStringHook([](CJString& text) { text.Append(" (translated)"); });
    std::unique_ptr<CTestAllKinds> object = ReadAllKinds("Title=Hat Stand\r\n");
    // Removed before anything is checked. The object read keeps the translation it got, while the
    // one made below shows its plain default, "Untitled".
    GetLocalizationTable().SetStringHook(nullptr);
    ASSERT_NE(object, nullptr);
    // The source and the translation are kept apart, so that saving writes back the source and a
    // translated text does not find its way into the file.
    EXPECT_STREQ(object->m_Title.GetSource().GetText(), "Hat Stand");
    EXPECT_STREQ(object->m_Title.GetTranslated().GetText(), "Hat Stand (translated)");
    EXPECT_NE(WriteText(*object).find("\tTitle=Hat Stand\r\n"), std::string::npos) << "the source is saved";
    CTestAllKinds reset;
    EXPECT_STREQ(reset.m_Title.GetTranslated().GetText(), "Untitled");
}

TEST(TextForm, AQuietReadOfADamagedTranslationTokenFailsWithoutABox)
{
    std::vector<std::string> boxes;
    // Answers message boxes for as long as it lives and records their captions, so a box that
    // should not appear shows up as an entry in `boxes`.
    const MessageBoxAnswererScope answerer(
        [&boxes](const std::string& caption, const std::string&, platform::MessageBoxButtons) {
            boxes.push_back(caption);
            return platform::MessageBoxAnswer::Ok;
        });
    // The value opens a token with "%t[" and the line ends before anything closes it.
    const std::string text = "CTestAllKinds\r\n{\r\nTitle=%t[x\r\n}\r\n";
    // A paste: the read fails, and nothing is shown.
    EXPECT_EQ(std::unique_ptr<CObject>(ReadText(text)), nullptr);
    EXPECT_TRUE(boxes.empty());
    // A content file of the game still shows the translation's error and reads on.
    EXPECT_NE(std::unique_ptr<CObject>(ReadContent(text)), nullptr);
    // Exactly one box, from the content read; the quiet read before it added none.
    EXPECT_EQ(boxes, std::vector<std::string>{"Error in localization text"});
}

TEST(TextForm, WritesTheClassNameTheBlockAndEveryPropertyAtItsDefault)
{
    CTestBase object;
    object.m_Count = 3;
    object.m_Name = "Hat";
    EXPECT_EQ(WriteText(object), "CTestBase\r\n{\r\n\tCount=3\r\n\tName=Hat\r\n}\r\n");
    CTestCustomReader skipping;
    // Puts the members at their defaults first, so that with m_SkipDefaults set there is nothing
    // left to write and the block stays empty.
    skipping.ResetToDefaults();
    skipping.m_SkipDefaults = true;
    EXPECT_EQ(WriteText(skipping), "CTestCustomReader\r\n{\r\n}\r\n");
    skipping.m_Size = 4;
    EXPECT_EQ(WriteText(skipping), "CTestCustomReader\r\n{\r\n\tSize=4\r\n}\r\n");
}

// Lines that name no property are passed over together with the block that follows them, nested
// braces included, and reading goes on after it.
TEST(TextForm, ReadsLinesForgivingly)
{
    // `value` is the property's text after the read. Where it is the default, 5 for Int or 0 for
    // Long, the line in question was not taken: "Int =9" leaves Int at 5. For the dynamic
    // properties the text is their count, so a Comment that is empty or "0" leaves none.
    struct Case {
        const char* body;
        const char* property;
        const char* value;
    } const cases[] = {
        {"Text=trailing  \r\n", "Text", "trailing  "},
        {"    Int=9\r\n", "Int", "9"},                               // blanks in place of tabs
        {"Int =9\r\n", "Int", "5"},                                  // a blank before "=" makes another name
        {"INT=9\r\n", "Int", "9"},                                   // names in any case
        {"lOnG=3\r\n", "Long", "3"},
        {"In=9\r\nInts=8\r\n", "Int", "5"},                         // a name shorter or longer is another
        {"----------\r\nInt=9\r\n---------- Int=8\r\n", "Int", "9"},
        {"Int=1\r\nObject ID=0x00000007\r\n", "Int", "1"},
        {"Mystery=1\r\n{\r\nLong=1\r\n{\r\n}\r\n}\r\nInt=8\r\n", "Long", "0"},
        {"Mystery=1\r\n{\r\nLong=1\r\n}\r\nInt=8\r\n", "Int", "8"},
        {"Mystery=\r\nCSomething\r\n{\r\nLong=1\r\n}\r\n", "Long", "0"},
        {"Mystery=1\r\nLong=3\r\n", "Long", "3"},
        {"no equals sign here\r\nLong=3\r\n", "Long", "3"},
        {"CTestAllKinds::Long=4\r\n", "Long", "4"},
        {"Int=2\nLong=3\rFree=4\r\n", "Free", "4"},
        {"Comment=0\r\n", "Dynamic Properties", ""},
        {"Comment=\r\n", "Dynamic Properties", ""},
        {"comment=hello\r\n", "Dynamic Properties", "1"},
        {"Dynamic Properties=2\r\n{\r\nComment=in a block\r\nMystery=1\r\n}\r\nInt=6\r\n", "Int", "6"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CTestAllKinds> object = ReadAllKinds(c.body);
        // ReadAllKinds has already reported the failure, so the loop can go on with the next case.
        if (!object)
            continue;
        CJString value;
        CTestAllKinds::SGetClassInfo()->FindProperty(c.property)->ToText(object.get(), value);
        EXPECT_STREQ(value.GetText(), c.value) << c.body;
    }
    std::unique_ptr<CTestAllKinds> commented = ReadAllKinds("Comment=hello\r\n");
    EXPECT_STREQ(CommentOf(*commented).GetText(), "hello");
    // The class is given by an old name and the property by its alternate or its present name, in
    // differing case; all three lines must reach m_Name.
    for (const char* const line : {"Title=Old", "tITLE=Old", "NAME=Old"}) {
        std::unique_ptr<CObject> renamed(ReadText("COldTestBase\r\n{\r\n" + std::string(line) + "\r\n}\r\n"));
        ASSERT_NE(renamed, nullptr) << line;
        EXPECT_STREQ(static_cast<CTestBase&>(*renamed).m_Name.GetText(), "Old") << line;
    }
}

namespace {

// Reads the object's lines into the object as it stands, as a held object of the same class is read again.
bool ReadAllKindsInto(CObject& object, const std::string& body)
{
    // Reads through the object's own ReadAscii, not ReadText, because ReadText would make a new
    // object. The class line is part of the text that the object reads.
    const std::string text = "CTestAllKinds\r\n{\r\n" + body + "}\r\n";
    CObjectStream stream;
    auto memory = std::make_unique<CMemFileBuf>(text.data(), static_cast<uint32_t>(text.size()));
    EXPECT_TRUE(stream.OpenMemory(std::move(memory), kOpenRead, true));
    stream.SetQuiet(true);
    const bool read = object.ReadAscii(stream);
    // The stream is closed after the outcome is stored, so the return value is that of the read
    // alone.
    stream.CloseAfterReading();
    return read;
}

} // namespace

TEST(TextForm, AOneLineTextValueReadsAsItsStringDid)
{
    using namespace std::string_view_literals;
    struct Case {
        // A view carries its length, so the line with a zero byte reaches the reader whole. A
        // plain pointer would end at "ab" and the case would show nothing.
        std::string_view line;
        const char* text;
    } const cases[] = {
        {"Text=Hat Stand"sv, "Hat Stand"},
        {"Text="sv, ""},
        {"Text=a UNICODE-HEX<4200> c"sv, "a B c"},
        {"Text=UNICODE-HEX<"sv, "UNICODE-HEX<"},
        {"Text=MULTI-LINE\r\n{\r\nx\ny\r\n}"sv, "x\ny"},
        {"Text=multi-lines"sv, "multi-lines"},
        {"Text=multi"sv, "multi"},
        {"Text=ab\0cd"sv, "ab"},
    };
    for (const Case& c : cases) {
        // Built from the view and not from its pointer, which keeps the zero byte and what follows
        // it.
        std::unique_ptr<CTestAllKinds> object = ReadAllKinds(std::string(c.line) + "\r\n");
        if (object) {
            EXPECT_STREQ(object->m_Text.GetText(), c.text) << c.line;
        }
    }
}

// Texts may share their storage, so a reader that writes straight into the member's storage could
// change the default or another copy. The test goes through a shared default, a text shared with a
// copy, and a text held by the member alone.
TEST(TextForm, ATextValueReplacesOnlyItsMembersText)
{
    // A fresh member shares its property's default: the value read must not be written into that default.
    std::unique_ptr<CTestAllKinds> first = ReadAllKinds("Text=abc\r\n");
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->m_Text.GetText(), "abc");
    // A new object whose lines do not mention Text. It would show "abc" if the first read had
    // written into the default.
    std::unique_ptr<CTestAllKinds> second = ReadAllKinds("Int=1\r\n");
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->m_Text.GetText(), "none");

    // Nor into a copy of the member's text held elsewhere; a text held by the member alone takes the next value.
    first->m_Text = "a long text of the hat stand";
    // From here two strings have the same text; the read that follows may change the member's and
    // must leave this one alone.
    const CJString kept = first->m_Text;
    ASSERT_TRUE(ReadAllKindsInto(*first, "Text=short\r\n"));
    EXPECT_STREQ(first->m_Text.GetText(), "short");
    EXPECT_STREQ(kept.GetText(), "a long text of the hat stand");
    // Assigned from a temporary, so afterwards no other string in this test has a part in the
    // member's text.
    first->m_Text = CJString("a long text of the hat stand");
    ASSERT_TRUE(ReadAllKindsInto(*first, "Text=next\r\n"));
    EXPECT_STREQ(first->m_Text.GetText(), "next");
    // Reading again starts from the defaults: with no Text line the member does not keep "next"
    // but goes back to "none".
    ASSERT_TRUE(ReadAllKindsInto(*first, "Int=2\r\n"));
    EXPECT_STREQ(first->m_Text.GetText(), "none");
}

// The class takes the Extra line itself. Mystery belongs to nobody and is passed over with its
// block, and Size still arrives through the ordinary property.
TEST(TextForm, ClassesReadTheirOwnExtraLinesAndPassTheRestOn)
{
    std::unique_ptr<CObject> object(
        ReadText("CTestCustomReader\r\n{\r\nExtra=kept\r\nMystery=1\r\n{\r\n}\r\nSize=7\r\n}\r\n"));
    ASSERT_NE(object, nullptr);
    const auto& read = static_cast<CTestCustomReader&>(*object);
    EXPECT_STREQ(read.m_Extra.GetText(), "kept");
    EXPECT_EQ(read.m_Size, 7);
}

TEST(TextForm, BrokenBlocksFailWithTheMissingBraceText)
{
    // The first text has no closing brace. In the second a blank follows the brace, so for this
    // reader it closes nothing. In the third the one brace ends the multi-line value and none is
    // left for the object.
    for (const char* text : {"CTestBase\r\n{\r\nCount=3\r\n", "CTestBase\r\n{\r\nCount=3\r\n} \r\n",
                             "CTestBase\r\n{\r\nName=multi-line\r\n{\r\nnever closed\r\n}\r\n"}) {
        std::string error;
        std::unique_ptr<CObject> object(ReadContent(text, &error));
        EXPECT_EQ(object, nullptr) << text;
        EXPECT_EQ(error, "Corrupt file missing closing '}' in CTestBase") << text;
    }
    std::string error;
    EXPECT_EQ(ReadContent("CTestBase\r\nCount=3\r\n}\r\n", &error), nullptr) << "no opening brace";
    EXPECT_EQ(ReadContent("", &error), nullptr);
    // Failed reads must also leave the current file name at its resting value.
    EXPECT_STREQ(GetCurrentObjectFileName().GetText(), "Program.EXE");
}

// A file of UTF-16 text (read in memory, where its lines are read as UTF-16) whose lines hold characters beyond 8
// bits: each value is read whole, by its name or its alternate name, and the lines after it are read as before; a
// name of such characters names no property.
TEST(TextForm, AUtf16FileKeepsCharactersBeyondEightBits)
{
    // Writes the byte order mark FF FE and then each unit low byte first, so U+0416 becomes 16 04.
    const auto utf16 = [](std::u16string_view text) {
        std::string bytes = "\xFF\xFE";
        for (const char16_t unit : text) {
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
        }
        return bytes;
    };
    const std::u16string_view value = u"Hat \u0416 \u2603 stand";
    // The length is given explicitly, since a view does not promise a zero after its last
    // character.
    const CJString expected(reinterpret_cast<const unsigned short*>(value.data()), static_cast<int>(value.size()));
    // The value is reached by the property's name, by its alternate name in odd case, and after a
    // line whose name lies beyond 8 bits and matches no property.
    for (const std::u16string_view line : {u"Name=", u"tITLE=", u"\u0416=0\r\nName="}) {
        const std::u16string text =
            u"CTestBase\r\n{\r\n" + std::u16string(line) + std::u16string(value) + u"\r\nCount=3\r\n}\r\n";
        const TempFolder folder;
        CTestBase base;
        ASSERT_TRUE(base.LoadFromFile(folder.Write("Stand.txt", utf16(text)).c_str(), kOpenInMemory));
        EXPECT_EQ(base.m_Name.Compare(expected), 0) << base.m_Name.GetEightBitForm().GetText();
        // The Count line comes after the wide value, so a 3 shows that the reader found the right
        // place to go on.
        EXPECT_EQ(base.m_Count, 3);
    }
}

// A quiet read must give null for bad text and not report it, and asking for the class of the same
// text must fail too. The third text is one for which a content read ends the program.
TEST(TextForm, QuietReadsOfBadTextGiveNull)
{
    for (const char* text : {
             "CNoSuchClass\r\n{\r\n}\r\n",
             "CTestAbstract\r\n{\r\n}\r\n",
             "CTestBase\r\n{\r\nCount=1\r\n{\r\n}\r\n}\r\n",
             "CTestBase\r\n{\r\n",
             "CTestBase",
             "",
             "\xFF\xFEg\0a\0r\0",
         }) {
        EXPECT_EQ(ReadText(text), nullptr) << text;
        // strlen stops at the first zero byte, so of the last text just three bytes are passed:
        // the mark FF FE and "g", which is half a unit.
        EXPECT_EQ(GetClassInfoOfMemoryObject(text, static_cast<uint32_t>(std::strlen(text))), nullptr) << text;
    }
    // The line names a table position far past the end of the text. It is ignored, and the class
    // is still found.
    const char* const good = "CTestBase\r\n{\r\nReferenced Object List Location=0x7FFFFFFF\r\n}\r\n";
    EXPECT_EQ(GetClassInfoOfMemoryObject(good, static_cast<uint32_t>(std::strlen(good))), CTestBase::SGetClassInfo())
        << "a table position beyond the end is no table";
}

// A shelf of boxes in a crate, for the reader of edited text: a list inside an object inside a list.
class CTestShelf : public CObject {
    TATTERLY_DECLARE_CLASS(CTestShelf)

public:
    CTestShelf()
    {
        // ConstructMembers has to come before ResetToDefaults, which gives the members their
        // values. The destructor is the counterpart and calls DestroyMembers.
        ConstructMembers();
        ResetToDefaults();
    }
    ~CTestShelf() override { DestroyMembers(); }

    CJString m_Label;
    // An entry may be null, so readers of the list have to test it, as BoxesRead does.
    CPropertyArray<CTestBase*> m_Boxes;
};

// Describes the shelf's members to the class system. The order of the AddProperty calls is the
// order in which the properties are written.
void RegisterTestShelf(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Label", TATTERLY_MEMBER(CTestShelf, m_Label), kPropertyListed,
                                                nullptr, nullptr, 1));
    // Describes one element of the list, not a member of the shelf. Its offset is therefore 0,
    // counted from the element itself, and its size is that of a pointer.
    auto* const box = new CPObjectProperty("Box", 0, static_cast<int32_t>(sizeof(CTestBase*)),
                                           CTestBase::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Boxes", TATTERLY_MEMBER(CTestShelf, m_Boxes), "m_Boxes", true,
                                                      box, kPropertyListed));
}

TATTERLY_IMPLEMENT_CLASS(CTestShelf, CObject, 1.0f, &RegisterTestShelf)

// A crate with a lid, boxes and shelves of boxes, for the reader of edited text.
class CTestCrate : public CObject {
    TATTERLY_DECLARE_CLASS(CTestCrate)

public:
    CTestCrate()
    {
        ConstructMembers();
        ResetToDefaults();
    }
    ~CTestCrate() override { DestroyMembers(); }

    CJString m_Label;
    bool m_Sealed = false;
    // Null means a crate without a lid, which ReadEditedCrate shows as "no lid".
    CTestBase* m_Lid = nullptr;
    CPropertyArray<CTestBase*> m_Boxes;
    CPropertyArray<CTestShelf*> m_Shelves;
};

// The crate's list and the shelf's list both call their elements "Box". The tests below depend on
// this: a box line found outside a list can still be matched to the crate's Boxes.
void RegisterTestCrate(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Label", TATTERLY_MEMBER(CTestCrate, m_Label), kPropertyListed,
                                                nullptr, nullptr, 1));
    classInfo->AddProperty(new CBoolProperty("Sealed", TATTERLY_MEMBER(CTestCrate, m_Sealed), kPropertyListed, false,
                                             nullptr));
    classInfo->AddProperty(new CPObjectProperty("Lid", TATTERLY_MEMBER(CTestCrate, m_Lid), CTestBase::SGetClassInfo(),
                                                kPropertyListed, nullptr, nullptr));
    auto* const box = new CPObjectProperty("Box", 0, static_cast<int32_t>(sizeof(CTestBase*)),
                                           CTestBase::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Boxes", TATTERLY_MEMBER(CTestCrate, m_Boxes), "m_Boxes", true,
                                                      box, kPropertyListed));
    // As with the box, an element description at offset 0; its class is the shelf, which makes the
    // list within an object within a list.
    auto* const shelf = new CPObjectProperty("Shelf", 0, static_cast<int32_t>(sizeof(CTestShelf*)),
                                             CTestShelf::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Shelves", TATTERLY_MEMBER(CTestCrate, m_Shelves), "m_Shelves",
                                                      true, shelf, kPropertyListed));
}

TATTERLY_IMPLEMENT_CLASS(CTestCrate, CObject, 1.0f, &RegisterTestCrate)

const bool g_CrateRegistered = RegisterTestClasses({&CTestShelf::SGetClassInfo, &CTestCrate::SGetClassInfo});

// Gives " box name=count" per entry, as in " box a=1 box b=2". A null entry reads " box (none)=0",
// and a box that was never filled in reads " box =0".
std::string BoxesRead(const CPropertyArray<CTestBase*>& boxes)
{
    std::string read;
    for (int32_t i = 0; i < boxes.GetCount(); ++i)
        read += std::string(" box ") + (boxes[i] ? boxes[i]->m_Name.GetText() : "(none)") + "=" +
                std::to_string(boxes[i] ? boxes[i]->m_Count : 0);
    return read;
}

// The crate as a text editor or a hand merge may leave it (each line a tab deeper per block, as written), read by a
// stream that reads what it can; `read` says what the crate holds, `noted` the kind and name of each note.
struct SEditedCrate {
    // The label, "sealed" or "open", the lid, the boxes, the shelves with their boxes in brackets,
    // and the comment if there is one; "not read" if the read failed.
    std::string read;
    // One entry per note in the form: kind "name" at line; in the order the stream lists them. It
    // is empty when nothing was left out or changed.
    std::string noted;
};

SEditedCrate ReadEditedCrate(const std::string& text)
{
    // The text is written into an empty buffer, which leaves the position at its end. The seek
    // back to 0 is needed before the stream can read it.
    auto memory = std::make_unique<CMemFileBuf>();
    EXPECT_EQ(memory->Write(text.data(), static_cast<uint32_t>(text.size())), text.size());
    (void)memory->Seek(0);
    CObjectStream stream;
    EXPECT_TRUE(stream.OpenMemory(std::move(memory), kOpenRead, true));
    stream.SetQuiet(true);
    // Makes the stream go on after damage and collect notes about it. Without this setting the
    // same damage fails the read, as the last check of the test below shows.
    stream.SetReadsWhatItCan(true);
    CTestCrate crate;
    SEditedCrate edited;
    // A read may return true on a stream that has failed, so both are asked before the crate is
    // looked at.
    if (!crate.ReadAscii(stream) || stream.HasFailed())
        return {"not read", ""};
    edited.read = std::string(crate.m_Label.GetText()) + (crate.m_Sealed ? " sealed" : " open");
    edited.read += crate.m_Lid ? std::string(" lid ") + crate.m_Lid->m_Name.GetText() : std::string(" no lid");
    edited.read += BoxesRead(crate.m_Boxes);
    for (int32_t i = 0; i < crate.m_Shelves.GetCount(); ++i)
        edited.read += crate.m_Shelves[i] ? std::string(" shelf ") + crate.m_Shelves[i]->m_Label.GetText() + " [" +
                                                BoxesRead(crate.m_Shelves[i]->m_Boxes) + " ]"
                                          : std::string(" shelf (none)");
    if (crate.HasDynamicValue(&CommentProperty()))
        edited.read += std::string(" comment ") + CommentOf(crate).GetText();
    // Indexed by the number behind m_Kind. The names must stand in the order of that enumeration
    // with one for each of its values, so a new kind needs a name at the matching place.
    static const char* const kinds[] = {"entry",     "class",         "misfit",   "property", "number",
                                        "flag",      "end",           "line",     "twice",    "stray brace",
                                        "too long",  "zero bytes",    "after end", "damaged", "blanks",
                                        "missing brace", "count", "opening brace", "no start", "outside",
                                        "not drawn"};
    for (const CObjectStream::SLeftOut& left : stream.GetLeftOut())
        edited.noted += std::string(kinds[static_cast<int>(left.m_Kind)]) + " \"" + left.m_Name.GetText() +
                        "\" at " + std::to_string(left.m_Line) + "; ";
    return edited;
}

std::string CrateText(const std::string& lidLines, const std::string& secondBoxLines, const std::string& more = "")
{
    return "CTestCrate\r\n{\r\n\tLabel=Hats\r\n\tLid=CTestBase\r\n\t{\r\n\t\tName=top\r\n" + lidLines +
           "\t}\r\n\tBoxes=Array\r\n\t{\r\n\t\tBox=CTestBase\r\n\t\t{\r\n\t\t\tName=a\r\n\t\t\tCount=1\r\n\t\t}\r\n"
           "\t\tBox=CTestBase\r\n\t\t{\r\n\t\t\tName=b\r\n" + secondBoxLines + "\t\t}\r\n\t}\r\n" + more + "}\r\n";
}

// A crate of two shelves, the first of boxes a and b, the second of box c, each shelf's label its last line; with
// `indented`, each line a tab deeper per block. `edit` may change the lines first.
std::string ShelvesText(bool indented,
                        const std::function<void(std::vector<std::string>& lines)>& edit = [](auto&) {})
{
    // The lines are collected without line ends or tabs, so that the same list serves for the
    // indented and the flat text.
    std::vector<std::string> lines = {"CTestCrate", "{", "Label=Hats", "Shelves=Array", "{", "Item Count=2"};
    for (const auto& [label, boxes] : {std::pair<std::string, std::string>{"top", "ab"}, {"low", "c"}}) {
        for (const char* line : {"Shelf=CTestShelf", "{", "Boxes=Array", "{"})
            lines.emplace_back(line);
        // The count follows from the letter: 'a' gives 1, 'b' gives 2 and 'c' gives 3, which is
        // what the expected strings show.
        for (const char box : boxes)
            for (const std::string& line : {std::string("Box=CTestBase"), std::string("{"), "Name=" + std::string(1, box),
                                            "Count=" + std::to_string(box - 'a' + 1), std::string("}")})
                lines.push_back(line);
        for (const std::string& line : {std::string("}"), "Label=" + label, std::string("}")})
            lines.push_back(line);
    }
    lines.emplace_back("}");
    lines.emplace_back("}");
    int depth = 0;
    for (std::string& line : lines) {
        // A closing brace belongs to the level outside its block, so the depth drops before the
        // line is indented. An opening brace raises it after its own line.
        depth -= line == "}" ? 1 : 0;
        if (indented)
            line.insert(0, static_cast<size_t>(depth), '\t');
        depth += line.ends_with("{") ? 1 : 0;
    }
    // The edit sees the finished lines. With indentation it must name them with their tabs,
    // "\t\t\tLabel=top" and not "Label=top".
    edit(lines);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The line `around` with the lines before and after it, taken out.
void TakeOutWithItsNeighbours(std::vector<std::string>& lines, const std::string& around)
{
    // The line must exist and have a line on each side. For "Label=top" those are the list's
    // closing brace before it and the shelf's after it, so three lines go at once.
    const auto at = std::find(lines.begin(), lines.end(), around);
    lines.erase(at - 1, at + 2);
}

// The line put before the line `before`.
void PutIn(std::vector<std::string>& lines, const std::string& before, const std::string& line)
{
    // Goes before the first line that matches. If none does, the new line lands at the end.
    lines.insert(std::find(lines.begin(), lines.end(), before), line);
}

// Each case damages a crate in one way and expects two things: what could still be read, and a
// note with the kind, the name and the line of the damage. Cases that expect no notes are texts
// the reader takes as ordinary, such as blank lines or a brace at the end of the line before.
TEST(TextForm, AStreamThatReadsWhatItCanNotesWhatItPassesOverOrChangesAndReadsOn)
{
    // The results for an undamaged crate and undamaged shelves. Many cases expect exactly these,
    // which shows that the damage cost nothing beyond its own line.
    const std::string whole = "Hats open lid top box a=1 box b=2";
    const std::string shelves = "Hats open no lid shelf top [ box a=1 box b=2 ] shelf low [ box c=3 ]";
    struct Case {
        const char* what;
        std::string text;
        std::string read;
        std::string noted;
    } const cases[] = {
        {"the text as written", CrateText("", "\t\t\tCount=2\r\n"), whole, ""},
        {"blank lines and blanks at the lines' ends",
         "\r\nCTestCrate \r\n\r\n{\t\r\n\tLabel=Hats\r\n\r\n\tLid=CTestBase \r\n\r\n\t{\r\n\t\tName=top\r\n\t}  \r\n"
         "\tBoxes=Array\r\n\r\n\t{\r\n\r\n\t\tBox=CTestBase\r\n\t\t{\r\n\t\t\tName=a\r\n\t\t\tCount=1 \r\n\t\t}\r\n\r\n"
         "\t\tBox=CTestBase\t\r\n\t\t{\r\n\t\t\tName=b\r\n\t\t\tCount=2\r\n\t\t} \r\n\t}\r\n}\r\n",
         whole, ""},
        {"flags as words", CrateText("", "\t\t\tCount=2\r\n", "\tSealed=Yes\r\n"), "Hats sealed lid top box a=1 box b=2",
         "flag \"Yes\" at 21; "},
        {"a flag of no meaning", CrateText("", "\t\t\tCount=2\r\n", "\tSealed=maybe\r\n"), whole,
         "number \"maybe\" at 21; "},
        {"a number past what its member holds", CrateText("", "\t\t\tCount=99999999999\r\n"),
         "Hats open lid top box a=1 box b=2147483647", "number \"99999999999\" at 18; "},
        {"a list's count other than its elements", [] {
             // The list says 3 and holds 2. The note carries the real count and stands at the
             // list's closing brace, which the added line moves from 20 to 21.
             std::string text = CrateText("", "\t\t\tCount=2\r\n");
             text.insert(text.find("\t\tBox=CTestBase"), "\t\tItem Count=3\r\n");
             return text;
         }(),
         whole, "count \"2\" at 21; "},
        {"a line of no name and value", CrateText("just words\r\n", "\t\t\tCount=2\r\n"), whole,
         "line \"just words\" at 7; "},
        {"a hand merge's mark in a list", CrateText("", "=======\r\n\t\t\tCount=2\r\n"), whole, "line \"=======\" at 18; "},
        {"a line between a list's elements", CrateText("", "\t\t\tCount=2\r\n", ""), whole, ""},
        {"a property given twice", CrateText("\t\tName=lid\r\n", "\t\t\tCount=2\r\n"),
         "Hats open lid lid box a=1 box b=2", "twice \"Name\" at 7; "},
        {"a closing brace too many in an element",
         CrateText("", "\t\t}\r\n\t\t\tCount=2\r\n"), whole, "stray brace \"CTestBase\" at 18; "},
        {"a closing brace too many in the crate's lid",
         CrateText("\t}\r\n\t\tCount=3\r\n", "\t\t\tCount=2\r\n"), "Hats open lid top box a=1 box b=2",
         "stray brace \"CTestBase\" at 7; "},
        {"a closing brace missing in an element",
         "CTestCrate\r\n{\r\n\tLabel=Hats\r\n\tBoxes=Array\r\n\t{\r\n\t\tBox=CTestBase\r\n\t\t{\r\n\t\t\tName=a\r\n"
         "\t\tBox=CTestBase\r\n\t\t{\r\n\t\t\tName=b\r\n\t\t}\r\n\t}\r\n\tSealed=1\r\n}\r\n",
         "Hats sealed no lid box a=0 box b=0", "missing brace \"CTestBase\" at 9; "},
        {"a closing brace missing after a list",
         "CTestCrate\r\n{\r\n\tBoxes=Array\r\n\t{\r\n\t\tBox=CTestBase\r\n\t\t{\r\n\t\t\tName=a\r\n\t\t}\r\n"
         "\tLabel=Hats\r\n}\r\n",
         "Hats open no lid box a=0", "missing brace \"Boxes\" at 9; "},
        {"text after the end", CrateText("", "\t\t\tCount=2\r\n") + "CTestCrate\r\n{\r\n}\r\n", whole,
         "after end \"CTestCrate\" at 22; "},
        {"a closing brace too many in the crate", CrateText("", "\t\t\tCount=2\r\n", "}\r\n\tSealed=1\r\n"),
         "Hats sealed lid top box a=1 box b=2", "stray brace \"CTestCrate\" at 21; "},
        {"text before the start", "a note\r\n" + CrateText("", "\t\t\tCount=2\r\n"), whole, "line \"a note\" at 1; "},
        {"text after a brace", CrateText("", "\t\t\tCount=2\r\n\t\t} end\r\n\t\tBox=CTestBase\r\n\t\t{\r\n"),
         whole + " box =0", "line \"} end\" at 19; "},
        {"a zero byte", std::string("CTestCrate\r\n{\r\n\tLabel=H\0ats\r\n}\r\n", 32), "Hats open no lid",
         "zero bytes \"1\" at 3; "},
        {"cut short in an element", CrateText("", "").substr(0, CrateText("", "").find("\t\t}\r\n\t}")),
         "Hats open lid top box a=1 box b=0", "end \"CTestBase\" at 17; "},
        {"words after an opening brace", [] {
             std::string text = CrateText("", "\t\t\tCount=2\r\n");
             return text.replace(text.find("\t{\r\n\t\tName=top"), 4, "\t{ lid\r\n");
         }(),
         whole, "line \"{ lid\" at 5; "},
        {"shelves as written", ShelvesText(true), shelves, ""},
        {"a shelf's list and the shelf without their closing braces, its last line cut with them",
         ShelvesText(true, [](auto& lines) { TakeOutWithItsNeighbours(lines, "\t\t\tLabel=top"); }),
         "Hats open no lid shelf  [ box a=1 box b=2 ] shelf low [ box c=3 ]",
         "missing brace \"Boxes\" at 21; missing brace \"CTestShelf\" at 21; "},
        {"the same without indentation",
         ShelvesText(false, [](auto& lines) { TakeOutWithItsNeighbours(lines, "Label=top"); }),
         "Hats open no lid shelf  [ box a=1 box b=2 ] shelf low [ box c=3 ]",
         "missing brace \"Boxes\" at 21; missing brace \"CTestShelf\" at 21; "},
        {"a box whose class line and opening brace a merge lost",
         CrateText("", "\t\t\tCount=2\r\n").replace(CrateText("", "").find("\t\tBox=CTestBase\r\n\t\t{\r\n\t\t\tName=b"),
                                                       std::string("\t\tBox=CTestBase\r\n\t\t{\r\n").size(), ""),
         whole, "no start \"CTestBase\" at 15; "},
        {"a box above the list's line", [] {
             std::string text = CrateText("", "\t\t\tCount=2\r\n");
             return text.insert(text.find("\tBoxes=Array"), "\tBox=CTestBase\r\n\t{\r\n\t\tName=c\r\n\t\tCount=3\r\n\t}\r\n");
         }(),
         whole + " box c=3", "outside \"Boxes\" at 13; "},
        {"a box above the first line", "Box=CTestBase\r\n{\r\n\tName=c\r\n\tCount=3\r\n}\r\n" +
                                           CrateText("", "\t\t\tCount=2\r\n"),
         whole + " box c=3", "outside \"Boxes\" at 13; "},
        {"a lone opening brace in a box", CrateText("", "\t\t\t{\r\n\t\t\tCount=2\r\n"), whole,
         "opening brace \"CTestBase\" at 18; "},
        {"a lone opening brace in the last shelf",
         ShelvesText(true, [](auto& lines) { PutIn(lines, "\t\t\tLabel=low", "\t\t\t{"); }), shelves,
         "opening brace \"CTestShelf\" at 34; "},
        {"a lone opening brace in the first shelf, without indentation",
         ShelvesText(false, [](auto& lines) { PutIn(lines, "Label=top", "{"); }), shelves,
         "opening brace \"CTestShelf\" at 22; "},
        {"a line of the crate's among the lid's own lines", CrateText("\t\tLabel=odd\r\n", "\t\t\tCount=2\r\n"), whole,
         "property \"Label\" at 7; "},
        {"one more level of braces in the lid", CrateText("\t\t{\r\n\t\tCount=4\r\n\t\t}\r\n", "\t\t\tCount=2\r\n"),
         whole, "opening brace \"CTestBase\" at 7; "},
        {"a list's count after its entries", [] {
             std::string text = CrateText("", "\t\t\tCount=2\r\n");
             return text.insert(text.find("\t}\r\n}"), "\t\tItem Count=1\r\n");
         }(),
         whole, "count \"2\" at 21; "},
        {"a list's count in a block passed over", [] {
             // The unknown block has a count and a box of its own. Neither may reach the list
             // around it, so the one note is for the line "Rack=Array" at 15.
             std::string text = CrateText("", "\t\t\tCount=2\r\n");
             return text.insert(text.find("\t\tBox=CTestBase\r\n\t\t{\r\n\t\t\tName=b"),
                                "\t\tRack=Array\r\n\t\t{\r\n\t\t\tItem Count=0\r\n\t\t\tBox=CTestBase\r\n\t\t\t{\r\n"
                                "\t\t\t}\r\n\t\t}\r\n");
         }(),
         whole, "line \"Rack=Array\" at 15; "},
        {"blanks around the equals signs", [] {
             std::string text = ShelvesText(true);
             // The search goes on 3 characters later, past the inserted " = ". Searching from the
             // next character would find the same equals sign again and not end.
             for (size_t at = text.find('='); at != std::string::npos; at = text.find('=', at + 3))
                 text.replace(at, 1, " = ");
             return text;
         }(),
         shelves, ""},
        {"one line with blanks around its equals sign", CrateText("", "\t\t\tCount=2\r\n").replace(16, 6, "Label = "),
         whole, ""},
        {"each block opened at the end of the line before", ShelvesText(true, [](auto& lines) {
             // Starts at the second line, as the first has none before it to take the brace.
             // Erasing already yields the next line, so the step forward is needed only in the
             // other branch.
             for (auto line = lines.begin() + 1; line != lines.end();)
                 if (line->ends_with("{")) {
                     *(line - 1) += " {";
                     line = lines.erase(line);
                 } else {
                     ++line;
                 }
         }),
         shelves, ""},
        {"the dynamic properties' block opened at the end of its line",
         CrateText("", "\t\t\tCount=2\r\n").replace(15, 0, "\tDynamic Properties=1 {\r\n\t\tComment=odd\r\n\t}\r\n"),
         whole + " comment odd", ""},
        {"the dynamic properties' block without its closing brace",
         CrateText("", "\t\t\tCount=2\r\n").replace(15, 0, "\tDynamic Properties=1\r\n\t{\r\n\t\tComment=odd\r\n"),
         whole + " comment odd", "missing brace \"Dynamic Properties\" at 6; "},
    };
    for (const Case& c : cases) {
        const SEditedCrate edited = ReadEditedCrate(c.text);
        EXPECT_EQ(edited.read, c.read) << c.what;
        // Notes are compared as a whole, so an extra note fails a case just as a missing one does.
        EXPECT_EQ(edited.noted, c.noted) << c.what;
    }
    // A reader of content keeps its own rules: a closing line with more after the brace is damage.
    EXPECT_EQ(ReadText("CTestCrate\r\n{\r\nLabel=Hats\r\n} end\r\n"), nullptr);
}

// The quiet reader gives null for the same two texts, while a content read ends the program with
// code 255. The report names "Program.EXE" because the text comes from memory and no file is being
// read.
TEST(TextFormDeathTest, ContentFilesKeepTheirFatalDataErrorReports)
{
    EXPECT_EXIT(ReadContent("CTestBase\r\n{\r\nCount=1\r\n{\r\n}\r\n}\r\n"), testing::ExitedWithCode(255),
                "Fatal Error.*Found unexpected '\\{' while parsing class \"CTestBase\" in file \"Program.EXE\"\\.  "
                "ReadCustomProperties was likely overridden");
    EXPECT_EXIT(ReadContent("CNoSuchClass\r\n{\r\n}\r\n"), testing::ExitedWithCode(255),
                "Tried to use a class named \"CNoSuchClass\"");
}

} // namespace
