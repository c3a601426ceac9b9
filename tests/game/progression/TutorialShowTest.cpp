/*
 * Runs tutorials through their whole life on a playfield: showing a pop-up, recording it in the
 * player's history, sending its message, ending it and chaining to the next. The fixture serves
 * its own playfield, level and statistics to the code under test, and a listening sprite keeps the
 * messages broadcast there. Tests call ShowTutorial or update a script step, broadcast messages or
 * advance the playfield, then look at the pop-ups left and the messages heard. An ended pop-up is
 * checked after an update, so most sequences are show, trigger, step, compare.
 */
#include "TutorialTestSupport.h"

#include "game/ProcessStatsScope.h"
#include "support/TempFolder.h"

#include "core/input/KeyboardState.h"
#include "core/messages/Message.h"
#include "core/strings/StringRoutines.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAI.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/shop/stations/Station.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/tutorials/SetLevelTextSpritePlugIn.h"
#include "game/progression/tutorials/ShowTutorial.h"
#include "game/progression/tutorials/ShowTutorialPopUpSpritePlugIn.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialHistory.h"
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kStep = 1.0f / 60.0f;

// A micro-game with no play of its own: what tutorials meet of any running game is its playfield.
class CPlainMicroGame final : public CMicroGame {
protected:
    void OnStart() override {}
};

// Keeps every message type its sprite hears.
class CListeningAI : public CSpriteAI {
public:
    void Update(const CSpriteAIUpdateRecord&) override {}
    void OnMessage(CMessage& message) override
    {
        m_Heard.push_back(CMessage::GetTypeName(message.GetType()));
        // The base class still gets the message, so listening does not replace the usual handling.
        CSpriteAI::OnMessage(message);
    }
    std::vector<std::string> m_Heard;
};

// A playfield in use with a listening sprite on it, a level being played, the process's statistics with a current
// player, and tutorials: 0 "!None", then "Ask", "Praise", "Retry" and whatever the test adds.
class TutorialStage : public testing::Test {
protected:
    TutorialStage()
    {
        m_Level = new CLevelOptions;
        GetCurrentLevelHolder().Hold(m_Level);

        auto* const listener = new CSprite;
        m_Listener = new CListeningAI;
        listener->AddAI(m_Listener);
        m_Playfield.AddSpriteToLayer(listener, "Shop Floor");

        m_Content.AddTutorial("!None", "");
        // Ask covers both endings: a success leads to Praise and a failure to Retry, each with a
        // message of its own. Praise and Retry have no keys, so they send nothing and stay until
        // they are cleared.
        m_Content.AddTutorial("Ask", "Message To Send=Disable Customers\r\n"
                                     "Success Message To Wait For=Customer Checked Out\r\n"
                                     "Next Tutorial After Success=Praise\r\n"
                                     "Success Message To Send=Start Customers\r\n"
                                     "Failure Message To Wait For=Customer Left\r\n"
                                     "Tutorial After Failure=Retry\r\n"
                                     "Failure Message To Send=Lost One\r\n");
        m_Content.AddTutorial("Praise", "");
        m_Content.AddTutorial("Retry", "");
    }

    ~TutorialStage() override
    {
        // This runs before the members are destroyed, so the level is let go while the playfield,
        // station and customer still exist. The library is then emptied of the playfield that
        // RunMicroGame may have added.
        GetCurrentLevelHolder().Hold(nullptr);
        GetPlayfieldLibrary()->ClearEntries();
        GetPlayfieldLibrary()->Open(nullptr, "Resources", 0);
    }

