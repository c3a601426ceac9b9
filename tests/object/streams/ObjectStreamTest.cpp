/*
 * Checks how an object stream keeps track of object identities in text files. The tests write
 * objects into a memory buffer and examine the finished text, or open prepared text and look at
 * the reference tracker afterwards. A tracked stream numbers the objects it writes, ends with a
 * table of referenced identities and notes the table's position in the first object. Reading uses
 * that position to load the table, and pointers waiting for an identity are filled in when the
 * stream is closed after reading.
 */
#include "../TestObjects.h"

#include "core/files/FileBuf.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfoList.h"
#include "object/streams/ObjectReferenceTracker.h"
#include "object/streams/ObjectStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <string>

namespace {

// Detaching takes the buffer out of the stream, so this is the last use of a stream in these
// tests. The text is built from the reported size and does not rely on a terminator.
std::string TakeText(CObjectStream& stream)
{
    uint32_t size = 0;
    std::unique_ptr<uint8_t[]> bytes = stream.DetachBuffer()->DetachData(&size);
    return std::string(reinterpret_cast<const char*>(bytes.get()), size);
}

// The copy has one extra byte, which make_unique sets to zero, but the size passed on covers just
// the text. The last argument of OpenMemory means untracked, hence the negation.
std::unique_ptr<CObjectStream> OpenReading(const std::string& text, bool tracked)
{
    auto stream = std::make_unique<CObjectStream>();
    auto copy = std::make_unique<uint8_t[]>(text.size() + 1);
    std::copy(text.begin(), text.end(), copy.get());
    auto memory = std::make_unique<CMemFileBuf>(std::move(copy), static_cast<uint32_t>(text.size()));
    EXPECT_TRUE(stream->OpenMemory(std::move(memory), kOpenRead, !tracked));
    return stream;
}

TEST(ObjectStream, ATrackedFileCarriesSerialIdentitiesAndItsTablePosition)
{
    CObjectStream stream;
    ASSERT_TRUE(stream.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, false));
    CTestBase first;
    CTestBase second;
    second.m_Count = 2;
    // Identities are given out in writing order, so the first object gets 1 and the second 2.
    first.WriteAscii(stream, true);
    second.WriteAscii(stream, true);
    stream.FinishReferences();
    // The second call must add nothing: the comparison of everything from the table to the end
    // would show another table.
    stream.FinishReferences();
    const std::string text = TakeText(stream);

    const std::string location = "Referenced Object List Location=0x";
    ASSERT_EQ(text.find("CTestBase\r\n{\r\n\t" + location), 0u) << text;
    // The first location line starts at offset 15, so a search from 20 can find just a second one.
    EXPECT_EQ(text.find(location, 20), std::string::npos) << "one location line";
    const size_t value = text.find(location) + location.size();
    // The eight hex digits are the table's offset from the start of the text.
    const size_t table = std::stoul(text.substr(value, 8), nullptr, 16);
    EXPECT_EQ(text.substr(value + 8, 2), "\r\n") << "the patch keeps the line's width";
    // The 0 is the number of identities listed, and no identity line follows it.
    EXPECT_EQ(text.substr(table), "Referenced Objects\r\n{\r\n\t0\r\n}\r\n");
    // Tracked streams leave out every property that holds its default.
    EXPECT_NE(text.find("\tObject ID=0x00000001\r\n}"), std::string::npos) << text;
    EXPECT_NE(text.find("\tObject ID=0x00000002\r\n\tCount=2"), std::string::npos) << text;
}

TEST(ObjectStream, AnUntrackedStreamWritesNoIdentities)
{
    CObjectStream stream;
    ASSERT_TRUE(stream.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true));
    CTestBase object;
    object.WriteAscii(stream, true);
    EXPECT_TRUE(stream.Close());
    EXPECT_FALSE(stream.IsOpen());
    CObjectStream again;
    ASSERT_TRUE(again.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true));
    object.WriteAscii(again, true);
    again.FinishReferences();
    // Finishing the references adds no table here. Without tracking, properties at their defaults
    // are written too, so Count=0 and the empty Name appear.
    EXPECT_EQ(TakeText(again), "CTestBase\r\n{\r\n\tCount=0\r\n\tName=\r\n}\r\n");
}

TEST(ObjectStream, ReadsTheFirstTableItsLocationLinePointsAt)
{
    // The second location line holds zero and must not replace the position given by the first.
    const std::string body = "CTestBase\r\n{\r\nReferenced Object List Location=0x%08X\r\nObject ID=0x00000005\r\n"
                             "Referenced Object List Location=0x00000000\r\nCount=4\r\n}\r\n";
    // The count says 3 but two identities follow, one with a 0x prefix and one indented without
    // it.
    const std::string tableText = "Referenced Objects\r\n{\r\n3\r\n0x00000005\r\n\t9\r\n}\r\n";
    char head[256];
    // The value is as wide as any position, so the table starts where the formatted head ends.
    const int headLength = std::snprintf(head, sizeof head, body.c_str(), 0u);
    // The first pass was needed to learn the length of the head, and this one writes that length
    // in as the table's position.
    std::snprintf(head, sizeof head, body.c_str(), static_cast<unsigned>(headLength));
    const std::string text = std::string(head) + tableText;

    std::unique_ptr<CObjectStream> stream = OpenReading(text, true);
    std::unique_ptr<CObject> object(GetClassInfoList().CreateObject("CTestBase", 0, -1, true));
    CJString className;
    // ReadAscii expects the class name line to have been read already, as the caller needs it to
    // pick the class.
    ASSERT_TRUE(stream->ReadLine(className));
    ASSERT_TRUE(object->ReadAscii(*stream));
    EXPECT_EQ(static_cast<CTestBase&>(*object).m_Count, 4);
    const CObjectReferenceTracker& tracker = stream->GetReferenceTracker();
    EXPECT_TRUE(tracker.WasTableRead());
    ASSERT_EQ(tracker.GetTableIdentityCount(), 2u) << "the count line said 3";
    EXPECT_EQ(tracker.GetTableIdentity(0), 5u);
    EXPECT_EQ(tracker.GetTableIdentity(1), 9u);
}

TEST(ObjectStream, ResolvesPatchesWithTheObjectsReadUnderTheirIdentities)
{
    std::unique_ptr<CObjectStream> stream = OpenReading("", true);
    CTestBase loaded;
    CObjectReferenceTracker& tracker = stream->GetReferenceTracker();
    CObject* found = nullptr;
    // It starts out non-null, so the null found at the end shows that closing cleared it.
    CObject* missing = &loaded;
    EXPECT_TRUE(tracker.RegisterLoaded(7, &loaded));
    // The tracker is given the addresses of the two pointers, so both must still exist when the
    // stream is closed.
    tracker.AddPatch(7, &found);
    tracker.AddPatch(8, &missing);
    stream->CloseAfterReading();
    EXPECT_EQ(found, &loaded);
    EXPECT_EQ(missing, nullptr);
    EXPECT_FALSE(OpenReading("", false)->GetReferenceTracker().RegisterLoaded(7, &loaded)) << "untracked";
}

} // namespace
