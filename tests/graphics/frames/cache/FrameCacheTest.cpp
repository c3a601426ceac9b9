/*
 * Checks that frames survive being written to a cache and read back, in the lossless form (1) and
 * the lossy one (0). The fixture's tests go through SaveCache and LoadCache on files in a
 * temporary data root, where two corner offsets stand before the form byte. The FrameCacheData
 * tests mostly use WriteCacheData and ReadCacheData on in-memory files, whose data starts at the
 * form byte. Damaged inputs are made by patching or cutting a good file, so these tests also fix
 * the byte layout.
 */
#include "graphics/frames/cache/FrameCache.h"

#include "core/files/File.h"
#include "core/files/MemFileBuf.h"
#include "core/memory/CompressedBlock.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"

#include "platform/system/FileSystem.h"

#include "support/DataRootScope.h"
#include "support/FrameEncodingScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class FrameCacheTest : public testing::Test {
protected:
    std::string CacheFile(const std::string& name) const { return m_Folder / ("Cache/Art/" + name + ".Frame"); }

    TempFolder m_Folder;
    // Declared after m_Folder because its initialiser needs the folder's path. Members are
    // destroyed in reverse order, so the data root is put back before the folder goes.
    const DataRootScope m_DataRoot{m_Folder.Path()};
    const FrameEncodingScope m_Encoding;
};

// A 3 x 2 picture with every kind of alpha, placed off its hot spot.
void MakePicture(CFrame& frame)
{
    // A failed ASSERT here returns from this helper only; the calling test carries on.
    ASSERT_TRUE(frame.Create(3, 2, 32));
    const uint32_t pixels[] = {0xFF102030, 0x80405060, 0x00000000, 0x01FFFFFF, 0xFF0000FF, 0x7F00FF00};
    std::memcpy(frame.GetPixels(), pixels, sizeof(pixels));
    frame.SetCornerOffset(-12, -30);
}

std::vector<uint32_t> PixelsOf(const CFrame& frame)
{
    std::vector<uint32_t> pixels;
    // GetPixel counts from the hot spot, so the corner is added to each position: the picture
    // above is read from (-12, -30). Two frames with equal pixels therefore compare equal even
    // when their offsets differ.
    for (int32_t y = 0; y < frame.GetHeight(); ++y)
        for (int32_t x = 0; x < frame.GetWidth(); ++x)
            pixels.push_back(frame.GetPixel(x + frame.GetLeft(), y + frame.GetTop()));
    return pixels;
}

