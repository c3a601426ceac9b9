/*
 * Builds the tables of 64 span routines at compile time and hands out pointers to them, by table
 * number or by conversion. The standard tables put fixed-count wrappers in front of a routine for
 * short runs and the bare routine after them, while the conversion tables repeat one routine
 * throughout. Four call shapes run in parallel (literal or fill, with or without alpha), so a
 * caller must ask the getter that matches the shape and handle null from the others. The tables
 * are constants with static storage, so the returned pointers stay valid and are shared.
 */
#include "graphics/blit/spans/SpanTables.h"

#include "graphics/blit/spans/Span16.h"
#include "graphics/blit/spans/Span24.h"
#include "graphics/blit/spans/Span8.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

using LiteralTable = std::array<SpanLiteral, 64>;
using FillTable = std::array<SpanFill, 64>;
using LiteralAlphaTable = std::array<SpanLiteralAlpha, 64>;
using FillAlphaTable = std::array<SpanFillAlpha, 64>;

// Entry N of a table whose routine is `Routine`: nothing for 0, the routine for the constant count N up to 16 (the
// compiler writes the loop out), the routine with the caller's count beyond.
template <SpanLiteral Routine, int32_t N>
void LiteralEntry(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow)
{
    // Entries 1 to 16 ignore the caller's count: entry 5 writes 5 pixels even if count says 9. The
    // index and the count passed must therefore agree, or short and long runs behave differently.
    if constexpr (N >= 1 && N <= 16)
        Routine(destination, source, N, opacityRow);
    else if constexpr (N > 16)
        Routine(destination, source, count, opacityRow);
}

// Same scheme for runs of one value, which is passed by value instead of through a source pointer.
template <SpanFill Routine, int32_t N>
void FillEntry(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow)
{
    // For N = 0 neither branch is compiled in, so the body is empty and the destination is
    // untouched.
    if constexpr (N >= 1 && N <= 16)
        Routine(destination, value, N, opacityRow);
    else if constexpr (N > 16)
        Routine(destination, value, count, opacityRow);
}

// The alpha pointer goes to the routine unchanged beside the source; only the count is replaced.
template <SpanLiteralAlpha Routine, int32_t N>
void LiteralAlphaEntry(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count,
                       const int32_t* opacityRow)
{
    // Being constexpr, the test leaves no branch at run time; N = 16 still gets the constant, N =
    // 17 the argument.
    if constexpr (N >= 1 && N <= 16)
        Routine(destination, source, alpha, N, opacityRow);
    else if constexpr (N > 16)
        Routine(destination, source, alpha, count, opacityRow);
}

// One value and one alpha serve the whole run, so nothing but the count depends on N.
template <SpanFillAlpha Routine, int32_t N>
void FillAlphaEntry(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count, const int32_t* opacityRow)
{
    // The limit of 16 here must match the one in kEntryKind and in MakeFillAlpha, or some entries
    // would get the wrong wrapper.
    if constexpr (N >= 1 && N <= 16)
        Routine(destination, value, alpha, N, opacityRow);
    else if constexpr (N > 16)
        Routine(destination, value, alpha, count, opacityRow);
}

// Entries 17 to 63 are the routine itself.
template <int32_t N>
constexpr int32_t kEntryKind = N > 16 ? 17 : N;

// The index sequence 0 to 63 expands into one initializer per entry, so position N in the array is
// run length N.
template <SpanLiteral Routine, std::size_t... N>
constexpr LiteralTable MakeLiteral(std::index_sequence<N...>)
{
    // Both arms of the conditional are instantiated for each N, even where the bare routine is
    // chosen. kEntryKind maps 17 to 63 onto 17, which limits each routine to 18 wrappers instead
    // of 64.
    return {{(N > 16 ? Routine : &LiteralEntry<Routine, kEntryKind<static_cast<int32_t>(N)>>)...}};
}
// Needs the full sequence of 64: a shorter one would leave null pointers at the end of the table.
template <SpanFill Routine, std::size_t... N>
constexpr FillTable MakeFill(std::index_sequence<N...>)
{
    // Entry 3 is FillEntry with N = 3, and entry 40 is Routine itself, called without a wrapper in
    // between.
    return {{(N > 16 ? Routine : &FillEntry<Routine, kEntryKind<static_cast<int32_t>(N)>>)...}};
}
template <SpanLiteralAlpha Routine, std::size_t... N>
constexpr LiteralAlphaTable MakeLiteralAlpha(std::index_sequence<N...>)
{
    // The cast is there because the sequence yields std::size_t while kEntryKind takes int32_t.
    return {{(N > 16 ? Routine : &LiteralAlphaEntry<Routine, kEntryKind<static_cast<int32_t>(N)>>)...}};
}
template <SpanFillAlpha Routine, std::size_t... N>
constexpr FillAlphaTable MakeFillAlpha(std::index_sequence<N...>)
{
    return {{(N > 16 ? Routine : &FillAlphaEntry<Routine, kEntryKind<static_cast<int32_t>(N)>>)...}};
}

