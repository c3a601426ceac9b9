/*
 * Tests file access from path resolution up to compressed storage, mostly against real files in a
 * Data folder and in the working folder above it. A path and its open flags decide which folder is
 * used, and an opened file then reads or writes through a buffer that is on disk, in memory or
 * compressed. Created and compressed files reach their place at the close, so many tests look at
 * the file before and after Close and check its answer. The root, the cache switch, the load
 * observer and the last write failure are shared by the whole process, so tests restore them,
 * clear them or measure against them.
 */
#include "core/files/File.h"

#include "core/files/AtomicFileBuf.h"
#include "core/files/DataPath.h"
#include "core/files/FileBuf.h"
#include "core/files/MemFileBuf.h"
#include "core/memory/CompressedBlock.h"

#include "platform/system/FileSystem.h"

#include "../FileTestSupport.h"
#include "support/DataRootScope.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using FileTest = DataFolderTest;

// Sizes the string from GetSize, reads from the start whatever the position was, and cuts the
// string to what Read delivered. A short read therefore shows up as a shorter text instead of
// trailing zeros.
std::string ReadAll(CFile& file)
{
    std::string bytes(file.GetSize(), '\0');
    EXPECT_TRUE(file.Seek(0));
    bytes.resize(file.Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
    return bytes;
}

// The marker text keeps a failed open apart from an empty file, which gives an empty string.
std::string ReadOpenedFile(const char* path, uint32_t flags)
{
    CFile file;
    return file.Open(path, flags) ? ReadAll(file) : std::string("<not opened>");
}

std::vector<std::string> ReadLines(CFile& file)
{
    std::vector<std::string> lines;
    CJString line;
    while (file.ReadLine(line))
        lines.push_back(line.GetText());
    return lines;
}

// Puts the low byte of each unit first, so 0x4e2d becomes 2D 4E. It adds no byte order mark;
// callers put FF FE in front themselves.
std::string Utf16(const std::u16string& text)
{
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Lays out a block by hand: the flag byte 1, two 32-bit sizes with the low byte first, then the
// stream. The sizes are taken as given, so a test can make them lie. Block(5, 10, "abcde") gives
// 01, 05 00 00 00, 0A 00 00 00 and the five letters, 14 bytes in all.
std::string Block(int32_t streamSize, int32_t rawSize, const std::string& stream)
{
    std::string bytes(1, '\1');
    for (const int32_t value : {streamSize, rawSize})
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xFF);
    return bytes + stream;
}

// A true zlib stream of `size` blanks: a few kilobytes that expand a thousandfold.
std::string BlanksStream(uint32_t size)
{
    const std::string blanks(size, ' ');
    std::string stream(compressBound(size), '\0');
    // On entry length is the room available, and compress2 replaces it with the bytes it really
    // wrote; the string is cut to that afterwards.
    uLongf length = static_cast<uLongf>(stream.size());
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(stream.data()), &length,
                        reinterpret_cast<const Bytef*>(blanks.data()), size, 9),
              Z_OK);
    stream.resize(length);
    return stream;
}

// Uses the real block builder, so the result has the same nine-byte header that the hand-made
// blocks copy.
std::string CompressedBlockOf(const std::string& data)
{
    std::vector<uint8_t> block;
    EXPECT_TRUE(BuildCompressedBlock(data.data(), static_cast<uint32_t>(data.size()), 6, block));
    return std::string(block.begin(), block.end());
}

} // namespace

TEST(DataPath, ResolvesRelativePathsAgainstTheRootOfTheFlags)
{
    const DataRootScope root("Data");
    // The game keeps its cache folder in the working folder while it runs.
    struct Case {
        const char* path;
        uint32_t flags;
        bool cacheInWorkingFolder;
        const char* resolved;
    } const cases[] = {
        {"Resources/x.txt", kOpenRead, false, "Data/Resources/x.txt"},
        {"./Resources/x.txt", kOpenRead, false, "Data/Resources/x.txt"},
        {"Stats.dat", kOpenWorkingFolder, false, "Stats.dat"},
        {"Stats.dat", kOpenWorkingFolder2, false, "Stats.dat"},
        {"Stats.dat", kOpenWorkingFolder3, false, "Stats.dat"},
        {".\\Game.CFG", kOpenWorkingFolder, false, ".\\Game.CFG"},
        {"./x.txt", kOpenWorkingFolder, false, "./x.txt"},
        {"/tmp/x", kOpenRead, false, "/tmp/x"},
        {"\\share\\x", kOpenRead, false, "\\share\\x"},
        {"Cache/Art/Hero.Frame", kOpenRead, false, "Data/Cache/Art/Hero.Frame"},
        {"Cache/Art/Hero.Frame", kOpenRead, true, "Cache/Art/Hero.Frame"},
        {"cache\\Credits.bin", 0, true, "cache\\Credits.bin"},
        {"Cache", 0, true, "Cache"},
        {"Cached/x.txt", kOpenRead, true, "Data/Cached/x.txt"},
        {"Resources/Cache/x.txt", kOpenRead, true, "Data/Resources/Cache/x.txt"},
    };
    // The cache rule looks at the whole first folder name, ignoring case and taking either slash.
    // "Cached/x.txt" merely begins with the same letters and "Resources/Cache/x.txt" has it
    // further down, so both stay under Data.
    for (const Case& c : cases) {
        SetCacheInWorkingFolder(c.cacheInWorkingFolder);
        EXPECT_STREQ(ResolveDataPath(c.path, c.flags).GetText(), c.resolved) << c.path;
    }
    // The switch outlives this test, so it is put back before anything else resolves a path.
    SetCacheInWorkingFolder(false);
    SetDataRoot(".");
    EXPECT_STREQ(ResolveDataPath("x.txt", 0).GetText(), "./x.txt");
}

