/*
 * Puts the memory-backed file buffer through writing, seeking, line splitting, handing over its
 * block and being opened by name through CFile. The position and size left by one step feed the
 * next, so the calls inside a test can't be reordered freely. Two helpers drain a buffer through
 * ReadLine and ReadLineView, which lets both be held against the same expected lines. The last
 * test loads real files from the folder that DataFolderTest sets up.
 */
#include "core/files/MemFileBuf.h"

#include "core/files/File.h"

#include "../FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The size is passed along with the pointer, so zero bytes inside the data are kept and compared.
std::string Contents(const CMemFileBuf& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
}

std::vector<std::string> ReadMemLines(CFileBuf& buffer)
{
    std::vector<std::string> lines;
    CJString line;
    while (buffer.ReadLine(line))
        lines.push_back(line.GetText());
    return lines;
}

// Each view is copied into its own string before the next call, which gets the same storage again
// and may overwrite what the view points at.
std::vector<std::string> ReadMemLineViews(CFileBuf& buffer)
{
    std::vector<std::string> lines;
    std::string_view line;
    CJString storage;
    while (buffer.ReadLineView(line, storage))
        lines.emplace_back(line);
    return lines;
}

} // namespace

TEST(MemFileBuf, GrowsAsItIsWrittenAndReadsWhatIsThere)
{
    CMemFileBuf buffer;
    EXPECT_TRUE(buffer.IsMemoryBuffer());
    EXPECT_EQ(buffer.GetSize(), 0u);
    const std::string text(1000, 'q');
    EXPECT_EQ(buffer.Write(text.data(), 1000), 1000u);
    EXPECT_EQ(buffer.GetSize(), 1000u);
    EXPECT_EQ(buffer.Tell(), 1000);

    char out[8];
    // Four of the 1000 bytes lie past 996, so a request for eight comes back short with 4, and the
    // next one with 0.
    EXPECT_TRUE(buffer.Seek(996));
    EXPECT_EQ(buffer.Read(out, sizeof out), 4u);
    EXPECT_EQ(buffer.Read(out, sizeof out), 0u);

    // Past the end a read finds nothing; a write there fills the gap with zeros.
    EXPECT_TRUE(buffer.Seek(2000));
    EXPECT_EQ(buffer.Read(out, sizeof out), 0u);
    EXPECT_EQ(buffer.ReadDirect(1), nullptr);
    // Seeking past the end doesn't grow the buffer; the write does. Bytes 1000 and 1001 become
    // zero, "end" fills 1002 to 1004, and the size becomes 1005.
    EXPECT_TRUE(buffer.Seek(1002));
    EXPECT_EQ(buffer.Write("end", 3), 3u);
    // The length 7 is given because the literal holds zeros that would otherwise cut it short: two
    // 'q', two zeros, three letters.
    EXPECT_EQ(Contents(buffer).substr(998), std::string("qq\0\0end", 7));

    // The position is 1005 here. Both targets are negative, the second being 1005 - 2000, and a
    // refused seek leaves the position alone, so the -5 that follows lands on 1000.
    EXPECT_FALSE(buffer.Seek(-1));
    EXPECT_FALSE(buffer.SeekRelative(-2000));
    EXPECT_TRUE(buffer.SeekRelative(-5));
    EXPECT_EQ(buffer.Tell(), 1000);
    EXPECT_FALSE(buffer.Truncate(10));
    EXPECT_EQ(buffer.GetSize(), 1005u);
}

TEST(MemFileBuf, CopiesACallersBlockBeforeWritingToIt)
{
    const char original[] = "read only";
    // The buffer borrows the array at first, without its terminator. The first write makes it take
    // a copy, which is why the array still reads "read only" at the end.
    CMemFileBuf buffer(original, 9);
    EXPECT_FALSE(buffer.OwnsData());
    char out[5] = {};
    EXPECT_EQ(buffer.Read(out, 4), 4u);
    EXPECT_STREQ(out, "read");
    // The read left the position at 4, so the dash replaces the space.
    EXPECT_EQ(buffer.Write("-", 1), 1u);
    EXPECT_TRUE(buffer.OwnsData());
    EXPECT_EQ(Contents(buffer), "read-only");
    EXPECT_STREQ(original, "read only");

    CMemFileBuf attached;
    attached.Attach(original, 4);
    uint32_t size = 0;
    // The caller receives ownership through the unique_ptr, so a borrowed block has to be copied
    // first; deleting the caller's own array would be an error.
    std::unique_ptr<uint8_t[]> copy = attached.DetachData(&size);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(std::memcmp(copy.get(), "read", 4), 0);
    EXPECT_NE(static_cast<const void*>(copy.get()), static_cast<const void*>(original));
    EXPECT_EQ(attached.GetSize(), 0u);
}

