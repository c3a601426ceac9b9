/*
 * Checks that the tutorial display options are looked up by name among the general objects, and
 * that the program ends when that entry is missing or of another class. TutorialContent supplies
 * the library entries for each test.
 */
#include "TutorialTestSupport.h"

#include "object/libraries/GeneralObjectArray.h"
#include "game/progression/tutorials/TutorialDisplayOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(TutorialDisplayOptions, IsTheGeneralObjectOfThatName)
{
    TutorialContent content;
    // This entry has the right class under another name, so a lookup by class alone could return
    // the wrong one.
    content.AddGeneralObject("Rules", "CTutorialDisplayOptions", "");
    content.AddGeneralObject("Tutorial Display Options", "CTutorialDisplayOptions", "");
    CTutorialDisplayOptions& options = CTutorialDisplayOptions::Get();
    EXPECT_EQ(&CTutorialDisplayOptions::Get(), &options);
    EXPECT_EQ(options.m_TitleFont, 0);
    EXPECT_EQ(options.m_OpenSound, 0);

    // A fresh listing moves entries; the options are found again by name.
    content.AddGeneralObject("Advice Options", "CTutorialDisplayOptions", "");
    content.Relist();
    CTutorialDisplayOptions& again = CTutorialDisplayOptions::Get();
    // The index is compared, not the earlier reference, which the relisting may have left behind.
    EXPECT_EQ(GetGeneralObjectArray()->IndexOf(&again), GetGeneralObjectArray()->Find("Tutorial Display Options", -1));
}

TEST(TutorialDisplayOptionsDeathTest, AreFatalWhenMissingOrOfAnotherClass)
{
    {
        TutorialContent content;
        content.AddGeneralObject("Rules", "CTutorialDisplayOptions", "");
        EXPECT_EXIT(CTutorialDisplayOptions::Get(), testing::ExitedWithCode(255), "Tutorial Display Options");
    }
    {
        TutorialContent content;
        // Here the name is found, so the failure must come from the class check and its own
        // message.
        content.AddGeneralObject("Tutorial Display Options", "CStringWrappedInAnObject", "");
        EXPECT_EXIT(CTutorialDisplayOptions::Get(), testing::ExitedWithCode(255), "not a CTutorialDisplayOptions");
    }
}

} // namespace