TEST(DataPath, GivesAbsoluteAndDotPathsTheWorkingFolder)
{
    struct Case {
        const char* path;
        uint32_t flags;
        // The flags that the path itself adds to those passed in.
        uint32_t implicit;
    } const cases[] = {
        {"/tmp/x", 0, kOpenNoNotify | kOpenWorkingFolder},
        {"\\x", 0, kOpenNoNotify | kOpenWorkingFolder},
        {"./x", kOpenRead, kOpenNoNotify | kOpenWorkingFolder},
        {"./x", kOpenWorkingFolder2, kOpenNoNotify},
        {"x/y", 0, 0},
        {"/", 0, 0},
        {"", 0, 0},
    };
    // A path that already carries a working-folder flag is not given a second one: "./x" with
    // kOpenWorkingFolder2 adds just kOpenNoNotify. A lone "/" and an empty path name no file and
    // add nothing.
    for (const Case& c : cases)
        EXPECT_EQ(GetImplicitOpenFlags(c.path, c.flags), c.implicit) << c.path;
    EXPECT_STREQ(GetCacheFolderName(), "Cache");
}

TEST_F(FileTest, ReadsTheDataFolderThenTheUnresolvedPathAndAnyCase)
{
    Put("Data/Resources/Walk.txt", "data");
    Put("Loose.txt", "working");
    // Both.txt exists in both folders with different bytes, so the text read back tells which
    // folder was used.
    Put("Data/Both.txt", "from data");
    Put("Both.txt", "from working");

    EXPECT_EQ(ReadOpenedFile("Resources/Walk.txt", kOpenRead), "data");
    // Neither the case nor the backslash matches the name on disk, yet the file has to be found.
    EXPECT_EQ(ReadOpenedFile("RESOURCES\\walk.TXT", kOpenRead), "data");
    EXPECT_EQ(ReadOpenedFile("data/resources/WALK.txt", kOpenWorkingFolder | kOpenRead), "data");
    // Not in the data folder: tried once more as given, relative to the working folder.
    EXPECT_EQ(ReadOpenedFile("Loose.txt", kOpenRead), "working");
    EXPECT_EQ(ReadOpenedFile("Both.txt", kOpenRead), "from data");
    EXPECT_EQ(ReadOpenedFile("./Both.txt", kOpenRead), "from working");
    // A path resolved against the working folder still reads from there when it is opened again.
    EXPECT_EQ(ReadOpenedFile(ResolveDataPath("./Both.txt", kOpenWorkingFolder).GetText(), kOpenRead), "from working");
    EXPECT_EQ(ReadOpenedFile("Both.txt", kOpenWorkingFolder | kOpenRead), "from working");
    // A full path bypasses the data root, so it reads the working-folder copy although no flag
    // asks for that.
    EXPECT_EQ(ReadOpenedFile(FullPath("Both.txt").c_str(), kOpenRead), "from working");
    EXPECT_EQ(ReadOpenedFile("Missing.txt", kOpenRead), "<not opened>");
    // The file is there, but as a loose file in a folder, which does not satisfy an archive-only
    // open.
    EXPECT_EQ(ReadOpenedFile("Resources/Walk.txt", kOpenRead | kOpenArchiveOnly), "<not opened>");
    // Flags without read or write cannot open a file, while CanOpenFile below accepts 0 for the
    // same path.
    EXPECT_EQ(ReadOpenedFile("Resources/Walk.txt", 0), "<not opened>");
    EXPECT_TRUE(CanOpenFile("Resources/Walk.txt", 0));
    // The file lies under Data, so looking from the working folder finds nothing, and the data
    // folder is not tried instead.
    EXPECT_FALSE(CanOpenFile("Resources/Walk.txt", kOpenWorkingFolder));
}

// Calls on a closed file must give plain failure values rather than touch a buffer that is not
// there. The position is -1, since 0 would be a valid one, and closing again counts as success.
TEST_F(FileTest, AnswersQuietlyWhenClosed)
{
    CFile file;
    char byte = 0;
    CJString line;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Read(&byte, 1), 0u);
    EXPECT_EQ(file.Write("x", 1), 0u);
    EXPECT_FALSE(file.Seek(0));
    EXPECT_FALSE(file.SeekRelative(1));
    EXPECT_EQ(file.GetPosition(), -1);
    EXPECT_EQ(file.GetSize(), 0u);
    EXPECT_FALSE(file.ReadLine(line));
    EXPECT_TRUE(file.Close());

    Put("Data/a.txt", "a");
    ASSERT_TRUE(file.Open("a.txt", kOpenRead));
    // A failed open closes what was open before.
    EXPECT_FALSE(file.Open("missing.txt", kOpenRead));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Open("", kOpenRead));
    EXPECT_FALSE(file.Open(nullptr, kOpenRead));
}

// A memory buffer that takes nothing of one of its writes, as a disk that fills and is freed again does.
class CBufferRefusingAWrite final : public CMemFileBuf {
public:
    // The refused write is counted from 1. With 0 nothing is refused, since the counter is already
    // 1 at the first comparison.
    explicit CBufferRefusingAWrite(int refused) : m_Refused(refused) {}
    uint32_t Write(const void* from, uint32_t n) override
    {
        // The count goes up on refused writes too, so exactly one write fails and later ones reach
        // the base class.
        return ++m_Writes == m_Refused ? 0 : CMemFileBuf::Write(from, n);
    }

private:
    int m_Refused;
    int m_Writes = 0;
};

