#include "graphics/frames/images/FrameLoad.h"

#include "core/archives/ArchiveRegistry.h"
#include "core/archives/MountArchives.h"
#include "core/system/HostStartupRecord.h"
#include "graphics/frames/cache/RunLengthEncoder.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/frame/StandAloneFrame.h"

#include "platform/system/FileSystem.h"

#include "support/BitDepthScope.h"
#include "support/DataRootScope.h"
#include "support/FrameEncodingScope.h"
#include "support/HostStartupRecordScope.h"
#include "support/TempFolder.h"
#include "support/WorkingFolderScope.h"
#include "support/ZipWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A run-length TGA (type 10) of 32-bit pixels, top row first, one raw packet per pixel.
std::string MakeTga(int32_t width, int32_t height, const std::vector<uint32_t>& pixels)
{
    std::string bytes(18, '\0');
    bytes[2] = 10;
    bytes[12] = static_cast<char>(width & 0xFF);
    bytes[13] = static_cast<char>(width >> 8);
    bytes[14] = static_cast<char>(height & 0xFF);
    bytes[15] = static_cast<char>(height >> 8);
    bytes[16] = 32;
    bytes[17] = 0x28;
    for (const uint32_t pixel : pixels) {
        bytes.push_back('\0');
        for (int32_t b = 0; b < 4; ++b)
            bytes.push_back(static_cast<char>(pixel >> (8 * b)));
    }
    return bytes;
}

class FrameLoadTest : public testing::Test {
protected:
    FrameLoadTest() { SetNoJpegCache(true); }

    // The file's time moved by whole seconds from now, so no test waits for the clock.
    void SetAge(const std::string& name, int32_t seconds) const
    {
        std::filesystem::last_write_time(m_Folder / name, std::filesystem::file_time_type::clock::now() +
                                                              std::chrono::seconds(seconds));
    }
    void WriteImage(const std::string& name, uint32_t pixel, int32_t age) const
    {
        m_Folder.Write(name, MakeTga(2, 1, {pixel, 0xFF000080}));
        SetAge(name, age);
    }
    // The first pixel of the frame loaded through a chain that changes nothing.
    static uint32_t LoadPixel(CFrame& frame, bool* loaded = nullptr)
    {
        CFrameFilter chain;
        const bool ok = frame.Load("Art/", "Hero", &chain, 1, 0);
        if (loaded)
            *loaded = ok;
        return ok ? frame.GetPixel(frame.GetLeft(), frame.GetTop()) : 0;
    }

    TempFolder m_Folder;
    const DataRootScope m_DataRoot{m_Folder.Path()};
    const BitDepthScope m_Depth{32};
    const FrameEncodingScope m_Encoding;
};

TEST_F(FrameLoadTest, BuildsFromTheSourceOnceAndThenReadsTheCache)
{
    WriteImage("Art/Hero.TGA", 0xFF102030, -100);
    CFrame frame;
    EXPECT_EQ(LoadPixel(frame), 0xFF102030u);
    EXPECT_TRUE(platform::FileExists(m_Folder / "Cache/Art/Hero.Frame"));
    EXPECT_EQ(frame.GetBitDepth(), 32);

    // A source changed but older than the cache is not read again.
    WriteImage("Art/Hero.TGA", 0xFF405060, -50);
    CFrame cached;
    EXPECT_EQ(LoadPixel(cached), 0xFF102030u);

    // Newer than the cache, it is.
    SetAge("Art/Hero.TGA", 100);
    CFrame rebuilt;
    EXPECT_EQ(LoadPixel(rebuilt), 0xFF405060u);
}

// The default chain crops the picture before it is cached; the crop's offsets come back from the cache.
TEST_F(FrameLoadTest, FiltersRunBeforeTheCacheAndTheirOffsetsAreKept)
{
    m_Folder.Write("Art/Hero.TGA", MakeTga(4, 1, {0, 0xFF102030, 0xFF405060, 0}));
    SetAge("Art/Hero.TGA", -100);
    for (const char* pass : {"built", "cached"}) {
        SCOPED_TRACE(pass);
        CFrame frame;
        ASSERT_TRUE(frame.Load("Art/", "Hero", nullptr, 1, 0));
        EXPECT_EQ(frame.GetWidth(), 2);
        EXPECT_EQ(frame.GetLeft(), 1);
        EXPECT_EQ(frame.GetPixel(1, 0), 0xFF102030u);
    }
}