    static CObject* Profile() { return CStats::Get().GetCurrentPlayer(); }
    // The level runs a micro-game on its copy of an empty playfield of the library; answers that copy.
    CPlayfield& RunMicroGame()
    {
        // The micro-game names its playfield by library index, so an empty one is saved as a file
        // and the library opened on it before the index is looked up.
        CPlayfield empty;
        m_Content.Write("Resources/Game.Playfield.txt", ObjectToText(empty));
        CObjectArrayTemplate<CPlayfield>& library = *GetPlayfieldLibrary();
        library.ClearEntries();
        library.Open("Playfield", "Resources", 0);
        auto* const game = new CPlainMicroGame;
        game->m_UIPlayfield = library.Find("Game", -1);
        game->Start(m_Station, m_Customer, 0, 0);
        // The level is how ShowTutorial finds the running game. Tests that start one call
        // StopMicroGame before they end.
        m_Level->SetActiveMicroGame(game);
        EXPECT_NE(game->GetPlayfield(), nullptr);
        return *game->GetPlayfield();
    }
    void StopMicroGame() { m_Level->SetActiveMicroGame(nullptr); }
    // What the listener heard besides the messages the test broadcast itself: what the tutorials sent. Names are
    // compared without case, as message types are: a type keeps the spelling it was first registered with, maybe
    // by an earlier test of the program.
    std::vector<std::string> HeardBesides(const std::vector<std::string>& broadcast) const
    {
        // If the test broadcast "customer left" and the listener heard "Customer Left" and "Lost
        // One", only "Lost One" remains. A tutorial that sends the same message as the test would
        // be hidden here too, so such a test has to read m_Heard itself.
        std::vector<std::string> sent;
        for (const std::string& message : m_Listener->m_Heard) {
            const auto same = [&](const std::string& name) {
                return CompareNoCaseForSort(name.c_str(), message.c_str()) == 0;
            };
            if (std::none_of(broadcast.begin(), broadcast.end(), same))
                sent.push_back(message);
        }
        return sent;
    }

    // Names are looked up at each use because adding tutorials and relisting can move the indexes.
    int32_t Index(const char* name) const { return GetTutorialArray()->FindOrReportMissing(name, -1); }

    // The tutorial indexes of the pop-ups on a layer, top first; empty when there is no such layer.
    static std::vector<int32_t> PopUps(const CPlayfield& playfield, const char* layerName)
    {
        std::vector<int32_t> found;
        const CPlayfieldLayer* const layer = playfield.FindLayer(layerName);
        // A missing layer ends the loop at once, which gives the empty result. Sprites without a
        // pop-up AI are passed over.
        for (int32_t i = 0; layer && i < layer->GetSprites().GetCount(); ++i) {
            const CSprite* const sprite = layer->GetSprites().At(i);
            if (auto* const ai = static_cast<CTutorialPopUpSpriteAI*>(
                    sprite->FindAIOfClass(CTutorialPopUpSpriteAI::SGetClassInfo())))
                found.push_back(ai->m_Tutorial);
        }
        return found;
    }
    std::vector<int32_t> PopUps() const { return PopUps(m_Playfield, "Effects"); }

    void Step() { m_Playfield.Update(kStep); }

    // Every pop-up of the "Effects" layer goes at the next step.
    void ClearPopUps()
    {
        if (CPlayfieldLayer* const layer = m_Playfield.FindLayer("Effects"))
            for (int32_t i = 0; i < layer->GetSprites().GetCount(); ++i)
                layer->GetSprites().At(i)->MarkDeleted();
        Step();
    }

    TempFolder m_StatsFolder;
    // The statistics take the folder's path, so the folder is declared first and goes last.
    ProcessStatsScope m_Stats{m_StatsFolder.Path()};
    TutorialContent m_Content;
    CStation m_Station;
    CCustomer m_Customer;
    CLevelOptions* m_Level = nullptr;
    CPlayfield m_Playfield;
    // The playfield the code under test reaches; the one before it comes back just before the playfield goes.
    const CPlayfieldOverrideScope m_Served{&m_Playfield};
    CListeningAI* m_Listener = nullptr;
};