TEST_F(FileTest, ACloseAnswersFalseAfterAnyShortWriteSinceTheOpen)
{
    struct Case {
        int refused;
        bool kept;
    } const cases[] = {{0, true}, {1, false}, {2, false}, {3, false}};
    // Each of the three calls below makes one write to the buffer, so the case number picks which
    // call fails: 1 is the text, 2 the integer and 3 the byte.
    for (const Case& c : cases) {
        CFile file;
        file.AttachBuffer(std::make_unique<CBufferRefusingAWrite>(c.refused), kOpenWrite);
        EXPECT_EQ(file.WriteText("abcd"), c.refused != 1);
        // The writes after a refused one go through whole; the loss is reported all the same.
        EXPECT_EQ(file.WriteInt(7), c.refused != 2);
        EXPECT_EQ(file.WriteByte('!'), c.refused != 3);
        // A caller may ignore the answers of single writes and rely on this one, so a loss must be
        // remembered until the close.
        EXPECT_EQ(file.Close(), c.kept) << "write " << c.refused << " refused";
    }

    // The next buffer starts clean, and a null one leaves the file closed.
    CFile file;
    file.AttachBuffer(std::make_unique<CBufferRefusingAWrite>(1), kOpenWrite);
    EXPECT_EQ(file.Write("x", 1), 0u);
    // Attaching replaces the buffer that lost a byte and forgets that loss with it; otherwise the
    // close below would answer false.
    file.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenWrite);
    EXPECT_EQ(file.Write("x", 1), 1u);
    EXPECT_TRUE(file.Close());
    file.AttachBuffer(nullptr, kOpenRead);
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(FileTest, CreatesFilesThatReplaceTheOldOneOnlyAtTheClose)
{
    Put("Data/Save.txt", "old contents");
    {
        CFile file;
        ASSERT_TRUE(file.Open("Save.txt", kOpenCreate | kOpenWrite));
        EXPECT_EQ(file.Write("new", 3), 3u);
        // The new bytes are already written but must not show under the real name yet. Until Close
        // succeeds, a reader still finds the old contents whole.
        EXPECT_EQ(Get("Data/Save.txt"), "old contents");
        EXPECT_TRUE(file.Close());
    }
    EXPECT_EQ(Get("Data/Save.txt"), "new");

    // A missing folder fails the create unless the folders may be made.
    CFile file;
    EXPECT_FALSE(file.Open("Deep/er/New.txt", kOpenCreate | kOpenWrite));
    // The same path as the failed open above, now with leave to make Deep and Deep/er on the way.
    ASSERT_TRUE(file.Open("Deep/er/New.txt", kOpenCreate | kOpenWrite | kOpenMakeFolders));
    file.Write("made", 4);
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(Get("Data/Deep/er/New.txt"), "made");
}

TEST_F(FileTest, LeavesReadOnlyFilesAloneUnlessAskedToClearTheAttribute)
{
    const std::string path = Put("Data/Locked.txt", "locked");
    ASSERT_TRUE(platform::SetReadOnly(path, true));
    CFile file;
    // Both ways of writing are refused at the open: replacing the file and changing it in place.
    // The contents are checked afterwards because a refused open must not have emptied the file.
    EXPECT_FALSE(file.Open("Locked.txt", kOpenCreate | kOpenWrite));
    EXPECT_FALSE(file.Open("Locked.txt", kOpenWrite));
    EXPECT_EQ(Get("Data/Locked.txt"), "locked");

    // With this flag the create goes through and the close replaces the locked file.
    ASSERT_TRUE(file.Open("Locked.txt", kOpenCreate | kOpenWrite | kOpenClearReadOnly));
    file.Write("free", 4);
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(Get("Data/Locked.txt"), "free");
}

TEST_F(FileTest, UpdatesAndAppendsInPlace)
{
    Put("Data/Log.txt", "abcdef");
    CFile file;
    // Without kOpenCreate the existing bytes are kept and overwritten where the position stands:
    // two bytes at offset 2 turn abcdef into abXYef.
    ASSERT_TRUE(file.Open("Log.txt", kOpenWrite));
    ASSERT_TRUE(file.Seek(2));
    file.Write("XY", 2);
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(Get("Data/Log.txt"), "abXYef");

    // Appending starts at the end of the file, so no Seek is needed.
    ASSERT_TRUE(file.Open("Log.txt", kOpenWrite | kOpenAppend));
    file.Write("++", 2);
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(Get("Data/Log.txt"), "abXYef++");

    // Plain writing needs a file that exists; with kOpenAppend a missing one is made.
    EXPECT_FALSE(file.Open("Missing.txt", kOpenWrite));
    ASSERT_TRUE(file.Open("Fresh.txt", kOpenWrite | kOpenAppend));
    file.Write("1", 1);
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(Get("Data/Fresh.txt"), "1");
}

