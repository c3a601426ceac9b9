/*
 * Checks the bit-level format of network messages from both ends. Most tests write into a sending
 * buffer, hand its bytes to a second buffer through Receive and read them back with the matching
 * calls in the same order, since reader and writer must agree on the type and width of each value.
 * Others compare the raw bytes, or give a buffer short data to see what a failed read leaves
 * behind. The list tests add state kept by the buffer, because the first use of an index also
 * sends the item's name. Data the receiver cannot accept ends the program, so those cases run as
 * death tests.
 */
#include "core/lists/DynamicList.h"
#include "core/messages/Message.h"
#include "core/strings/JString.h"
#include "object/streams/MessageBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The length counts whole bytes, so a partly filled last byte is included with its unused bits as
// zeros.
Bytes BytesOf(const CMessageBuffer& buffer)
{
    return Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

// A receiving buffer holding what the sender wrote.
void Receive(CMessageBuffer& receiver, const CMessageBuffer& sender)
{
    receiver.SetData(sender.GetData(), sender.GetLength());
}

// Counts the bits consumed so far: one byte with 5 bits left gives 3. The cast makes the
// multiplication 64-bit, so a long buffer cannot overflow it.
int64_t BitsRead(const CMessageBuffer& buffer)
{
    return 8 * static_cast<int64_t>(buffer.GetLength()) - buffer.GetBitsLeft();
}

// The order of the names sets the indices, starting at 0.
void FillList(CDynamicList& list, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        list.Add(name, 0);
}

TEST(MessageBuffer, PacksBitsLowestFirstIntoTheFreeBitsOfTheLastByte)
{
    // Bits go into the lowest free place: 5 in three bits, then five ones shifted up by three,
    // give 0x05 + 0xF8 = 0xFD. WriteByte and WriteInt start on a new byte, and the free bits they
    // skip stay unused, so the first row takes three bytes. Ints are stored low byte first.
    struct Case {
        const char* what;
        void (*write)(CMessageBuffer&);
        Bytes bytes;
    } const cases[] = {
        {"a byte closes a partial byte",
         [](CMessageBuffer& b) { b.WriteBits(5, 3), b.WriteByte(0xAB), b.WriteBits(6, 3); }, {0x05, 0xAB, 0x06}},
        {"bits fill the free high bits", [](CMessageBuffer& b) { b.WriteBits(5, 3), b.WriteBits(0x1F, 5); }, {0xFD}},
        {"bits run over into new bytes", [](CMessageBuffer& b) { b.WriteBit(true), b.WriteBits(0x1FFFF, 17); },
         {0xFF, 0xFF, 0x03}},
        {"only the low bits of the value count", [](CMessageBuffer& b) { b.WriteBits(0xF2, 2); }, {0x02}},
        {"a whole word", [](CMessageBuffer& b) { b.WriteBit(false), b.WriteBits(0x80000001u, 32); },
         {0x02, 0x00, 0x00, 0x00, 0x01}},
        {"an int after bits", [](CMessageBuffer& b) { b.WriteBit(true), b.WriteInt(-2); },
         {0x01, 0xFE, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        CMessageBuffer buffer;
        c.write(buffer);
        EXPECT_EQ(BytesOf(buffer), c.bytes) << c.what;
    }
}

TEST(MessageBuffer, ReadsBackWhatWasWrittenInOrder)
{
    CMessageBuffer sender;
    sender.WriteBits(3, 2);
    sender.WriteByte(200);
    // The result is the number of bytes in front of the int: one for the two bits and one for the
    // 200.
    EXPECT_EQ(sender.WriteInt(-123456), 2);
    sender.WriteBit(true);
    sender.WriteInt64(INT64_MIN + 5);
    sender.WriteCString("hat");
    sender.WriteCString(nullptr);
    // 0x263A does not fit into eight bits, so this string has to travel as 16-bit units, while
    // "cape" below goes through the same call as plain text.
    const unsigned short wideUnits[] = {'o', 0x263A, 0};
    CJString wide;
    wide.AssignWide(wideUnits);
    sender.WriteString(wide);
    sender.WriteString(CJString("cape"));
    sender.WriteBits(0x12345, 19);

    CMessageBuffer receiver;
    Receive(receiver, sender);
    // The data carries no marks for plain numbers, so a read of the wrong width here would shift
    // the values after it.
    EXPECT_EQ(receiver.ReadBits(2), 3u);
    uint8_t byte = 0;
    EXPECT_TRUE(receiver.ReadByte(byte));
    EXPECT_EQ(byte, 200);
    int32_t word = 0;
    EXPECT_TRUE(receiver.ReadInt(word));
    EXPECT_EQ(word, -123456);
    EXPECT_TRUE(receiver.ReadBit());
    int64_t wideWord = 0;
    receiver.ReadInt64(wideWord);
    EXPECT_EQ(wideWord, INT64_MIN + 5);
    EXPECT_STREQ(receiver.ReadCString().GetText(), "hat");
    // The null pointer was sent as an empty text, so the receiver cannot tell the two apart.
    EXPECT_STREQ(receiver.ReadCString().GetText(), "");
    CJString text;
    EXPECT_TRUE(receiver.ReadString(text));
    EXPECT_EQ(text.Compare(wide), 0);
    EXPECT_TRUE(receiver.ReadString(text));
    EXPECT_STREQ(text.GetText(), "cape");
    EXPECT_EQ(receiver.ReadBits(19), 0x12345u);
    EXPECT_FALSE(receiver.HasFailed());
    // The last 19 bits started on a new byte and reach into a third, so 24 - 19 = 5 bits are left
    // over.
    EXPECT_EQ(receiver.GetBitsLeft(), 5);
}

TEST(MessageBuffer, ReadsPastTheEndGiveTheFillerAndMarkTheBufferFailed)
{
    CMessageBuffer buffer;
    const uint8_t one = 0x01;
    buffer.SetData(&one, 1);
    EXPECT_EQ(buffer.ReadBits(4), 1u);
    // The remaining four bits of the byte, then four from the filler 207 (1100 1111), without moving on.
    EXPECT_EQ(buffer.ReadBits(8), 0xF0u);
    EXPECT_TRUE(buffer.HasFailed());
    EXPECT_EQ(buffer.GetReadPosition(), 1);

    // With no data at all, the whole result comes from the filler and the position stays at 0.
    buffer.SetData(nullptr, 0);
    EXPECT_EQ(buffer.ReadBits(8), 207u);
    EXPECT_EQ(buffer.GetReadPosition(), 0);
    uint8_t byte = 0;
    EXPECT_FALSE(buffer.ReadByte(byte));
    // ReadByte stores the filler although it reports failure, whereas ReadInt and ReadInt64 below
    // leave the caller's variable alone.
    EXPECT_EQ(byte, 207);

    const uint8_t partial[] = {1, 2, 3, 'a', 'b'};
    // Three bytes are one short of an int, so nothing is taken from them.
    buffer.SetData(partial, 3);
    int32_t word = 77;
    EXPECT_FALSE(buffer.ReadInt(word));
    EXPECT_EQ(word, 77);
    int64_t wide = 78;
    buffer.ReadInt64(wide);
    EXPECT_EQ(wide, 78);
    // A text without its terminator reads as empty and stays where it is.
    buffer.SetData(partial + 3, 2);
    EXPECT_STREQ(buffer.ReadCString().GetText(), "");
    EXPECT_EQ(buffer.GetReadPosition(), 0);
    EXPECT_TRUE(buffer.HasFailed());
    // FF FE is the byte order mark that announces 16-bit units. The data then stops in the middle
    // of a unit with no terminator, so the read fails and the old text is kept.
    const uint8_t wideRunOff[] = {0xFF, 0xFE, 'a', 0, 'b'};
    buffer.SetData(wideRunOff, 5);
    CJString text("kept");
    EXPECT_FALSE(buffer.ReadString(text));
    EXPECT_STREQ(text.GetText(), "kept");
}

TEST(MessageBuffer, AUtf16StringReadAsEightBitTextStopsTheProgram)
{
    CMessageBuffer sender;
    const unsigned short units[] = {0x263A, 0};
    CJString wide;
    wide.AssignWide(units);
    sender.WriteString(wide);
    CMessageBuffer receiver;
    Receive(receiver, sender);
    // EXPECT_EXIT runs the call in a child process, so the exit is checked without ending the test
    // run.
    EXPECT_EXIT(receiver.ReadCString(), testing::ExitedWithCode(255), "Programming BUG");
}

TEST(MessageBuffer, RangedValuesUseAsFewBitsAsTheirRangeNeeds)
{
    // When the number of values is not a power of two, some get a code one bit shorter. 0..4 has
    // five values and three bits offer eight codes, so 8 - 5 = 3 values need just two bits: 1, 2
    // and 3. 0..3 fills its two bits exactly, and 5..5 needs no bits at all.
    struct Case {
        int32_t min, max, value;
        int64_t bits;
    } const cases[] = {
        {0, 4, 0, 3}, {0, 4, 1, 2}, {0, 4, 2, 2}, {0, 4, 3, 2}, {0, 4, 4, 3},
        {0, 3, 0, 2}, {0, 3, 3, 2}, {5, 5, 5, 0}, {0, 1, 1, 1}, {-3, 9, -3, 4},
        {-3, 9, 2, 3}, {-3, 9, 9, 4}, {1, 999, 998, 10}, {INT32_MIN, INT32_MAX, -7, 32}, {0, INT32_MAX, INT32_MAX, 31},
    };
    for (const Case& c : cases) {
        CMessageBuffer sender;
        sender.WriteRanged(c.value, c.min, c.max);
        CMessageBuffer receiver;
        Receive(receiver, sender);
        EXPECT_EQ(receiver.ReadRanged(c.min, c.max), c.value) << c.min << ".." << c.max;
        // Measured on the reading side, because the sender's length is in whole bytes and would
        // hide a difference of one bit.
        EXPECT_EQ(BitsRead(receiver), c.bits) << c.value << " in " << c.min << ".." << c.max;
    }
    // Every value of small ranges comes back, one after another in one buffer; outside values are clamped.
    for (int32_t max = 1; max < 20; ++max) {
        CMessageBuffer sender;
        for (int32_t value = -1; value <= max + 1; ++value)
            sender.WriteRanged(value, 0, max);
        // Codes of different lengths follow each other without gaps, so one value read with the
        // wrong width would spoil those after it. The written -1 comes back as 0 and max + 1 as
        // max.
        CMessageBuffer receiver;
        Receive(receiver, sender);
        for (int32_t value = -1; value <= max + 1; ++value)
            EXPECT_EQ(receiver.ReadRanged(0, max), std::clamp(value, 0, max)) << value << " in 0.." << max;
        EXPECT_FALSE(receiver.HasFailed());
    }
}

TEST(MessageBuffer, ListIndicesTravelAsNumbersWhoseNamesAreSentOnce)
{
    // Both sides hold the same names in a different order, so an index has to be translated by
    // name: Cape is 1 for the sender and 3 for the receiver.
    CDynamicList sent, local, single, localSingle;
    FillList(sent, {"Hat", "Cape", "Mask", "Wig", "Cane"});
    FillList(local, {"Cane", "Wig", "Mask", "Cape", "Hat"});
    FillList(single, {"Bell"});
    FillList(localSingle, {"Bell"});

    CMessageBuffer sender;
    sender.WriteListIndex(1, sent);
    EXPECT_TRUE(sender.HaveNamesBeenSent());
    // Four bytes for the list's item count, one for the index bits, and five for "Cape" with its
    // terminator.
    EXPECT_EQ(sender.GetLength(), 4 + 1 + 5);
    const int32_t afterFirst = sender.GetLength();
    sender.WriteListIndex(1, sent);
    sender.WriteListIndex(4, sent);
    sender.WriteListIndex(0, single);
    const int32_t afterSingle = sender.GetLength();
    sender.WriteListIndex(0, single);
    // A known byte after the free repeat shows that the reader also consumes nothing for it.
    sender.WriteByte(0x5A);
    // The repeated index costs its two or three bits and no name; the single item's repeat costs nothing.
    EXPECT_EQ(afterFirst, 10);
    // One byte holds the two-bit and the three-bit index, and "Cane" takes five. The new list then
    // adds four for its count and five for "Bell", as the index into a single item needs no bits.
    EXPECT_EQ(afterSingle, 10 + 1 + 5 + 4 + 5);
    EXPECT_EQ(sender.GetLength(), afterSingle + 1);

    CMessageBuffer receiver;
    Receive(receiver, sender);
    EXPECT_EQ(receiver.ReadListIndex(local), 3);
    EXPECT_EQ(receiver.ReadListIndex(local), 3);
    EXPECT_EQ(receiver.ReadListIndex(local), 0);
    EXPECT_EQ(receiver.ReadListIndex(localSingle), 0);
    EXPECT_EQ(receiver.ReadListIndex(localSingle), 0);
    uint8_t byte = 0;
    EXPECT_TRUE(receiver.ReadByte(byte));
    EXPECT_EQ(byte, 0x5A);
    EXPECT_FALSE(receiver.HasFailed());
}

TEST(MessageBuffer, NamesTheReceiverLacksStopTheProgramWithAReportNamingTheMessage)
{
    CDynamicList types, otherTypes, sent, local;
    FillList(types, {"Greet", "Trade"});
    FillList(otherTypes, {"Greet", "Barter"});
    FillList(sent, {"Hat", "Feather"});
    FillList(local, {"Hat"});
    const CMessage current(RegisterMessageType("Shop Order"));

    // The list given to the constructor is the one of message types. A name missing from it is
    // reported as a missing handler, while a name missing from another list gets the general
    // not-found report.
    CMessageBuffer typeSender(&types);
    typeSender.WriteListIndex(1, types);
    CMessageBuffer typeReceiver(&otherTypes);
    typeReceiver.SetCurrentMessage(&current);
    Receive(typeReceiver, typeSender);
    EXPECT_EXIT(typeReceiver.ReadListIndex(otherTypes), testing::ExitedWithCode(255),
                "Missing network message handler(.|\n)*\"Trade\"(.|\n)*\"Shop Order\" message handler");

    CMessageBuffer countSender(&types);
    // This number stands where the reader expects the item count of the list, and 50001 is refused
    // as one. No current message was set, so the report shows (NULL) in place of a name.
    countSender.WriteInt(50001);
    CMessageBuffer countReceiver(&otherTypes);
    Receive(countReceiver, countSender);
    EXPECT_EXIT(countReceiver.ReadListIndex(otherTypes), testing::ExitedWithCode(255),
                "Improperly formatted network message(.|\n)*\"\\(NULL\\)\"");

    CMessageBuffer itemSender;
    itemSender.WriteListIndex(1, sent);
    CMessageBuffer itemReceiver;
    itemReceiver.SetCurrentMessage(&current);
    Receive(itemReceiver, itemSender);
    EXPECT_EXIT(itemReceiver.ReadListIndex(local), testing::ExitedWithCode(255),
                "Fatal Not Found Error(.|\n)*Feather(.|\n)*Networked Computer Shop Order");
}

} // namespace