TEST_F(TutorialStage, ShowsNothingForTheNoneEntryOrAnIndexTheLibraryLacks)
{
    // The library holds indexes 0 to 3, so 4 is the first one past its end. Index 0 is the "!None"
    // entry, which exists but is never shown.
    for (const int32_t index : {0, -1, 4, 1000}) {
        ShowTutorial(index, false, false);
        EXPECT_TRUE(PopUps().empty()) << index;
    }
    // A refused index must leave no trace either: no history entry and no message.
    EXPECT_EQ(CTutorialHistory::ForPlayer(Profile())->GetCount(), 0);
    EXPECT_TRUE(m_Listener->m_Heard.empty());
}

TEST_F(TutorialStage, PutsAPopUpInTheMiddleOfTheEffectsLayerRecordsItAndSendsItsMessage)
{
    const int32_t ask = Index("Ask");
    ShowTutorial(ask, false, false);

    ASSERT_EQ(PopUps(), std::vector<int32_t>{ask});
    const CSprite* const sprite = m_Playfield.FindLayer("Effects")->GetSprites().At(0);
    // The position is the centre of a 1024 by 768 area: 1024 / 2 = 512 and 768 / 2 = 384.
    EXPECT_FLOAT_EQ(sprite->GetPosition().m_X, 512.0f);
    EXPECT_FLOAT_EQ(sprite->GetPosition().m_Y, 384.0f);
    EXPECT_EQ(sprite->GetSequenceId(), 0);
    EXPECT_TRUE(CTutorialHistory::ForPlayer(Profile())->HasBeenDisplayed(ask)) << "recorded for the current player";
    // The one message must reach two listeners, the level, which reacts by stopping customers, and
    // the sprites of the playfield.
    EXPECT_TRUE(m_Level->m_CustomerSpawningDisabled) << "the level hears the message";
    EXPECT_EQ(m_Listener->m_Heard, std::vector<std::string>{"Disable Customers"}) << "and so does the playfield";
}

TEST_F(TutorialStage, SkipsATutorialShownBeforeOnlyWhenAskedAndShiftIsUp)
{
    const int32_t praise = Index("Praise");
    // Each case shows the tutorial twice. With skipping asked for and no key held the second call
    // adds nothing, giving 1; without skipping, or with a shift key held, both calls add a pop-up,
    // giving 2.
    struct Case {
        bool skip;
        int32_t key; // held while showing; 0 for none
        size_t popUps;
    } const cases[] = {{true, 0, 1}, {false, 0, 2}, {true, 42, 2}, {true, 54, 2}};
    for (const Case& c : cases) {
        // A new player starts with an empty history, so the first call of each case always shows.
        auto* const profile = new CPlayerStats;
        CStats::Get().AddPlayer(profile);
        // Nothing steps or clears the playfield between cases, so pop-ups pile up and only the
        // difference is compared.
        const size_t before = PopUps().size();
        ShowTutorial(praise, false, false);
        if (c.key)
            GetKeyboardInput().KeyDown(static_cast<unsigned>(c.key));
        ShowTutorial(praise, c.skip, false);
        if (c.key)
            GetKeyboardInput().KeyUp(static_cast<unsigned>(c.key));
        EXPECT_EQ(PopUps().size() - before, c.popUps) << c.skip << " " << c.key;
        // Showing again never adds a second entry, even when the pop-up appears twice.
        EXPECT_EQ(CTutorialHistory::ForPlayer(profile)->GetCount(), 1);
    }
}

TEST_F(TutorialStage, PutsAMicroGameTutorialOnTheUILayerOfTheRunningMicroGame)
{
    const int32_t praise = Index("Praise");
    // With no micro-game to hold it, the tutorial falls back to the "Effects" layer of the main
    // playfield.
    ShowTutorial(praise, false, true);
    EXPECT_EQ(PopUps(), std::vector<int32_t>{praise}) << "no micro-game runs";

    CPlayfield& microGame = RunMicroGame();
    ShowTutorial(praise, false, true);
    EXPECT_EQ(PopUps(microGame, "UI"), std::vector<int32_t>{praise});
    ShowTutorial(praise, false, false);
    // The two are the fallback from before the game started and this one, which stays on the main
    // playfield although a game is running.
    EXPECT_EQ(PopUps().size(), 2u) << "only micro-game tutorials go to the micro-game";
    StopMicroGame();
}