TEST_F(FileTest, ReadsDiskLinesWithEveryLineEnd)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } const cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"LF CR", "a\n\rb", {"a", "b"}},
        {"no end", "a\r\nb", {"a", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "b"}},
        {"CR LF LF", "a\r\n\nb", {"a", "b"}},
        {"empty line", "a\r\n\r\nb", {"a", "", "b"}},
        {"CR CR", "a\r\rb", {"a", "", "b"}},
        {"nothing", "", {}},
    };
    // Up to one extra CR or LF can belong to a line end: CR CR LF and CR LF LF each end a single
    // line. CR CR without an LF is two ends, so "a\r\rb" has an empty line in the middle. An empty
    // file has no lines at all, not one empty line.
    for (const Case& c : cases) {
        Put("Data/Lines.txt", c.bytes);
        CFile file;
        ASSERT_TRUE(file.Open("Lines.txt", kOpenRead));
        EXPECT_EQ(ReadLines(file), c.lines) << c.name;
        // The last line counts even when no line end follows it.
        EXPECT_EQ(file.GetLineCount(), static_cast<int32_t>(c.lines.size())) << c.name;

        // As views: of a line read into the storage, counted the same.
        ASSERT_TRUE(file.Open("Lines.txt", kOpenRead));
        std::vector<std::string> views;
        std::string_view line;
        CJString storage;
        // The view may point into storage, which the next call reuses, so each line is copied
        // before reading on.
        while (file.ReadLineView(line, storage))
            views.emplace_back(line);
        EXPECT_EQ(views, c.lines) << c.name << " as views";
        EXPECT_EQ(file.GetLineCount(), static_cast<int32_t>(c.lines.size())) << c.name << " as views";
    }
}

TEST_F(FileTest, GivesEachLineViewWhereItAndTheNextLineStartInEveryKindOfBuffer)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside the text; a plain literal would end the string
    // there.
    const std::string bytes = "ab\r\n\r\ncd\0x\nlast"s;
    Put("Data/Lines.txt", bytes);
    struct Line {
        std::string text;
        int32_t start;
        int32_t next;
    };
    // The offsets count line ends and hidden bytes. The third line starts at 6 and its text stops
    // at the zero byte, but the next line starts at 11, past the zero, the x and the LF. The last
    // line has no end, so its next is 15, the size of the data.
    const std::vector<Line> expected = {{"ab", 0, 4}, {"", 4, 6}, {"cd", 6, 11}, {"last", 11, 15}};
    struct Kind {
        const char* name;
        std::function<void(CFile&)> open;
    } const kinds[] = {
        {"disk", [](CFile& file) { ASSERT_TRUE(file.Open("Lines.txt", kOpenRead)); }},
        {"memory",
         [&bytes](CFile& file) {
             file.AttachBuffer(std::make_unique<CMemFileBuf>(bytes.data(), static_cast<uint32_t>(bytes.size())),
                               kOpenRead);
         }},
        {"derived memory",
         [&bytes](CFile& file) {
             // Refuses nothing and so behaves like a plain memory buffer, but is of a derived
             // class, which must give the same lines and offsets.
             auto buffer = std::make_unique<CBufferRefusingAWrite>(0);
             buffer->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
             // Writing leaves the position at the end, so it has to go back before the lines can
             // be read.
             ASSERT_TRUE(buffer->Seek(0));
             file.AttachBuffer(std::move(buffer), kOpenRead);
         }},
    };
    for (const Kind& k : kinds) {
        const char* const kind = k.name;
        CFile file;
        k.open(file);
        // A failed ASSERT inside the lambda leaves just the lambda, so the test itself has to stop
        // here if the open did not work.
        ASSERT_TRUE(file.IsOpen()) << kind;
        std::vector<Line> lines;
        std::string_view line;
        CJString storage;
        // Neither an offset nor the -1 of a closed file, so a call that leaves these unset is
        // noticed.
        int32_t start = -2;
        int32_t next = -2;
        while (file.ReadLineView(line, storage, start, next)) {
            lines.push_back({std::string(line), start, next});
            EXPECT_EQ(file.GetPosition(), next) << kind;
        }
        ASSERT_EQ(lines.size(), expected.size()) << kind;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, expected[i].text) << kind << " line " << i;
            EXPECT_EQ(lines[i].start, expected[i].start) << kind << " line " << i;
            EXPECT_EQ(lines[i].next, expected[i].next) << kind << " line " << i;
        }
        // Goes back to the start of the empty second line; reading it again moves the position to
        // 6.
        file.ReturnTo(4);
        EXPECT_TRUE(file.ReadLineView(line, storage)) << kind;
        EXPECT_EQ(file.GetPosition(), 6) << kind;

        // Once the buffer is handed over, the file is closed: it no longer answers for the buffer.
        const std::unique_ptr<CFileBuf> buffer = file.DetachBuffer();
        EXPECT_EQ(file.GetPosition(), -1) << kind;
        EXPECT_FALSE(file.ReadLineView(line, storage, start, next)) << kind;
        // The detached buffer keeps its own position, so whoever takes it can read on from the
        // same place.
        EXPECT_EQ(buffer->Tell(), 6) << kind;
    }
}

TEST_F(FileTest, ReadsDiskLinesLongerThanTheFirstRoom)
{
    // Lines around the first room of 80 bytes: a line end that the first read cuts in two is still one line end.
    for (const size_t length : {77u, 78u, 79u, 80u, 81u, 500u}) {
        // With 79 letters the CR is the 80th byte and the LF the 81st, so a read of 80 bytes ends
        // between them. The neighbouring lengths cover an off-by-one on either side, and 500 lies
        // far past the first room.
        const std::string longLine(length, 'x');
        Put("Data/Long.txt", longLine + "\r\n" + "next\r\n");
        CFile file;
        ASSERT_TRUE(file.Open("Long.txt", kOpenRead));
        EXPECT_EQ(ReadLines(file), (std::vector<std::string>{longLine, "next"})) << length;
    }

    Put("Data/Short.txt", "abcdef\r\nnext");
    CFile file;
    ASSERT_TRUE(file.Open("Short.txt", kOpenRead));
    char small[4];
    // The line does not fit in four bytes, so nothing is consumed and the position returns to 0.
    // The caller can then try the same line with more room.
    EXPECT_FALSE(file.ReadLineInto(small, sizeof small));
    EXPECT_EQ(file.GetPosition(), 0);
    char enough[8];
    // The eight bytes hold the six letters and the terminating zero. The position moves by eight
    // as well, but because the CR LF is consumed.
    ASSERT_TRUE(file.ReadLineInto(enough, sizeof enough));
    EXPECT_STREQ(enough, "abcdef");
    EXPECT_EQ(file.GetPosition(), 8);
}

