/*
 * Implements a seekable byte stream over one memory block, and a registry that lets such streams
 * be passed around by name. m_Data is the pointer that reads use, while m_Owned is set only when
 * the block belongs to the buffer; writes go through Grow, which turns a borrowed block into an
 * owned copy first. Position and size are independent, so the position may lie past the end, and
 * the reading methods test for that before they subtract. The registry owns a named buffer until
 * it is taken out or released, and a name carries a serial number that is looked up.
 */
#include "core/files/MemFileBuf.h"

#include <emmintrin.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <vector>

namespace {

// The first '\r' or '\n' at or after `from`, else `size`; sixteen bytes a step while sixteen are left. With
// `orZero`, a zero byte before them counts as well.
template <bool orZero>
uint32_t FindLineEndFrom(const uint8_t* data, uint32_t from, uint32_t size)
{
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    uint32_t at = from;
    // The subtraction is unsigned, so `from` must not exceed `size`; the line readers check the
    // position before they come here.
    for (; size - at >= 16; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        __m128i found = _mm_or_si128(_mm_cmpeq_epi8(bytes, carriageReturn), _mm_cmpeq_epi8(bytes, lineFeed));
        if constexpr (orZero)
            found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, _mm_setzero_si128()));
        // The mask has one bit per byte, the lowest for the first byte, so a mask of 0x0020 puts
        // the match at `at` + 5.
        const int ends = _mm_movemask_epi8(found);
        if (ends)
            return at + static_cast<uint32_t>(__builtin_ctz(static_cast<unsigned>(ends)));
    }
    while (at < size && data[at] != '\r' && data[at] != '\n' && (!orZero || data[at] != 0))
        ++at;
    return at;
}

uint32_t FindLineEnd(const uint8_t* data, uint32_t from, uint32_t size)
{
    return FindLineEndFrom<false>(data, from, size);
}

// The position after a line end ("\r\n", "\r" or "\n") at `at`, or `at` where none is.
uint32_t PassedLineEnd(const uint8_t* data, uint32_t at, uint32_t size)
{
    // The order matters: CR and then LF pass as one line end, while LF and then CR passes only the
    // LF and leaves the CR to end another line.
    if (at < size && data[at] == '\r')
        ++at;
    if (at < size && data[at] == '\n')
        ++at;
    return at;
}

constexpr char kMemoryNamePrefix[] = "~CFileBuf 0x";
constexpr size_t kMemoryNamePrefixLength = sizeof kMemoryNamePrefix - 1;
constexpr int kMemoryNameDigits = 8;

// Live named buffers by serial number.
struct SMemoryFileRegistry {
    std::map<uint32_t, std::unique_ptr<CMemFileBuf>> m_Buffers;
    uint32_t m_NextId = 1;
};

// Never destroyed: sounds of the static sound list give their memory copies back while the process exits, after
// a registry built on first use would be gone.
SMemoryFileRegistry& GetMemoryFileRegistry()
{
    static SMemoryFileRegistry* const registry = new SMemoryFileRegistry();
    return *registry;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The serial number in a memory-file name; false for any other text.
bool ParseMemoryFileId(const char* path, uint32_t& id)
{
    if (!IsMemoryFileBufName(path))
        return false;
    id = 0;
    // The name check has made sure that eight characters follow the prefix, so the loop stays
    // inside the string. Eight digits fill the 32 bits exactly; what follows them is not looked
    // at.
    for (int i = 0; i < kMemoryNameDigits; ++i) {
        const int digit = HexDigitValue(path[kMemoryNamePrefixLength + i]);
        if (digit < 0)
            return false;
        id = id << 4 | static_cast<uint32_t>(digit);
    }
    return true;
}

uint16_t UnitAt(const uint8_t* data, uint32_t at)
{
    return static_cast<uint16_t>(data[at] | data[at + 1] << 8);
}

} // namespace

