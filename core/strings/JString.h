#pragma once

#include <atomic>
#include <cstdarg>
#include <cstdint>

// The engine's string: one pointer to a pooled block that copies share by a reference count and that is copied only
// when a shared string is about to change. The text is 8-bit (names, paths, object files, settings) or UTF-16 (texts
// with characters above 255); a string turns UTF-16 when such a character is put in and stays so until its text is
// replaced or converted.
//
// Indices and counts are in characters: bytes of 8-bit text, units of UTF-16 text. A C string is zero-terminated
// 8-bit text. Characters passed as int are unsigned values (0-255 or 0-65535); a negative value is taken as a byte
// that went through a signed char.
//
// Copies of one string may be held on more than one thread (the game's, and the timer's that refills sound streams),
// so the reference count is atomic; the one shared empty block is never counted at all. The text itself is not
// guarded: one string is still changed on one thread at a time.
class CJString {
public:
    CJString() noexcept : m_Block(EmptyBlock()) {}
    CJString(const CJString& other) noexcept : m_Block(other.m_Block) { Retain(m_Block); }
    CJString(CJString&& other) noexcept;
    CJString(const char* text);
    CJString(const char* text, int count);
    // Concatenations of C strings (a null one counts as empty), sized once.
    CJString(const char* first, const char* second);
    CJString(const char* first, const char* second, const char* third);
    CJString(const unsigned short* text);
    CJString(const unsigned short* text, int count);
    ~CJString() { Release(m_Block); }

    CJString& operator=(const CJString& other)
    {
        if (m_Block != other.m_Block) {
            Retain(other.m_Block);
            Attach(other.m_Block);
        }
        return *this;
    }
    CJString& operator=(CJString&& other) noexcept;
    CJString& operator=(const char* text);
    void Share(const CJString& other) { *this = other; }
    void Empty();
    // Keeps an unshared block for reuse.
    void Truncate();

    // Queries.
    bool IsWide() const { return m_Block->m_Wide != 0; }
    // The first character: the bytes of 8-bit text, or of the UTF-16 units of wide text.
    const char* GetText() const { return BlockText(m_Block); }
    const unsigned short* GetWideText() const { return BlockWideText(m_Block); }
    int GetLength() const;
    int GetByteLength() const { return IsWide() ? 2 * GetLength() : GetLength(); }
    int GetByteSize() const { return GetByteLength() + (IsWide() ? 2 : 1); }
    bool IsEmpty() const { return IsWide() ? GetWideText()[0] == 0 : GetText()[0] == 0; }
    bool IsNotEmpty() const { return !IsEmpty(); }
    // The caller keeps i inside the text (the terminator included); 0 for an empty string.
    int GetAt(int i) const;
    int GetAtChecked(int i) const;
    int GetFreeCapacity() const { return GetCapacity() - GetLength(); }
    // True for 8-bit text and for UTF-16 text whose units are all at most 255.
    bool IsEightBit() const;
    // Every character is white space; true for the empty string.
    bool IsBlank() const;

    // Comparisons answer negative, zero or positive; characters compare as unsigned values. The empty string (and a
    // null C string) sorts before every other with -1, and every other after it with 1.
    int Compare(const CJString& other) const;
    int Compare(const char* other) const;
    // Both 8-bit: A-Z folded to a-z; either UTF-16: a-z folded to A-Z.
    int CompareNoCase(const CJString& other) const;
    int CompareNoCase(const char* other) const;
    int CompareN(const CJString& other, int n) const;
    int CompareN(const char* other, int n) const;
    // a-z folded to A-Z on both sides.
    int CompareNoCaseN(const CJString& other, int n) const;
    int CompareNoCaseN(const char* other, int n) const;

    // Searches answer an index or -1; a start at or past the length answers -1.
    int Find(int ch, int start = 0, bool forward = true) const;
    int CountChar(int ch, int start = 0) const;
    int CountLines(int start = 0) const;
    int FindString(const CJString& pattern, int start = 0) const;
    int FindString(const char* pattern, int start = 0) const;
    // 8-bit text: A-Z folded to a-z; UTF-16 text: a-z folded to A-Z.
    int FindNoCase(const CJString& pattern, int start = 0) const;
    int FindNoCase(const char* pattern, int start = 0) const;

    // Substrings. Whole-text results share the block; copies keep the width of this string.
    CJString Left(int n) const { return Mid(0, n); }
    CJString Mid(int start) const;
    CJString Mid(int start, int count) const;
    CJString Right(int n) const;