TEST_F(FileTest, ReadsUtf16LinesInMemory)
{
    // The two bytes in front are the little-endian byte order mark, by which the file is known as
    // UTF-16.
    Put("Data/Wide.txt", "\xFF\xFE" + Utf16(u"Caf\u00e9\r\n\u4e2d\u6587\r\nlast"));
    CFile file;
    ASSERT_TRUE(file.Open("Wide.txt", kOpenRead | kOpenInMemory));
    EXPECT_TRUE(file.IsUtf16Text());
    CJString line;
    ASSERT_TRUE(file.ReadLine(line));
    // A line whose units all fit in 8 bits comes back as narrow text, here with E9 for the
    // accented letter. The next line does not fit and stays wide, with its length counted in
    // units.
    EXPECT_FALSE(line.IsWide());
    EXPECT_STREQ(line.GetText(), "Caf\xe9");
    ASSERT_TRUE(file.ReadLine(line));
    ASSERT_TRUE(line.IsWide());
    ASSERT_EQ(line.GetLength(), 2);
    EXPECT_EQ(line.GetAt(0), 0x4e2d);
    ASSERT_TRUE(file.ReadLine(line));
    EXPECT_STREQ(line.GetText(), "last");
    EXPECT_FALSE(file.ReadLine(line));

    // Only memory buffers read UTF-16 lines.
    ASSERT_TRUE(file.Open("Wide.txt", kOpenRead));
    EXPECT_TRUE(file.IsUtf16Text());
    EXPECT_FALSE(file.ReadLine(line));
}

TEST_F(FileTest, WritesIndentedLinesAndEscapesWideTextIn8BitFiles)
{
    CFile file;
    ASSERT_TRUE(file.Open("Out.txt", kOpenCreate | kOpenWrite | kOpenMakeFolders));
    // At depth zero this must do nothing; a negative depth would swallow the Indent further down.
    file.Unindent();
    file.WriteLine("Object");
    file.WriteText("{");
    file.Indent();
    // The brace was written without a line end, so this call finishes its line. The indent is
    // added even so, which gives the tab between the brace and the CR LF in the expected text.
    file.WriteLine("");
    file.WriteLine("Name=a");
    file.Unindent();
    file.WriteLine("}");
    const unsigned short wide[] = {0x4e2d, 0};
    // An 8-bit file cannot hold this character, so the line is written as the hex of its bytes,
    // low byte first: 0x4e2d becomes 2D4E.
    file.WriteLineDirect(CJString(wide));
    file.SetIndenting(false);
    // The depth is raised while indenting is off, so "flat" must come out without a tab.
    file.Indent();
    file.WriteLine("flat");
    // The four WriteLine calls up to the closing brace, the direct line and "flat" make six;
    // WriteText does not count as a line.
    EXPECT_EQ(file.GetLineCount(), 6);
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(Get("Data/Out.txt"), "Object\r\n{\t\r\n\tName=a\r\n}\r\nUNICODE-HEX<2D4E>\r\nflat\r\n");
}

TEST_F(FileTest, WritesUtf16TextIntoAUtf16File)
{
    Put("Data/Wide.txt", "\xFF\xFE");
    CFile file;
    // The file holds nothing but its byte order mark, which is read at the open and decides how
    // text is written. It has to be opened in place, since creating it anew would drop the mark.
    ASSERT_TRUE(file.Open("Wide.txt", kOpenWrite));
    ASSERT_TRUE(file.IsUtf16Text());
    // Steps over the two bytes of the mark so that the text does not overwrite it.
    EXPECT_TRUE(file.Seek(2));
    const unsigned short wide[] = {'A', 0x4e2d, 0};
    file.WriteLine(CJString(wide));
    file.Indent();
    file.Unindent();
    // Even narrow text is widened here: b is stored as 62 00.
    file.WriteText("b");
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(Get("Data/Wide.txt"), "\xFF\xFE" + Utf16(u"A\u4e2d\r\nb"));
}

TEST_F(FileTest, ReadsAndWritesLengthPrefixedValues)
{
    CFile file;
    file.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenRead | kOpenWrite);
    file.WriteByte(0xAB);
    file.WriteInt(-2);
    file.WriteString("name");
    file.WriteString("");
    const std::string bytes = ReadAll(file);
    // One byte, four for -2, four for the length and four for "name", then four zeros for the
    // empty string: 17. The length is passed because the literal contains zero bytes.
    EXPECT_EQ(bytes, std::string("\xAB\xFE\xFF\xFF\xFF\x04\0\0\0name\0\0\0\0", 17));

    EXPECT_TRUE(file.Seek(0));
    uint8_t byte = 0;
    int32_t value = 0;
    char text[8];
    EXPECT_TRUE(file.ReadByte(byte));
    EXPECT_TRUE(file.ReadInt(value));
    EXPECT_TRUE(file.ReadString(text, sizeof text));
    EXPECT_EQ(byte, 0xAB);
    EXPECT_EQ(value, -2);
    EXPECT_STREQ(text, "name");
    // A string that was read leaves errno at 0, which tells it apart from a refused length that
    // sets ERANGE.
    EXPECT_EQ(errno, 0);
    // A stored length of 0 is a valid string, so the call succeeds and ends the text at once.
    EXPECT_TRUE(file.ReadString(text, sizeof text));
    EXPECT_STREQ(text, "");
    // Nothing is left to read. The value still held -2, so the 0 below shows that a failed read
    // clears it.
    EXPECT_FALSE(file.ReadInt(value));
    EXPECT_EQ(value, 0);
}