TEST_F(FrameLoadTest, NewerPropertyFileRebuildsAndDashedSourceWins)
{
    WriteImage("Art/Hero.TGA", 0xFF102030, -100);
    CFrame frame;
    ASSERT_EQ(LoadPixel(frame), 0xFF102030u);
    WriteImage("Art/-Hero.TGA", 0xFF0000FF, -100);
    CFrame stillCached;
    EXPECT_EQ(LoadPixel(stillCached), 0xFF102030u);
    m_Folder.Write("Art/Hero.txt", "CFrame\r\n{\r\n}\r\n");
    SetAge("Art/Hero.txt", 100);
    CFrame rebuilt;
    EXPECT_EQ(LoadPixel(rebuilt), 0xFF0000FFu);
}

TEST_F(FrameLoadTest, DamagedCacheIsRebuiltFromTheSource)
{
    WriteImage("Art/Hero.TGA", 0xFF102030, -100);
    for (const std::string& damage : {std::string("short"), std::string(40, '\x01')}) {
        m_Folder.Write("Cache/Art/Hero.Frame", damage);
        CFrame frame;
        EXPECT_EQ(LoadPixel(frame), 0xFF102030u);
        CFrame again;
        EXPECT_TRUE(again.LoadCache("Art/", "Hero")) << "the cache was written anew";
    }
}

TEST_F(FrameLoadTest, UnwritableCacheLeavesTheDecodedPictureInUse)
{
    WriteImage("Art/Hero.TGA", 0xFF102030, -100);
    CFrame first;
    ASSERT_EQ(LoadPixel(first), 0xFF102030u);
    ASSERT_TRUE(platform::SetReadOnly(m_Folder / "Cache/Art/Hero.Frame", true));
    WriteImage("Art/Hero.TGA", 0xFF405060, 100);
    CFrame frame;
    bool loaded = false;
    EXPECT_EQ(LoadPixel(frame, &loaded), 0xFF405060u);
    EXPECT_TRUE(loaded);
    ASSERT_TRUE(platform::SetReadOnly(m_Folder / "Cache/Art/Hero.Frame", false));
}

TEST_F(FrameLoadTest, AnswersFalseWithoutSourceOrCache)
{
    CFrame frame;
    bool loaded = true;
    LoadPixel(frame, &loaded);
    EXPECT_FALSE(loaded);

    // A cache alone is enough.
    WriteImage("Art/Hero.TGA", 0xFF102030, -100);
    ASSERT_EQ(LoadPixel(frame), 0xFF102030u);
    std::filesystem::remove(m_Folder / "Art/Hero.TGA");
    CFrame cached;
    EXPECT_EQ(LoadPixel(cached), 0xFF102030u);
}

// Shipped games keep their caches in archives, read without a date check.
TEST_F(FrameLoadTest, CacheInAnArchiveIsUsedOverANewerSource)
{
    CFrame shipped;
    ASSERT_TRUE(shipped.Create(1, 1, 32));
    const uint32_t pixel = 0xFF0A0B0C;
    std::memcpy(shipped.GetPixels(), &pixel, 4);
    ASSERT_TRUE(shipped.SaveCache("Art/", "Hero", 80, true));
    const std::string cache = ReadWholeFile(m_Folder / "Cache/Art/Hero.Frame");
    std::filesystem::remove_all(m_Folder / "Cache");

    const WorkingFolderScope working(m_Folder.Path());
    const std::string host = m_Folder.Write("Host/tatterly", "not an archive");
    CHostStartupRecord record{"Tatterly", nullptr, const_cast<char*>(host.c_str())};
    const HostStartupRecordScope hostRecord(&record);
    m_Folder.Write("Data.ZIP", MakeZip({{"Cache/Art/Hero.Frame", cache}}));
    m_Folder.Write("Data/Art/Hero.TGA", MakeTga(2, 1, {0xFF102030, 0xFF000080}));
    MountArchives("Data", 0, false, true);

    CFrame frame;
    EXPECT_EQ(LoadPixel(frame), pixel);

    UnmountArchives();
}