int32_t IntAt(const std::string& bytes, size_t offset)
{
    int32_t value = 0;
    // Copied bytewise because the offset need not be a multiple of four.
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

TEST_F(FrameCacheTest, FrameComesBackFromItsCacheWithItsOffsets)
{
    CFrame frame;
    MakePicture(frame);
    ASSERT_TRUE(frame.SaveCache("Art", "Hero", 80, true));

    const std::string bytes = ReadWholeFile(CacheFile("Hero"));
    // Guards the reads below. The file starts with left and top, four bytes each, then the form
    // byte at offset 8; a lossless file ends with width and height.
    ASSERT_GE(bytes.size(), 9u);
    EXPECT_EQ(IntAt(bytes, 0), -12);
    EXPECT_EQ(IntAt(bytes, 4), -30);
    EXPECT_EQ(bytes[8], 1) << "lossless form";
    EXPECT_EQ(IntAt(bytes, bytes.size() - 8), 3);
    EXPECT_EQ(IntAt(bytes, bytes.size() - 4), 2);

    CFrame loaded;
    ASSERT_TRUE(loaded.LoadCache("Art", "Hero"));
    EXPECT_EQ(loaded.GetBitDepth(), 32);
    EXPECT_EQ(loaded.GetLeft(), -12);
    EXPECT_EQ(loaded.GetTop(), -30);
    EXPECT_EQ(PixelsOf(loaded), PixelsOf(frame));
}

// A picture whose JPEG is far smaller than its lossless planes: smooth colour waves under a simple alpha ramp.
constexpr int32_t kPhotoSize = 128;

void MakePhoto(CFrame& frame)
{
    ASSERT_TRUE(frame.Create(kPhotoSize, kPhotoSize, 32));
    for (int32_t y = 0; y < kPhotoSize; ++y) {
        for (int32_t x = 0; x < kPhotoSize; ++x) {
            // The result lies between 28 and 228, so the cast to a byte never overflows.
            const auto wave = [](float phase) { return static_cast<uint8_t>(128.0f + 100.0f * std::sin(phase)); };
            uint8_t* pixel = frame.GetPixels() + (y * kPhotoSize + x) * 4;
            pixel[0] = wave(0.31f * x + 0.17f * y);
            pixel[1] = wave(0.23f * x - 0.29f * y);
            pixel[2] = wave(0.11f * x * 0.37f + 0.19f * y);
            // Runs from 0 in the first column to 254 in column 127, so the rows of the alpha plane
            // are all alike.
            pixel[3] = static_cast<uint8_t>(x * 2);
        }
    }
}

TEST_F(FrameCacheTest, LossyFormKeepsAlphaExactAndColoursClose)
{
    CFrame photo;
    MakePhoto(photo);
    ASSERT_TRUE(photo.SaveCache("Art", "Photo", 80, false));
    const std::string bytes = ReadWholeFile(CacheFile("Photo"));
    ASSERT_GE(bytes.size(), 9u);
    ASSERT_EQ(bytes[8], 0) << "lossy form";
    CFrame loaded;
    ASSERT_TRUE(loaded.LoadCache("Art", "Photo"));
    ASSERT_EQ(loaded.GetWidth(), kPhotoSize);
    ASSERT_EQ(loaded.GetHeight(), kPhotoSize);
    // Largest difference found in any colour channel of any pixel. Alpha is held to exact equality
    // in the loop, because only the colours go through the JPEG.
    int32_t worst = 0;
    for (int32_t i = 0; i < kPhotoSize * kPhotoSize; ++i) {
        const uint8_t* a = photo.GetPixels() + 4 * i;
        const uint8_t* b = loaded.GetPixels() + 4 * i;
        ASSERT_EQ(a[3], b[3]) << "pixel " << i;
        for (int32_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(a[c] - b[c]));
    }
    EXPECT_LE(worst, 40);

    // Asked for lossless, or with JPEG caches off, the same picture keeps form 1.
    ASSERT_TRUE(photo.SaveCache("Art", "Photo", 80, true));
    EXPECT_EQ(ReadWholeFile(CacheFile("Photo"))[8], 1);
    SetNoJpegCache(true);
    ASSERT_TRUE(photo.SaveCache("Art", "Photo", 80, false));
    EXPECT_EQ(ReadWholeFile(CacheFile("Photo"))[8], 1);
}

TEST_F(FrameCacheTest, DamagedLossyCachesAreRefused)
{
    CFrame photo;
    MakePhoto(photo);
    ASSERT_TRUE(photo.SaveCache("Art", "Photo", 80, false));
    const std::string good = ReadWholeFile(CacheFile("Photo"));
    ASSERT_EQ(good[8], 0);
    // In the lossy form the word at offset 9 is the picture's size and counts its own four bytes.
    // The alpha block therefore starts at 9 + jpegSize, and a size of 3 cannot be right.
    int32_t jpegSize = 0;
    std::memcpy(&jpegSize, good.data() + 9, 4);
    // Returns a copy of the good file with one four-byte value replaced; the length stays the
    // same.
    const auto withInt = [&](size_t offset, int32_t value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + offset, &value, 4);
        return bytes;
    };
    // The alpha block holds one byte, its compressed size and then its raw size, so the raw size
    // sits 5 bytes in. The last case sets it to 64 * 63 = 4032 where 128 * 128 = 16384 is needed.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"picture size beyond the file", withInt(9, 1 << 30)},
        {"picture size below its own word", withInt(9, 3)},
        {"picture cut short", good.substr(0, 9 + static_cast<size_t>(jpegSize) / 2)},
        {"no alpha plane", good.substr(0, 9 + static_cast<size_t>(jpegSize))},
        {"alpha plane of another size", withInt(9 + static_cast<size_t>(jpegSize) + 5, 64 * 63)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_Folder.Write("Cache/Art/Photo.Frame", c.bytes);
        CFrame loaded;
        EXPECT_FALSE(loaded.LoadCache("Art", "Photo"));
        EXPECT_FALSE(loaded.HasPixels());
    }
}