TEST(MemFileBuf, HandsOutPointersIntoItsDataWithinItsSize)
{
    CMemFileBuf buffer("abcdef", 6);
    const uint8_t* first = buffer.ReadDirect(4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::memcmp(first, "abcd", 4), 0);
    EXPECT_EQ(buffer.Tell(), 4);
    // Only 2 bytes remain after position 4. Asking for 3 yields null and doesn't move the
    // position, so the request for 2 still succeeds.
    EXPECT_EQ(buffer.ReadDirect(3), nullptr);
    EXPECT_EQ(buffer.Tell(), 4);
    EXPECT_NE(buffer.ReadDirect(2), nullptr);

    CMemFileBuf owner;
    ASSERT_TRUE(owner.Write("xyz", 3));
    uint32_t size = 0;
    std::unique_ptr<uint8_t[]> block = owner.DetachData(&size);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(std::memcmp(block.get(), "xyz", 3), 0);
    EXPECT_EQ(owner.GetData(), nullptr);
}

TEST(MemFileBuf, ComparesCopiesAndRewinds)
{
    CMemFileBuf a, b;
    ASSERT_TRUE(a.Write("same", 4));
    ASSERT_TRUE(b.CopyFrom(a));
    EXPECT_TRUE(a.Equals(b));
    // Rewind drops the contents as well as the position. "diff" has the same length as "same", so
    // the comparison below has to look at the bytes.
    b.Rewind();
    EXPECT_EQ(b.GetSize(), 0u);
    ASSERT_TRUE(b.Write("diff", 4));
    EXPECT_FALSE(a.Equals(b));
    CMemFileBuf closed;
    ASSERT_TRUE(closed.Close());
    EXPECT_FALSE(closed.Equals(CMemFileBuf()));
}

