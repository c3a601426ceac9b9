/*
 * Checks the tutorial library and the CTutorial objects it loads, using files written to a
 * temporary data root. A TutorialContent comes first in the tests that touch the library, because
 * that library is one shared object and the content object decides which files it lists. The first
 * lookup lists the files, and GetAt then loads a single entry from its text. The last two tests
 * look at a default-built tutorial and at the arrow rule, which depends only on its arguments.
 */
#include "TutorialTestSupport.h"

#include "core/files/FileListList.h"
#include "core/strings/JString.h"
#include "game/framework/script/ExpressionNumber.h"
#include "game/framework/script/ExpressionScriptingText.h"
#include "game/progression/tutorials/Tutorial.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(TutorialArray, IsRegisteredAsTutorialAndListsItsKindUnderResourcesAtItsFirstLookup)
{
    CObjectArrayTemplate<CTutorial>& library = *GetTutorialArray();
    EXPECT_EQ(GetTutorialArray(), &library);
    const int32_t registered = GetFileListList().IndexOfObject(&library);
    ASSERT_NE(registered, -1);
    EXPECT_STREQ(GetFileListList().GetItemName(registered), "Tutorial");

    TutorialContent content;
    // Entries are listed in name order, not in the order written: "!None" gets index 0,
    // "Shop/Stations" 1 and "Welcome" 2, which is what the lookups below rely on.
    content.AddTutorial("!None", "");
    content.AddTutorial("Welcome", "Text=Drag the customer\r\n");
    content.AddTutorial("Shop/Stations", "");
    content.AddGeneralObject("Rules", "CTutorial", "");
    // Writing files and opening the library must not list anything yet, so this has to come before
    // the first Find.
    EXPECT_FALSE(library.IsEnumerated());

    EXPECT_EQ(library.Find("Welcome", -1), 2);
    EXPECT_TRUE(library.IsEnumerated());
    EXPECT_STREQ(library.GetFolder(), "Resources");
    ASSERT_EQ(library.GetCount(), 3u);
    EXPECT_EQ(library.Find("!None", -1), 0);
    // "Rules" holds a CTutorial block but sits in an .Object.txt file. The ending of the file name
    // decides membership, not the class inside.
    EXPECT_EQ(library.Find("Rules", -1), -1);
    // Finding an entry only yields its index. The object is read from its file when GetAt asks for
    // it.
    EXPECT_FALSE(library.IsItemLoaded(2));

    CTutorial* const welcome = library.GetAt(2);
    ASSERT_NE(welcome, nullptr);
    EXPECT_STREQ(welcome->m_Text.GetSource().GetText(), "Drag the customer");

    // Listed once: a file added after the first lookup waits for the next opening.
    content.AddTutorial("Late", "");
    EXPECT_EQ(library.Find("Late", -1), -1);
    content.Relist();
    EXPECT_NE(library.Find("Late", -1), -1);
}