TEST_F(FrameCacheTest, OtherDepthsAreCachedAsThirtyTwoBits)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(2, 1, 24));
    // A 24-bit pixel is stored blue, green, red, so 30, 20, 10 reads back as 0x0A141E.
    const uint8_t pixels[] = {30, 20, 10, 0, 0, 0};
    std::memcpy(frame.GetPixels(), pixels, sizeof(pixels));
    ASSERT_TRUE(frame.SaveCache("Art", "Flat", 80, true));
    CFrame loaded;
    ASSERT_TRUE(loaded.LoadCache("Art", "Flat"));
    EXPECT_EQ(loaded.GetBitDepth(), 32);
    ASSERT_EQ(loaded.GetWidth(), 2);
    // The mask drops the alpha byte, which the 24-bit source does not have.
    EXPECT_EQ(loaded.GetPixel(0, 0) & 0xFFFFFF, 0x0A141Eu);
}

TEST_F(FrameCacheTest, RefusesNamesThatLeaveTheCacheFolder)
{
    // Refused are ".." as a whole path component, even where the path would climb back, a root or
    // drive at the start of either part, and an empty name. Saving and loading must refuse the
    // same pairs as GetFrameCachePath.
    const struct {
        const char* folder;
        const char* name;
    } cases[] = {{"..", "Hero"}, {"Art/../..", "Hero"}, {"Art", ".."}, {"Art", "../../Hero"},
                 {"/tmp", "Hero"}, {"Art", "\\Hero"}, {"C:", "Hero"}, {"Art", ""}};
    CFrame frame;
    MakePicture(frame);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " | " + c.name);
        CJString path;
        EXPECT_FALSE(GetFrameCachePath(c.folder, c.name, path));
        EXPECT_FALSE(frame.SaveCache(c.folder, c.name, 80, true));
        EXPECT_FALSE(frame.LoadCache(c.folder, c.name));
    }
    CJString path;
    // Two dots inside a longer name are no parent step and are accepted. A slash or backslash at
    // the end of the folder does not double the separator, and an empty folder means the cache
    // folder itself.
    const struct {
        const char* folder;
        const char* path;
    } accepted[] = {{"Art/Big", "Cache/Art/Big/Hero..2.Frame"},
                    {"Art/Big/", "Cache/Art/Big/Hero..2.Frame"},
                    {"Art\\", "Cache/Art/Hero..2.Frame"},
                    {"", "Cache/Hero..2.Frame"}};
    for (const auto& c : accepted) {
        ASSERT_TRUE(GetFrameCachePath(c.folder, "Hero..2", path));
        EXPECT_STREQ(path.GetText(), c.path);
    }
}

TEST_F(FrameCacheTest, FailedSaveKeepsTheOldCache)
{
    CFrame frame;
    MakePicture(frame);
    ASSERT_TRUE(frame.SaveCache("Art", "Hero", 80, true));
    const std::string before = ReadWholeFile(CacheFile("Hero"));
    ASSERT_TRUE(platform::SetReadOnly(CacheFile("Hero"), true));
    // The new offset would change the first eight bytes of the file, so a save that went through
    // in spite of the failure would show in the comparison.
    frame.SetCornerOffset(5, 5);
    EXPECT_FALSE(frame.SaveCache("Art", "Hero", 80, true));
    EXPECT_EQ(ReadWholeFile(CacheFile("Hero")), before);
    // Made writable again because Windows does not delete read-only files, and the temporary
    // folder has to be cleaned up.
    ASSERT_TRUE(platform::SetReadOnly(CacheFile("Hero"), false));
}

// Damaged caches are refused, and the frame is left empty rather than holding half a picture.
TEST_F(FrameCacheTest, DamagedCacheFilesAreRefused)
{
    CFrame frame;
    MakePicture(frame);
    ASSERT_TRUE(frame.SaveCache("Art", "Hero", 80, true));
    const std::string good = ReadWholeFile(CacheFile("Hero"));
    const size_t end = good.size();
    const auto withInt = [&](size_t offset, int32_t value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + offset, &value, 4);
        return bytes;
    };
    // In this file the compressed size is at offset 10, the raw size at 14, and width and height
    // are the last eight bytes. The planes hold 3 * 2 * 4 = 24 bytes, so a width of 2 (16 bytes),
    // a height of 3 (36 bytes) and a raw size of 23 all disagree. The unknown form is written as a
    // four-byte value, which also zeroes the three bytes after the form.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"offsets only", good.substr(0, 8)},
        {"no width and height", good.substr(0, end - 8)},
        {"no height", good.substr(0, end - 4)},
        {"stream cut short", good.substr(0, 30)},
        {"unknown form", withInt(8, 7)},
        {"lossy form without a picture", good.substr(0, 8) + std::string(1, '\0') + good.substr(9)},
        {"width too small for the planes", withInt(end - 8, 2)},
        {"height too large for the planes", withInt(end - 4, 3)},
        {"negative width", withInt(end - 8, -3)},
        {"width beyond 16 bits", withInt(end - 8, 65536 * 3)},
        {"raw size not four planes", withInt(14, 23)},
        {"compressed size beyond the file", withInt(10, 100000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_Folder.Write("Cache/Art/Hero.Frame", c.bytes);
        CFrame loaded;
        // The frame holds a picture before the load, so the check for no pixels shows that a
        // failed load empties it and does not just leave it as it was.
        MakePicture(loaded);
        EXPECT_FALSE(loaded.LoadCache("Art", "Hero"));
        EXPECT_FALSE(loaded.HasPixels());
    }
    CFrame missing;
    EXPECT_FALSE(missing.LoadCache("Art", "Nobody"));
}

