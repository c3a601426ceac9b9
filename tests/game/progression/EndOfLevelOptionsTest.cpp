/*
 * Reads end-of-level options from object text and checks that every script lands in its own
 * member, while values the text leaves out keep their defaults.
 */
#include "TutorialTestSupport.h"

#include "game/progression/endoflevel/EndOfLevelOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(EndOfLevelOptions, ReadEachScriptIntoItsOwnPlaceAndKeepTheirDefaults)
{
    TutorialContent content;
    content.AddGeneralObject("End Of Level Options", "CEndOfLevelOptions",
                             "Barely Won Percent=125\n"
                             "Win Scripting=CSpritePlugInSimultaneous\n{\n"
                             "Simultaneous PlugIns=Array\n{\nItem Count=1\n"
                             "Simultaneous PlugIn=CSpritePlugInStopMusic\n{\n}\n}\n}\n"
                             // Files name the returns game's script without its group.
                             "Scripting=CSpritePlugInSimultaneous\n{\n"
                             "Simultaneous PlugIns=Array\n{\nItem Count=2\n"
                             "Simultaneous PlugIn=CSpritePlugInStopMusic\n{\n}\n"
                             "Simultaneous PlugIn=CSpritePlugInStopMusic\n{\n}\n}\n}\n");
    const CEndOfLevelOptions& options = GetEndOfLevelOptions();
    // The text gives this value; the four numbers checked at the end are absent from it and so
    // must come from the options' own defaults.
    EXPECT_EQ(options.m_BarelyWonPercent, 125u);
    // The three scripts have different child counts, 1, 0 and 2, so a script read into another's
    // place shows up as a wrong number. The fail script is not in the text and must stay empty.
    EXPECT_EQ(options.m_WinScripting.GetChildCount(), 1);
    EXPECT_EQ(options.m_FailScripting.GetChildCount(), 0);
    EXPECT_EQ(options.m_ReturnRewardsScripting.GetChildCount(), 2);
    EXPECT_FLOAT_EQ(options.m_TopOfThermometer, 200.0f);
    EXPECT_FLOAT_EQ(options.m_FlashNewItems, 2.0f);
    EXPECT_FLOAT_EQ(options.m_NoMovesFillSpeedMultiplier, 0.5f);
    EXPECT_EQ(options.m_RowsNeededForMedal, 3u);
}

} // namespace
