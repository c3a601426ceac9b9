/*
 * Checks the tables of span routines that are indexed by run length. The fixture fills both blend
 * tables and supplies an opacity row. The main test walks the table indices, asks four getters for
 * a table of their own signature, and runs entry n beside entry 63 on equal buffers with the same
 * count, so entry 63 acts as the general routine that the others must match byte for byte. The
 * remaining tests pin the zero-length entry, the bytes of a fill value that count, and the
 * conversion tables.
 */
#include "graphics/blit/spans/SpanTables.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/spans/Span8.h"
#include "graphics/frames/colours/Palette.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Room for 64 pixels of four bytes plus 8 spare bytes, 264 in all. The longest run tested is 63
// pixels of 3 bytes, 189 bytes, so at least 75 bytes always lie behind a run to show a stray
// write.
constexpr int32_t kMaxBytes = 4 * 64 + 8;

// Fixed pseudo-random bytes, so every routine has varied input.
std::vector<uint8_t> MakeBytes(uint32_t seed)
{
    std::vector<uint8_t> bytes(kMaxBytes);
    for (uint8_t& b : bytes) {
        // The unsigned product wraps modulo 2^32, which is well defined. The byte is taken from
        // bits 16 to 23 because the low bits of such a generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    return bytes;
}

int32_t GetPixelBytes(int32_t k)
{
    // Relies on the order of the table indices: 8-bit tables come before SpanTableCopy16, 16-bit
    // ones before SpanTableCopy24, and 24-bit ones after. A table placed out of that order would
    // get a wrong run length in the canary check.
    return k < SpanTableCopy16 ? 1 : (k < SpanTableCopy24 ? 2 : 3);
}

class SpanTables : public testing::Test {
protected:
    // The row the level routines draw by.
    const int32_t* const m_OpacityRow = GetOpacityRow(180);

    void SetUp() override
    {
        InitBlitTables();
        // The lookups draw only with both blend tables filled.
        for (CPalette* table : {&GetBlendTableA(), &GetBlendTableB()}) {
            table->SetType(EPaletteType::Table565);
            // Different seeds make the two tables differ, so mixing them up in one routine shows.
            // The 264 bytes repeat through the table, and the XOR with the index's high byte keeps
            // one repeat from equalling the next.
            const std::vector<uint8_t> bytes = MakeBytes(table == &GetBlendTableA() ? 7 : 9);
            for (int32_t i = 0; i < 65536; ++i)
                table->GetData()[i] = bytes[i % bytes.size()] ^ static_cast<uint8_t>(i >> 8);
        }
    }
    void TearDown() override
    {
        // The blend tables are reached through global getters and outlive the fixture, so they are
        // put back to None for whatever test runs next.
        GetBlendTableA().SetType(EPaletteType::None);
        GetBlendTableB().SetType(EPaletteType::None);
    }

    // Runs `entry` and `general` on the same input for a run of n pixels and compares every byte, the canary after
    // the run included.
    template <class Call>
    void ExpectSameBytes(int32_t k, int32_t n, Call entry, Call general)
    {
        const int32_t pixelBytes = GetPixelBytes(k);
        // Counts stay below 100, so each pair of table and count has a seed of its own: table 2
        // with count 5 gives 205.
        std::vector<uint8_t> a = MakeBytes(static_cast<uint32_t>(k * 100 + n));
        std::vector<uint8_t> b = a;
        const std::vector<uint8_t> original = a;
        entry(a.data());
        general(b.data());
        EXPECT_EQ(a, b) << "table " << k << " count " << n;
        // Checking starts at the first byte after the run, for example byte 15 for 5 pixels of 3
        // bytes. With n at 0 the whole buffer must be untouched.
        for (int32_t i = n * pixelBytes; i < kMaxBytes; ++i)
            ASSERT_EQ(a[i], original[i]) << "table " << k << " count " << n << " wrote past the run at " << i;
    }
};

} // namespace