// The options hold for the length of one load: a flat picture gets no fills, and its cache is lossless although
// JPEG caches are allowed; the shared settings come back afterwards.
TEST_F(FrameLoadTest, StandAloneOptionsHoldForTheirOwnLoad)
{
    SetNoJpegCache(false);
    SetRunLengthEncoding(true);
    SetDefaultBitDepth(16);
    m_Folder.Write("Art/Flat.TGA", MakeTga(20, 1, std::vector<uint32_t>(20, 0xFF336699)));
    m_Folder.Write("Art/Flat.txt", "CStandAloneFrame\r\n{\r\nRLE All Copy=1\r\nLoss Less 2=1\r\n}\r\n");
    SetAge("Art/Flat.txt", -100);
    std::unique_ptr<CFrame> frame(LoadFrameFromFolder("Art/", "Flat", nullptr, 1, 0, nullptr));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetFlags() & FrameRunLength, static_cast<uint32_t>(FrameRunTranslucent));
    ASSERT_NE(frame->GetPixels(), nullptr);
    EXPECT_EQ(frame->GetPixels()[4], 0x40 | 20) << "one literal of 20 pixels, no fill";
    EXPECT_EQ(ReadWholeFile(m_Folder / "Cache/Art/Flat.Frame")[8], 1);
    EXPECT_EQ(GetFillThreshold(), 8);
    EXPECT_FALSE(GetCacheLossless());
    EXPECT_EQ(GetCacheJpegQuality(), 65);
}

TEST_F(FrameLoadTest, NewStandAloneFrameWritesItsPropertyFile)
{
    WriteImage("Art/Hero.TGA", 0xFF102030, -100);
    std::unique_ptr<CFrame> frame(LoadFrameFromFolder("Art/", "Hero", nullptr, 1, 0, CStandAloneFrame::SGetClassInfo()));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsKindOf(CStandAloneFrame::SGetClassInfo()));
    const std::string options = ReadWholeFile(m_Folder / "Art/Hero.txt");
    EXPECT_EQ(options.rfind("CStandAloneFrame", 0), 0u) << options;

    // Loaded from that file next time; a plain frame class writes none.
    std::unique_ptr<CFrame> again(LoadFrameFromFolder("Art/", "Hero", nullptr, 1, 0, nullptr));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsKindOf(CStandAloneFrame::SGetClassInfo()));
    WriteImage("Art/Plain.TGA", 0xFF102030, -100);
    std::unique_ptr<CFrame> plain(LoadFrameFromFolder("Art/", "Plain", nullptr, 1, 0, nullptr));
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(platform::FileExists(m_Folder / "Art/Plain.txt"));
    EXPECT_EQ(LoadFrameFromFolder("Art/", "Nobody", nullptr, 1, 0, nullptr), nullptr);
}

} // namespace

// The frame a build leaves in use is the one the next start reads from the cache, pixel for pixel: for flat art
// the lossless form keeps the decoded pixels, and for noisy art the lossy form wins and the build reads it back.
TEST_F(FrameLoadTest, BuiltFrameIsWhatTheCacheGivesLater)
{
    SetNoJpegCache(false);
    struct Case {
        const char* name;
        bool noisy;
    } const cases[] = {{"flat", false}, {"noisy", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> pixels;
        for (uint32_t y = 0; y < 48; ++y)
            for (uint32_t x = 0; x < 64; ++x) {
                const uint32_t noise = (x * 2654435761u ^ y * 40503u) >> 7;
                const uint32_t colour = c.noisy ? (noise & 0xFFFFFF) : (x < 32 ? 0x2040A0 : 0xC08020);
                pixels.push_back(colour | (static_cast<uint32_t>((x + y) * 3 % 256) << 24));
            }
        m_Folder.Write("Art/Hero.TGA", MakeTga(64, 48, pixels));
        SetAge("Art/Hero.TGA", 100);
        CFrameFilter chain;
        CFrame built;
        ASSERT_TRUE(built.Load("Art/", "Hero", &chain, 1, 0));
        SetAge("Art/Hero.TGA", -100);
        CFrame cached;
        ASSERT_TRUE(cached.Load("Art/", "Hero", &chain, 1, 0));
        ASSERT_EQ(cached.GetWidth(), 64);
        ASSERT_EQ(cached.GetHeight(), 48);
        bool allSame = true;
        bool asDecoded = true;
        for (int32_t y = 0; y < 48; ++y)
            for (int32_t x = 0; x < 64; ++x) {
                allSame = allSame && built.GetPixel(x + built.GetLeft(), y + built.GetTop()) ==
                                        cached.GetPixel(x + cached.GetLeft(), y + cached.GetTop());
                asDecoded = asDecoded && cached.GetPixel(x + cached.GetLeft(), y + cached.GetTop()) ==
                                             pixels[static_cast<size_t>(y * 64 + x)];
            }
        EXPECT_TRUE(allSame);
        // Which form each picture takes: the noisy one only is changed by the cache.
        EXPECT_EQ(asDecoded, !c.noisy);
    }
}