CMemFileBuf::CMemFileBuf()
{
    Grow(4);
}

// Members are initialised in the order they are declared, so m_Data takes its pointer before
// m_Owned moves the block away. Declaring m_Owned ahead of m_Data would leave m_Data null.
CMemFileBuf::CMemFileBuf(std::unique_ptr<uint8_t[]> block, uint32_t size)
    : m_Size(block ? size : 0), m_Capacity(block ? size : 0), m_Data(block.get()), m_Owned(std::move(block))
{
}

CMemFileBuf::CMemFileBuf(const void* block, uint32_t size)
{
    Attach(block, size);
}

CMemFileBuf::~CMemFileBuf()
{
    ReleaseBlock();
}

void CMemFileBuf::Attach(const void* block, uint32_t size)
{
    // Drops any owned block and resets the position. m_Owned stays empty afterwards, which is what
    // makes Grow copy the block before the first write.
    ReleaseBlock();
    m_Data = static_cast<const uint8_t*>(block);
    m_Size = block ? size : 0;
    m_Capacity = m_Size;
}

void CMemFileBuf::Rewind()
{
    m_Position = 0;
    m_Size = 0;
}

bool CMemFileBuf::Equals(const CMemFileBuf& other) const
{
    return m_Size == other.m_Size && m_Data && other.m_Data && std::memcmp(m_Data, other.m_Data, m_Size) == 0;
}

bool CMemFileBuf::CopyFrom(const CMemFileBuf& other)
{
    if (&other == this)
        return true;
    Rewind();
    // A source without a block counts as copied, and an empty one matches because Write answers 0
    // for 0 bytes.
    return !other.m_Data || Write(other.m_Data, other.m_Size) == other.m_Size;
}

bool CMemFileBuf::Grow(uint32_t n)
{
    if (m_Owned && m_Capacity >= n)
        return true;
    // The growth steps keep appends amortised; an unowned block is copied whatever its capacity.
    const uint64_t capacity = std::max<uint64_t>({n, uint64_t(m_Capacity) + m_Capacity / 2, uint64_t(m_Capacity) + 4});
    const uint32_t newCapacity = static_cast<uint32_t>(std::min<uint64_t>(capacity, UINT32_MAX));
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[newCapacity]);
    if (!block)
        return false;
    // Only the valid bytes move over. The rest of the new block is uninitialised, so whoever
    // extends m_Size past written data must clear the gap.
    if (m_Data && m_Size)
        std::memcpy(block.get(), m_Data, m_Size);
    m_Owned = std::move(block);
    m_Data = m_Owned.get();
    m_Capacity = newCapacity;
    return true;
}

void CMemFileBuf::SetSize(uint32_t size)
{
    // Shrinking only lowers m_Size, leaving block and position as they are. If growing fails, the
    // size stays unchanged.
    if (size > m_Size) {
        if (!Grow(size))
            return;
        std::memset(m_Owned.get() + m_Size, 0, size - m_Size);
    }
    m_Size = size;
}

void CMemFileBuf::ReleaseBlock()
{
    m_Owned.reset();
    m_Data = nullptr;
    m_Position = 0;
    m_Size = 0;
    m_Capacity = 0;
}

bool CMemFileBuf::IsMemoryBuffer() const
{
    return true;
}

uint32_t CMemFileBuf::Write(const void* from, uint32_t n)
{
    if (!from || n == 0)
        return 0;
    const uint64_t end = uint64_t(m_Position) + n;
    // An overwrite in the middle still asks for the whole present size, because Grow copies all
    // m_Size bytes into a new block.
    if (end > UINT32_MAX || !Grow(static_cast<uint32_t>(std::max<uint64_t>(end, m_Size))))
        return 0;
    uint8_t* data = m_Owned.get();
    // With size 4 and position 10, writing 2 bytes clears bytes 4 to 9 and makes the size 12.
    if (m_Position > m_Size)
        std::memset(data + m_Size, 0, m_Position - m_Size);
    std::memmove(data + m_Position, from, n);
    m_Position = static_cast<uint32_t>(end);
    m_Size = std::max(m_Size, m_Position);
    return n;
}