// One table exists per routine, created only for the routines named in the getters below.
template <SpanLiteral Routine>
constexpr LiteralTable kLiteral = MakeLiteral<Routine>(std::make_index_sequence<64>());
template <SpanFill Routine>
constexpr FillTable kFill = MakeFill<Routine>(std::make_index_sequence<64>());
template <SpanLiteralAlpha Routine>
constexpr LiteralAlphaTable kLiteralAlpha = MakeLiteralAlpha<Routine>(std::make_index_sequence<64>());
template <SpanFillAlpha Routine>
constexpr FillAlphaTable kFillAlpha = MakeFillAlpha<Routine>(std::make_index_sequence<64>());

// Shape is the pointer type and Routine a value of it, so one helper serves the four call shapes.
// Unlike the tables above, entry 0 also calls the routine, and the caller's count is passed
// through at every length.
template <class Shape, Shape Routine>
constexpr std::array<Shape, 64> MakeUniform()
{
    // The empty braces matter: before C++20 a constexpr function may not hold an uninitialized
    // variable.
    std::array<Shape, 64> table{};
    for (Shape& entry : table)
        entry = Routine;
    return table;
}

} // namespace

// Literal tables have even numbers and the matching fill is the next odd one: 0 is answered here,
// 1 gives null here and a table from GetFillSpanTable.
const SpanLiteral* GetLiteralSpanTable(int32_t k)
{
    switch (k) {
    case SpanTableCopy8:
        return kLiteral<SpanCopy8>.data();
    case SpanTableLookupA8:
        return kLiteral<SpanLookupA8>.data();
    case SpanTableLookupB8:
        return kLiteral<SpanLookupB8>.data();
    // Mind the order: among the SrcFirst tables B comes before A (6 and 8), while the plain
    // lookups have A first (2 and 4).
    case SpanTableLookupBSrcFirst8:
        return kLiteral<SpanLookupBSrcFirst8>.data();
    case SpanTableLookupASrcFirst8:
        return kLiteral<SpanLookupASrcFirst8>.data();
    case SpanTableCopy16:
        return kLiteral<SpanCopy16>.data();
    case SpanTableLevel16:
        return kLiteral<SpanLevel16>.data();
    case SpanTableLevel16Mmx:
        return kLiteral<SpanLevel16Mmx>.data();
    case SpanTableCopy24:
        return kLiteral<SpanCopy24>.data();
    case SpanTableLevel24:
        return kLiteral<SpanLevel24>.data();
    default:
        return nullptr;
    }
}

// Answers odd numbers only; the odd numbers with alpha, such as 13, belong to
// GetFillAlphaSpanTable and give null here.
const SpanFill* GetFillSpanTable(int32_t k)
{
    switch (k) {
    case SpanTableFill8:
        return kFill<SpanFill8>.data();
    case SpanTableLookupFillA8:
        return kFill<SpanLookupFillA8>.data();
    case SpanTableLookupFillB8:
        return kFill<SpanLookupFillB8>.data();
    case SpanTableLookupFillBSrcFirst8:
        return kFill<SpanLookupFillBSrcFirst8>.data();
    case SpanTableLookupFillASrcFirst8:
        return kFill<SpanLookupFillASrcFirst8>.data();
    case SpanTableFill16:
        return kFill<SpanFill16>.data();
    case SpanTableLevelFill16:
        return kFill<SpanLevelFill16>.data();
    case SpanTableLevelFill16Mmx:
        return kFill<SpanLevelFill16Mmx>.data();
    case SpanTableFill24:
        return kFill<SpanFill24>.data();
    case SpanTableLevelFill24:
        return kFill<SpanLevelFill24>.data();
    default:
        return nullptr;
    }
}