TEST_F(TutorialStage, ShowsWithoutRecordingWhenNoPlayerIsChosenAndRecordsNothingWithoutAPlayfield)
{
    const int32_t praise = Index("Praise");
    CStats::Get().m_CurrentPlayer = static_cast<uint32_t>(-1);
    // Skipping is asked for both times, but without a player there is no history to consult, so
    // both calls show.
    ShowTutorial(praise, true, false);
    ShowTutorial(praise, true, false);
    EXPECT_EQ(PopUps().size(), 2u);

    CStats::Get().m_CurrentPlayer = 0;
    // With a player chosen again but no playfield to show on, the tutorial must not be recorded,
    // or it would count as seen without having appeared. The fixture's scope object puts the
    // earlier override back afterwards.
    SetPlayfieldOverride(nullptr);
    ShowTutorial(praise, false, false);
    EXPECT_FALSE(CTutorialHistory::ForPlayer(Profile())->HasBeenDisplayed(praise));
}

TEST_F(TutorialStage, EndsOnItsMessagesSendsWhatItsEndNamesAndChains)
{
    // The second message differs in case from the name in the file and must still match.
    // "PlayerInteractionComplete" ends the pop-up with neither outcome, so nothing is sent and
    // nothing follows.
    struct Case {
        const char* message;
        const char* chained; // null: nothing chained
        std::vector<std::string> sent;
    } const cases[] = {
        {"Customer Checked Out", "Praise", {"Start Customers"}},
        {"customer left", "Retry", {"Lost One"}},
        {"PlayerInteractionComplete", nullptr, {}},
    };
    for (const Case& c : cases) {
        ShowTutorial(Index("Ask"), false, false);
        // Showing Ask has just sent "Disable Customers"; clearing the list leaves only what its
        // end sends.
        m_Listener->m_Heard.clear();
        CMessage unrelated("Customer Arrived");
        // An unrelated message comes first and must not end the pop-up, or the message that
        // follows would find nothing waiting for it.
        m_Playfield.BroadcastMessage(unrelated);
        CMessage message(c.message);
        m_Playfield.BroadcastMessage(message);
        // After this step the ended pop-up must be gone, leaving the chained one, if there is one.
        Step();
        const std::vector<int32_t> expected =
            c.chained ? std::vector<int32_t>{Index(c.chained)} : std::vector<int32_t>{};
        EXPECT_EQ(PopUps(), expected) << c.message;
        EXPECT_EQ(HeardBesides({"Customer Arrived", c.message}), c.sent) << c.message;
        // The chained pop-up waits for nothing and would still be there in the next case.
        ClearPopUps();
    }
}

TEST_F(TutorialStage, EndsAfterTheFirstUpdateWhoseExpressionIsTrueAndChains)
{
    // The first succeeds on a constant 1. The second has a success expression of 0 and a failure
    // expression of 2, so it fails, since any value other than zero is true.
    m_Content.AddTutorial("Done Already", "Success Expression To Wait For=1\r\n"
                                          "Next Tutorial After Success=Praise\r\n");
    m_Content.AddTutorial("Never", "Success Expression To Wait For=0\r\n"
                                   "Failure Expression To Wait For=2\r\n"
                                   "Tutorial After Failure=Retry\r\n"
                                   "Failure Message To Send=Gave Up\r\n");
    m_Content.Relist();
    struct Case {
        const char* name;
        const char* chained;
        std::vector<std::string> sent;
    } const cases[] = {{"Done Already", "Praise", {}}, {"Never", "Retry", {"Gave Up"}}};
    for (const Case& c : cases) {
        ShowTutorial(Index(c.name), false, false);
        // The tutorial must still be up before the step: a true expression does not stop it from
        // being shown, and it ends only on an update.
        EXPECT_EQ(PopUps(), std::vector<int32_t>{Index(c.name)});
        Step();
        EXPECT_EQ(PopUps(), std::vector<int32_t>{Index(c.chained)}) << c.name;
        // Neither tutorial has a message to send when shown, so the list holds just what the
        // ending sent.
        EXPECT_EQ(m_Listener->m_Heard, c.sent) << c.name;
        m_Listener->m_Heard.clear();
        ClearPopUps();
    }
}

