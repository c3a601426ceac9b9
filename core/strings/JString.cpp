/*
 * Implements a reference-counted string whose text is 8-bit or UTF-16, in blocks from the
 * small-block pool. The length is not stored but found by scanning, so a zero unit ends the text.
 * An edit either makes the block unshared and large enough before it writes, or fills a new block
 * and attaches it, so other strings that share the old one see no change. Adding UTF-16 text to an
 * 8-bit string widens the whole string. A null 8-bit pointer counts as empty text, and Empty()
 * returns to one static block that is never freed.
 */
#include "core/strings/JString.h"

#include "core/memory/SmallBlockPool.h"
#include "core/strings/StringRoutines.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstring>
#include <initializer_list>
#include <new>
#include <string_view>
#include <utility>

namespace {

using WideUnit = unsigned short;
using NarrowUnit = unsigned char;

// An encoded section holds four hex digits for each UTF-16 unit, low byte first, and ends with
// '>'. The letter A is stored as 4100.
constexpr char kUnicodeHexPrefix[] = "UNICODE-HEX<";
// sizeof counts the terminator, so one is taken off: 12 characters.
constexpr int kUnicodeHexPrefixLength = sizeof(kUnicodeHexPrefix) - 1;

// Characters arrive as int; a negative one is a byte that passed through a signed char.
int CharValue(int ch)
{
    // The byte 0xE9 passed through a signed char arrives as -23 and becomes 233 again, the value
    // the unsigned comparisons below expect.
    return ch < 0 ? (ch & 0xFF) : ch;
}

// The white-space set of GetWhitespaceSet, on character values (the terminator is not in it here).
bool IsSpaceUnit(unsigned unit)
{
    // The range test has to come before the cast, or the unit 0x0120 would be cut to 0x20 and
    // taken for a blank. Leaving out zero is what makes LeadingSpaceCount stop at the terminator.
    return unit != 0 && unit < 256 && IsWhitespaceChar(static_cast<char>(unit));
}

// Units are compared as unsigned values, so callers pass 8-bit text as NarrowUnit; as signed
// characters, bytes above 127 would be negative and never match. The range runs from `from` up to
// but not including `to`.
template <typename Unit>
int IndexOf(const Unit* text, int from, int to, unsigned ch)
{
    for (int i = from; i < to; ++i) {
        if (text[i] == ch)
            return i;
    }
    return -1;
}

// Tests `from` itself first and then runs down to 0; a negative `from` gives -1 at once.
template <typename Unit>
int LastIndexOf(const Unit* text, int from, unsigned ch)
{
    for (int i = from; i >= 0; --i) {
        if (text[i] == ch)
            return i;
    }
    return -1;
}

template <typename Unit>
int CountOf(const Unit* text, int from, int to, unsigned ch)
{
    int count = 0;
    for (int i = from; i < to; ++i)
        count += text[i] == ch;
    return count;
}

template <typename Unit>
bool AllAtMost255(const Unit* text)
{
    for (; *text != 0; ++text) {
        if (*text > 255)
            return false;
    }
    return true;
}

template <typename Unit>
bool AllSpace(const Unit* text)
{
    for (; *text != 0; ++text) {
        if (!IsSpaceUnit(*text))
            return false;
    }
    return true;
}

template <typename Unit>
int LeadingSpaceCount(const Unit* text)
{
    int count = 0;
    while (IsSpaceUnit(text[count]))
        ++count;
    return count;
}

template <typename Unit>
int LengthWithoutTrailingSpace(const Unit* text, int length)
{
    while (length > 0 && IsSpaceUnit(text[length - 1]))
        --length;
    return length;
}

// Keeps the units that `keep` accepts, in place; answers the new length.
template <typename Unit, typename Keep>
int KeepUnits(Unit* text, Keep keep)
{
    // The write position never runs ahead of the read position, so no unread unit is overwritten.
    // The block must already be unshared.
    Unit* to = text;
    for (const Unit* from = text; *from != 0; ++from) {
        if (keep(unsigned(*from)))
            *to++ = *from;
    }
    *to = 0;
    return static_cast<int>(to - text);
}

template <typename Unit, typename Test>
bool AnyUnit(const Unit* text, Test test)
{
    for (; *text != 0; ++text) {
        if (test(unsigned(*text)))
            return true;
    }
    return false;
}

template <typename Unit>
void ReplaceUnitValues(Unit* text, unsigned from, unsigned to)
{
    // Each unit is tested before it is replaced, so with a `to` of 0 the loop still runs to the
    // old terminator, though the text then ends at the first match.
    for (; *text != 0; ++text) {
        if (*text == from)
            *text = static_cast<Unit>(to);
    }
}

template <typename Unit>
void LowerUnits(Unit* text)
{
    for (; *text != 0; ++text)
        *text = static_cast<Unit>(FoldToLower(*text));
}

// Whole-text or n-limited comparison without the empty-string rule. Both 8-bit and without case: the C library's
// folding to lower case for whole texts, folding to upper case for the n-limited form; any UTF-16 side: upper case.
int CompareUnitsOf(const void* a, bool aWide, const void* b, bool bWide, int n, bool noCase)
{
    // A negative n asks for the whole text.
    const bool whole = n < 0;
    if (!aWide && !bWide) {
        const char* x = static_cast<const char*>(a);
        const char* y = static_cast<const char*>(b);
        if (noCase)
            return whole ? CompareNoCaseForSort(x, y) : CompareNarrowNoCaseN(x, y, n);
        return whole ? std::strcmp(x, y) : std::strncmp(x, y, n);
    }
    // Swapping the sides leaves one mixed case to handle, with the UTF-16 text first; the result
    // is negated to suit the order that was asked for.
    if (!aWide)
        return -CompareUnitsOf(b, bWide, a, aWide, n, noCase);
    const WideUnit* x = static_cast<const WideUnit*>(a);
    if (bWide) {
        const WideUnit* y = static_cast<const WideUnit*>(b);
        if (noCase)
            return whole ? CompareWideNoCase(x, y) : CompareWideNoCaseN(x, y, n);
        return whole ? CompareWide(x, y) : CompareWideN(x, y, n);
    }
    const char* y = static_cast<const char*>(b);
    if (noCase)
        return whole ? CompareWideNarrowNoCase(x, y) : CompareWideNarrowNoCaseN(x, y, n);
    return whole ? CompareWideNarrow(x, y) : CompareWideNarrowN(x, y, n);
}

bool IsEmptyText(const void* text, bool wide)
{
    return wide ? *static_cast<const WideUnit*>(text) == 0 : *static_cast<const char*>(text) == 0;
}

// The empty string sorts before every other string, and every other after it, in every variant.
int CompareTexts(const void* a, bool aWide, const void* b, bool bWide, int n, bool noCase)
{
    // Decided before n is looked at, so even a comparison of zero units sets an empty string apart
    // from a filled one.
    const bool aEmpty = IsEmptyText(a, aWide);
    const bool bEmpty = IsEmptyText(b, bWide);
    if (aEmpty || bEmpty)
        return aEmpty == bEmpty ? 0 : (aEmpty ? -1 : 1);
    return CompareUnitsOf(a, aWide, b, bWide, n, noCase);
}

const char* OrEmpty(const char* text)
{
    return text ? text : "";
}

int NarrowLength(const char* text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

// Writes n units at index `at` of a text of the given width; the source may overlap the destination when both have
// one width (a UTF-16 destination with an 8-bit source never shares its storage).
void PutUnits(void* text, bool textWide, int at, const void* units, bool unitsWide, int n)
{
    if (n <= 0)
        return;
    // An 8-bit destination takes its units as bytes, so UTF-16 units must never come here with
    // one. AppendUnits widens the string first and ReplaceUnits chooses a UTF-16 result to keep
    // that rule.
    if (!textWide) {
        std::memmove(static_cast<char*>(text) + at, units, n);
        return;
    }
    WideUnit* to = static_cast<WideUnit*>(text) + at;
    if (unitsWide) {
        std::memmove(to, units, n * sizeof(WideUnit));
        return;
    }
    // Read as unsigned, so that the byte 0xE9 widens to 0x00E9 and not to 0xFFE9.
    const NarrowUnit* from = static_cast<const NarrowUnit*>(units);
    for (int k = 0; k < n; ++k)
        to[k] = from[k];
}

void PutTerminator(void* text, bool wide, int at)
{
    if (wide)
        static_cast<WideUnit*>(text)[at] = 0;
    else
        static_cast<char*>(text)[at] = 0;
}

} // namespace

// Blocks

// Constant-initialised, so it exists before any static constructor runs; it never goes back to the pool.
constinit CJString::SEmptyBlock CJString::s_EmptyBlock = {{2, 0, 0, {}}, {}};

namespace {

// The most characters a block holds: its size, header and terminator included, stays well inside 32 bits.
constexpr int kLargestCapacity = (INT32_MAX - 64) / 2;

} // namespace

CJString::SBlock* CJString::NewBlock(bool wide, int capacity)
{
    if (capacity < 0)
        capacity = 0;
    assert(capacity <= kLargestCapacity);
    const int32_t field = CapacityField(wide, capacity);
    void* const memory = GetSmallBlockPool().Alloc(sizeof(SBlock) + field + 1);
    // The count starts at 1 for the string that takes the block. The caller must store it in an
    // m_Block, mostly through Attach, or nothing will ever release it.
    SBlock* const block = ::new (memory) SBlock{1, field, static_cast<uint8_t>(wide ? 1 : 0), {}};
    // A terminator at both ends: the text starts empty, and a buffer filled to its capacity still ends.
    PutTerminator(BlockText(block), wide, 0);
    PutTerminator(BlockText(block), wide, capacity);
    return block;
}

// Kept out of line: inlined into the destructors of copies, it makes the optimiser see a release of a block that
// another copy still counts (a path the reference count rules out) and warn about it.
[[gnu::noinline]] void CJString::FreeBlock(SBlock* block)
{
    // The empty block is never given back: its own first count keeps it from here.
    if (block == EmptyBlock())
        return;
    // Must add up to the size NewBlock asked for. m_Capacity holds the value of CapacityField, not
    // a number of characters, so the two sums agree for both widths.
    GetSmallBlockPool().Free(block, sizeof(SBlock) + block->m_Capacity + 1);
}

void CJString::Attach(SBlock* block)
{
    // Adds no count of its own: a new block's first count passes to this string. Callers that
    // still need the old text must copy it before they come here, because the release may free it.
    SBlock* const old = m_Block;
    m_Block = block;
    Release(old);
}

CJString::SBlock* CJString::EnsureCapacityKeepOld(int n, bool appending)
{
    // Gives this string an unshared block with room for n characters, keeping its width and text.
    // The answer is null when the present block already serves; otherwise it is the old block,
    // still counted, which the caller must release. That lets AppendUnits read from the old text
    // after the switch.
    SBlock* const old = m_Block;
    const bool unshared = IsUnshared(old);
    const int capacity = GetCapacity();
    if (unshared && capacity >= n)
        return nullptr;
    const int length = GetLength();
    assert(n >= length);
    // Where assertions are off, a request below the present length is raised to it, so the copy
    // below still fits.
    if (n < length)
        n = length;
    // Growing by half keeps a run of small appends from copying the text each time: a capacity of
    // 100 with a need of 101 gives a block of 150. A shared block is copied at the size asked for.
    // The inner limit keeps the sum within kLargestCapacity.
    if (appending && unshared && n < kLargestCapacity)
        n = std::max(n, capacity + std::min(capacity / 2, kLargestCapacity - capacity));
    const bool wide = IsWide();
    SBlock* const block = NewBlock(wide, n);
    PutUnits(BlockText(block), wide, 0, BlockText(old), wide, length);
    PutTerminator(BlockText(block), wide, length);
    m_Block = block;
    return old;
}

const void* CJString::UnitsAt(int i) const
{
    return IsWide() ? static_cast<const void*>(GetWideText() + i) : static_cast<const void*>(GetText() + i);
}

// Construction and lifetime

CJString::CJString(CJString&& other) noexcept : m_Block(other.m_Block)
{
    // The source is left with a valid block, so it can go on being used as an empty string.
    other.m_Block = EmptyBlock();
}

CJString::CJString(const char* text) : CJString(text, NarrowLength(text))
{
}

CJString::CJString(const char* text, int count) : CJString()
{
    if (!text || count <= 0)
        return;
    // The capacity is exactly `count`, and NewBlock has already put a terminator there, so none is
    // written after the copy.
    Attach(NewBlock(false, count));
    std::memcpy(BlockText(m_Block), text, count);
}

CJString::CJString(const char* first, const char* second) : CJString(first, second, nullptr)
{
}

CJString::CJString(const char* first, const char* second, const char* third) : CJString()
{
    const int lengths[3] = {NarrowLength(first), NarrowLength(second), NarrowLength(third)};
    const int total = lengths[0] + lengths[1] + lengths[2];
    if (total == 0)
        return;
    Attach(NewBlock(false, total));
    char* to = BlockText(m_Block);
    for (const char* part : {first, second, third}) {
        // A null part has length 0 and is stepped over, because memcpy must not be given a null
        // pointer.
        const int length = NarrowLength(part);
        if (length > 0)
            std::memcpy(to, part, length);
        to += length;
    }
}

CJString::CJString(const unsigned short* text) : CJString()
{
    if (text)
        AssignWide(text, WideLength(text)); // even an empty UTF-16 text gets a UTF-16 block
}

CJString::CJString(const unsigned short* text, int count) : CJString()
{
    // Unlike the form above, an empty text leaves the string as the default constructor made it
    // and takes no UTF-16 block.
    if (!text || count <= 0)
        return;
    Attach(NewBlock(true, count));
    std::memcpy(BlockText(m_Block), text, count * sizeof(WideUnit));
}

CJString& CJString::operator=(CJString&& other) noexcept
{
    if (this != &other) {
        // The block's count moves along with the pointer, so it needs no change; Attach releases
        // what this string held before.
        SBlock* const block = other.m_Block;
        other.m_Block = EmptyBlock();
        Attach(block);
    }
    return *this;
}

CJString& CJString::operator=(const char* text)
{
    if (!text)
        Empty();
    else if (IsWide())
        *this = CJString(text); // a UTF-16 block is never reused for 8-bit text
    else
        AssignN(text, NarrowLength(text));
    return *this;
}

void CJString::Empty()
{
    Attach(EmptyBlock());
}

void CJString::Truncate()
{
    // An unshared block keeps its capacity and its width, so an emptied UTF-16 string stays
    // UTF-16. A shared block must not be written to, since other strings read the same text, and
    // is let go instead.
    if (!IsUnshared(m_Block))
        Empty();
    else
        PutTerminator(BlockText(m_Block), IsWide(), 0);
}

// Queries

int CJString::GetLength() const
{
    // Scans the text on every call, so code that needs the length more than once should take it
    // once, as the methods below do.
    return IsWide() ? WideLength(GetWideText()) : static_cast<int>(std::strlen(GetText()));
}

int CJString::GetAt(int i) const
{
    // An empty string answers 0 for whatever index it is given. Otherwise i may go up to the
    // length itself, where the terminator gives 0; GetAtChecked is the form for an index that may
    // be out of range.
    if (IsEmpty())
        return 0;
    assert(i >= 0 && i <= GetLength());
    return IsWide() ? GetWideText()[i] : static_cast<NarrowUnit>(GetText()[i]);
}

int CJString::GetAtChecked(int i) const
{
    if (i < 0 || i >= GetLength())
        return 0;
    return IsWide() ? GetWideText()[i] : static_cast<NarrowUnit>(GetText()[i]);
}

bool CJString::IsEightBit() const
{
    // Judges the content, not the storage: a UTF-16 block whose units all fit in a byte passes as
    // well.
    return !IsWide() || AllAtMost255(GetWideText());
}

bool CJString::IsBlank() const
{
    // An empty text counts as blank, since no unit fails the test.
    return IsWide() ? AllSpace(GetWideText()) : AllSpace(reinterpret_cast<const NarrowUnit*>(GetText()));
}

// Comparisons

int CJString::Compare(const CJString& other) const
{
    // GetText points at the block's text whatever its width; the flag beside it tells the
    // comparison how to read it. The -1 asks for whole texts.
    return CompareTexts(GetText(), IsWide(), other.GetText(), other.IsWide(), -1, false);
}

int CJString::Compare(const char* other) const
{
    return CompareTexts(GetText(), IsWide(), OrEmpty(other), false, -1, false);
}

int CJString::CompareNoCase(const CJString& other) const
{
    return CompareTexts(GetText(), IsWide(), other.GetText(), other.IsWide(), -1, true);
}

int CJString::CompareNoCase(const char* other) const
{
    return CompareTexts(GetText(), IsWide(), OrEmpty(other), false, -1, true);
}

int CJString::CompareN(const CJString& other, int n) const
{
    // A negative n becomes 0 here, because CompareUnitsOf would take it as a request for the whole
    // text.
    return CompareTexts(GetText(), IsWide(), other.GetText(), other.IsWide(), n < 0 ? 0 : n, false);
}

int CJString::CompareN(const char* other, int n) const
{
    return CompareTexts(GetText(), IsWide(), OrEmpty(other), false, n < 0 ? 0 : n, false);
}

int CJString::CompareNoCaseN(const CJString& other, int n) const
{
    return CompareTexts(GetText(), IsWide(), other.GetText(), other.IsWide(), n < 0 ? 0 : n, true);
}

int CJString::CompareNoCaseN(const char* other, int n) const
{
    return CompareTexts(GetText(), IsWide(), OrEmpty(other), false, n < 0 ? 0 : n, true);
}

// Searching

int CJString::Find(int ch, int start, bool forward) const
{
    const unsigned value = CharValue(ch);
    const int length = GetLength();
    // A start at or past the end finds nothing in either direction, so a backward search over the
    // whole text has to start at length - 1, as in SplitPath. A negative start means 0 going
    // forward and finds nothing going backward.
    if (start >= length)
        return -1;
    if (forward) {
        if (start < 0)
            start = 0;
        return IsWide() ? IndexOf(GetWideText(), start, length, value)
                        : IndexOf(reinterpret_cast<const NarrowUnit*>(GetText()), start, length, value);
    }
    return IsWide() ? LastIndexOf(GetWideText(), start, value)
                    : LastIndexOf(reinterpret_cast<const NarrowUnit*>(GetText()), start, value);
}

int CJString::CountChar(int ch, int start) const
{
    const unsigned value = CharValue(ch);
    const int length = GetLength();
    if (start < 0)
        start = 0;
    return IsWide() ? CountOf(GetWideText(), start, length, value)
                    : CountOf(reinterpret_cast<const NarrowUnit*>(GetText()), start, length, value);
}

int CJString::CountLines(int start) const
{
    // Counts the lines that newlines separate, so an empty text has one line and "a\n" has two.
    return CountChar('\n', start) + 1;
}

int CJString::FindPattern(const void* pattern, bool wide, int start, bool noCase) const
{
    if (start < 0)
        start = 0;
    // Nothing is found at or past the end, not even an empty pattern.
    if (start >= GetLength())
        return -1;
    if (IsWide()) {
        const WideUnit* const text = GetWideText();
        const WideUnit* found;
        if (wide) {
            const WideUnit* const units = static_cast<const WideUnit*>(pattern);
            found = noCase ? FindWideNoCase(text + start, units) : FindWide(text + start, units);
        } else {
            const char* const bytes = static_cast<const char*>(pattern);
            found = noCase ? FindNarrowInWideNoCase(text + start, bytes) : FindNarrowInWide(text + start, bytes);
        }
        // The index counts from the beginning of the string, not from `start`.
        return found ? static_cast<int>(found - text) : -1;
    }
    // 8-bit text holds no unit above 255; a UTF-16 pattern within 8 bits is searched as its bytes.
    CJString narrowed;
    if (wide) {
        narrowed = CJString(static_cast<const WideUnit*>(pattern));
        // Checked before narrowing, since MakeNarrow would turn a unit above 255 into '*', which
        // could then match a real asterisk. `narrowed` is declared outside this block because
        // `pattern` goes on pointing into it.
        if (!narrowed.IsEightBit())
            return -1;
        narrowed.MakeNarrow();
        pattern = narrowed.GetText();
    }
    const char* const text = GetText();
    const char* const bytes = static_cast<const char*>(pattern);
    // The global FindNoCase is meant here; without the colons the member of that name would hide
    // it.
    const char* const found = noCase ? ::FindNoCase(text + start, bytes) : std::strstr(text + start, bytes);
    return found ? static_cast<int>(found - text) : -1;
}

int CJString::FindString(const CJString& pattern, int start) const
{
    return FindPattern(pattern.GetText(), pattern.IsWide(), start, false);
}

int CJString::FindString(const char* pattern, int start) const
{
    return FindPattern(OrEmpty(pattern), false, start, false);
}

int CJString::FindNoCase(const CJString& pattern, int start) const
{
    return FindPattern(pattern.GetText(), pattern.IsWide(), start, true);
}

int CJString::FindNoCase(const char* pattern, int start) const
{
    return FindPattern(OrEmpty(pattern), false, start, true);
}

// Substrings

CJString CJString::Mid(int start) const
{
    if (start <= 0)
        return *this;
    return Mid(start, INT_MAX);
}

CJString CJString::Mid(int start, int count) const
{
    const int length = GetLength();
    if (start < 0)
        start = 0;
    if (start > length)
        return CJString();
    // Compared with what is left of the text instead of adding start and count, as that sum would
    // overflow for the INT_MAX that Mid(start) passes.
    if (count > length - start)
        count = length - start;
    if (count <= 0)
        return CJString();
    if (start == 0 && count == length)
        return *this;
    return IsWide() ? CJString(GetWideText() + start, count) : CJString(GetText() + start, count);
}

CJString CJString::Right(int n) const
{
    const int length = GetLength();
    if (n >= length)
        return *this;
    // On a text of 10 characters, an n of 3 gives Mid(7). A negative n counts as 0 and gives an
    // empty string.
    return Mid(length - (n < 0 ? 0 : n));
}

// Editing

void CJString::AssignN(const char* text, int n)
{
    if (!text || n <= 0) {
        Empty();
        return;
    }
    // Text that lies inside this string's own unshared block comes this way, since it cannot be
    // longer than the capacity; it may overlap its new place, hence memmove. If the block is
    // shared, its other owners keep it alive past the Attach below.
    if (!IsWide() && IsUnshared(m_Block) && GetCapacity() >= n) {
        std::memmove(BlockText(m_Block), text, n);
        BlockText(m_Block)[n] = 0;
        return;
    }
    Attach(NewBlock(false, n));
    std::memcpy(BlockText(m_Block), text, n);
    BlockText(m_Block)[n] = 0;
}

void CJString::AssignWide(const unsigned short* text)
{
    if (!text)
        Empty();
    else
        AssignWide(text, WideLength(text));
}

void CJString::AssignWide(const unsigned short* text, int count)
{
    if (!text) {
        Empty();
        return;
    }
    if (count < 0)
        count = 0;
    // Filled before Attach releases the old block, so `text` may lie inside this string.
    SBlock* const block = NewBlock(true, count);
    std::memcpy(BlockText(block), text, count * sizeof(WideUnit));
    Attach(block);
}

void CJString::AssignLeft(const CJString& other, int n)
{
    *this = other.Left(n);
}

void CJString::AppendUnits(const void* units, bool wide, int n)
{
    if (n <= 0)
        return;
    if (wide && !IsWide())
        MakeWide(); // the units are UTF-16, so they do not lie in this 8-bit block
    const int length = GetLength();
    SBlock* const old = EnsureCapacityKeepOld(length + n, true);
    PutUnits(BlockText(m_Block), IsWide(), length, units, wide, n);
    PutTerminator(BlockText(m_Block), IsWide(), length + n);
    // Released only after the copy, because the units may lie in the old block, as when a string
    // is appended to itself.
    if (old)
        Release(old);
}

void CJString::AppendN(const char* text, int n)
{
    if (!text || n <= 0)
        return;
    // An empty string takes the text by assignment, which also turns an empty UTF-16 string back
    // into an 8-bit one.
    if (IsEmpty())
        AssignN(text, n);
    else
        AppendUnits(text, false, n);
}

void CJString::Append(const char* text)
{
    AppendN(text, NarrowLength(text));
}

void CJString::Append(const CJString& other)
{
    Append(other, INT_MAX);
}

void CJString::Append(const CJString& other, int n)
{
    const int length = other.GetLength();
    // Cutting n to the other's length is what lets the form above pass INT_MAX for the whole text.
    if (n > length)
        n = length;
    if (n <= 0)
        return;
    if (IsEmpty())
        AssignLeft(other, n);
    else
        AppendUnits(other.GetText(), other.IsWide(), n);
}

void CJString::AppendRepeated(int ch, int n)
{
    const int value = CharValue(ch);
    if (n <= 0)
        return;
    if (value > 255)
        MakeWide();
    const int length = GetLength();
    // The fill reads nothing from the old block, so it can go at once, unlike in AppendUnits.
    if (SBlock* const old = EnsureCapacityKeepOld(length + n, true))
        Release(old);
    if (IsWide()) {
        WideUnit* const text = BlockWideText(m_Block);
        for (int i = 0; i < n; ++i)
            text[length + i] = static_cast<WideUnit>(value);
    } else {
        std::memset(BlockText(m_Block) + length, value, n);
    }
    PutTerminator(BlockText(m_Block), IsWide(), length + n);
}

void CJString::AssignRepeated(int ch, int n)
{
    const bool wide = IsWide() || CharValue(ch) > 255;
    // Gets a fitting block first when the present one is shared, too small or of the wrong width.
    // Truncate then keeps that block, and AppendRepeated fills it without growing it. A UTF-16
    // string stays UTF-16 even for an 8-bit character.
    if (n > 0 && (!IsUnshared(m_Block) || wide != IsWide() || GetCapacity() < n))
        Attach(NewBlock(wide, n));
    Truncate();
    AppendRepeated(ch, n);
}

void CJString::AppendPathComponent(const char* text)
{
    const int length = GetLength();
    // "a" and "a/" both become "a/b" when "b" is added. An empty string gets no separator, so the
    // first component stands as given, while adding an empty component to "a" still leaves "a/".
    if (length > 0 && GetAt(length - 1) != '/')
        AppendChar('/');
    Append(text);
}

void CJString::JoinPath(const char* folder, const char* name)
{
    // Built aside: either text may lie inside this string.
    CJString path;
    path.Reserve(NarrowLength(folder) + NarrowLength(name) + 1);
    path.Assign(OrEmpty(folder));
    path.AppendPathComponent(name);
    *this = std::move(path);
}

void CJString::JoinPathWithSuffix(const char* folder, const char* name, const char* suffix)
{
    // Copied before JoinPath replaces the text, as the suffix may lie inside this string.
    const CJString keptSuffix(suffix);
    JoinPath(folder, name);
    Append(keptSuffix);
}

void CJString::AppendWithSeparator(const char* separator, const char* text)
{
    AppendWithSeparator(separator, CJString(text));
}

void CJString::AppendWithSeparator(const char* separator, const CJString& text)
{
    // With either side empty there is nothing to separate: "" joined with "b" gives "b".
    if (IsEmpty() || text.IsEmpty()) {
        Append(text);
        return;
    }
    const CJString kept(text); // text may be this string
    Append(separator);
    Append(kept);
}

void CJString::SetAt(int i, int ch)
{
    const int value = CharValue(ch);
    assert(i >= 0 && i < GetLength());
    if (value > 255)
        MakeWide();
    // No more room is needed; the call is made to get an unshared block before writing, and it
    // comes after MakeWide so that the width is settled.
    EnsureCapacity(GetLength());
    if (IsWide())
        BlockWideText(m_Block)[i] = static_cast<WideUnit>(value);
    else
        BlockText(m_Block)[i] = static_cast<char>(value);
}

void CJString::InsertChar(int i, int ch)
{
    // ReplaceUnits clamps the index, so a position past the end appends and a negative one inserts
    // at the front.
    const int value = CharValue(ch);
    if (value > 255) {
        const WideUnit unit = static_cast<WideUnit>(value);
        ReplaceUnits(i, 0, &unit, true, 1);
    } else {
        const char byte = static_cast<char>(value);
        ReplaceUnits(i, 0, &byte, false, 1);
    }
}

void CJString::ReplaceUnits(int i, int count, const void* units, bool wide, int n)
{
    const int length = GetLength();
    // Both ends of the range are clamped to the text: in "hello", an i of 3 with a count of 10
    // covers just the last two characters.
    i = i < 0 ? 0 : (i > length ? length : i);
    count = count < 0 ? 0 : (count > length - i ? length - i : count);
    if (n < 0)
        n = 0;
    const bool resultWide = IsWide() || wide;
    const int newLength = length - count + n;

    // In place only when the inserted units cannot lie inside this block.
    const uintptr_t offset = reinterpret_cast<uintptr_t>(units) - reinterpret_cast<uintptr_t>(m_Block);
    // The subtraction is unsigned, so an address before the block wraps round to a huge offset and
    // this one comparison covers both sides.
    const bool unitsInside = n > 0 && offset < sizeof(SBlock) + m_Block->m_Capacity + 1;
    if (IsUnshared(m_Block) && resultWide == IsWide() && GetCapacity() >= newLength && !unitsInside) {
        void* const text = BlockText(m_Block);
        // The tail moves before the new units go in, or a longer insertion would overwrite it.
        // Inserting "XY" at 1 in "abc" first moves "bc" to 3 and then gives "aXYbc".
        PutUnits(text, resultWide, i + n, UnitsAt(i + count), resultWide, length - i - count);
        PutUnits(text, resultWide, i, units, wide, n);
        PutTerminator(text, resultWide, newLength);
        return;
    }
    // The old block stays attached while its head and tail are copied, and the inserted units too
    // if they lie inside it; Attach drops it at the end.
    SBlock* const block = NewBlock(resultWide, newLength);
    void* const text = BlockText(block);
    PutUnits(text, resultWide, 0, GetText(), IsWide(), i);
    PutUnits(text, resultWide, i, units, wide, n);
    PutUnits(text, resultWide, i + n, UnitsAt(i + count), IsWide(), length - i - count);
    PutTerminator(text, resultWide, newLength);
    Attach(block);
}

void CJString::ReplaceRange(int i, int count, const CJString& insert)
{
    ReplaceUnits(i, count, insert.GetText(), insert.IsWide(), insert.GetLength());
}

void CJString::Delete(int i, int count)
{
    if (count > 0)
        ReplaceUnits(i, count, "", false, 0);
}

// Works in two passes: the first counts the matches so that the new block has the exact size, the
// second writes it. Matches do not overlap and a replacement is not searched again, so replacing
// "aa" with "a" in "aaa" gives "aa" and a count of 1. A limit of 0 means no limit.
int CJString::ReplaceOccurrences(const void* find, bool findWide, int findLength, const void* replacement,
                                 bool replacementWide, int replacementLength, int start, bool noCase, int limit)
{
    // An empty text occurs everywhere: replacing it would never end.
    if (findLength <= 0)
        return 0;
    int count = 0;
    for (int at = FindPattern(find, findWide, start, noCase); at >= 0 && (limit == 0 || count < limit);
         at = FindPattern(find, findWide, at + findLength, noCase))
        ++count;
    // Without a match the string keeps its block, shared or not.
    if (count == 0)
        return 0;

    const bool wide = IsWide() || replacementWide;
    const int length = GetLength();
    // Three matches of 4 units replaced by 1 unit each turn a length of 20 into 11.
    const int newLength = length + count * (replacementLength - findLength);
    SBlock* const block = NewBlock(wide, newLength);
    void* const text = BlockText(block);
    int copied = 0;
    int written = 0;
    int at = FindPattern(find, findWide, start, noCase);
    // `copied` is how far the source has been taken over and `written` how far the new text is
    // filled. The loop goes by the count of the first pass, so the search after the last
    // replacement may give -1 without harm.
    for (int k = 0; k < count; ++k) {
        PutUnits(text, wide, written, UnitsAt(copied), IsWide(), at - copied);
        written += at - copied;
        PutUnits(text, wide, written, replacement, replacementWide, replacementLength);
        written += replacementLength;
        copied = at + findLength;
        at = FindPattern(find, findWide, copied, noCase);
    }
    PutUnits(text, wide, written, UnitsAt(copied), IsWide(), length - copied);
    PutTerminator(text, wide, newLength);
    // The old text is let go only here, since `find` or `replacement` may be this very string.
    Attach(block);
    return count;
}

int CJString::ReplaceOccurrences(const CJString& find, const CJString& replacement, int start, bool noCase, int limit)
{
    return ReplaceOccurrences(find.GetText(), find.IsWide(), find.GetLength(), replacement.GetText(),
                              replacement.IsWide(), replacement.GetLength(), start, noCase, limit);
}

bool CJString::ReplaceFirst(const char* find, const CJString& replacement, int start)
{
    return ReplaceOccurrences(OrEmpty(find), false, NarrowLength(find), replacement.GetText(), replacement.IsWide(),
                              replacement.GetLength(), start, false, 1) > 0;
}

bool CJString::ReplaceFirstString(const CJString& find, const CJString& replacement, int start)
{
    return ReplaceOccurrences(find, replacement, start, false, 1) > 0;
}

bool CJString::ReplaceFirstString(const char* find, const char* replacement, int start)
{
    return ReplaceOccurrences(OrEmpty(find), false, NarrowLength(find), OrEmpty(replacement), false,
                              NarrowLength(replacement), start, false, 1) > 0;
}

int CJString::Replace(const char* find, const CJString& replacement, int start)
{
    return ReplaceOccurrences(OrEmpty(find), false, NarrowLength(find), replacement.GetText(), replacement.IsWide(),
                              replacement.GetLength(), start, false, 0);
}

int CJString::Replace(const CJString& find, const CJString& replacement, int start)
{
    return ReplaceOccurrences(find, replacement, start, false, 0);
}

int CJString::ReplaceNoCase(const char* find, const CJString& replacement, int start)
{
    return ReplaceOccurrences(OrEmpty(find), false, NarrowLength(find), replacement.GetText(), replacement.IsWide(),
                              replacement.GetLength(), start, true, 0);
}

int CJString::ReplaceNoCase(const CJString& find, const CJString& replacement, int start)
{
    return ReplaceOccurrences(find, replacement, start, true, 0);
}

bool CJString::RemovePrefixUnits(const void* prefix, bool wide, int length)
{
    // Compares without case, and directly, so the empty-string rule of CompareTexts plays no part.
    if (CompareUnitsOf(GetText(), IsWide(), prefix, wide, length, true) != 0)
        return false;
    Delete(0, length);
    return true;
}

bool CJString::RemoveSuffixUnits(const void* suffix, bool wide, int length)
{
    const int textLength = GetLength();
    // The length is tested first, because for a suffix longer than the text the comparison would
    // begin before the text. An empty suffix answers false. The match ignores case: ".txt" is
    // taken off "Hat.TXT" and leaves "Hat".
    if (length <= 0 || textLength < length)
        return false;
    if (CompareUnitsOf(UnitsAt(textLength - length), IsWide(), suffix, wide, length, true) != 0)
        return false;
    Delete(textLength - length, length);
    return true;
}

bool CJString::RemovePrefix(const char* prefix)
{
    return RemovePrefixUnits(OrEmpty(prefix), false, NarrowLength(prefix));
}

bool CJString::RemovePrefix(const CJString& prefix)
{
    return RemovePrefixUnits(prefix.GetText(), prefix.IsWide(), prefix.GetLength());
}

bool CJString::RemoveSuffix(const char* suffix)
{
    return RemoveSuffixUnits(OrEmpty(suffix), false, NarrowLength(suffix));
}

bool CJString::RemoveSuffix(const CJString& suffix)
{
    return RemoveSuffixUnits(suffix.GetText(), suffix.IsWide(), suffix.GetLength());
}

void CJString::TrimLeft()
{
    const int count = IsWide() ? LeadingSpaceCount(GetWideText())
                               : LeadingSpaceCount(reinterpret_cast<const NarrowUnit*>(GetText()));
    if (count > 0)
        *this = Mid(count);
}

void CJString::TrimRight()
{
    const int length = GetLength();
    const int kept = IsWide() ? LengthWithoutTrailingSpace(GetWideText(), length)
                              : LengthWithoutTrailingSpace(reinterpret_cast<const NarrowUnit*>(GetText()), length);
    if (kept == length)
        return;
    // A shared text has to be copied, because an earlier terminator would cut it for the other
    // strings too. An unshared one is cut in place and keeps its capacity.
    if (!IsUnshared(m_Block))
        *this = Left(kept);
    else
        PutTerminator(BlockText(m_Block), IsWide(), kept);
}

void CJString::RemoveWhitespace()
{
    const auto keep = [](unsigned unit) { return !IsSpaceUnit(unit); };
    const auto space = [](unsigned unit) { return IsSpaceUnit(unit); };
    if (IsWide()) {
        // Looks before it writes, so a text without white space keeps its block, even a shared
        // one, and costs no copy. Only after EnsureCapacity may KeepUnits change the units in
        // place.
        if (AnyUnit(GetWideText(), space)) {
            EnsureCapacity(GetLength());
            KeepUnits(BlockWideText(m_Block), keep);
        }
    } else if (AnyUnit(reinterpret_cast<const NarrowUnit*>(GetText()), space)) {
        EnsureCapacity(GetLength());
        KeepUnits(reinterpret_cast<NarrowUnit*>(BlockText(m_Block)), keep);
    }
}

void CJString::KeepOnlyChars(const char* set)
{
    // The result is 8-bit in every case. Units above 255 become '*' here, so they stay in the text
    // when the set contains '*'.
    MakeNarrow();
    const char* const chars = OrEmpty(set);
    const auto keep = [chars](unsigned unit) { return std::strchr(chars, static_cast<int>(unit)) != nullptr; };
    const auto drop = [&keep](unsigned unit) { return !keep(unit); };
    if (AnyUnit(reinterpret_cast<const NarrowUnit*>(GetText()), drop)) {
        EnsureCapacity(GetLength());
        KeepUnits(reinterpret_cast<NarrowUnit*>(BlockText(m_Block)), keep);
    }
}

void CJString::MakeLower()
{
    // One unsigned comparison tests both ends of the range: a unit below 'A' wraps round to a
    // large number and fails.
    const auto upper = [](unsigned unit) { return unit - 'A' < 26u; };
    if (IsWide()) {
        if (AnyUnit(GetWideText(), upper)) {
            EnsureCapacity(GetLength());
            LowerUnits(BlockWideText(m_Block));
        }
    } else if (AnyUnit(reinterpret_cast<const NarrowUnit*>(GetText()), upper)) {
        EnsureCapacity(GetLength());
        LowerUnits(reinterpret_cast<NarrowUnit*>(BlockText(m_Block)));
    }
}

void CJString::ReplaceChar(char from, char to)
{
    const unsigned fromValue = static_cast<NarrowUnit>(from);
    const unsigned toValue = static_cast<NarrowUnit>(to);
    // Zero is refused because it would stand for the terminator. Searching first spares a text
    // without the character from being copied out of a shared block.
    if (fromValue == 0 || Find(fromValue) < 0)
        return;
    EnsureCapacity(GetLength());
    if (IsWide())
        ReplaceUnitValues(BlockWideText(m_Block), fromValue, toValue);
    else
        ReplaceUnitValues(reinterpret_cast<NarrowUnit*>(BlockText(m_Block)), fromValue, toValue);
}

void CJString::SplitPath(CJString* folder, CJString* file) const
{
    const int length = GetLength();
    const int slash = Find('/', length - 1, false);
    const int backslash = Find('\\', length - 1, false);
    // The last separator of either kind wins and belongs to neither part: "a/b\c.txt" gives the
    // folder "a/b" and the file "c.txt". With no separator this is -1, so the folder is empty and
    // Mid(0) gives the whole text as the file.
    const int separator = slash > backslash ? slash : backslash;
    // Both parts are made before either output is written: an output may be this string.
    CJString folderPart = separator >= 0 ? Left(separator) : CJString();
    CJString filePart = Mid(separator + 1);
    if (folder)
        *folder = std::move(folderPart);
    if (file)
        *file = std::move(filePart);
}

void SplitPath(const char* path, CJString* folder, CJString* file)
{
    // The path is copied before either output is written, so it may point into one of them.
    CJString(path).SplitPath(folder, file);
}

void CJString::BuildDerivedName(const char* prefix, const char* path, const char* name, const char* extension)
{
    // For the prefix "P", the path "d/f", the name "n" and the extension ".x" the steps give "P",
    // "P/d", "P/d/-", "P/d/-f", "P/d/-f/n" and last "P/d/-f/n.x". The result is built aside, as
    // the arguments may lie inside this string.
    CJString folder;
    CJString file;
    ::SplitPath(path, &folder, &file);
    CJString result(prefix);
    result.AppendPathComponent(folder.GetText());
    result.AppendPathComponent("-");
    result.Append(file);
    result.AppendPathComponent(name);
    result.Append(extension);
    *this = std::move(result);
}

// Buffers and length

void CJString::EnsureCapacity(int n)
{
    // The call to make before writing into the block: afterwards the block is unshared, even where
    // its size was already enough. n must not be below the present length.
    SBlock* const old = EnsureCapacityKeepOld(n);
    if (old)
        Release(old);
}

void CJString::ReserveDiscard(int n)
{
    // The text is not to be counted on afterwards: a block that fits keeps the old text, while a
    // new one starts empty.
    if (IsUnshared(m_Block) && GetCapacity() >= n)
        return;
    Attach(NewBlock(IsWide(), n));
}

void CJString::Reserve(int n)
{
    // A block that is large enough may stay shared, so this alone does not prepare for writing
    // into it.
    if (GetCapacity() < n)
        EnsureCapacity(n);
}

char* CJString::GetBuffer(int n)
{
    const int capacity = GetCapacity();
    // Asking for no less than the present capacity keeps the request from falling below the length
    // of the text, which EnsureCapacity does not allow.
    EnsureCapacity(n > capacity ? n : capacity);
    return BlockText(m_Block);
}

char* CJString::GetBufferDiscard(int n)
{
    const int capacity = GetCapacity();
    ReserveDiscard(n > capacity ? n : capacity);
    return BlockText(m_Block);
}

void CJString::SetLength(int n)
{
    if (n < 0)
        return; // the length is found by scanning: nothing to recount
    const int capacity = GetCapacity();
    assert(n <= capacity);
    if (n > capacity)
        n = capacity;
    if (!IsUnshared(m_Block))
        EnsureCapacity(capacity);
    // Places the end of a buffer the caller has filled, or shortens the text. It cannot lengthen a
    // text on its own, since an earlier terminator still ends it sooner.
    PutTerminator(BlockText(m_Block), IsWide(), n);
}

// Conversions

void CJString::MakeWide()
{
    if (IsWide())
        return;
    const int length = GetLength();
    SBlock* const block = NewBlock(true, length);
    PutUnits(BlockText(block), true, 0, GetText(), false, length);
    Attach(block);
}

void CJString::MakeNarrow()
{
    if (!IsWide())
        return;
    const int length = GetLength();
    SBlock* const block = NewBlock(false, length);
    const WideUnit* const from = GetWideText();
    char* const to = BlockText(block);
    // This loses every unit above 255. GetEightBitForm is the way to 8-bit text that can be turned
    // back.
    for (int i = 0; i < length; ++i)
        to[i] = from[i] > 255 ? '*' : static_cast<char>(from[i]);
    Attach(block);
}

CJString CJString::GetEightBitForm() const
{
    if (!IsWide())
        return *this;
    // Plain bytes are preferred where every unit fits in one; a text with any larger unit goes
    // straight to the hex form.
    if (IsEightBit()) {
        CJString narrow(*this);
        narrow.MakeNarrow();
        // Narrow text that reads as an encoded section would not come back as itself.
        if (narrow.FindString(kUnicodeHexPrefix) < 0)
            return narrow;
    }
    return GetUnicodeHexForm();
}

CJString CJString::GetUnicodeHexForm() const
{
    constexpr int kDigitsPerUnit = 4;
    int length = GetLength();
    // A text too long to encode within a block keeps what fits; it would take gigabytes to reach.
    assert(length <= (kLargestCapacity - kUnicodeHexPrefixLength - 1) / kDigitsPerUnit);
    length = std::min(length, (kLargestCapacity - kUnicodeHexPrefixLength - 1) / kDigitsPerUnit);
    CJString encoded;
    // Room for the prefix, the digits and the closing '>': the text "A" becomes UNICODE-HEX<4100>,
    // which is 12 + 4 + 1 = 17 characters.
    encoded.Attach(NewBlock(false, kUnicodeHexPrefixLength + kDigitsPerUnit * length + 1));
    char* to = BlockText(encoded.m_Block);
    std::memcpy(to, kUnicodeHexPrefix, kUnicodeHexPrefixLength);
    to += kUnicodeHexPrefixLength;
    for (int i = 0; i < length; ++i) {
        const unsigned unit = IsWide() ? GetWideText()[i] : static_cast<NarrowUnit>(GetText()[i]);
        // Split by value, low byte first, so the text is the same whatever the machine's byte
        // order; DecodeUnicodeHex puts the bytes together the same way.
        const unsigned char bytes[2] = {static_cast<unsigned char>(unit & 0xFF), static_cast<unsigned char>(unit >> 8)};
        HexEncode(to, bytes, 2);
        to += kDigitsPerUnit;
    }
    to[0] = '>';
    to[1] = 0;
    return encoded;
}

void CJString::DecodeUnicodeHex(EDecodedText decoded)
{
    if (IsWide())
        return;
    // Decoded text is not searched again, so text that reads as an encoded section survives the round trip. The
    // sections are walked from the front, once to count the units and once to write them into the new block, and
    // every search is bounded by the whole text's length, measured once: a text of many sections costs no more than
    // one of few.
    const std::string_view text(GetText(), static_cast<size_t>(GetLength()));
    // Calls `plain` for each stretch before a section and `unit` for each decoded unit, and
    // answers where the last closed section ended, or 0 if there was none. The bytes after that
    // point are left to the caller. Both passes must make the same calls, since the first one's
    // count sizes the block that the second fills.
    const auto walk = [&text](auto&& plain, auto&& unit) {
        size_t copied = 0;
        for (size_t section = text.find(kUnicodeHexPrefix); section != std::string_view::npos;
             section = text.find(kUnicodeHexPrefix, copied)) {
            const size_t digits = section + kUnicodeHexPrefixLength;
            const size_t close = text.find('>', digits);
            // A section without its '>' is not decoded; it remains plain text together with all
            // that follows.
            if (close == std::string_view::npos)
                break;
            plain(copied, section);
            // Digits that do not make up a whole unit are dropped: "4100E9" is three bytes, and
            // the loop takes the first two as 0x0041 and stops.
            const size_t byteCount = (close - digits) / 2;
            for (size_t k = 0; k + 1 < byteCount; k += 2) {
                unsigned char bytes[2];
                HexDecode(bytes, text.data() + digits + 2 * k, 2);
                // A zero unit would end the text early: such units of damaged sections are dropped.
                if (const WideUnit value = static_cast<WideUnit>(bytes[0] | bytes[1] << 8))
                    unit(value);
            }
            copied = close + 1;
        }
        return copied;
    };
    size_t count = 0;
    bool eightBit = true;
    const size_t decodedUpTo = walk([&count](size_t from, size_t end) { count += end - from; },
                                    [&count, &eightBit](WideUnit value) {
                                        ++count;
                                        // Just the decoded units need this test, as the plain
                                        // stretches come from 8-bit text.
                                        eightBit = eightBit && value <= 255;
                                    });
    // No closed section was found, so the string stays as it is, in 8 bits.
    if (decodedUpTo == 0)
        return;
    count += text.size() - decodedUpTo;
    // Unless the caller asks for this, decoded text comes out as UTF-16 even when each unit would
    // fit in a byte.
    if (decoded == EDecodedText::kNarrowWhenEightBit && eightBit) {
        SBlock* const block = NewBlock(false, static_cast<int>(count));
        char* to = BlockText(block);
        const auto plain = [&to, &text](size_t from, size_t end) {
            std::memcpy(to, text.data() + from, end - from);
            to += end - from;
        };
        walk(plain, [&to](WideUnit value) { *to++ = static_cast<char>(value); });
        plain(decodedUpTo, text.size());
        // Attach comes last because `text` looks into the old block. The terminator is already in
        // place, as NewBlock put it at the capacity, which is the exact count.
        Attach(block);
        return;
    }
    SBlock* const block = NewBlock(true, static_cast<int>(count));
    WideUnit* to = BlockWideText(block);
    const auto plain = [&to, &text](size_t from, size_t end) {
        // Cast to unsigned first, so that bytes above 127 widen to 128 to 255 and not to units
        // near 0xFFFF.
        for (size_t i = from; i < end; ++i)
            *to++ = static_cast<NarrowUnit>(text[i]);
    };
    walk(plain, [&to](WideUnit value) { *to++ = value; });
    plain(decodedUpTo, text.size());
    Attach(block);
}

int32_t CJString::ToInt() const
{
    return IsWide() ? WideToInt(GetWideText()) : TextToInt(GetText());
}

float CJString::ToFloat() const
{
    return IsWide() ? WideToFloat(GetWideText()) : TextToFloat(GetText());
}

void CJString::SetInt(int32_t value, int radix)
{
    assert(radix >= 2 && radix <= 36);
    if (radix < 2 || radix > 36)
        radix = 10;
    // Outside radix 10 the value is written as unsigned, as the C library's conversion does.
    const bool negative = radix == 10 && value < 0;
    // Negating as unsigned also handles the lowest value, whose positive does not fit in 32 signed
    // bits: -2147483648 gives the magnitude 2147483648. In radix 16, -1 is written as ffffffff.
    uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    char digits[33]; // 32 binary digits and a sign
    int start = sizeof(digits);
    // The digits are found from the last to the first, so the buffer is filled from its end. The
    // test stands after the first round so that 0 still gives one digit.
    do {
        const uint32_t digit = magnitude % radix;
        digits[--start] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
        magnitude /= radix;
    } while (magnitude != 0);
    if (negative)
        digits[--start] = '-';
    AssignN(digits + start, static_cast<int>(sizeof(digits)) - start);
}

const CJString& GetWhitespaceSet()
{
    // Made on the first call and shared by all later ones, so callers can hold on to the
    // reference.
    static const CJString set("\t \r\n");
    return set;
}
