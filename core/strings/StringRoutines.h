#pragma once

#include <cstdint>
#include <memory>

// Plain routines on zero-terminated texts: UTF-16 texts (16-bit units) and 8-bit C strings.
//
// Comparisons answer the difference of the first differing pair (this side minus the other), characters taken as
// unsigned values (a byte as 0 to 255), and 0 when equal; the N forms compare at most n characters and stop after a
// terminator. The UTF-16 routines fold only a-z to A-Z; the 8-bit ones that follow the C library fold A-Z to a-z.
// Both orders differ for the six characters between "Z" and "a": a sorted list keeps to one of them.

// The two case foldings, on unsigned character values; nothing outside the ASCII letters is folded.
inline unsigned FoldToLower(unsigned c)
{
    return c - 'A' < 26u ? c + 32 : c;
}
inline unsigned FoldToUpper(unsigned c)
{
    return c - 'a' < 26u ? c - 32 : c;
}

// UTF-16 texts.
int WideLength(const unsigned short* text);
void CopyWide(unsigned short* to, const unsigned short* from);
// At most n units; after the terminator the rest of the n units are zeros.
void CopyWideN(unsigned short* to, const unsigned short* from, int n);
// The low byte of each of the first min(n, length) units, without a terminator; answers how many were copied.
int CopyWideLowBytes(char* to, const unsigned short* from, int n);
int CompareWide(const unsigned short* a, const unsigned short* b);
int CompareWideN(const unsigned short* a, const unsigned short* b, int n);
int CompareWideNarrow(const unsigned short* a, const char* b);
int CompareWideNarrowN(const unsigned short* a, const char* b, int n);
int CompareWideNoCase(const unsigned short* a, const unsigned short* b);
int CompareWideNoCaseN(const unsigned short* a, const unsigned short* b, int n);
int CompareWideNarrowNoCase(const unsigned short* a, const char* b);
int CompareWideNarrowNoCaseN(const unsigned short* a, const char* b, int n);
// The first occurrence, or null; an empty pattern answers the text.
const unsigned short* FindWide(const unsigned short* text, const unsigned short* pattern);
const unsigned short* FindNarrowInWide(const unsigned short* text, const char* pattern);
const unsigned short* FindWideNoCase(const unsigned short* text, const unsigned short* pattern);
const unsigned short* FindNarrowInWideNoCase(const unsigned short* text, const char* pattern);
// Skips white space, takes one sign; radix 0 reads "0x" as 16 and a leading "0" as 8, else 10; radix 16 accepts
// "0x". A value outside the 32-bit range gives -2147483648. `end` (may be null) receives the unit after the last
// digit used, or the text when no digit was.
int32_t ParseWideInt(const unsigned short* text, const unsigned short** end, int radix);
int32_t WideToInt(const unsigned short* text);
// The low bytes of at most the first 255 units, converted as TextToFloat.
float WideToFloat(const unsigned short* text);

// 8-bit C strings, changed in place where no result is named.
bool RemovePrefixNoCase(char* text, const char* prefix);
// An empty suffix or a shorter text never matches.
bool RemoveSuffixNoCase(char* text, const char* suffix);
// Tab, blank, carriage return, line feed, and the terminator.
bool IsWhitespaceChar(char c);
bool IsBlankText(const char* text);
const char* SkipWhitespace(const char* text);
// The first white-space character, or the terminator.
const char* FindWhitespace(const char* text);
void RemoveWhitespaceChars(char* text);
void KeepOnlyCharsInPlace(char* text, const char* set);
void ToLowerInPlace(char* text);
void ReplaceCharInPlace(char* text, char from, char to);
// The first position where the pattern matches without case (A-Z folded to a-z), or null.
const char* FindNoCase(const char* text, const char* pattern);
// a-z folded to A-Z on both sides, as the UTF-16 comparisons fold.
int CompareNarrowNoCaseN(const char* a, const char* b, int n);
// Compares the lower-case forms character by character: the sort order of archive member names.
int CompareNoCaseForSort(const char* a, const char* b);
// A copy on the heap; null for null.
std::unique_ptr<char[]> AllocateDString(const char* text);
// Two upper-case digits per byte, high nibble first, then a terminator.
void HexEncode(char* to, const unsigned char* bytes, int n);
// min(length of digits / 2, n) bytes; digits are not checked (any text decodes to some bytes). Answers the count.
int HexDecode(unsigned char* to, const char* digits, int n);

// Decimal text to number in the C locale, as the C library reads it; integers saturate at the 32-bit limits, floats
// are the float nearest the text's number, infinite beyond the float range.
int32_t TextToInt(const char* text);
float TextToFloat(const char* text);
