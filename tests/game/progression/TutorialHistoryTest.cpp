/*
 * Checks the record of tutorials a player has been shown: how it is attached to a profile, how it
 * is filled and asked, and how it is saved. The history hangs on the profile as a dynamic
 * property, so it is written and read along with the profile. Its answers also depend on the
 * shared keyboard state, since a held shift key makes everything count as unseen.
 */
#include "TutorialTestSupport.h"

#include "core/input/KeyboardState.h"
#include "object/classes/StringWrappedInAnObject.h"
#include "object/properties/PObjectProperty.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialHistory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(TutorialHistory, IsKeptWithTheProfileAndMadeOnceWhenItHasNone)
{
    EXPECT_EQ(CTutorialHistory::ForPlayer(nullptr), nullptr);

    CStringWrappedInAnObject profile;
    // Reading the property creates nothing; ForPlayer makes the history on first request and
    // returns the same object afterwards.
    EXPECT_EQ(GetTutorialHistoryProperty()->GetDynamicValue(&profile), nullptr);
    CTutorialHistory* const history = CTutorialHistory::ForPlayer(&profile);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->GetCount(), 0);
    EXPECT_EQ(GetTutorialHistoryProperty()->GetDynamicValue(&profile), history);
    EXPECT_EQ(CTutorialHistory::ForPlayer(&profile), history);
}

TEST(TutorialHistory, HoldsEachShownTutorialOnceInTheOrderFirstShown)
{
    CTutorialHistory history;
    // Adding 3, 1, 3, 2, 1 leaves 3, 1, 2: a repeat is dropped and does not move the earlier
    // entry.
    for (const int32_t index : {3, 1, 3, 2, 1})
        history.Add(index);
    ASSERT_EQ(history.GetCount(), 3);
    EXPECT_EQ(history.GetAt(0), 3);
    EXPECT_EQ(history.GetAt(1), 1);
    EXPECT_EQ(history.GetAt(2), 2);
    EXPECT_TRUE(history.HasBeenDisplayed(2));
    EXPECT_FALSE(history.HasBeenDisplayed(4));
}

TEST(TutorialHistory, CountsNothingAsShownWhileEitherShiftKeyIsHeld)
{
    CTutorialHistory history;
    history.Add(5);
    // Keys 42 and 54 are the shift keys; 29 and 56 show that other held keys change nothing.
    struct Case {
        int32_t key;
        bool shown;
    } const cases[] = {{42, false}, {54, false}, {29, true}, {56, true}};
    for (const Case& c : cases) {
        GetKeyboardInput().KeyDown(static_cast<unsigned>(c.key));
        EXPECT_EQ(history.HasBeenDisplayed(5), c.shown) << "key " << c.key;
        // The keyboard state is shared, so a key left down would spoil the next case and later
        // tests.
        GetKeyboardInput().KeyUp(static_cast<unsigned>(c.key));
    }
    // Shift changes only the answer while held; the recorded entry is still there afterwards.
    EXPECT_TRUE(history.HasBeenDisplayed(5));
}

TEST(TutorialHistory, IsSavedAndReadWithTheProfileByTutorialName)
{
    TutorialContent content;
    content.AddTutorial("!None", "");
    content.AddTutorial("Drag", "");
    content.AddTutorial("Serve", "");
    CObjectArrayTemplate<CTutorial>& library = *GetTutorialArray();
    const int32_t drag = library.FindOrReportMissing("Drag", -1);
    const int32_t serve = library.FindOrReportMissing("Serve", -1);

    CStringWrappedInAnObject profile;
    // Serve goes in before Drag, the reverse of the order in which they were added to the content,
    // so the checks below can tell the order shown from that one.
    CTutorialHistory::ForPlayer(&profile)->Add(serve);
    CTutorialHistory::ForPlayer(&profile)->Add(drag);
    const std::string text = ObjectToText(profile);
    EXPECT_NE(text.find("Tutorial History"), std::string::npos) << text;
    // The file holds tutorial names, so a saved history does not depend on library indexes staying
    // the same.
    EXPECT_NE(text.find("Serve"), std::string::npos) << text;

    const std::unique_ptr<CObject> read(ObjectFromText(text));
    ASSERT_NE(read, nullptr);
    CObject* const held = GetTutorialHistoryProperty()->GetDynamicValue(read.get());
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(held->IsKindOf(CTutorialHistory::SGetClassInfo()));
    const CTutorialHistory& history = *static_cast<CTutorialHistory*>(held);
    ASSERT_EQ(history.GetCount(), 2);
    EXPECT_EQ(history.GetAt(0), serve);
    EXPECT_EQ(history.GetAt(1), drag);
    // ForPlayer must hand back the history that was read, not put an empty one in its place.
    EXPECT_EQ(CTutorialHistory::ForPlayer(read.get()), &history);
}

} // namespace