TEST(Tutorial, ReadsEveryPropertyAndWritesItBack)
{
    TutorialContent content;
    // "!None" takes index 0, which is also the default of both follow-up links. Without it "After"
    // would move to index 0, and the link check below would pass even if the property had never
    // been read.
    content.AddTutorial("!None", "");
    content.AddTutorial("After", "");
    content.AddTutorial("Retry", "");
    // The keys must match the file format exactly: the second arrow's sprite key is spelled
    // "Arrow2", while its point and angle keys use "Arrow 2".
    content.AddTutorial("Teach", "Text=Click the register\r\n"
                                 "Arrow Point=10,-20\r\n"
                                 "Arrow Angle=90\r\n"
                                 "Arrow Optional Sprite To Point At=Register\r\n"
                                 "Arrow 2 Point=3.5,4\r\n"
                                 "Arrow 2 Angle=400\r\n"
                                 "Arrow2 Optional Sprite To Point At=Door\r\n"
                                 "Message To Send=Stop Customers\r\n"
                                 "Success Message To Wait For=Customer Checked Out\r\n"
                                 "Success Expression To Wait For=1\r\n"
                                 "Next Tutorial After Success=After\r\n"
                                 "Success Message To Send=Start Customers\r\n"
                                 "Failure Message To Wait For=Customer Left\r\n"
                                 "Failure Expression To Wait For=Lost\r\n"
                                 "Tutorial After Failure=Retry\r\n"
                                 "Failure Message To Send=Start Again\r\n");
    CObjectArrayTemplate<CTutorial>& library = *GetTutorialArray();
    CTutorial& teach = *library.GetAt(library.FindOrReportMissing("Teach", -1));

    EXPECT_STREQ(teach.m_Text.GetSource().GetText(), "Click the register");
    EXPECT_FLOAT_EQ(teach.m_ArrowPoint[0], 10.0f);
    EXPECT_FLOAT_EQ(teach.m_ArrowPoint[1], -20.0f);
    EXPECT_FLOAT_EQ(teach.m_ArrowAngle, 90.0f);
    EXPECT_STREQ(teach.m_ArrowSpriteName.GetText(), "Register");
    EXPECT_FLOAT_EQ(teach.m_Arrow2Point[0], 3.5f);
    EXPECT_FLOAT_EQ(teach.m_Arrow2Point[1], 4.0f);
    // The angle is clamped and not wrapped: 400 becomes 360, where wrapping would give 40.
    EXPECT_FLOAT_EQ(teach.m_Arrow2Angle, 360.0f) << "angles stay within a turn";
    EXPECT_STREQ(teach.m_Arrow2SpriteName.GetText(), "Door");
    EXPECT_STREQ(teach.m_MessageToSend.GetText(), "Stop Customers");
    EXPECT_STREQ(teach.m_SuccessMessageToWaitFor.GetText(), "Customer Checked Out");
    ASSERT_NE(teach.m_SuccessExpression, nullptr);
    // The text after the key picks the expression class: "1" becomes a number expression, while
    // "Lost" below becomes a scripting text.
    EXPECT_TRUE(teach.m_SuccessExpression->IsKindOf(CExpressionNumber::SGetClassInfo()));
    EXPECT_EQ(teach.m_NextTutorialAfterSuccess, library.Find("After", -1));
    EXPECT_STREQ(teach.m_SuccessMessageToSend.GetText(), "Start Customers");
    EXPECT_STREQ(teach.m_FailureMessageToWaitFor.GetText(), "Customer Left");
    ASSERT_NE(teach.m_FailureExpression, nullptr);
    EXPECT_TRUE(teach.m_FailureExpression->IsKindOf(CExpressionScriptingText::SGetClassInfo()));
    EXPECT_EQ(teach.m_TutorialAfterFailure, library.Find("Retry", -1));
    EXPECT_STREQ(teach.m_FailureMessageToSend.GetText(), "Start Again");

    // ObjectFromText hands over ownership, so the copy is held in a unique_ptr. IsEqual then
    // compares the whole object, which would reveal a property lost on writing or on reading.
    const std::unique_ptr<CObject> copy(ObjectFromText(ObjectToText(teach)));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(teach));
}

TEST(Tutorial, StartsWithThePlaceholderTextAndChainsToNothing)
{
    TutorialContent content;
    content.AddTutorial("!None", "");
    const CTutorial tutorial;
    EXPECT_STREQ(tutorial.m_Text.GetSource().GetText(), "Blah text blah");
    EXPECT_EQ(tutorial.m_NextTutorialAfterSuccess, 0);
    EXPECT_EQ(tutorial.m_TutorialAfterFailure, 0);
    EXPECT_EQ(tutorial.m_SuccessExpression, nullptr);
    EXPECT_EQ(tutorial.m_FailureExpression, nullptr);
    EXPECT_FALSE(CTutorial::HasArrow(tutorial.m_ArrowPoint, tutorial.m_ArrowSpriteName));
}

TEST(Tutorial, HasAnArrowWhenItHasAPointOrASpriteToPointAt)
{
    // Either coordinate alone is enough, and a negative one counts too: (0, -1) without a sprite
    // has an arrow, and so does (0, 0) with "Door". Only the origin with an empty sprite name has
    // none.
    struct Case {
        float x, y;
        const char* sprite;
        bool arrow;
    } const cases[] = {
        {0.0f, 0.0f, "", false}, {1.0f, 0.0f, "", true}, {0.0f, -1.0f, "", true}, {0.0f, 0.0f, "Door", true},
    };
    for (const Case& c : cases) {
        const float point[2] = {c.x, c.y};
        EXPECT_EQ(CTutorial::HasArrow(point, CJString(c.sprite)), c.arrow) << c.x << "," << c.y << " " << c.sprite;
    }
}

} // namespace