TEST_F(TutorialStage, EndsOnceWhenItSendsTheMessageItWaitsFor)
{
    // Echo's own success message is the one it waits for, so its ending reaches it again while it
    // is still on the playfield. A second ending would send "Ping" once more, or fail and bring up
    // Retry. The first match must settle it, with success ahead of failure.
    m_Content.AddTutorial("Echo", "Success Message To Wait For=Ping\r\n"
                                  "Success Message To Send=Ping\r\n"
                                  "Failure Message To Wait For=Ping\r\n"
                                  "Tutorial After Failure=Retry\r\n");
    m_Content.Relist();
    ShowTutorial(Index("Echo"), false, false);
    CMessage ping("Ping");
    m_Playfield.BroadcastMessage(ping);
    Step();
    EXPECT_TRUE(PopUps().empty());
    // The list is compared directly because HeardBesides would drop both entries as the test's own
    // broadcast.
    EXPECT_EQ(m_Listener->m_Heard, (std::vector<std::string>{"Ping", "Ping"})) << "the broadcast, and one send";
}

TEST_F(TutorialStage, AShowStepShowsItsTutorialAsItSaysAndIsDoneInTheSameUpdate)
{
    CPlayfield& microGame = RunMicroGame();
    // The text gives no micro-game key, so that flag must read as false. The cast below relies on
    // the class name on the first line.
    const std::unique_ptr<CObject> read(ObjectFromText("CShowTutorialPopUpSpritePlugIn\r\n{\r\n"
                                                       "Tutorial=Praise\r\nSkip If Shown Before=1\r\n}\r\n"));
    ASSERT_NE(read, nullptr);
    auto& step = static_cast<CShowTutorialPopUpSpritePlugIn&>(*read);
    EXPECT_EQ(step.m_Tutorial, Index("Praise"));
    EXPECT_FALSE(step.m_IsMicroGameTutorial);

    // Both updates must report done, including the second, which shows nothing because Praise is
    // already in the history. A micro-game is running, yet the pop-up goes to the main playfield
    // since the step does not ask for the game's.
    for (int i = 0; i < 2; ++i) {
        CPlugInUpdateInfo info;
        step.Update(info);
        EXPECT_TRUE(info.m_Done);
    }
    EXPECT_EQ(PopUps(), std::vector<int32_t>{Index("Praise")}) << "skipped once shown";

    step.m_IsMicroGameTutorial = true;
    // Praise is in the history by now, so with skipping left on this update would show nothing.
    step.m_SkipIfShownBefore = false;
    CPlugInUpdateInfo info;
    step.Update(info);
    EXPECT_EQ(PopUps(microGame, "UI"), std::vector<int32_t>{Index("Praise")});
    StopMicroGame();
}

TEST(SetLevelTextSpritePlugIn, KeepsItsTextAndDoesNothingElse)
{
    CSetLevelTextSpritePlugIn step;
    // This is the text a new step starts with when no text has been read into it.
    EXPECT_STREQ(step.m_LevelText.GetSource().GetText(), "New version of text");
    CPlugInUpdateInfo info;
    step.Update(info);
    // Unlike the show step, this one leaves the done flag as it was, so an update does not finish
    // it.
    EXPECT_FALSE(info.m_Done);
    const std::unique_ptr<CObject> read(
        ObjectFromText("CSetLevelTextSpritePlugIn\r\n{\r\nLevel Text=Week two\r\n}\r\n"));
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(static_cast<CSetLevelTextSpritePlugIn&>(*read).m_LevelText.GetSource().GetText(), "Week two");
}

} // namespace