    // Editing. Every edit unshares the block first.
    void Assign(const char* text) { *this = text; }
    void AssignN(const char* text, int n);
    void AssignWide(const unsigned short* text);
    void AssignWide(const unsigned short* text, int count);
    void AssignLeft(const CJString& other, int n);
    void AppendN(const char* text, int n);
    void Append(const char* text);
    CJString& operator+=(const char* text)
    {
        Append(text);
        return *this;
    }
    void AppendChar(char ch) { AppendN(&ch, 1); }
    void Append(const CJString& other);
    CJString& operator+=(const CJString& other)
    {
        Append(other);
        return *this;
    }
    // The first n characters of other.
    void Append(const CJString& other, int n);
    void AppendRepeated(int ch, int n);
    void AssignRepeated(int ch, int n);
    // Adds "/" unless the string is empty or already ends in one, then the text.
    void AppendPathComponent(const char* text);
    void JoinPath(const char* folder, const char* name);
    void JoinPathWithSuffix(const char* folder, const char* name, const char* suffix);
    // The separator goes in only when both this string and the text are non-empty.
    void AppendWithSeparator(const char* separator, const char* text);
    void AppendWithSeparator(const char* separator, const CJString& text);
    // The caller keeps i inside the text.
    void SetAt(int i, int ch);
    void InsertChar(int i, int ch);
    // The text becomes its first i characters + insert + what follows i + count.
    void ReplaceRange(int i, int count, const CJString& insert);
    void Delete(int i, int count);
    bool ReplaceFirst(const char* find, const CJString& replacement, int start = 0);
    bool ReplaceFirstString(const CJString& find, const CJString& replacement, int start = 0);
    bool ReplaceFirstString(const char* find, const char* replacement, int start = 0);
    // Every occurrence from start on, the search resuming after each inserted text; answers how many. An empty
    // find text replaces nothing.
    int Replace(const char* find, const CJString& replacement, int start = 0);
    int Replace(const CJString& find, const CJString& replacement, int start = 0);
    int ReplaceNoCase(const char* find, const CJString& replacement, int start = 0);
    int ReplaceNoCase(const CJString& find, const CJString& replacement, int start = 0);
    // Case-insensitive. An empty suffix never matches.
    bool RemovePrefix(const char* prefix);
    bool RemovePrefix(const CJString& prefix);
    bool RemoveSuffix(const char* suffix);
    bool RemoveSuffix(const CJString& suffix);
    void TrimLeft();
    void TrimRight();
    void RemoveWhitespace();
    // Makes the string 8-bit, then keeps only the characters of the set.
    void KeepOnlyChars(const char* set);
    void MakeLower();
    void ReplaceChar(char from, char to);
    // The folder (without its separator, empty when there is none) and the file part after the last "\" or "/";
    // either output may be null.
    void SplitPath(CJString* folder, CJString* file) const;
    // prefix + folder of path + "-" + file part of path + name + extension, joined as path components;
    // ("Resources", "Sequences/Walk", "Properties.txt") gives "Resources/Sequences/-Walk/Properties.txt".
    void BuildDerivedName(const char* prefix, const char* path, const char* name, const char* extension = nullptr);

    // Buffers. Capacities are in characters.
    int GetCapacity() const { return IsWide() ? m_Block->m_Capacity >> 1 : m_Block->m_Capacity; }
    // Unshares and grows to exactly n characters when needed, keeping the text.
    void EnsureCapacity(int n);
    // Unshares and grows to n characters when needed, losing the text only then.
    void ReserveDiscard(int n);
    void Reserve(int n);
    // Writable room for at least n characters (and no less than the capacity), the text kept. For UTF-16 text the
    // pointer is to the bytes of the units.
    char* GetBuffer(int n);
    char* GetBufferDiscard(int n);
    // Ends the text at n after direct writes into the buffer (n is kept within the capacity); -1 keeps the text up
    // to its first terminator.
    void SetLength(int n);

    // Conversions.
    void MakeWide();
    // Units above 255 become "*".
    void MakeNarrow();
    // The form to write into 8-bit text: 8-bit text itself, UTF-16 text within 8 bits narrowed, any other UTF-16
    // text as "UNICODE-HEX<" + four hexadecimal digits per unit (bytes little-endian) + ">".
    CJString GetEightBitForm() const;
    // The text as one "UNICODE-HEX<...>" section, whatever its characters.
    CJString GetUnicodeHexForm() const;
    // What decoding makes of text whose every unit fits 8 bits: UTF-16 text all the same, or 8-bit text (what
    // MakeNarrow would then make of it).
    enum class EDecodedText { kWide, kNarrowWhenEightBit };
    // Turns every "UNICODE-HEX<...>" section of 8-bit text back into the UTF-16 text it encodes.
    void DecodeUnicodeHex(EDecodedText decoded = EDecodedText::kWide);
    // Decimal text to integer, saturating at the 32-bit limits (UTF-16 text that overflows gives -2147483648).
    int32_t ToInt() const;
    float ToFloat() const;
    void SetInt(int32_t value, int radix = 10);

