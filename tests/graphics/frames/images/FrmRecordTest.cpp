/*
 * Checks the binary frame record that WriteFrm produces and ReadFrm takes back. Helpers run both
 * through in-memory files and patch single fields by byte offset, so a test can write a good
 * record, damage one value and expect a refusal. The layout behind the offsets is a 36-byte header
 * with version, depth, hot spot, size, flags and five plane sizes, then the plane bytes, then one
 * 32-bit entry per row. The offsets are literal numbers, so a change of layout has to be carried
 * into the tests by hand.
 */
#include "graphics/frames/frame/Frame.h"

#include "core/files/File.h"
#include "core/files/MemFileBuf.h"
#include "graphics/frames/cache/RunLengthEncoder.h"

#include "support/FrameEncodingScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> WriteRecord(const CFrame& frame)
{
    CFile file;
    file.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenRead | kOpenWrite);
    EXPECT_TRUE(frame.WriteFrm(file));
    // The buffer attached above is a CMemFileBuf, which makes the static_cast valid. Its bytes are
    // copied into the vector before the CFile that was given the buffer goes out of scope.
    const auto* buffer = static_cast<const CMemFileBuf*>(file.GetBuffer());
    return std::vector<uint8_t>(buffer->GetData(), buffer->GetData() + buffer->GetSize());
}

bool ReadRecord(CFrame& frame, const std::vector<uint8_t>& bytes)
{
    CFile file;
    file.AttachBuffer(std::make_unique<CMemFileBuf>(bytes.data(), static_cast<uint32_t>(bytes.size())), kOpenRead);
    return frame.ReadFrm(file);
}

// Copies with memcpy because a field may lie at an offset that is not aligned for T. The caller
// must keep offset + sizeof(T) within the vector.
template <typename T>
T FieldAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// Takes the vector by value, so one good record can serve many damaged cases. Callers name T
// because it sets how many bytes are overwritten: a bare 1 would be an int and spill past a
// two-byte field.
template <typename T>
std::vector<uint8_t> WithField(std::vector<uint8_t> bytes, size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
    return bytes;
}

// A run-length record whose only plane is one byte long, with a row table of three rows.
std::vector<uint8_t> ShortRunPlane()
{
    // The total of 36 header bytes, 1 plane byte and 3 x 4 table bytes is consistent at 49. The
    // fault lies in the plane alone, since one byte cannot hold the four-byte size word that
    // starts a run-length plane.
    std::vector<uint8_t> bytes(36 + 1 + 12, 0);
    bytes[0] = '5';
    bytes = WithField<uint16_t>(bytes, 6, 1);
    bytes = WithField<uint16_t>(bytes, 8, 3);
    bytes = WithField<uint32_t>(bytes, 12, static_cast<uint32_t>(FrameDepth8 | FrameRunBanded));
    bytes = WithField<uint32_t>(bytes, 16, 1);
    // The table starts at 37, right after the plane byte, and every row points to 4, the first
    // offset behind a size word.
    for (size_t row = 0; row < 3; ++row)
        bytes = WithField<int32_t>(bytes, 37 + 4 * row, 4);
    return bytes;
}

// Gives the encoder equal neighbours, fully clear pixels and several alpha values to deal with in
// one 5 x 3 frame.
void MakeBandedFrame(CFrame& frame)
{
    ASSERT_TRUE(frame.Create(5, 3, 32));
    const uint32_t pixels[] = {0xFF112233, 0xFF112233, 0x80445566, 0, 0x30FFFFFF, 0, 0, 0, 0, 0,
                               0xC0102030, 0xFF000000, 0xFF000001, 0x60777777, 0xFF112233};
    std::memcpy(frame.GetPixels(), pixels, sizeof(pixels));
    frame.SetCornerOffset(-4, 9);
    const FrameEncodingScope encoding;
    SetRunLengthEncoding(true);
    EXPECT_TRUE(EncodeRunLengthPlanes(frame, 0, 8, false));
}

TEST(FrmRecord, HeaderDescribesTheFrame)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(6, 2, 16));
    frame.SetCornerOffset(-3, 7);
    const std::vector<uint8_t> bytes = WriteRecord(frame);
    // This comes to 36 + 24 bytes of pixels + 8 bytes of row table = 68.
    ASSERT_EQ(bytes.size(), 36u + 6 * 2 * 2 + 2 * 4);
    EXPECT_EQ(bytes[0], '5');
    EXPECT_EQ(bytes[1], 16);
    EXPECT_EQ(FieldAt<int16_t>(bytes, 2), 3) << "hot spot x = -left";
    EXPECT_EQ(FieldAt<int16_t>(bytes, 4), -7);
    EXPECT_EQ(FieldAt<uint16_t>(bytes, 6), 6);
    EXPECT_EQ(FieldAt<uint16_t>(bytes, 8), 2);
    EXPECT_EQ(FieldAt<uint32_t>(bytes, 12), static_cast<uint32_t>(FrameDepth16));
    EXPECT_EQ(FieldAt<uint32_t>(bytes, 16), 24u);
    // Sizes of planes 1 to 4 stand at offsets 20, 24, 28 and 32, and a plain frame uses plane 0
    // alone.
    for (size_t plane = 1; plane < 5; ++plane)
        EXPECT_EQ(FieldAt<uint32_t>(bytes, 16 + 4 * plane), 0u);
}

