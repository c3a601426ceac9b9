/*
 * Checks recolouring by hue, from a single rule up to style sheets loaded from a folder. A rule
 * matches a pixel by a window of hue and saturation and gives it a new hue with scaled saturation
 * and lightness. A sheet's rules run in order over a copy of a frame, and the copies are kept in
 * numbered slots on that frame. The tests build rules and sheets by hand, run them over frames one
 * row high, and compare bytes in blue, green, red, alpha order.
 */
#include "graphics/frames/colours/HueRemapFrameProperty.h"

#include "core/files/DataPath.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"
#include "graphics/blit/BlitTables.h"
#include "graphics/frames/colours/HlsColor.h"
#include "graphics/frames/colours/HueRemapData.h"
#include "graphics/frames/colours/HueRemapperStyleSheet.h"
#include "graphics/frames/frame/Frame.h"
#include "support/TempFolder.h"
#include "support/DataRootScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Hues are in degrees and saturations run from 0 to 1. Each error is the half-width of a window
// around its source value, while the destination saturation and lightness are factors on the
// pixel's own.
struct Rule {
    float sourceHue;
    float sourceHueError;
    float sourceSaturation;
    float sourceSaturationError;
    float destHue;
    float destSaturation;
    float destLightness;
};

void SetRule(CHueRemapData& data, const Rule& rule)
{
    data.m_SourceHue = rule.sourceHue;
    data.m_SourceHueError = rule.sourceHueError;
    data.m_SourceSaturation = rule.sourceSaturation;
    data.m_SourceSaturationError = rule.sourceSaturationError;
    data.m_DestHue = rule.destHue;
    data.m_DestSaturation = rule.destSaturation;
    data.m_DestLightness = rule.destLightness;
}

// Rules grow through the sheet's array property, as the editor and the text form grow them.
void SetRules(CHueRemapperStyleSheet& sheet, const std::vector<Rule>& rules)
{
    const auto& array = static_cast<const CPropertyArrayProperty&>(
        *CHueRemapperStyleSheet::SGetClassInfo()->FindProperty("Hue Remapper Datas"));
    // SetCount has to come first: it makes the rule objects that the loop then fills in through
    // the array.
    array.SetCount(&sheet, static_cast<int32_t>(rules.size()));
    for (size_t i = 0; i < rules.size(); ++i)
        SetRule(*sheet.m_HueRemapperDataArray[static_cast<int32_t>(i)], rules[i]);
}

void MakeHueFrame32(CFrame& frame, const Bytes& pixels)
{
    ASSERT_TRUE(frame.Create(static_cast<int32_t>(pixels.size() / 4), 1, 32));
    // An offset other than (0, 0) shows whether a remapped copy takes over the position of its
    // source.
    frame.SetCornerOffset(-1, -2);
    std::memcpy(frame.GetPixels(), pixels.data(), pixels.size());
}

// Reads width * height pixels in one run, so it expects rows without padding between them. The
// frames here have a single row.
Bytes PixelBytes(const CFrame& frame)
{
    const uint8_t* pixels = frame.GetPixels();
    return Bytes(pixels, pixels + static_cast<size_t>(frame.GetWidth()) * frame.GetHeight() * frame.GetBytesPerPixel());
}

// The saturation window, 0.01 with an error of 1, takes in the whole range including 0, so greys,
// whose hue is 0, match this rule too.
constexpr Rule kRedToGreen{0.0f, 15.0f, 0.01f, 1.0f, 120.0f, 1.0f, 1.0f};
constexpr Rule kGreenToBlue{120.0f, 15.0f, 0.01f, 1.0f, 240.0f, 1.0f, 1.0f};

class HueRemap : public testing::Test {
protected:
    void SetUp() override { InitBlitTables(); }
};

} // namespace

TEST_F(HueRemap, HueWindowWrapsThroughZeroAndExcludesItsEdges)
{
    CHueRemapData rule;
    // 350 with an error of 15 runs from 335 to 365, that is to 5 past zero. Both ends are
    // excluded, which leaves 336 to 359 and 0 to 4.
    SetRule(rule, {350.0f, 15.0f, 0.01f, 1.0f, 180.0f, 1.0f, 1.0f});
    const std::set<int32_t> window = {336, 337, 338, 339, 340, 341, 342, 343, 344, 345, 346, 347, 348, 349, 350,
                                      351, 352, 353, 354, 355, 356, 357, 358, 359, 0,   1,   2,   3,   4};
    std::set<int32_t> seen;
    // Full reds with some green or some blue cover the hues either side of 0.
    for (int32_t other = 0; other < 256; ++other) {
        // With full red, adding green moves the hue up from 0 and adding blue moves it down from
        // 360, so the two runs approach the window's edges from both sides.
        for (const bool blueSide : {false, true}) {
            const int32_t sourceGreen = blueSide ? 0 : other;
            const int32_t sourceBlue = blueSide ? other : 0;
            int32_t lightness = 0;
            int32_t saturation = 0;
            int32_t hue = 0;
            RgbToHslInt(255, sourceGreen, sourceBlue, lightness, saturation, hue);
            seen.insert(hue);
            // Apply changes its arguments in place, so it gets copies and the source values stay
            // as they were.
            int32_t red = 255;
            int32_t green = sourceGreen;
            int32_t blue = sourceBlue;
            EXPECT_EQ(rule.Apply(red, green, blue), window.count(hue) == 1) << "hue " << hue;
        }
    }
    // Guards the test itself: the hues at and just inside each edge must really have come up, or
    // the loop could pass without trying them.
    for (const int32_t edge : {335, 336, 359, 0, 4, 5})
        EXPECT_EQ(seen.count(edge), 1u) << "hue " << edge << " was not tried";
}