// Holds the even numbers 12, 16, 18, 22, 26 and 30; none of them lies in the 8-bit range.
const SpanLiteralAlpha* GetLiteralAlphaSpanTable(int32_t k)
{
    switch (k) {
    case SpanTableAlpha16:
        return kLiteralAlpha<SpanAlpha16>.data();
    case SpanTableAlphaLevel16:
        return kLiteralAlpha<SpanAlphaLevel16>.data();
    case SpanTableAlpha16Mmx:
        return kLiteralAlpha<SpanAlpha16Mmx>.data();
    case SpanTableAlphaLevel16Mmx:
        return kLiteralAlpha<SpanAlphaLevel16Mmx>.data();
    case SpanTableAlpha24:
        return kLiteralAlpha<SpanAlpha24>.data();
    case SpanTableAlphaLevel24:
        return kLiteralAlpha<SpanAlphaLevel24>.data();
    default:
        return nullptr;
    }
}

// Together the four getters cover 0 to 31 without overlap, so a new table number needs a case in
// exactly one of them.
const SpanFillAlpha* GetFillAlphaSpanTable(int32_t k)
{
    switch (k) {
    case SpanTableAlphaFill16:
        return kFillAlpha<SpanAlphaFill16>.data();
    case SpanTableAlphaLevelFill16:
        return kFillAlpha<SpanAlphaLevelFill16>.data();
    case SpanTableAlphaFill16Mmx:
        return kFillAlpha<SpanAlphaFill16Mmx>.data();
    case SpanTableAlphaLevelFill16Mmx:
        return kFillAlpha<SpanAlphaLevelFill16Mmx>.data();
    case SpanTableAlphaFill24:
        return kFillAlpha<SpanAlphaFill24>.data();
    case SpanTableAlphaLevelFill24:
        return kFillAlpha<SpanAlphaLevelFill24>.data();
    default:
        return nullptr;
    }
}

const SpanLiteral* GetLiteralConversionTable(SpanConversion table)
{
    // Static, because the function returns a pointer into the array after the call ends.
    static constexpr auto pal8To16 = MakeUniform<SpanLiteral, SpanPal8To16>();
    static constexpr auto to32 = MakeUniform<SpanLiteral, Span565To32>();
    static constexpr auto to24 = MakeUniform<SpanLiteral, Span565To24>();
    switch (table) {
    case SpanConversion::Pal8To16:
        return pal8To16.data();
    case SpanConversion::Rgb565To32:
        return to32.data();
    case SpanConversion::Rgb565To24:
        return to24.data();
    default:
        return nullptr;
    }
}

// Conversions of another shape give null, so Rgb565To32 must go to the literal getter and
// Fill565To32 comes here.
const SpanFill* GetFillConversionTable(SpanConversion table)
{
    static constexpr auto palFill8To16 = MakeUniform<SpanFill, SpanPalFill8To16>();
    static constexpr auto fillTo32 = MakeUniform<SpanFill, SpanFill565To32>();
    static constexpr auto fillTo24 = MakeUniform<SpanFill, SpanFill565To24>();
    switch (table) {
    case SpanConversion::PalFill8To16:
        return palFill8To16.data();
    case SpanConversion::Fill565To32:
        return fillTo32.data();
    case SpanConversion::Fill565To24:
        return fillTo24.data();
    default:
        return nullptr;
    }
}

const SpanLiteralAlpha* GetLiteralAlphaConversionTable(SpanConversion table)
{
    static constexpr auto alphaTo32 = MakeUniform<SpanLiteralAlpha, Span565AlphaTo32>();
    static constexpr auto to24 = MakeUniform<SpanLiteralAlpha, Span565To24IgnoreAlpha>();
    switch (table) {
    case SpanConversion::Rgb565AlphaTo32:
        return alphaTo32.data();
    case SpanConversion::Rgb565To24IgnoreAlpha:
        return to24.data();
    default:
        return nullptr;
    }
}

// Only the two fill conversions with alpha are answered; the IgnoreAlpha one still takes the alpha
// argument to fit the shape.
const SpanFillAlpha* GetFillAlphaConversionTable(SpanConversion table)
{
    static constexpr auto alphaTo32 = MakeUniform<SpanFillAlpha, SpanFill565AlphaTo32>();
    static constexpr auto to24 = MakeUniform<SpanFillAlpha, SpanFill565To24IgnoreAlpha>();
    switch (table) {
    case SpanConversion::Fill565AlphaTo32:
        return alphaTo32.data();
    case SpanConversion::Fill565To24IgnoreAlpha:
        return to24.data();
    default:
        return nullptr;
    }
}
