/*
 * Checks the options that place and colour the loading display: the names and order of their
 * properties, their defaults, and a round trip through an object file. The first test looks at the
 * class and a default object directly; the second reads an object through the global list of
 * general objects and compares its fields, then its written text, with the lines it came from.
 */
#include "TutorialTestSupport.h"

#include "object/libraries/GeneralObjectArray.h"
#include "game/progression/loading/LoadingFeedbackDisplayOptions.h"

#include "support/OwnPropertyNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LoadingFeedbackDisplayOptions, RegistersItsSevenPropertiesInOrderWithTheirDefaults)
{
    const CClassInfo& classInfo = *CLoadingFeedbackDisplayOptions::SGetClassInfo();
    EXPECT_STREQ(classInfo.GetName(), "CLoadingFeedbackDisplayOptions");
    EXPECT_EQ(classInfo.GetParent(), CObject::SGetClassInfo());
    // The comparison is of the whole list, so adding, renaming or reordering a property fails
    // here.
    EXPECT_EQ(OwnPropertyNames(classInfo),
              (std::vector<std::string>{"Sequence To Use", "Sequence Position", "Fill Color", "Out Line Color",
                                        "Loading Bar Position", "Loading Bar Width", "Loading Bar Height"}));

    CLoadingFeedbackDisplayOptions options;
    options.ResetToDefaults();
    EXPECT_EQ(options.m_SequenceToUse, 0);
    EXPECT_EQ(options.m_SequencePosition[0], 512);
    EXPECT_EQ(options.m_SequencePosition[1], 384);
    // The word holds alpha in its top byte, then red, green and blue: the fill is opaque black and
    // the outline opaque white.
    EXPECT_EQ(options.m_FillColor.GetWord(), 0xFF000000u);
    EXPECT_EQ(options.m_OutLineColor.GetWord(), 0xFFFFFFFFu);
    // With the default width of 200, a left edge at 412 centres the bar on 512, the default x of
    // the sequence.
    EXPECT_EQ(options.m_LoadingBarPosition[0], 412);
    EXPECT_EQ(options.m_LoadingBarPosition[1], 650);
    EXPECT_EQ(options.m_LoadingBarWidth, 200);
    EXPECT_EQ(options.m_LoadingBarHeight, 10);
}

TEST(LoadingFeedbackDisplayOptions, AreReadFromAnObjectFileAndWrittenBackAsRead)
{
    TutorialContent content;
    const std::string lines = "Sequence Position=300,500\r\nFill Color=214,160,64,255\r\n"
                              "Out Line Color=40,12,20,128\r\nLoading Bar Position=302,680\r\n"
                              "Loading Bar Width=420\r\nLoading Bar Height=20\r\n";
    content.AddGeneralObject("Loading Feedback Display Options", "CLoadingFeedbackDisplayOptions", lines);
    CObjectArrayTemplate<CObject>& objects = *GetGeneralObjectArray();
    // The cast gives null for an object of another class, which the assertion below catches before
    // the fields are used.
    auto* const options = dynamic_cast<CLoadingFeedbackDisplayOptions*>(
        objects.GetAt(objects.Find("Loading Feedback Display Options", -1)));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->m_SequencePosition[0], 300);
    EXPECT_EQ(options->m_SequencePosition[1], 500);
    // The file lists red, green, blue, alpha: 214,160,64,255 is D6, A0, 40, FF, and alpha moves to
    // the front of the word. The outline's alpha of 128 likewise becomes the leading 80.
    EXPECT_EQ(options->m_FillColor.GetWord(), 0xFFD6A040u);
    EXPECT_EQ(options->m_OutLineColor.GetWord(), 0x80280C14u);
    EXPECT_EQ(options->m_LoadingBarPosition[0], 302);
    EXPECT_EQ(options->m_LoadingBarWidth, 420);
    EXPECT_EQ(options->m_LoadingBarHeight, 20);
    const std::string text = ObjectToText(*options);
    // Each line is looked for by itself, so the order of the written properties and extra lines do
    // not matter. The step of 2 skips the line break; a last line without one would not be
    // checked.
    for (size_t start = 0, end; (end = lines.find("\r\n", start)) != std::string::npos; start = end + 2)
        EXPECT_NE(text.find(lines.substr(start, end - start)), std::string::npos) << text;
}

} // namespace