    // Formatting (8-bit results). Every result is sized to fit, however long.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormatV(const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));
    // The decimal text with the thousands separator between groups of three digits.
    void SetIntGrouped(int32_t value);
    // Replaces the first "%%" by "%".
    void UnescapePercent();
    // Fills the first "%d" (else "%u", else "%i") with the value; zero pad 1 pads with zeros to the width.
    bool SubstituteInt(int32_t value, int zeroPad = 0, int width = 0);
    // Fills the first "%f" (else "%g") with the value: "%g" without options; a width of 0 or more gives "%f" with
    // the precision, a negative width "%g" with it.
    bool SubstituteFloat(float value, int zeroPad = 0, int width = 0, int precision = 0);
    // The number as the substitutions write it, added at the end; the text before it stays as it is, whatever "%"
    // it holds.
    bool AppendInt(int32_t value, int zeroPad = 0, int width = 0);
    bool AppendFloat(float value, int zeroPad = 0, int width = 0, int precision = 0);

private:
    // The block: header, then the text and its terminator (one byte, or one zero unit for UTF-16 text). Its size is
    // sizeof(SBlock) + capacity + 1 bytes, given back to the pool with that same size.
    struct SBlock {
        std::atomic<int32_t> m_RefCount;
        // Room for text in bytes without the terminator: n for n 8-bit characters, 2n + 1 for n UTF-16 units.
        int32_t m_Capacity;
        uint8_t m_Wide;
        // Keeps the text 4-byte aligned, so UTF-16 units are always aligned.
        uint8_t m_Unused[3];
    };
    static_assert(sizeof(SBlock) % 4 == 0);
    // The shared empty string: a header and a terminator wide enough for either width. Its count stays 2, so it always
    // reads as shared and is never written.
    struct SEmptyBlock {
        SBlock m_Header;
        uint16_t m_Terminator[2];
    };
    static SEmptyBlock s_EmptyBlock;

    static char* BlockText(SBlock* block) { return reinterpret_cast<char*>(block + 1); }
    static unsigned short* BlockWideText(SBlock* block) { return reinterpret_cast<unsigned short*>(block + 1); }
    static SBlock* EmptyBlock() { return &s_EmptyBlock.m_Header; }
    static SBlock* NewBlock(bool wide, int capacity);
    // Whether this string holds the block alone, and so may write it. Acquire: another thread's last use of the block
    // happens before this one's writes.
    static bool IsUnshared(const SBlock* block) { return block->m_RefCount.load(std::memory_order_acquire) == 1; }
    static void Retain(SBlock* block)
    {
        if (block == EmptyBlock())
            return;
        // Always a locked increment: two threads may copy one unshared string at once, as reading it allows.
        block->m_RefCount.fetch_add(1, std::memory_order_relaxed);
    }
    static void Release(SBlock* block)
    {
        if (block == EmptyBlock())
            return;
        // A count of 1 is this holder's alone (no other thread can reach the block to copy it), so the last holder
        // frees without a locked instruction.
        if (IsUnshared(block) || block->m_RefCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
            FreeBlock(block);
    }
    static void FreeBlock(SBlock* block);
    static int CapacityField(bool wide, int characters) { return wide ? 2 * characters + 1 : characters; }

    void Attach(SBlock* block);
    // EnsureCapacity that hands back the block it replaced (still counted, or null when it kept the block), so that
    // the caller can copy from text inside it before releasing it. For an append, an unshared block that must grow
    // grows by half again at least, so that text built by appends is copied a bounded number of times.
    SBlock* EnsureCapacityKeepOld(int n, bool appending = false);
    // Appends n characters of 8-bit or UTF-16 text, which may lie inside this string.
    void AppendUnits(const void* units, bool wide, int n);
    // Answers the index of the first match at or after start, or -1.
    int FindPattern(const void* pattern, bool wide, int start, bool noCase) const;
    bool MatchesAt(const void* pattern, bool wide, int length, int at, bool noCase) const;
    bool RemovePrefixUnits(const void* prefix, bool wide, int length);
    bool RemoveSuffixUnits(const void* suffix, bool wide, int length);
    // Replaces at most `limit` occurrences (0: all) from start on, building the result with one allocation. Both
    // texts may lie inside this string.
    int ReplaceOccurrences(const void* find, bool findWide, int findLength, const void* replacement,
                           bool replacementWide, int replacementLength, int start, bool noCase, int limit);
    int ReplaceOccurrences(const CJString& find, const CJString& replacement, int start, bool noCase, int limit);
    // The text becomes its first i characters + the units + what follows i + count.
    void ReplaceUnits(int i, int count, const void* units, bool wide, int n);
    // Where character i starts, in either width.
    const void* UnitsAt(int i) const;
    // A new 8-bit block holding the formatted text.
    static SBlock* PrintBlock(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));

    SBlock* m_Block;
};

// The white-space set, "\t \r\n".
const CJString& GetWhitespaceSet();

// The folder and file parts of a C path, as CJString::SplitPath.
void SplitPath(const char* path, CJString* folder, CJString* file);

// An upper estimate of the length of a formatted text, from one pass over the format (see the .cpp for the rules).
// Floating-point conversions are estimated at 64 characters, which a large value passes: the formatting operations
// use the estimate as a first size only.
int EstimateFormatLength(const char* format, ...) __attribute__((format(printf, 1, 2)));
int EstimateFormatLengthV(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));

// The separator that SetIntGrouped puts between groups of digits.
const char* GetThousandsSeparator();