uint32_t CMemFileBuf::Read(void* to, uint32_t n)
{
    if (!to || m_Position >= m_Size)
        return 0;
    const uint32_t count = std::min(n, m_Size - m_Position);
    std::memcpy(to, m_Data + m_Position, count);
    m_Position += count;
    return count;
}

bool CMemFileBuf::SeekRelative(int32_t offset)
{
    // Added in 64 bits so that the sum cannot wrap; a refused target leaves the position where it
    // was.
    const int64_t target = int64_t(m_Position) + offset;
    if (target < 0 || target > INT32_MAX)
        return false;
    m_Position = static_cast<uint32_t>(target);
    return true;
}

bool CMemFileBuf::Seek(int32_t position)
{
    if (position < 0)
        return false;
    m_Position = static_cast<uint32_t>(position);
    return true;
}

int32_t CMemFileBuf::Tell() const
{
    return GetPosition();
}

uint32_t CMemFileBuf::GetSize() const
{
    return m_Size;
}

bool CMemFileBuf::Close()
{
    ReleaseBlock();
    return true;
}

bool CMemFileBuf::HoldsDataInMemory() const
{
    return true;
}

const uint8_t* CMemFileBuf::ReadDirect(uint32_t n)
{
    // All or nothing, unlike Read, which gives what is left. The position is compared first, since
    // the subtraction would wrap for a position past the end. The pointer leads into the block
    // itself and lasts only as long as that block.
    if (!m_Data || m_Position > m_Size || m_Size - m_Position < n)
        return nullptr;
    const uint8_t* at = m_Data + m_Position;
    m_Position += n;
    return at;
}

std::unique_ptr<uint8_t[]> CMemFileBuf::DetachData(uint32_t* size)
{
    if (size)
        *size = m_Size;
    std::unique_ptr<uint8_t[]> block;
    // An owned block is handed over without copying, and its capacity may be larger than the size
    // reported. The buffer ends up closed on each path.
    if (m_Owned) {
        block = std::move(m_Owned);
    } else if (m_Data) {
        // At least one byte is allocated, so null means that there was no block or no memory, not
        // that the data was empty.
        block.reset(new (std::nothrow) uint8_t[std::max<uint32_t>(m_Size, 1)]);
        if (block)
            std::memcpy(block.get(), m_Data, m_Size);
        else if (size)
            *size = 0;
    }
    ReleaseBlock();
    return block;
}

bool CMemFileBuf::ReadLine(CJString& line)
{
    if (!m_Data || m_Position >= m_Size) {
        line.Empty();
        return false;
    }
    const uint32_t start = m_Position;
    const uint32_t end = PassLine();
    // The line's own block is written over where nobody else holds it, so reading line after line into one string
    // allocates only when a line is longer than any before it.
    if (end == start && !line.IsWide())
        line.Truncate();
    else
        line.AssignN(reinterpret_cast<const char*>(m_Data + start), static_cast<int>(end - start));
    return true;
}

bool CMemFileBuf::ReadLineView(std::string_view& line, CJString&)
{
    if (!m_Data || m_Position >= m_Size) {
        line = {};
        return false;
    }
    const uint32_t start = m_Position;
    // One pass finds the line's end or its first zero byte, where the text stops; only a line that holds a zero
    // looks on for its end.
    const uint32_t textEnd = FindLineEndFrom<true>(m_Data, start, m_Size);
    // For "ab", a zero byte, "cd" and CR LF, the text ends at 2 and the line at 5: the view is
    // "ab" and the position moves to 7. The view points into the block, so it must not outlive it.
    const uint32_t end = textEnd < m_Size && m_Data[textEnd] == 0 ? FindLineEnd(m_Data, textEnd, m_Size) : textEnd;
    m_Position = PassedLineEnd(m_Data, end, m_Size);
    line = std::string_view(reinterpret_cast<const char*>(m_Data + start), textEnd - start);
    return true;
}