TEST_F(FrameCacheTest, EmptyFrameIsCachedAsAnEmptyPicture)
{
    CFrame frame;
    ASSERT_TRUE(frame.SaveCache("Art", "Nothing", 80, true));
    CFrame loaded;
    // Filled first so that a successful load of an empty picture has something to replace.
    MakePicture(loaded);
    EXPECT_TRUE(loaded.LoadCache("Art", "Nothing"));
    EXPECT_FALSE(loaded.HasPixels());
}

TEST(FrameCacheData, ReadsWhatItWroteInAnyFile)
{
    CFrame frame;
    MakePicture(frame);
    CFile file;
    file.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenRead | kOpenWrite);
    ASSERT_TRUE(frame.WriteCacheData(file, 65, false));
    // A marker straight after the cache data. Reading it back at the end shows that the reader
    // took neither too few nor too many bytes.
    ASSERT_TRUE(file.WriteInt(0x5EED));
    EXPECT_TRUE(file.Seek(0));
    CFrame loaded;
    ASSERT_TRUE(loaded.ReadCacheData(file));
    // The source frame's left was -12; the offsets are no part of the data that WriteCacheData
    // writes, so the loaded frame sits at 0.
    EXPECT_EQ(loaded.GetLeft(), 0);
    frame.SetCornerOffset(0, 0);
    EXPECT_EQ(PixelsOf(loaded), PixelsOf(frame));
    int32_t after = 0;
    EXPECT_TRUE(file.ReadInt(after));
    EXPECT_EQ(after, 0x5EED) << "the reader stops at the end of its data";

    CFrame runs;
    ASSERT_TRUE(runs.Create(1, 1, 16));
    EXPECT_FALSE(runs.WriteCacheData(file, 65, false)) << "only 32-bit frames are written directly";
}

TEST(FrameCacheData, PictureOfRowsButNoColumnsWritesAndReadsBack)
{
    // Lossless cache data of a picture one row tall and no pixels wide, its planes an empty compressed block.
    const uint8_t data[] = {0x01, 0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x78, 0xda, 0x03,
                            0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xcc, 0x00, 0x00, 0x00};
    CFile file;
    file.AttachBuffer(std::make_unique<CMemFileBuf>(data, static_cast<uint32_t>(sizeof data)), kOpenRead);
    CFrame frame;
    ASSERT_TRUE(frame.ReadCacheData(file));
    ASSERT_EQ(frame.GetWidth(), 0);
    CFile copy;
    copy.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenRead | kOpenWrite);
    ASSERT_TRUE(frame.WriteCacheData(copy, 80, true));
    EXPECT_TRUE(copy.Seek(0));
    CFrame again;
    ASSERT_TRUE(again.ReadCacheData(copy));
    // With no columns there are no pixels to compare, so width and height alone show that the
    // shape survived the copy.
    EXPECT_EQ(again.GetWidth(), frame.GetWidth());
    EXPECT_EQ(again.GetHeight(), frame.GetHeight());
}

TEST(FrameCacheData, DeltaCodingOfPlanes)
{
    std::vector<uint8_t> plane = {10, 12, 11, 0, 255};
    DeltaEncodePlane(plane.data(), static_cast<uint32_t>(plane.size()));
    // Each byte becomes its difference from the one before, modulo 256: 12 - 10 = 2, 11 - 12 =
    // 255, 0 - 11 = 245, 255 - 0 = 255. The first byte stays as it is. Decoding adds them up again
    // with the same wrap: 12 + 255 gives 11, and 11 + 245 gives 0.
    EXPECT_EQ(plane, (std::vector<uint8_t>{10, 2, 255, 245, 255}));
    DeltaDecodePlane(plane.data(), static_cast<uint32_t>(plane.size()));
    EXPECT_EQ(plane, (std::vector<uint8_t>{10, 12, 11, 0, 255}));
}