TEST_F(HueRemap, MatchedPixelsTakeTheDestinationHueScaled)
{
    // Pure red has lightness 127, and the green it becomes, 253 and 1, lies 126 either side of
    // that. Halving the lightness gives 63, with 125 and 1 lying 62 either side. A grey can match
    // and still come out unchanged, because scaling a saturation of 0 leaves 0; the return value
    // alone tells that apart from a miss.
    struct Case {
        const char* name;
        Rule rule;
        int32_t red, green, blue;
        bool matches;
        int32_t newRed, newGreen, newBlue;
    } const cases[] = {
        {"red becomes green", kRedToGreen, 255, 0, 0, true, 1, 253, 1},
        {"half lightness", {0.0f, 15.0f, 0.01f, 1.0f, 0.0f, 1.0f, 0.5f}, 255, 0, 0, true, 125, 1, 1},
        {"no saturation left is grey", {0.0f, 15.0f, 0.01f, 1.0f, 240.0f, 0.0f, 1.0f}, 255, 0, 0, true, 127, 127, 127},
        {"grey inside a window reaching 0", kRedToGreen, 90, 90, 90, true, 90, 90, 90},
        {"grey outside a window above 0", {0.0f, 15.0f, 0.5f, 0.1f, 120.0f, 1.0f, 1.0f}, 90, 90, 90, false, 90, 90, 90},
        {"red outside a saturation window below it",
         {0.0f, 15.0f, 0.2f, 0.1f, 120.0f, 1.0f, 1.0f},
         255,
         0,
         0,
         false,
         255,
         0,
         0},
    };
    for (const Case& c : cases) {
        CHueRemapData rule;
        SetRule(rule, c.rule);
        int32_t red = c.red;
        int32_t green = c.green;
        int32_t blue = c.blue;
        EXPECT_EQ(rule.Apply(red, green, blue), c.matches) << c.name;
        EXPECT_EQ(red, c.newRed) << c.name;
        EXPECT_EQ(green, c.newGreen) << c.name;
        EXPECT_EQ(blue, c.newBlue) << c.name;
    }
}

TEST_F(HueRemap, RebuildRemapsRuleByRuleAndKeepsAlphaAndHotSpot)
{
    struct Case {
        const char* name;
        std::vector<Rule> rules;
        Bytes expected;
    } const cases[] = {
        {"no rules copy the frame", {}, {0, 0, 255, 200, 50, 50, 50, 7}},
        // Red turns green (1, 253, 1), whose saturation 253 then gives a slightly duller blue.
        {"a later rule sees an earlier rule's colours", {kRedToGreen, kGreenToBlue}, {252, 2, 2, 200, 50, 50, 50, 7}},
        {"rule order matters", {kGreenToBlue, kRedToGreen}, {1, 253, 1, 200, 50, 50, 50, 7}},
    };
    // The second pixel is a grey that no rule changes visibly, and the alphas 200 and 7 must come
    // through. In the last case the green rule finds no green yet when it runs, so the red pixel
    // ends up green and not blue.
    for (const Case& c : cases) {
        CFrame frame;
        MakeHueFrame32(frame, {0, 0, 255, 200, 50, 50, 50, 7});
        CHueRemapperStyleSheet sheet;
        SetRules(sheet, c.rules);
        CHueRemapFrameProperty* cache = CHueRemapFrameProperty::GetOrBuild(frame, sheet.m_HueRemapperDataArray, 0);
        ASSERT_NE(cache, nullptr) << c.name;
        const CFrame* remapped = cache->GetSlotFrame(0);
        ASSERT_NE(remapped, nullptr) << c.name;
        EXPECT_EQ(remapped->GetBitDepth(), 32) << c.name;
        EXPECT_EQ(PixelBytes(*remapped), c.expected) << c.name;
        EXPECT_EQ(remapped->GetLeft(), -1) << c.name;
        EXPECT_EQ(remapped->GetTop(), -2) << c.name;
        // The rules work on the copy; the source frame keeps its own pixels.
        EXPECT_EQ(PixelBytes(frame), (Bytes{0, 0, 255, 200, 50, 50, 50, 7})) << c.name;
    }
}