uint32_t CMemFileBuf::PassLine()
{
    const uint32_t end = FindLineEnd(m_Data, m_Position, m_Size);
    m_Position = PassedLineEnd(m_Data, end, m_Size);
    return end;
}

bool CMemFileBuf::ReadLineWide(CJString& line)
{
    line.Empty();
    // A lone byte at the end is not a character.
    if (!m_Data || m_Position >= m_Size || m_Size - m_Position < 2)
        return false;
    if (UnitAt(m_Data, m_Position) == 0xFEFF)
        m_Position += 2;
    std::vector<unsigned short> units;
    // The position moves by two only while two bytes remain, so this difference never wraps. A
    // mark with nothing after it gives an empty line and true.
    while (m_Size - m_Position >= 2) {
        const uint16_t unit = UnitAt(m_Data, m_Position);
        if (unit == 13 || unit == 10)
            break;
        units.push_back(unit);
        m_Position += 2;
    }
    line.AssignWide(units.data(), static_cast<int>(units.size()));
    if (m_Size - m_Position >= 2 && UnitAt(m_Data, m_Position) == 13)
        m_Position += 2;
    if (m_Size - m_Position >= 2 && UnitAt(m_Data, m_Position) == 10)
        m_Position += 2;
    return true;
}

CJString GetMemoryFileBufName(std::unique_ptr<CMemFileBuf> buffer, const char* name)
{
    if (!buffer)
        return CJString();
    SMemoryFileRegistry& registry = GetMemoryFileRegistry();
    uint32_t id = registry.m_NextId;
    // Zero and the numbers of live buffers are skipped, so a counter that has wrapped round cannot
    // replace a buffer still in use.
    while (id == 0 || registry.m_Buffers.count(id))
        ++id;
    registry.m_NextId = id + 1;
    registry.m_Buffers[id] = std::move(buffer);
    CJString text;
    char digits[kMemoryNameDigits + 1];
    // Number 26 with the name "a.wav" gives "~CFileBuf 0x0000001A/a.wav".
    std::snprintf(digits, sizeof digits, "%08X", id);
    text.Format("%s%s/%s", kMemoryNamePrefix, digits, name ? name : "");
    return text;
}

bool IsMemoryFileBufName(const char* path)
{
    return path && std::strncmp(path, kMemoryNamePrefix, kMemoryNamePrefixLength) == 0 &&
           std::strlen(path + kMemoryNamePrefixLength) >= kMemoryNameDigits;
}

CMemFileBuf* FindMemoryFileBuf(const char* path)
{
    uint32_t id;
    if (!ParseMemoryFileId(path, id))
        return nullptr;
    const auto& buffers = GetMemoryFileRegistry().m_Buffers;
    const auto found = buffers.find(id);
    // The registry keeps ownership, so the pointer is good only until the buffer is taken or
    // released.
    return found == buffers.end() ? nullptr : found->second.get();
}

std::unique_ptr<CMemFileBuf> TakeMemoryFileBuf(const char* path)
{
    uint32_t id;
    if (!ParseMemoryFileId(path, id))
        return nullptr;
    auto& buffers = GetMemoryFileRegistry().m_Buffers;
    const auto found = buffers.find(id);
    if (found == buffers.end())
        return nullptr;
    // Moved out before the erase, which would otherwise delete the buffer along with its entry.
    std::unique_ptr<CMemFileBuf> buffer = std::move(found->second);
    buffers.erase(found);
    return buffer;
}

void ReleaseMemoryFileBuf(const char* path)
{
    // The returned owner is dropped at once, and that deletes the buffer.
    TakeMemoryFileBuf(path);
}
