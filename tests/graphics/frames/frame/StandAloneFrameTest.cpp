/*
 * Reads stand-alone frames from property text and checks what the options in it lead to: the
 * defaults, the choice of blit type and the list of filters applied on loading. The class record
 * is checked first, since the property names listed there are the ones the later texts use. Each
 * frame comes from ReadOptions, which wraps the given lines in a class block and hands the object
 * to its caller.
 */
#include "graphics/frames/frame/StandAloneFrame.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/Object.h"
#include "object/forms/ObjectFile.h"
#include "object/properties/Property.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "support/BitDepthScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// A stand-alone frame read from the text of its property file.
std::unique_ptr<CStandAloneFrame> ReadOptions(const std::string& lines)
{
    // The closing brace follows the lines directly, so each line passed in has to bring its own
    // line end.
    const std::string text = "CStandAloneFrame\r\n{\r\n" + lines + "}\r\n";
    CObject* const object = ReadObjectFromMemory(text.data(), static_cast<uint32_t>(text.size()));
    // An object of another class would make the cast below wrong, so it is deleted here. A null
    // object skips this branch and comes out as an empty pointer, which callers must test for.
    if (object && !object->IsKindOf(CStandAloneFrame::SGetClassInfo())) {
        delete object;
        return nullptr;
    }
    return std::unique_ptr<CStandAloneFrame>(static_cast<CStandAloneFrame*>(object));
}

TEST(StandAloneFrame, RecordAndPropertyNames)
{
    CClassInfo* const record = CStandAloneFrame::SGetClassInfo();
    EXPECT_EQ(GetClassInfoList().Find("CStandAloneFrame"), record);
    EXPECT_STREQ(record->GetParent()->GetName(), "CFrame");
    // Version 9, twelve properties of its own, the frame's signature 8.
    EXPECT_EQ(record->GetVersionSignature(), 9.0f + 7 * 12 + 3 * 8.0f);
    // Both the names and their order are checked, since properties are fetched by index.
    const char* const names[] = {"Run Length Encode", "RLE All Copy",  "Crop Color 0",      "Do Dither",
                                 "Change Bit Depth",  "Loss Less 2",   "JPEG Quality 2",    "Center Hot Spot",
                                 "Blended With Black", "Load Black Biased", "Blit Type", "Mipmap For Native Version"};
    // Inherited properties are numbered first, so the class's own start at this count.
    const int32_t first = record->GetInheritedCount();
    // Stops the test on a wrong count, before the loop asks for properties by index.
    ASSERT_EQ(record->GetPropertyCount() - first, 12);
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_STREQ(record->GetProperty(first + i)->GetName(), names[i]);
    EXPECT_TRUE(record->IsIgnoredPropertyName(CJString("Final Bit Depth")));
}

TEST(StandAloneFrame, DefaultsAndTheBlackBiasBlitType)
{
    using F = CStandAloneFrame;
    const std::unique_ptr<F> frame = ReadOptions("");
    ASSERT_NE(frame, nullptr);
    // Compared as a whole, so an option missing from this list must be off by default.
    EXPECT_EQ(frame->GetOptions(),
              F::RunLengthEncode | F::CropColor0 | F::DoDither | F::ChangeBitDepth | F::BlendedWithBlack);
    EXPECT_EQ(frame->GetJpegQuality(), 80u);
    EXPECT_EQ(frame->GetBlitType(), GetBlitTypeList().GetBlitType(GetBlitTypeList().Find("Transparent Mask", -1)));
    EXPECT_EQ(frame->GetOption(), 1);

    // The black bias option and the blit type follow each other: setting the option selects the
    // type, and naming the type sets the option. The last row also asks for a quality of 300,
    // which has to come out as 100 at most.
    const struct {
        const char* lines;
        const char* blitType;
        bool blackBiased;
    } cases[] = {
        {"Load Black Biased=1\r\n", "Blend Black Bias", true},
        {"Blit Type=Blend Black Bias\r\n", "Blend Black Bias", true},
        {"Blit Type=Normal\r\n", "Normal", false},
        {"Load Black Biased=1\r\nLoss Less=1\r\nJPEG Quality 2=300\r\n", "Blend Black Bias", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::unique_ptr<F> read = ReadOptions(c.lines);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetBlitType(), GetBlitTypeList().GetBlitType(GetBlitTypeList().Find(c.blitType, -1)));
        EXPECT_EQ((read->GetOptions() & F::LoadBlackBiased) != 0, c.blackBiased);
        EXPECT_LE(read->GetJpegQuality(), 100u);
    }
}

TEST(StandAloneFrame, OptionsDecideTheLoadChain)
{
    // A named local lives to the end of the test, so each chain below is built under this depth.
    const BitDepthScope depth(16);
    const struct {
        const char* lines;
        // Against the default row, turning off the crop drops 6, black bias adds 4 and centring
        // adds 2. With the four default options of the second row off, only 3 remains of the given
        // chain. The kinds come out in ascending order although 3 is added before 2.
        std::vector<int32_t> kinds;
    } cases[] = {
        {"", {3, 6, 7, 8, 11}},
        {"Blended With Black=0\r\nRun Length Encode=0\r\nChange Bit Depth=0\r\nCrop Color 0=0\r\n", {3}},
        {"Load Black Biased=1\r\n", {3, 4, 6, 7, 8, 11}},
        {"Load Black Biased=1\r\nBlended With Black=0\r\n", {3, 4, 6, 7, 8, 11}},
        {"Center Hot Spot=1\r\nCrop Color 0=0\r\n", {2, 3, 7, 8, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::unique_ptr<CStandAloneFrame> frame = ReadOptions(c.lines);
        ASSERT_NE(frame, nullptr);
        // The given chain's own depth change, run-length mode and centring give way to the options.
        CFrameFilter given;
        given.Add(3);
        given.Add(2);
        given.Add(9);
        given.Add(11);
        CFrameFilter chain;
        frame->BuildLoadChain(&given, chain);
        std::vector<int32_t> kinds;
        // The walk starts after the head, which only anchors the list and is not among the
        // expected kinds.
        for (const CFrameFilter* node = chain.GetNext(); node; node = node->GetNext())
            kinds.push_back(node->GetKind());
        EXPECT_EQ(kinds, c.kinds);
    }
}

} // namespace