TEST_F(FileTest, RefusesStoredStringLengthsThatDoNotFit)
{
    struct Case {
        const char* name;
        // The hex escapes are cut off from "abc" by a new literal where needed, as a, b and c
        // would otherwise be read as more hex digits.
        std::string bytes;
        uint32_t capacity;
    } const cases[] = {
        {"beyond the end", std::string("\x10\0\0\0abc", 7), 64},
        {"negative", std::string("\xFF\xFF\xFF\xFF" "abc", 7), 64},
        {"beyond the buffer", std::string("\x03\0\0\0abc", 7), 3},
    };
    // The first case claims 16 bytes where 3 follow, and the second claims -1. In the third the 3
    // bytes exist, but with the terminating zero they need 4 and the capacity is 3.
    for (const Case& c : cases) {
        CFile file;
        file.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenWrite);
        file.Write(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()));
        EXPECT_TRUE(file.Seek(0));
        char text[64];
        std::memset(text, '#', sizeof text);
        EXPECT_FALSE(file.ReadString(text, c.capacity)) << c.name;
        EXPECT_EQ(errno, ERANGE) << c.name;
        // The fill character is still there, so the length was refused before anything was copied.
        EXPECT_EQ(text[0], '#') << c.name;
        // Just the four bytes of the length are consumed; the position stays at the start of the
        // text.
        EXPECT_EQ(file.GetPosition(), 4) << c.name;
    }
}

TEST_F(FileTest, WritesCompressedBlocksAndReadsThemBack)
{
    const std::string text = "Stats\r\n" + std::string(300, 'z');
    CFile file;
    ASSERT_TRUE(file.Open("./Stats.dat", kOpenCompressed | kOpenCreate | kOpenWrite));
    file.Write(text.data(), static_cast<uint32_t>(text.size()));
    // The bytes are gathered until the close, so nothing is on disk yet.
    EXPECT_FALSE(platform::FileExists(FullPath("Stats.dat")));
    ASSERT_TRUE(file.Close());

    const std::string stored = Get("Stats.dat");
    ASSERT_GT(stored.size(), 9u);
    EXPECT_EQ(stored[0], '\1');
    // The first size counts the stream without the nine-byte header. The repeated letters compress
    // so well that it fits in one byte.
    EXPECT_EQ(stored.substr(1, 4), std::string({static_cast<char>(stored.size() - 9), 0, 0, 0}));
    // The second size is that of the text: 7 + 300 = 307, or 0x133, stored as 33 01 00 00.
    EXPECT_EQ(stored.substr(5, 4), std::string({static_cast<char>(text.size() & 0xFF), 1, 0, 0}));
    EXPECT_EQ(ReadOpenedFile("./Stats.dat", kOpenCompressed | kOpenRead), text);
    EXPECT_EQ(ReadOpenedFile("./Stats.dat", kOpenCompressed | kOpenRead | kOpenInMemory), text);

    // A plain file read as compressed gives its own bytes from the start.
    Put("Plain.txt", "\x02plain");
    EXPECT_EQ(ReadOpenedFile("./Plain.txt", kOpenCompressed | kOpenRead), "\x02plain");
    ASSERT_TRUE(file.Open("./Plain.txt", kOpenCompressed | kOpenRead | kOpenInMemory));
    // A file that is not compressed must still honour kOpenInMemory when read through the
    // compressed flag.
    EXPECT_TRUE(file.GetBuffer()->IsMemoryBuffer());
    EXPECT_EQ(ReadAll(file), "\x02plain");
}

TEST_F(FileTest, KeepsTheOldFileWhenACompressedWriteCannotBeStoredAndSaysWhy)
{
    const std::string path = Put("Stats.dat", "good data");
    ASSERT_TRUE(platform::SetReadOnly(path, true));
    CFile file;
    // Opening works although the file is read-only, unlike a plain create: a compressed file is
    // stored at the close, and the refusal comes there.
    ASSERT_TRUE(file.Open("./Stats.dat", kOpenCompressed | kOpenCreate | kOpenWrite));
    file.Write("new", 3);
    // Drops a reason left by an earlier failure, so that the one read below comes from this close.
    TakeLastWriteFailure();
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(Get("Stats.dat"), "good data");
    bool pastSizeBound = true;
    EXPECT_STREQ(TakeLastWriteFailure(&pastSizeBound).GetText(), "the file is read-only");
    EXPECT_FALSE(pastSizeBound);
    ASSERT_TRUE(platform::SetReadOnly(path, false));

    // One block holds its bound and not a byte more: past it the save is refused before any compression, and the
    // reason says that the file has grown too large, apart from the failures that space or permission mend.
    const std::vector<uint8_t> text(kLargestExpandedBlock + 1, 'x');
    // The size past the bound goes first, while the old file is still in place to be checked; the
    // second size then replaces it.
    for (const uint32_t size : {kLargestExpandedBlock + 1, kLargestExpandedBlock}) {
        ASSERT_TRUE(file.Open("./Stats.dat", kOpenCompressed | kOpenCreate | kOpenWrite));
        ASSERT_EQ(file.Write(text.data(), size), size);
        const bool fits = size <= kLargestExpandedBlock;
        EXPECT_EQ(file.Close(), fits) << size;
        // Set to the opposite of the expected answer, so the check fails if the call leaves it
        // alone.
        pastSizeBound = fits;
        const CJString reason = TakeLastWriteFailure(&pastSizeBound);
        EXPECT_STREQ(reason.GetText(), fits ? "" : "it has grown past what one file holds (64 MiB of text)") << size;
        EXPECT_EQ(pastSizeBound, !fits) << size;
        if (!fits)
            EXPECT_EQ(Get("Stats.dat"), "good data");
    }
    uint32_t size = 0;
    // Opened without kOpenCompressed, so ReadZlibBlock gets the stored block itself and not text
    // that was already expanded.
    ASSERT_TRUE(file.Open("./Stats.dat", kOpenRead));
    EXPECT_NE(ReadZlibBlock(file, size), nullptr);
    EXPECT_EQ(size, kLargestExpandedBlock);
}