TEST(MemFileBuf, ReadsLinesEndingAtTheFirstCrOrLf)
{
    using namespace std::string_literals;
    // Sixteen bytes push what follows into the next search step. In "zero in the second block" the
    // zero is at offset 18 and the CR at 35, so the text stops at 18 but the next line starts at
    // 37, after the CR LF.
    const std::string block(16, 'x');
    // A line's text, read into a string or as a view, ends at its first zero byte; the line still ends at its CR or
    // LF. Lines longer than the 16 bytes searched at once find their ends and zeros in any block.
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } const cases[] = {
        {"zero", "ab\0cd\r\nef"s, {"ab", "ef"}},
        {"zero at the start", "\0\nb"s, {"", "b"}},
        {"zero at the end", "a\nb\0"s, {"a", "b"}},
        {"zero in the second block", block + "ab\0"s + block + "\r\nc", {block + "ab", "c"}},
        {"end in the second block", block + "ab\r\n" + block, {block + "ab", block}},
        {"zeros in both blocks", "a\0"s + block + "\0b\nc"s, {"a", "c"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb", {"a", "b"}},
        {"CR", "a\rb", {"a", "b"}},
        // Unlike on the disk, LF CR ends two lines and CR CR LF two as well.
        {"LF CR", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        CMemFileBuf buffer(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()));
        EXPECT_EQ(ReadMemLines(buffer), c.lines) << c.name;
        // The first pass left the position at the end, so the second needs it back at the start.
        EXPECT_TRUE(buffer.Seek(0));
        EXPECT_EQ(ReadMemLineViews(buffer), c.lines) << c.name << " as views";
    }
}

TEST(MemFileBuf, ReadsUtf16LinesUpToAnOddByte)
{
    // The literal is split because a hex escape would swallow a following 'a'. Its 15 bytes are a
    // byte order mark, six two-byte units and a lone 'x', which is half a unit and gives no line.
    const std::string bytes("\xFF\xFE" "a\0\r\0\n\0" "b\0" "\n\0" "\0\x4e" "x", 15);
    CMemFileBuf buffer(bytes.data(), static_cast<uint32_t>(bytes.size()));
    CJString line;
    ASSERT_TRUE(buffer.ReadLineWide(line));
    EXPECT_TRUE(line.IsWide());
    EXPECT_EQ(line.GetLength(), 1);
    EXPECT_EQ(line.GetAt(0), 'a');
    ASSERT_TRUE(buffer.ReadLineWide(line));
    EXPECT_EQ(line.GetAt(0), 'b');
    ASSERT_TRUE(buffer.ReadLineWide(line));
    EXPECT_EQ(line.GetLength(), 1);
    // The bytes 00 4E form one unit, low byte first. Its zero half must not be taken for the end
    // of the text.
    EXPECT_EQ(line.GetAt(0), 0x4e00);
    EXPECT_FALSE(buffer.ReadLineWide(line));
}

TEST(MemoryFileNames, OpenTheirBufferOnceAndNeverDecodeAPointer)
{
    auto buffer = std::make_unique<CMemFileBuf>();
    ASSERT_TRUE(buffer->Write("sound bytes", 11));
    // The unique_ptr is empty once the buffer is moved into the name table, so the address is kept
    // for the comparison.
    const CMemFileBuf* raw = buffer.get();
    const CJString name = GetMemoryFileBufName(std::move(buffer), "Click.wav");
    ASSERT_EQ(std::strncmp(name.GetText(), "~CFileBuf 0x", 12), 0);
    // The prefix has 12 characters, then come 8 digits, a slash and the 9 of "Click.wav": 30 in
    // all, with the slash at 20.
    ASSERT_EQ(name.GetLength(), 12 + 8 + 1 + 9);
    EXPECT_EQ(name.FindString("/Click.wav"), 20);
    EXPECT_EQ(FindMemoryFileBuf(name.GetText()), raw);

    CFile file;
    ASSERT_TRUE(file.Open(name.GetText(), kOpenRead));
    char out[16] = {};
    EXPECT_EQ(file.Read(out, sizeof out), 11u);
    EXPECT_STREQ(out, "sound bytes");
    // The file owns the buffer now: the name opens nothing and frees nothing.
    EXPECT_EQ(FindMemoryFileBuf(name.GetText()), nullptr);
    CFile second;
    EXPECT_FALSE(second.Open(name.GetText(), kOpenRead));
    ReleaseMemoryFileBuf(name.GetText());
    EXPECT_TRUE(file.Close());

    // In turn: digits that belong to no live buffer, too few digits, letters that aren't hex, and
    // a prefix in the wrong case.
    const char* forged[] = {"~CFileBuf 0xDEADBEEF/x", "~CFileBuf 0x12", "~CFileBuf 0xZZZZZZZZ/x",
                            "~cfilebuf 0x00000001/x"};
    for (const char* path : forged) {
        EXPECT_EQ(FindMemoryFileBuf(path), nullptr) << path;
        EXPECT_FALSE(second.Open(path, kOpenRead)) << path;
    }

    const CJString released = GetMemoryFileBufName(std::make_unique<CMemFileBuf>(), "x");
    EXPECT_NE(released.Compare(name), 0);
    ReleaseMemoryFileBuf(released.GetText());
    EXPECT_EQ(FindMemoryFileBuf(released.GetText()), nullptr);
}

using LoadToMemoryTest = DataFolderTest;

TEST_F(LoadToMemoryTest, LoadsAWholeFileOrTheRestOfAnOpenOne)
{
    Put("Data/a.bin", "0123456789");
    const std::unique_ptr<CMemFileBuf> whole = LoadFileToMemory("a.bin", kOpenRead);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(Contents(*whole), "0123456789");
    EXPECT_EQ(LoadFileToMemory("missing.bin", kOpenRead), nullptr);

    CFile file;
    ASSERT_TRUE(file.Open("a.bin", kOpenRead));
    // LoadWholeFile starts at the file's current position, so after a seek to 6 only the last four
    // of the ten bytes are loaded.
    EXPECT_TRUE(file.Seek(6));
    const std::unique_ptr<CMemFileBuf> rest = LoadWholeFile(file);
    EXPECT_EQ(Contents(*rest), "6789");

    ASSERT_TRUE(file.Open("a.bin", kOpenRead | kOpenInMemory));
    EXPECT_TRUE(file.GetBuffer()->HoldsDataInMemory());
    EXPECT_NE(file.GetBuffer()->ReadDirect(10), nullptr);
}
