/*
 * Checks how a colour property moves a colour between an object and its text, binary and delta
 * forms, and how it resets, compares and copies it. Each test makes a property with or without
 * alpha, points it at a small holder, and compares the whole 32-bit word afterwards. In that word
 * alpha is the top byte, followed by red, green and blue. Most reads start from a holder with
 * other channel values, so a channel that was not written shows up.
 */
#include "graphics/frames/colours/ColorProperty.h"

#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/streams/MessageBuffer.h"
#include "object/streams/ObjectStream.h"
#include "graphics/frames/colours/Color.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The property is handed the address of an object, not of a colour. The colour is the first
// member, so both addresses are the same.
struct SHolder {
    CColor m_Color;
};

CColor Rgba(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    CColor color;
    color.SetRGBA(red, green, blue, alpha);
    return color;
}

// The last four arguments are the default red, green, blue and alpha, here opaque white.
CColorProperty MakeProperty(bool alpha)
{
    CColorProperty property("Blit Color", 0, sizeof(CColor), 1, 255, 255, 255, 255);
    property.SetHasAlpha(alpha ? 1 : 0);
    return property;
}

TEST(ColorProperty, WritesAndReadsTextWithAlphaOnlyWhenAsked)
{
    struct Case {
        bool alpha;
        const char* written;
        const char* read;
        uint32_t readWord;
    } const cases[] = {
        {true, "10,20,30,40", "1,2,3,4", 0x04010203u},
        {false, "10,20,30", "1,2,3", 0xFF010203u},
        // The fourth number is not read without alpha, and channels are held to a byte.
        {false, "10,20,30", "1, 2 ,3,4", 0xFF010203u},
        {true, "10,20,30,40", "300,-5,3,999", 0xFFFF0003u},
        // Red, green and blue alone read opaque into a colour with alpha.
        {true, "10,20,30,40", "1,2,3", 0xFF010203u},
    };
    for (const Case& c : cases) {
        const CColorProperty property = MakeProperty(c.alpha);
        // Alpha starts at 40, so a read that left it alone would show 0x28 in the top byte where
        // the cases without an alpha number expect 0xFF.
        SHolder holder{Rgba(10, 20, 30, 40)};
        CJString text;
        property.ToText(&holder, text);
        EXPECT_STREQ(text.GetText(), c.written);
        property.FromText(&holder, CJString(c.read), nullptr);
        EXPECT_EQ(holder.m_Color.GetWord(), c.readWord) << c.read;
    }
}

TEST(ColorProperty, LeavesTheColourAloneForTooFewNumbers)
{
    const CColorProperty property = MakeProperty(true);
    // Fewer than three numbers, or a third that is no number, change nothing at all, not even the
    // channels already parsed. A trailing comma also fails: "1,2,3" is accepted elsewhere, but
    // "1,2,3," promises a fourth number that is not there.
    for (const char* text : {"", "1,2", "1,2,x,4", "1,2,3,", "red"}) {
        SHolder holder{Rgba(10, 20, 30, 40)};
        property.FromText(&holder, CJString(text), nullptr);
        // 40, 10, 20 and 30 in hexadecimal are 28, 0A, 14 and 1E, the starting colour.
        EXPECT_EQ(holder.m_Color.GetWord(), 0x280A141Eu) << text;
    }
}

TEST(ColorProperty, WritesBlueGreenRedAndAlphaBytesInBinary)
{
    for (const bool alpha : {true, false}) {
        const CColorProperty property = MakeProperty(alpha);
        SHolder holder{Rgba(10, 20, 30, 40)};
        CObjectStream written;
        ASSERT_TRUE(written.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true));
        property.WriteBin(&holder, written);
        uint32_t size = 0;
        const std::unique_ptr<uint8_t[]> bytes = written.DetachBuffer()->DetachData(&size);
        const std::vector<uint8_t> expected = alpha ? std::vector<uint8_t>{30, 20, 10, 40}
                                                    : std::vector<uint8_t>{30, 20, 10};
        EXPECT_EQ(std::vector<uint8_t>(bytes.get(), bytes.get() + size), expected);

        // The same bytes are read once in full and once with the last byte missing. ReadBin must
        // report the short stream by returning false, both for four bytes cut to three and for
        // three cut to two.
        for (uint32_t length : {size, size - 1}) {
            SHolder read{Rgba(1, 1, 1, 1)};
            CObjectStream stream;
            EXPECT_TRUE(stream.OpenMemory(std::make_unique<CMemFileBuf>(bytes.get(), length), kOpenRead, true));
            EXPECT_EQ(property.ReadBin(&read, stream), length == size) << length;
            if (length == size) {
                // Without alpha in the stream the colour reads as opaque, and neither the 40 that
                // was written from nor the reader's earlier 1 survives.
                EXPECT_EQ(read.m_Color.GetWord(), alpha ? 0x280A141Eu : 0xFF0A141Eu);
            }
        }
    }
}

