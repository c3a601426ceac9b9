/*
 * Checks the binary and the tagged form of objects on streams held in memory. WriteBinary turns an
 * object into bytes and ReadBinary reads bytes into an object that already exists, telling whether
 * the read succeeded and how far it got. Both must be given the same `tracked`, since a tracked
 * stream holds extra words in its header and a table at its end. The tests build objects from
 * text, then read the bytes back whole, cut short or patched through WordAt, FloatAt and PutFloat.
 * The tagged tests compare the written text itself.
 */
#include "../FormFixtures.h"
#include "../TestObjects.h"
#include "../TextSupport.h"

#include "core/files/FileBuf.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/Object.h"
#include "object/forms/XmlTag.h"
#include "object/properties/PObjectProperty.h"
#include "object/streams/ObjectStream.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>
#include <span>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Takes the buffer out of the stream and the data out of the buffer. Both are owned by locals here
// and freed on return, so the result is a copy; the stream has given up its buffer and is not to
// be written afterwards.
Bytes DetachBytes(CObjectStream& stream)
{
    uint32_t size = 0;
    const std::unique_ptr<CFileBuf> buffer = stream.DetachBuffer();
    const std::unique_ptr<uint8_t[]> data = buffer->DetachData(&size);
    return Bytes(data.get(), data.get() + size);
}

// OpenMemory's last argument is the reverse of `tracked`. FinishReferences has to run after the
// object is written and before the bytes are detached, so that whatever it completes is part of
// the result.
Bytes WriteBinary(CObject& object, bool tracked)
{
    CObjectStream stream;
    EXPECT_TRUE(stream.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, !tracked));
    object.WriteBin(stream);
    stream.FinishReferences();
    return DetachBytes(stream);
}

// Reads into the object; `consumed` receives the bytes the read took.
bool ReadBinary(CObject& object, const Bytes& bytes, bool tracked, int32_t* consumed = nullptr)
{
    CObjectStream stream;
    auto memory = std::make_unique<CMemFileBuf>(bytes.data(), static_cast<uint32_t>(bytes.size()));
    EXPECT_TRUE(stream.OpenMemory(std::move(memory), kOpenRead, !tracked));
    const bool read = object.ReadBin(stream);
    // The position is reported for a failed read too, which lets the version test tell at which
    // word a refused read stopped.
    if (consumed)
        *consumed = stream.GetPosition();
    return read;
}