// A file opened to be created is checked where a link in its place leads, and written there, the link kept.
TEST_F(FileTest, CreatesAFileThroughALinkAndSaysWhyALinkLeadingNowhereCannotBeWritten)
{
    Put("Synced/Stats.dat", "old");
    // A relative target is taken from the folder of the link, so this leads to the Synced folder
    // beside it. The second link leads into a folder that does not exist, and the third to itself.
    std::filesystem::create_symlink("Synced/Stats.dat", FullPath("Stats.dat"));
    std::filesystem::create_symlink("Missing/Stats.dat", FullPath("Lost.dat"));
    std::filesystem::create_symlink("Loop.dat", FullPath("Loop.dat"));
    CFile file;
    ASSERT_TRUE(file.Open("./Stats.dat", kOpenCompressed | kOpenCreate | kOpenWrite));
    file.Write("new", 3);
    ASSERT_TRUE(file.Close());
    // Putting the new file in place of the link would leave Synced/Stats.dat with the old bytes.
    EXPECT_TRUE(std::filesystem::is_symlink(FullPath("Stats.dat")));
    EXPECT_EQ(ReadOpenedFile("./Synced/Stats.dat", kOpenCompressed | kOpenRead), "new");

    const struct Case {
        const char* path;
        std::string reason;
    } cases[] = {
        {"./Lost.dat",
         "it is a link to \"" + std::filesystem::current_path().string() + "/Missing/Stats.dat\", whose folder is missing"},
        {"./Loop.dat", "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        TakeLastWriteFailure();
        // These fail at the open, before any text is written, and the reason is kept for the
        // caller to take.
        EXPECT_FALSE(file.Open(c.path, kOpenCreate | kOpenWrite)) << c.path;
        EXPECT_EQ(TakeLastWriteFailure().GetText(), c.reason) << c.path;
        EXPECT_TRUE(std::filesystem::is_symlink(FullPath(c.path))) << c.path;
    }
}

TEST_F(FileTest, RefusesDamagedCompressedBlocks)
{
    const std::string good = CompressedBlockOf("hello, hello, hello");
    // Cuts off the flag byte and the two sizes, so the cases can put other headers before a valid
    // stream.
    const std::string stream = good.substr(9);
    const int32_t streamSize = static_cast<int32_t>(stream.size());
    // One byte past the bound, in a stream that is otherwise valid and states its true size; the
    // bound alone has to stop it.
    const std::string bomb = BlanksStream(kLargestExpandedBlock + 1);
    struct Case {
        const char* name;
        std::string bytes;
    } const cases[] = {
        {"flag not 1", "\x02" + good.substr(1)},
        {"header cut short", good.substr(0, 6)},
        {"stream cut short", good.substr(0, good.size() - 3)},
        {"stream size beyond the data", Block(streamSize + 100, 19, stream)},
        {"negative stream size", Block(-1, 19, stream)},
        {"negative raw size", Block(streamSize, -5, stream)},
        {"raw size beyond any expansion", Block(streamSize, 0x7FFFFFF0, stream)},
        {"a true stream that expands past the largest block",
         Block(static_cast<int32_t>(bomb.size()), static_cast<int32_t>(kLargestExpandedBlock + 1), bomb)},
        {"raw size too small", Block(streamSize, 4, stream)},
        {"not a zlib stream", Block(5, 10, "abcde")},
        {"empty stream", Block(0, 0, "")},
    };
    for (const Case& c : cases) {
        CFile file;
        file.AttachBuffer(std::make_unique<CMemFileBuf>(c.bytes.data(), static_cast<uint32_t>(c.bytes.size())),
                          kOpenRead);
        // Starts at a value that no case would give, so the 0 below shows that a refusal clears
        // the size.
        uint32_t size = 123;
        EXPECT_EQ(ReadZlibBlock(file, size), nullptr) << c.name;
        EXPECT_EQ(size, 0u) << c.name;
    }

    // A stream that ends early gives the bytes that came out.
    CFile file;
    // The header promises 40 bytes, but the stream holds the 19 of the greeting.
    const std::string lying = Block(streamSize, 40, stream);
    file.AttachBuffer(std::make_unique<CMemFileBuf>(lying.data(), static_cast<uint32_t>(lying.size())), kOpenRead);
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> block = ReadZlibBlock(file, size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.get()), size), "hello, hello, hello");
}