TEST_F(HueRemap, OnlyTrueColourFramesAreCopied)
{
    CHueRemapperStyleSheet sheet;
    SetRules(sheet, {kRedToGreen});
    CFrame wide;
    ASSERT_TRUE(wide.Create(1, 1, 24));
    const Bytes red = {0, 0, 255};
    std::memcpy(wide.GetPixels(), red.data(), 3);
    // The rule would turn this red pixel green in a 32-bit frame. At 24 bits it is copied as it
    // is.
    const CFrame* copy = CHueRemapFrameProperty::GetOrBuild(wide, sheet.m_HueRemapperDataArray, 0)->GetSlotFrame(0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetBitDepth(), 24);
    EXPECT_EQ(PixelBytes(*copy), red);

    CFrame indexed;
    ASSERT_TRUE(indexed.Create(1, 1, 8));
    // An 8-bit frame still gets a slot with a frame in it, but one without pixels, so a caller has
    // to check HasPixels as well as null.
    const CFrame* empty = CHueRemapFrameProperty::GetOrBuild(indexed, sheet.m_HueRemapperDataArray, 0)->GetSlotFrame(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->HasPixels());
}

TEST_F(HueRemap, SlotsAreBuiltOnRequestAndRebuiltWhenTheirRulesChange)
{
    CFrame frame;
    MakeHueFrame32(frame, {0, 0, 255, 255});
    CHueRemapperStyleSheet sheet;
    SetRules(sheet, {kRedToGreen});
    // Asking for slot 3 first makes the cache four slots long but builds only that one. The lower
    // slots stay null until someone asks for them.
    CHueRemapFrameProperty* cache = CHueRemapFrameProperty::GetOrBuild(frame, sheet.m_HueRemapperDataArray, 3);
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->GetSlotCount(), 4);
    for (const int32_t index : {0, 1, 2})
        EXPECT_EQ(cache->GetSlotFrame(index), nullptr) << index;
    const CFrame* built = cache->GetSlotFrame(3);
    ASSERT_NE(built, nullptr);

    EXPECT_EQ(CHueRemapFrameProperty::GetOrBuild(frame, sheet.m_HueRemapperDataArray, 3), cache);
    EXPECT_EQ(cache->GetSlotFrame(3), built) << "unchanged rules keep the frame";

    // The rule is edited in place, in the same array, so the cache has to notice the changed value
    // and not just a different sheet. Red then becomes blue, 253 with 1 and 1.
    sheet.m_HueRemapperDataArray[0]->m_DestHue = 240.0f;
    CHueRemapFrameProperty::GetOrBuild(frame, sheet.m_HueRemapperDataArray, 3);
    // The slot is read again here, as a rebuild may put another frame in it; the earlier pointer
    // is not used any more.
    EXPECT_EQ(PixelBytes(*cache->GetSlotFrame(3)), (Bytes{253, 1, 1, 255}));
    EXPECT_EQ(CHueRemapFrameProperty::GetOrBuild(frame, sheet.m_HueRemapperDataArray, -1), nullptr);

    // The cache is derived data: a frame written out does not carry it.
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> text = frame.WriteToMemory(size);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.get()), size).find("HueRemap"), std::string::npos);
}

TEST_F(HueRemap, StyleSheetsComeFromTheirLibraryByIndex)
{
    TempFolder folder;
    // The scope is declared after the folder and so ends before it, which means the data root
    // never points at a deleted folder.
    const DataRootScope dataRoot(folder.Path());
    // Writes a sheet in its own text form under Resources, so the library loads what the sheet
    // itself saved.
    const auto save = [&folder](const char* name, const std::vector<Rule>& rules) {
        CHueRemapperStyleSheet sheet;
        SetRules(sheet, rules);
        uint32_t size = 0;
        const std::unique_ptr<uint8_t[]> text = sheet.WriteToMemory(size);
        folder.Write(std::string("Resources/") + name + ".HueRemap.txt",
                     std::string(reinterpret_cast<const char*>(text.get()), size));
    };
    // Both sheets must be on disk before the first lookup below. Blue is expected at index 0 and
    // Green at index 1.
    save("Blue", {kRedToGreen, kGreenToBlue});
    save("Green", {kRedToGreen});

    CFrame frame;
    MakeHueFrame32(frame, {0, 0, 255, 255});
    const CFrame* blue = GetHueRemappedFrame(frame, 0);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(PixelBytes(*blue), (Bytes{252, 2, 2, 255}));
    const CFrame* green = GetHueRemappedFrame(frame, 1);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(PixelBytes(*green), (Bytes{1, 253, 1, 255}));
    // Asking for the other sheet in between must not disturb this slot: the same frame comes back.
    // An index past the last sheet, or a negative one, gives null.
    EXPECT_EQ(GetHueRemappedFrame(frame, 0), blue);
    EXPECT_EQ(GetHueRemappedFrame(frame, 2), nullptr);
    EXPECT_EQ(GetHueRemappedFrame(frame, -1), nullptr);
}