// Copies the four bytes out with memcpy, because an offset into the data need not be aligned for
// an int32_t. Nothing checks the range: the caller must make sure that offset + 4 does not pass
// the end.
int32_t WordAt(const Bytes& bytes, size_t offset)
{
    int32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

// Same rule as WordAt: four bytes from `offset` must exist.
float FloatAt(const Bytes& bytes, size_t offset)
{
    float value = 0.0f;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Overwrites four bytes in place, so the size and the offsets of what follows stay as they were.
void PutFloat(Bytes& bytes, size_t offset, float value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Round trip of the shared form cases, in both kinds of stream. The copy is compared by IsEqual
// and again by its text, so a property that one comparison passes over can still show in the
// other.
TEST(BinaryForm, ObjectsOfEveryPropertyKindReadBackEqual)
{
    for (const bool tracked : {false, true}) {
        for (const FormCase& c : std::span(kFormCases, kFormCaseCount)) {
            const std::unique_ptr<CObject> original = ReadObject(c.className, c.body);
            ASSERT_NE(original, nullptr);
            const Bytes bytes = WriteBinary(*original, tracked);
            const std::unique_ptr<CObject> copy = CreateLike(*original);
            int32_t consumed = 0;
            EXPECT_TRUE(ReadBinary(*copy, bytes, tracked, &consumed)) << c.className << " tracked " << tracked;
            EXPECT_TRUE(copy->IsEqual(*original)) << c.className << " tracked " << tracked;
            EXPECT_EQ(WriteText(*copy), WriteText(*original)) << c.className;
            // A tracked stream ends with the table of referenced objects, which the object's read does not take.
            EXPECT_EQ(consumed, static_cast<int32_t>(bytes.size()) - (tracked ? 8 : 0)) << c.className;
        }
    }
}

// Cuts the data at each length from 0 to one byte short of the whole. Untracked bytes are used
// because they end with the object's own data and have no table after it. A new copy is made per
// cut, so nothing an earlier read left behind plays a part.
TEST(BinaryForm, EveryTruncationOfTheDataFailsTheRead)
{
    for (const FormCase& c : std::span(kFormCases, kFormCaseCount)) {
        const std::unique_ptr<CObject> original = ReadObject(c.className, c.body);
        ASSERT_NE(original, nullptr);
        const Bytes bytes = WriteBinary(*original, false);
        for (size_t length = 0; length < bytes.size(); ++length) {
            const std::unique_ptr<CObject> copy = CreateLike(*original);
            EXPECT_FALSE(ReadBinary(*copy, Bytes(bytes.begin(), bytes.begin() + length), false))
                << c.className << " cut at " << length;
        }
    }
}

// Pins the header layout. Untracked: the version at 0 and the class's signature at 4. Tracked: the
// version at 0, the table's position at 4, the word 1 at 8 and the signature at 12, with the
// 8-byte table at the very end.
TEST(BinaryForm, HeaderHoldsTheVersionAndInTrackedStreamsTheTableAndIdentity)
{
    CTestBase object;
    object.ResetToDefaults();
    const Bytes untracked = WriteBinary(object, false);
    ASSERT_GE(untracked.size(), 8u);
    // These bytes are 27.0f with the low byte first: 0x41D80000 has the exponent 2^4 and the
    // fraction 1.6875, and 16 * 1.6875 = 27.
    EXPECT_EQ(Bytes(untracked.begin(), untracked.begin() + 4), (Bytes{0x00, 0x00, 0xD8, 0x41}));
    EXPECT_EQ(FloatAt(untracked, 4), CTestBase::SGetClassInfo()->GetVersionSignature());

    const Bytes tracked = WriteBinary(object, true);
    // The extra 16 bytes are 4 for the table's position, 4 for the word after it and 8 for the
    // table.
    ASSERT_EQ(tracked.size(), untracked.size() + 4 + 4 + 8);
    EXPECT_EQ(FloatAt(tracked, 0), 27.0f);
    // A position counted from the stream's start. It has to lead to the last 8 bytes, where the
    // mark 0x12345678 stands first.
    const int32_t table = WordAt(tracked, 4);
    EXPECT_EQ(WordAt(tracked, 8), 1);
    EXPECT_EQ(FloatAt(tracked, 12), CTestBase::SGetClassInfo()->GetVersionSignature());
    EXPECT_EQ(table, static_cast<int32_t>(tracked.size()) - 8);
    EXPECT_EQ(static_cast<uint32_t>(WordAt(tracked, table)), 0x12345678u);
    EXPECT_EQ(WordAt(tracked, table + 4), 0);
}

// The consumed count shows where each refusal happens: 4 bytes mean the version alone was enough,
// 8 mean the signature word was taken too, and 12 mean version, extra word and signature.
TEST(BinaryForm, OtherVersionsAndLayoutsAreRefusedWithoutReadingTheProperties)
{
    CTestBase base;
    base.m_Count = 5;
    const Bytes bytes = WriteBinary(base, false);
    struct Case {
        const char* what;
        float version;
        bool extraWord;
        int32_t consumed;
    } const cases[] = {
        {"too old", 3.0f, false, 4},
        {"older", 26.0f, false, 8},
        {"newer", 28.0f, false, 8},
        // Takes one more word, then counts as 25, which is not 27 either.
        {"with its extra word", 24.0f, true, 12},
    };
    // Each case patches its own copy of the bytes, so the changes do not add up.
    for (const Case& c : cases) {
        Bytes changed = bytes;
        PutFloat(changed, 0, c.version);
        // The extra word goes in right after the version and moves the signature from offset 4 to
        // 8, hence 4 + 4 + 4 = 12 bytes consumed.
        if (c.extraWord)
            changed.insert(changed.begin() + 4, {1, 2, 3, 4});
        CTestBase read;
        int32_t consumed = 0;
        EXPECT_FALSE(ReadBinary(read, changed, false, &consumed)) << c.what;
        EXPECT_EQ(consumed, c.consumed) << c.what;
        // The bytes hold a count of 5, so a 0 here proves that the refused read did not reach the
        // properties.
        EXPECT_EQ(read.m_Count, 0) << c.what;
    }

    // A class with one more property has another signature, so the older layout is refused.
    CTestDerived derived;
    EXPECT_NE(CTestDerived::SGetClassInfo()->GetVersionSignature(), CTestBase::SGetClassInfo()->GetVersionSignature());
    EXPECT_FALSE(ReadBinary(derived, bytes, false));
}

// The copy starts with a child while the bytes hold none, so the read has to drop what the object
// held; otherwise it could not equal the holder.
TEST(BinaryForm, APointerWritesAnEmptyClassNameForNoObjectAndRefusesAClassItMayNotHold)
{
    const std::unique_ptr<CObject> holder = ReadObject("CTestHolder", "Options=\r\n");
    const Bytes bytes = WriteBinary(*holder, false);
    const std::unique_ptr<CObject> copy = ReadObject("CTestHolder", "Child=CTestBase\r\n{\r\n}\r\n");
    ASSERT_TRUE(ReadBinary(*copy, bytes, false));
    EXPECT_TRUE(copy->IsEqual(*holder));

    // The child's class name becomes "CTestEmpty", which is no CTestBase: no object of it is made.
    const std::unique_ptr<CObject> child = ReadObject("CTestHolder", "Child=CTestBase\r\n{\r\n}\r\n");
    Bytes wrong = WriteBinary(*child, false);
    // Built from a range, so zero bytes are kept and an offset found in the text is also the
    // offset in the bytes.
    const std::string text(wrong.begin(), wrong.end());
    const size_t at = text.find("CTestBase");
    ASSERT_NE(at, std::string::npos);
    // The word before a class name is its length, 9 for "CTestBase". The check makes sure that the
    // patch below hits that word.
    ASSERT_EQ(WordAt(wrong, at - 4), 9);
    // Changing the lowest byte is enough, as 9 and 10 both fit in it. The length must agree with
    // the new name of ten letters, or the read would fail for another reason than the class.
    wrong[at - 4] = 10;
    wrong.erase(wrong.begin() + static_cast<std::ptrdiff_t>(at), wrong.begin() + static_cast<std::ptrdiff_t>(at) + 9);
    wrong.insert(wrong.begin() + static_cast<std::ptrdiff_t>(at), {'C', 'T', 'e', 's', 't', 'E', 'm', 'p', 't', 'y'});
    const std::unique_ptr<CObject> refused = CreateLike(*child);
    EXPECT_FALSE(ReadBinary(*refused, wrong, false));
    // The property comes from the original's class info; it applies to `refused` as well, since
    // CreateLike made that object to match the original.
    const auto& property = static_cast<const CPObjectProperty&>(*child->GetClassInfo()->FindProperty("Child"));
    EXPECT_EQ(property.GetObject(refused.get()), nullptr);
}

// Compares the whole text. A held object adds an element named after its class and goes one tab
// deeper, properties without a value still get an empty element, and characters such as "&" in a
// value are written as they stand.
TEST(TaggedForm, WritesOneElementPerPropertyAndNestsHeldObjects)
{
    const std::unique_ptr<CObject> holder =
        ReadObject("CTestHolder", "Child=CTestBase\r\n{\r\nCount=2\r\nName=a b?\r\n}\r\nOptions=\r\nLabel=x&y\r\n");
    CObjectStream stream;
    ASSERT_TRUE(stream.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true));
    holder->WriteXml(stream);
    const Bytes bytes = DetachBytes(stream);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "<CTestHolder>\r\n"
              "\t<Child><CTestBase>\r\n"
              "\t\t<Count>2</Count>\r\n"
              "\t\t<Name>a b?</Name>\r\n"
              "\t</CTestBase>\r\n"
              "\t</Child>\r\n"
              "\t<Options></Options>\r\n"
              "\t<Inner></Inner>\r\n"
              "\t<Anything></Anything>\r\n"
              "\t<Label>x&y</Label>\r\n"
              "</CTestHolder>\r\n");
}

// Each fragment spans neighbouring lines to show what is absent: "<Number>" runs straight on to
// "<Shade>" with no element for the array, a dynamic value appears as the count 1, and the
// embedded part stays empty although its Count is 4.
TEST(TaggedForm, ArraysWriteTheirElementsBareAndEmbeddedObjectsAnEmptyElement)
{
    struct Case {
        const char* className;
        const char* body;
        const char* lines;
    } const cases[] = {
        {"CTestAllKinds", "Numbers=Array\r\n{\r\nNumber=4\r\nNumber=-9\r\n}\r\n",
         "\t<Number>4</Number>\r\n\t<Number>-9</Number>\r\n\t<Shade>"},
        {"CTestAllKinds", "Comment=note\r\n", "<CTestAllKinds>\r\n\t<Dynamic_Properties>1</Dynamic_Properties>\r\n"},
        {"CTestOwner", "Part=CTestBase\r\n{\r\nCount=4\r\n}\r\n", "\t<Part></Part>\r\n\t<Kind>CTestDerived</Kind>"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CObject> object = ReadObject(c.className, c.body);
        CObjectStream stream;
        EXPECT_TRUE(stream.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true));
        object->WriteXml(stream);
        const Bytes bytes = DetachBytes(stream);
        EXPECT_NE(std::string(bytes.begin(), bytes.end()).find(c.lines), std::string::npos)
            << c.className << "\n" << std::string(bytes.begin(), bytes.end());
    }
}

// Each replaced character becomes one underscore, so a name keeps its length: in "Salt & Pepper's"
// the blank, the ampersand and the blank give three underscores and the apostrophe gives one. An
// empty name stays empty, which makes its tags "<>" and "</>".
TEST(TaggedForm, TagNamesReplaceBlanksAndMarkupCharacters)
{
    struct Case {
        const char* name;
        const char* tag;
    } const cases[] = {
        {"a b c", "a_b_c"}, {"Why?", "Why_"}, {"Salt & Pepper's", "Salt___Pepper_s"}, {"Plain", "Plain"}, {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(MakeTagName(CJString(c.name)).GetText(), c.tag) << c.name;
        EXPECT_EQ(std::string(MakeOpenTag(CJString(c.name)).GetText()), "<" + std::string(c.tag) + ">");
        EXPECT_EQ(std::string(MakeCloseTag(CJString(c.name)).GetText()), "</" + std::string(c.tag) + ">");
    }
}

} // namespace