TEST(FrameCacheData, KeepsTheLosslessFormUnlessTheLossyOneSavesEnough)
{
    // The pairs bracket the limit. Beside a lossy size of 0 the lossless form may take 210 bytes
    // but not 211; beside 800 it may take 1052 but not 1053, so the allowance grows with the lossy
    // size. The last pair uses sizes near the top of the range, where 32-bit arithmetic could wrap
    // and give the wrong answer.
    const struct {
        uint32_t lossless;
        uint32_t lossy;
        bool keepsLossless;
    } cases[] = {
        {1100, 800, false}, {1052, 800, true}, {1053, 800, false}, {0, 0, true}, {210, 0, true},
        {211, 0, false},    {2000000000u, 2147483647u, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrefersLosslessCache(c.lossless, c.lossy), c.keepsLossless) << c.lossless << " vs " << c.lossy;
}

// The lossless form as the format lays it out: the red, green, blue and alpha planes one after another, each
// delta-coded over the whole picture, row after row (each row's first byte follows the last of the row above).
TEST(FrameCacheData, LosslessFormHoldsTheDeltaCodedPlanesInOrder)
{
    // Widths 19 and 5 leave a remainder over blocks of 4, 8 or 16 pixels, while 32 leaves none.
    for (const int32_t width : {19, 32, 5}) {
        SCOPED_TRACE(width);
        constexpr int32_t kHeight = 3;
        CFrame frame;
        ASSERT_TRUE(frame.Create(width, kHeight, 32));
        std::vector<uint8_t> channels[4];
        for (int32_t y = 0; y < kHeight; ++y)
            for (int32_t x = 0; x < width; ++x) {
                uint8_t* const pixel = frame.GetPixels() + (static_cast<size_t>(y) * width + x) * 4;
                for (int32_t c = 0; c < 4; ++c) {
                    // The cast keeps the value modulo 256, so neighbouring bytes often wrap and
                    // the delta coding has to wrap with them.
                    pixel[c] = static_cast<uint8_t>((x * 37 + y * 101) * (c + 3) + c * 50);
                    channels[c].push_back(pixel[c]);
                }
            }
        std::vector<uint8_t> expected;
        // Pixels are stored blue, green, red, alpha, so this order puts the red plane first and
        // alpha last. Each plane is coded by itself and starts with an unchanged first byte.
        for (const int32_t c : {2, 1, 0, 3}) {
            DeltaEncodePlane(channels[c].data(), static_cast<uint32_t>(channels[c].size()));
            expected.insert(expected.end(), channels[c].begin(), channels[c].end());
        }
        CFile file;
        file.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenRead | kOpenWrite);
        ASSERT_TRUE(frame.WriteCacheData(file, 65, true));
        EXPECT_TRUE(file.Seek(0));
        uint8_t form = 0;
        // The form byte has to be read first, as ReadZlibBlock expects the file to stand at the
        // start of the block. The planes that come out are width * 3 * 4 bytes, 228 for width 19.
        ASSERT_TRUE(file.ReadByte(form));
        EXPECT_EQ(form, 1);
        uint32_t size = 0;
        const std::unique_ptr<uint8_t[]> planes = ReadZlibBlock(file, size);
        ASSERT_TRUE(planes);
        EXPECT_EQ(std::vector<uint8_t>(planes.get(), planes.get() + size), expected);
    }
}

// Sprite art of smooth colour, hard edges and soft alpha, whose planes pass the JPEG's size at zlib's fast level but
// fit at its harder ones.
TEST(FrameCacheData, KeepsTheExactFormThatOnlyTheHarderLevelsFitAndReadsItBackExactly)
{
    constexpr int32_t kWidth = 512;
    constexpr int32_t kHeight = 384;
    CFrame frame;
    ASSERT_TRUE(frame.Create(kWidth, kHeight, 32));
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x) {
            // Tiles of 64 pixels: where the sum of tile column and row is a multiple of 3, as in
            // the top left corner, alpha is a ramp from 0 to 199; elsewhere it is opaque. The jump
            // at the tile edges gives the hard borders.
            const bool inside = ((x / 64) + (y / 64)) % 3 != 0;
            const uint32_t alpha = inside ? 255u : static_cast<uint32_t>((x + y) % 200);
            const uint32_t pixel = alpha << 24 | static_cast<uint32_t>(x * 255 / kWidth) << 16 |
                                   static_cast<uint32_t>(y * 255 / kHeight) << 8 | static_cast<uint32_t>((x ^ y) & 0xFF);
            std::memcpy(frame.GetPixels() + (static_cast<size_t>(y) * kWidth + x) * 4, &pixel, 4);
        }
    CFile file;
    file.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenRead | kOpenWrite);
    bool storedExactly = false;
    // The lossy form is allowed here, so storedExactly tells which form the writer chose. The
    // exact comparison at the end could not be relied on had it chosen the JPEG.
    ASSERT_TRUE(frame.WriteCacheData(file, 80, false, &storedExactly));
    EXPECT_TRUE(storedExactly);
    EXPECT_TRUE(file.Seek(0));
    CFrame loaded;
    ASSERT_TRUE(loaded.ReadCacheData(file));
    EXPECT_EQ(PixelsOf(loaded), PixelsOf(frame));
}