TEST(ColorProperty, ResetsToItsDefaultAndComparesAlphaOnlyWhenItHasIt)
{
    // The default has a different value in each channel, so a reset that mixed up their order
    // would show.
    const CColorProperty property("Blit Color", 0, sizeof(CColor), 1, 1, 2, 3, 4);
    SHolder a{Rgba(9, 9, 9, 9)};
    EXPECT_FALSE(property.IsDefault(&a));
    property.Reset(&a);
    EXPECT_TRUE(property.IsDefault(&a));
    EXPECT_EQ(a.m_Color.GetWord(), 0x04010203u);

    for (const bool alpha : {false, true}) {
        const CColorProperty compared = MakeProperty(alpha);
        SHolder first{Rgba(1, 2, 3, 4)};
        SHolder onlyAlpha{Rgba(1, 2, 3, 5)};
        SHolder otherBlue{Rgba(1, 2, 9, 4)};
        // Compare returns true for equal colours. Alpha 4 against 5 counts as a difference only if
        // the property has alpha, while a different blue counts in both cases.
        EXPECT_EQ(compared.Compare(&first, &onlyAlpha, compared), !alpha) << alpha;
        EXPECT_FALSE(compared.Compare(&first, &otherBlue, compared)) << alpha;
    }
}

TEST(ColorProperty, CopiesTheWholeColourRecord)
{
    // Even a property without alpha must copy alpha, along with the cached palette index and its
    // flag. Going through the channels as the text form does would lose all three.
    const CColorProperty property = MakeProperty(false);
    SHolder source{Rgba(1, 2, 3, 5)};
    source.m_Color.m_Index = 77;
    source.m_Color.m_Flags = CColor::IndexValid;
    SHolder destination{Rgba(9, 9, 9, 9)};
    property.Copy(&destination, &source, property);
    EXPECT_EQ(destination.m_Color.GetWord(), source.m_Color.GetWord());
    EXPECT_EQ(destination.m_Color.m_Index, 77);
    EXPECT_EQ(destination.m_Color.m_Flags, CColor::IndexValid);
    EXPECT_EQ(destination.m_Color.GetPacked(), source.m_Color.GetPacked());
}

TEST(ColorProperty, SendsItsChannelsAsBytesInTheDeltaForm)
{
    for (const bool alpha : {true, false}) {
        const CColorProperty property = MakeProperty(alpha);
        SHolder sent{Rgba(10, 20, 30, 40)};
        CMessageBuffer buffer;
        property.WriteDelta(&sent, buffer, nullptr);
        // One byte for each channel sent: red, green and blue, and alpha only if the property has
        // it.
        EXPECT_EQ(buffer.GetLength(), alpha ? 4 : 3);
        SHolder read{Rgba(1, 1, 1, 1)};
        property.ReadDelta(&read, buffer);
        EXPECT_FALSE(buffer.HasFailed());
        EXPECT_EQ(read.m_Color.GetWord(), alpha ? 0x280A141Eu : 0xFF0A141Eu) << alpha;

        // A buffer that ends early leaves the colour as it was.
        CMessageBuffer shortBuffer;
        // One byte is too few for either form. The 7 must not end up in a channel, so the read has
        // to be complete before the colour is changed.
        shortBuffer.WriteByte(7);
        SHolder kept{Rgba(1, 1, 1, 1)};
        property.ReadDelta(&kept, shortBuffer);
        EXPECT_EQ(kept.m_Color.GetWord(), 0x01010101u) << alpha;
    }
}

} // namespace
