#pragma once

#include "graphics/blit/spans/SpanShapes.h"

#include <cstdint>

// Span routines sit in tables of 64 indexed by the run length (run codes carry at most 63 pixels): entry 0 does
// nothing, entries 1 to 16 are the table's routine written for that count, entries 17 to 63 the routine itself,
// which takes the count from its argument. Every entry n writes exactly what the routine writes for count n.
//
// The standard tables, by number: 0-9 write 8-bit frames, 10-23 16-bit frames (18-23 their four-pixel forms),
// 24-31 24-bit frames.
enum : int32_t {
    SpanTableCopy8 = 0,
    SpanTableFill8,
    SpanTableLookupA8,
    SpanTableLookupFillA8,
    SpanTableLookupB8,
    SpanTableLookupFillB8,
    SpanTableLookupBSrcFirst8,
    SpanTableLookupFillBSrcFirst8,
    SpanTableLookupASrcFirst8,
    SpanTableLookupFillASrcFirst8,
    SpanTableCopy16,
    SpanTableFill16,
    SpanTableAlpha16,
    SpanTableAlphaFill16,
    SpanTableLevel16,
    SpanTableLevelFill16,
    SpanTableAlphaLevel16,
    SpanTableAlphaLevelFill16,
    SpanTableAlpha16Mmx,
    SpanTableAlphaFill16Mmx,
    SpanTableLevel16Mmx,
    SpanTableLevelFill16Mmx,
    SpanTableAlphaLevel16Mmx,
    SpanTableAlphaLevelFill16Mmx,
    SpanTableCopy24,
    SpanTableFill24,
    SpanTableAlpha24,
    SpanTableAlphaFill24,
    SpanTableLevel24,
    SpanTableLevelFill24,
    SpanTableAlphaLevel24,
    SpanTableAlphaLevelFill24,
    SpanTableCount
};

// Table k as its shape, or null when table k has another shape (or its family is not part of the blitter yet).
const SpanLiteral* GetLiteralSpanTable(int32_t k);
const SpanFill* GetFillSpanTable(int32_t k);
const SpanLiteralAlpha* GetLiteralAlphaSpanTable(int32_t k);
const SpanFillAlpha* GetFillAlphaSpanTable(int32_t k);

// The conversion tables: all 64 entries, 0 included, hold the one routine.
enum class SpanConversion : int32_t {
    Pal8To16,           // literal
    PalFill8To16,       // fill
    Rgb565To32,         // literal
    Fill565To32,        // fill
    Rgb565AlphaTo32,    // literal with alpha
    Fill565AlphaTo32,   // fill with alpha
    Rgb565To24,         // literal
    Fill565To24,        // fill
    Rgb565To24IgnoreAlpha,  // literal with alpha
    Fill565To24IgnoreAlpha  // fill with alpha
};
const SpanLiteral* GetLiteralConversionTable(SpanConversion table);
const SpanFill* GetFillConversionTable(SpanConversion table);
const SpanLiteralAlpha* GetLiteralAlphaConversionTable(SpanConversion table);
const SpanFillAlpha* GetFillAlphaConversionTable(SpanConversion table);