// Caches stay readable whichever zlib writer made their planes: zlib's compress2 at the fast level caches were
// stored at and at level 9, and libdeflate, whose streams other builds of the cache may hold.
TEST(FrameCacheData, ReadsPlanesThatEitherZlibWriterMade)
{
    constexpr int32_t kWidth = 37;
    constexpr int32_t kHeight = 5;
    CFrame frame;
    ASSERT_TRUE(frame.Create(kWidth, kHeight, 32));
    for (int32_t i = 0; i < kWidth * kHeight; ++i)
        for (int32_t c = 0; c < 4; ++c)
            frame.GetPixels()[i * 4 + c] = static_cast<uint8_t>((i / 7) * (c + 5) + (i % 3) * 40);
    CFile written;
    written.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenRead | kOpenWrite);
    ASSERT_TRUE(frame.WriteCacheData(written, 65, true));
    // Skips the form byte, so that the block is read from its start and the raw planes can be
    // packed again by each writer.
    EXPECT_TRUE(written.Seek(1));
    uint32_t rawSize = 0;
    const std::unique_ptr<uint8_t[]> planes = ReadZlibBlock(written, rawSize);
    ASSERT_TRUE(planes);

    const auto zlib = [&](int level) {
        std::vector<uint8_t> stream(compressBound(rawSize));
        // Goes in as the buffer's capacity and comes back as the stream's real length, to which
        // the buffer is then cut.
        uLongf size = stream.size();
        EXPECT_EQ(compress2(stream.data(), &size, planes.get(), rawSize, level), Z_OK);
        stream.resize(size);
        return stream;
    };
    const auto libdeflate = [&](int level) {
        libdeflate_compressor* const compressor = libdeflate_alloc_compressor(level);
        std::vector<uint8_t> stream(libdeflate_zlib_compress_bound(compressor, rawSize));
        // libdeflate returns 0 when the stream does not fit, which would leave the vector empty
        // and trip the check in the loop below.
        stream.resize(libdeflate_zlib_compress(compressor, planes.get(), rawSize, stream.data(), stream.size()));
        libdeflate_free_compressor(compressor);
        return stream;
    };
    const struct {
        const char* writer;
        std::vector<uint8_t> stream;
    } cases[] = {{"zlib 1", zlib(1)}, {"zlib 9", zlib(9)}, {"libdeflate 1", libdeflate(1)},
                 {"libdeflate 9", libdeflate(9)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        ASSERT_FALSE(c.stream.empty());
        // Builds lossless data by hand: the form byte and the block's first byte, both 1, then
        // compressed size, raw size, the stream, and width and height. With the eight offset bytes
        // of a cache file in front, the sizes land at 10 and 14, as in the damaged-file cases.
        std::string form(2, '\1');
        const int32_t sizes[] = {static_cast<int32_t>(c.stream.size()), static_cast<int32_t>(rawSize)};
        form.append(reinterpret_cast<const char*>(sizes), sizeof sizes);
        form.append(reinterpret_cast<const char*>(c.stream.data()), c.stream.size());
        const int32_t dimensions[] = {kWidth, kHeight};
        form.append(reinterpret_cast<const char*>(dimensions), sizeof dimensions);
        CFile file;
        file.AttachBuffer(std::make_unique<CMemFileBuf>(form.data(), static_cast<uint32_t>(form.size())), kOpenRead);
        CFrame loaded;
        ASSERT_TRUE(loaded.ReadCacheData(file));
        EXPECT_EQ(PixelsOf(loaded), PixelsOf(frame));
    }
}

} // namespace