TEST_F(FileTest, CopiesComparesAndMovesWholeBlocks)
{
    // The size is no multiple of the copy step, so the last step is a partial one. The pattern
    // repeats after 251 bytes, a prime, so bytes that land at a wrong offset hardly ever match.
    std::string bytes(600000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 % 251);
    Put("Data/Big.bin", bytes);

    CFile source, copy;
    ASSERT_TRUE(source.Open("Big.bin", kOpenRead));
    ASSERT_TRUE(copy.Open("Copy.bin", kOpenCreate | kOpenWrite));
    std::vector<float> shares;
    EXPECT_TRUE(source.CopyTo(copy, [&](float share) { shares.push_back(share); }));
    // Progress starts with two reports of 0. The next comes after 524288 bytes, about 0.87, and
    // the last after the remaining 75712.
    EXPECT_EQ(shares, (std::vector<float>{0.0f, 0.0f, 524288.0f / 600000.0f, 1.0f}));
    ASSERT_TRUE(copy.Close());
    EXPECT_EQ(Get("Data/Copy.bin"), bytes);

    ASSERT_TRUE(copy.Open("Copy.bin", kOpenWrite));
    // The copy was opened for writing, yet comparing has to read it as well.
    EXPECT_TRUE(source.ContentEquals(copy));
    EXPECT_TRUE(copy.Seek(599999));
    // Flips the lowest bit of the very last byte, so a comparison that stops before the final
    // partial step would miss it.
    copy.WriteByte(static_cast<uint8_t>(bytes[599999] ^ 1));
    EXPECT_FALSE(source.ContentEquals(copy));

    // The last 70000 bytes move to offset 10 in two steps.
    EXPECT_TRUE(copy.MoveBlock(10, 530000, 70000));
    // Blocks move towards the start of the file; a target behind the source is refused. Equal
    // offsets, as in the next call, leave the bytes alone and succeed.
    EXPECT_FALSE(copy.MoveBlock(20, 10, 5));
    EXPECT_TRUE(copy.MoveBlock(10, 10, 5));
    EXPECT_TRUE(copy.Close());
    const std::string moved = Get("Data/Copy.bin");
    // The last of the 70000 moved bytes is the one flipped above, so the comparison leaves it out.
    EXPECT_EQ(moved.substr(10, 69999), bytes.substr(530000, 69999));
    EXPECT_EQ(moved.substr(0, 10), bytes.substr(0, 10));
}

TEST_F(FileTest, ReportsOpensToTheObserverOutsideQuietLoading)
{
    // Static, because the observer is a plain function pointer and its lambda cannot capture a
    // local. It is cleared in case the test runs again in the same process.
    static std::vector<std::string> reported;
    reported.clear();
    SetFileLoadObserver([](const char* path) { reported.push_back(path); });
    Put("Data/a.txt", "a");
    // Asking whether a file can be opened does not count as loading it, so nothing is reported.
    EXPECT_TRUE(CanOpenFile("a.txt", 0));
    ReadOpenedFile("a.txt", kOpenRead);
    ReadOpenedFile("a.txt", kOpenRead | kOpenNoNotify);
    BeginQuietLoading("Game Startup");
    // Quiet loading nests. After the first EndQuietLoading one level is left, so the open that
    // follows it is still not reported.
    BeginQuietLoading();
    ReadOpenedFile("a.txt", kOpenRead);
    EndQuietLoading();
    ReadOpenedFile("a.txt", kOpenRead);
    EndQuietLoading();
    // The leading "./" brings kOpenNoNotify with it, so this open stays silent without a flag.
    ReadOpenedFile("./Data/a.txt", kOpenRead);
    // This file does not exist, yet it is in the expected list: the attempt is reported, not the
    // success.
    ReadOpenedFile("b.txt", kOpenRead);
    // The observer would otherwise stay set and go on recording the opens of later tests.
    SetFileLoadObserver(nullptr);
    EXPECT_EQ(reported, (std::vector<std::string>{"a.txt", "b.txt"}));
}

TEST_F(FileTest, CountsOpenFiles)
{
    Put("Data/a.txt", "a");
    // The count covers the whole process, so the test compares with what was open before.
    const int32_t before = GetOpenFileCount();
    {
        CFile first, second;
        ASSERT_TRUE(first.Open("a.txt", kOpenRead));
        second.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenRead);
        EXPECT_EQ(GetOpenFileCount(), before + 2);
        // This is a peak and not a current count, so earlier tests may have pushed it higher.
        EXPECT_GE(GetMostOpenFiles(), before + 2);
        std::unique_ptr<CFileBuf> buffer = second.DetachBuffer();
        EXPECT_FALSE(second.IsOpen());
        // Handing over the buffer closes the file for the count, even though the buffer lives on.
        EXPECT_EQ(GetOpenFileCount(), before + 1);
    }
    // The first file was not closed by hand; leaving the scope must have done it.
    EXPECT_EQ(GetOpenFileCount(), before);
}

TEST_F(FileTest, DeletesDataFiles)
{
    Put("Data/Old.txt", "x");
    Put("Here.txt", "x");
    EXPECT_TRUE(DeleteDataFile("Old.txt", 0));
    // The file is gone by now, and deleting what is not there answers false.
    EXPECT_FALSE(DeleteDataFile("Old.txt", 0));
    // The leading "./" picks the working folder here as it does for an open.
    EXPECT_TRUE(DeleteDataFile("./Here.txt", 0));
    EXPECT_FALSE(platform::FileExists(FullPath("Here.txt")));
}