TEST_F(SpanTables, EveryEntryWritesWhatTheRoutineWritesForItsCount)
{
    const std::vector<uint8_t> source = MakeBytes(1);
    const std::vector<uint8_t> alpha = MakeBytes(2);
    const uint32_t value = 0xA5C3E187;
    int32_t tablesSeen = 0;
    for (int32_t k = 0; k < SpanTableCount; ++k) {
        // A getter answers null for an index whose routines have another signature. Each table
        // found adds one to tablesSeen, which is compared with SpanTableCount at the end.
        if (const SpanLiteral* t = GetLiteralSpanTable(k)) {
            ++tablesSeen;
            // Entry 63 is called with n, not 63, so it must obey its count argument. At n = 63
            // both sides are the same entry.
            for (int32_t n = 0; n <= 63; ++n)
                ExpectSameBytes(
                    k, n, std::function<void(uint8_t*)>([&](uint8_t* d) { t[n](d, source.data(), n, m_OpacityRow); }),
                    std::function<void(uint8_t*)>([&](uint8_t* d) { t[63](d, source.data(), n, m_OpacityRow); }));
        }
        if (const SpanFill* t = GetFillSpanTable(k)) {
            ++tablesSeen;
            // ExpectSameBytes takes one Call type for both arguments, while each lambda has a type
            // of its own, so both are wrapped in std::function.
            for (int32_t n = 0; n <= 63; ++n)
                ExpectSameBytes(k, n, std::function<void(uint8_t*)>([&](uint8_t* d) { t[n](d, value, n, m_OpacityRow); }),
                                std::function<void(uint8_t*)>([&](uint8_t* d) { t[63](d, value, n, m_OpacityRow); }));
        }
        if (const SpanLiteralAlpha* t = GetLiteralAlphaSpanTable(k)) {
            ++tablesSeen;
            for (int32_t n = 0; n <= 63; ++n)
                ExpectSameBytes(
                    k, n,
                    std::function<void(uint8_t*)>([&](uint8_t* d) { t[n](d, source.data(), alpha.data(), n, m_OpacityRow); }),
                    std::function<void(uint8_t*)>([&](uint8_t* d) { t[63](d, source.data(), alpha.data(), n, m_OpacityRow); }));
        }
        if (const SpanFillAlpha* t = GetFillAlphaSpanTable(k)) {
            ++tablesSeen;
            for (int32_t n = 0; n <= 63; ++n)
                ExpectSameBytes(k, n,
                                std::function<void(uint8_t*)>([&](uint8_t* d) { t[n](d, value, 0x1234567F, n, m_OpacityRow); }),
                                std::function<void(uint8_t*)>([&](uint8_t* d) { t[63](d, value, 0x1234567F, n, m_OpacityRow); }));
        }
    }
    // Every standard table is filled.
    EXPECT_EQ(tablesSeen, SpanTableCount);
}

TEST_F(SpanTables, EntryZeroLeavesTheDestinationAlone)
{
    std::vector<uint8_t> destination = MakeBytes(3);
    const std::vector<uint8_t> original = destination;
    GetLiteralSpanTable(SpanTableCopy24)[0](destination.data(), MakeBytes(4).data(), 0, m_OpacityRow);
    GetFillSpanTable(SpanTableFill8)[0](destination.data(), 0x55, 0, m_OpacityRow);
    GetFillAlphaSpanTable(SpanTableAlphaFill24)[0](destination.data(), 0x55, 200, 0, m_OpacityRow);
    EXPECT_EQ(destination, original);
}

TEST_F(SpanTables, FillValuesUseOnlyThePixelsOwnBytes)
{
    for (const int32_t k : {SpanTableFill8, SpanTableLookupFillA8, SpanTableFill16, SpanTableLevelFill16,
                            SpanTableLevelFill16Mmx, SpanTableFill24, SpanTableLevelFill24}) {
        std::vector<uint8_t> a = MakeBytes(5), b = a;
        // Indexed by bytes per pixel: 1 picks 0xCD, 2 picks 0x12CD and 3 picks 0xAB12CD. Slot 0 is
        // never used, as GetPixelBytes returns 1 to 3.
        const uint32_t ownBytes[] = {0, 0xCD, 0x12CD, 0xAB12CD};
        GetFillSpanTable(k)[9](a.data(), 0xFFAB12CD, 9, m_OpacityRow);
        GetFillSpanTable(k)[9](b.data(), ownBytes[GetPixelBytes(k)], 9, m_OpacityRow);
        EXPECT_EQ(a, b) << "table " << k;
    }
}

TEST_F(SpanTables, ConversionTablesHoldOneRoutineInEveryEntry)
{
    const SpanLiteral* toRgb24 = GetLiteralConversionTable(SpanConversion::Rgb565To24);
    ASSERT_NE(toRgb24, nullptr);
    for (int32_t n = 0; n < 64; ++n)
        EXPECT_EQ(toRgb24[n], toRgb24[0]);
    // Entry 0 honours its count like every other entry.
    const uint16_t red = 0xF800;
    // Room for two 24-bit pixels, so a one-pixel write must change the first three bytes and leave
    // the 4 in place.
    uint8_t destination[6] = {1, 2, 3, 4, 5, 6};
    toRgb24[0](destination, reinterpret_cast<const uint8_t*>(&red), 0, nullptr);
    EXPECT_EQ(destination[0], 1);
    // 0xF800 has all five red bits set and no green or blue, which becomes 0, 0, 255 in the stored
    // order blue, green, red.
    toRgb24[0](destination, reinterpret_cast<const uint8_t*>(&red), 1, nullptr);
    EXPECT_EQ(destination[0], 0);
    EXPECT_EQ(destination[1], 0);
    EXPECT_EQ(destination[2], 255);
    EXPECT_EQ(destination[3], 4);

    for (const SpanConversion table : {SpanConversion::Pal8To16, SpanConversion::Rgb565To32})
        EXPECT_NE(GetLiteralConversionTable(table), nullptr);
    for (const SpanConversion table :
         {SpanConversion::PalFill8To16, SpanConversion::Fill565To32, SpanConversion::Fill565To24})
        EXPECT_NE(GetFillConversionTable(table), nullptr);
    for (const SpanConversion table : {SpanConversion::Rgb565AlphaTo32, SpanConversion::Rgb565To24IgnoreAlpha})
        EXPECT_NE(GetLiteralAlphaConversionTable(table), nullptr);
    for (const SpanConversion table : {SpanConversion::Fill565AlphaTo32, SpanConversion::Fill565To24IgnoreAlpha})
        EXPECT_NE(GetFillAlphaConversionTable(table), nullptr);
}