TEST(FrmRecord, PlainAndRunLengthFramesComeBackWhole)
{
    CFrame plain;
    ASSERT_TRUE(plain.Create(3, 1, 32));
    const uint32_t pixels[] = {1, 0xFF00FF00, 0x80FFFFFF};
    std::memcpy(plain.GetPixels(), pixels, sizeof(pixels));
    plain.SetCornerOffset(-1, -2);
    CFrame banded;
    MakeBandedFrame(banded);

    for (const CFrame* frame : {&plain, &banded}) {
        const std::vector<uint8_t> bytes = WriteRecord(*frame);
        CFrame read;
        ASSERT_TRUE(ReadRecord(read, bytes));
        EXPECT_EQ(read.GetFlags(), frame->GetFlags());
        EXPECT_EQ(read.GetLeft(), frame->GetLeft());
        EXPECT_EQ(read.GetTop(), frame->GetTop());
        EXPECT_EQ(read.GetWidth(), frame->GetWidth());
        EXPECT_EQ(read.GetHeight(), frame->GetHeight());
        // GetPixel takes positions that include the corner offset, so the banded frame is walked
        // from x = -4 to 0 and from y = 9 to 11.
        for (int32_t y = frame->GetTop(); y < frame->GetTop() + frame->GetHeight(); ++y)
            for (int32_t x = frame->GetLeft(); x < frame->GetLeft() + frame->GetWidth(); ++x)
                EXPECT_EQ(read.GetPixel(x, y), frame->GetPixel(x, y)) << x << "," << y;
        // Writing the frame again must give the same bytes, which also covers parts of the record
        // that the getters above do not compare.
        EXPECT_EQ(WriteRecord(read), bytes);
    }
}

TEST(FrmRecord, RefusesRecordsWhoseTablesDoNotFit)
{
    CFrame plain;
    ASSERT_TRUE(plain.Create(3, 2, 32));
    const std::vector<uint8_t> plainBytes = WriteRecord(plain); // plane 0 of 24 bytes at 36, rows at 60
    CFrame banded;
    MakeBandedFrame(banded);
    const std::vector<uint8_t> runBytes = WriteRecord(banded);
    // The size of plane 0 locates the row table of the run-length record at 36 + plane0. More than
    // 8 bytes means that there are codes behind the size word for the cases below to damage.
    const auto plane0 = FieldAt<uint32_t>(runBytes, 16);
    ASSERT_GT(plane0, 8u);

    // Plain rows count in pixels: row 1 normally starts at 3, so 4 would need 4 + 3 = 7 of the 6
    // pixels, and 2 is less than the width. Run rows count in bytes from the start of the plane,
    // so 2 falls inside the size word and plane0 is one past the last byte.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"wrong version", WithField<uint8_t>(plainBytes, 0, '4')},
        {"cut short", std::vector<uint8_t>(plainBytes.begin(), plainBytes.end() - 1)},
        {"header only", std::vector<uint8_t>(plainBytes.begin(), plainBytes.begin() + 36)},
        {"no depth", WithField<uint32_t>(plainBytes, 12, 0)},
        {"row past the pixels", WithField<int32_t>(plainBytes, 64, 4)},
        {"negative row", WithField<int32_t>(plainBytes, 60, -1)},
        {"first row not at the start", WithField<int32_t>(plainBytes, 60, 1)},
        {"pitch narrower than the frame", WithField<int32_t>(plainBytes, 64, 2)},
        {"wider than its pixels", WithField<uint16_t>(plainBytes, 6, 4)},
        {"plain frame with a second plane", WithField<uint32_t>(plainBytes, 20, 4)},
        {"run plane size word differs", WithField<int32_t>(runBytes, 36, static_cast<int32_t>(plane0 + 1))},
        {"run row inside the size word", WithField<int32_t>(runBytes, 36 + plane0, 2)},
        {"run row past the plane", WithField<int32_t>(runBytes, 36 + plane0, static_cast<int32_t>(plane0))},
        {"run codes wider than the frame", WithField<uint16_t>(runBytes, 6, 4)},
        {"run codes narrower than the frame", WithField<uint16_t>(runBytes, 6, 6)},
        {"empty code", WithField<uint8_t>(runBytes, 40, 0x80)},
        {"run plane shorter than its size word", ShortRunPlane()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFrame read;
        // The frame starts with a depth that the plain and banded records do not have, so a reader
        // that changed it before refusing would be noticed.
        EXPECT_TRUE(read.Create(2, 2, 8));
        EXPECT_FALSE(ReadRecord(read, c.bytes));
        EXPECT_EQ(read.GetBitDepth(), 8) << "a refused record leaves the frame as it was";
    }
}

// An oversized plane ends the process instead of returning false, so EXPECT_EXIT checks the exit
// code and message in a child process. The limit is met exactly on the first plane and passed by
// one on the fifth, at offset 32.
TEST(FrmRecord, PlaneSizesAboveTheLimitAreFatal)
{
    std::vector<uint8_t> header(36, 0);
    header[0] = '5';
    header = WithField<uint16_t>(header, 6, 1);
    header = WithField<uint16_t>(header, 8, 1);
    header = WithField<uint32_t>(header, 12, static_cast<uint32_t>(FrameDepth32));
    CFrame frame;
    // The largest size is accepted (and then found missing from the data).
    EXPECT_FALSE(ReadRecord(frame, WithField<uint32_t>(header, 16, 16000000)));
    EXPECT_EXIT(ReadRecord(frame, WithField<uint32_t>(header, 32, 16000001)), testing::ExitedWithCode(255),
                "Fatal Error loading a frame");
}

} // namespace
