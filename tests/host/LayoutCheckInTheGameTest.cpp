// The layout check of every screen the game shows, reached as a player reaches them in the running game at 1024 x
// 768: no text wider or taller than its box, or cut; no control outside its parent or off the screen; no two buttons
// over each other; no tool tip, each control of a checked screen hovered in turn, off the screen or over another
// control of its window or its title; no floating message of a day's end over a panel, a control or another message
// (ScreenLayoutCheck.h says how each is measured). Each test walks one part of the game and fails with every fault
// it found, naming the screen, the window or layout, the element and the sizes.
#include "core/input/MouseState.h"
#include "core/input/TypedKey.h"
#include "ui/ScreenWindow.h"
#include "ui/controls/JTabControl.h"
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"
#include "editor/properties/ListPropertyEditor.h"
#include "editor/properties/PObjectPropertyEditor.h"
#include "game/framework/display/PrintPowerUpTextAI.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"

#include "EditorMenuSteps.h"
#include "FirstLevelSteps.h"
#include "LevelEditorSteps.h"
#include "PropertyWindowSteps.h"
#include "ScreenLayoutCheck.h"
#include "StoreSteps.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

std::string g_Faults;

// The steps' press: on the control that reads the caption anywhere in the front window's tree.
void PressText(const char* caption)
{
    CJWindow* const front = StepFront();
    CJWindow* const control = FindByText(front, caption);
    if (!control)
        Finish(g_Faults + "nothing in the front window (" + (front ? typeid(*front).name() : "none") +
               ") reads \"" + caption + "\"\n");
    g_StepClick = CentreOf(*control);
    QueuePress(g_StepClick);
}

// A press, its release, and a pass for the screen it opens to settle.
std::vector<CScenario::CStep> Press(const char* caption)
{
    return {[caption] { PressText(caption); }, StepRelease, [] {}, [] {}};
}

std::vector<CScenario::CStep> Key(int key)
{
    return {[key] { QueueTyped(key); }, [] {}, [] {}};
}

// Keeps the screen's picture, named after it, in the test's output folder.
void KeepPicture(const std::string& screen)
{
    std::string name = screen;
    std::replace_if(name.begin(), name.end(), [](char c) { return c == ' ' || c == ',' || c == '\''; }, '-');
    SaveScreenshot(name.c_str());
}

// Hovers each control the screen shows, a pass each as a player's pointer would rest on it, and checks the tool tip
// it raises; each tip shown is kept in a picture. The pointer goes back where it was.
void HoverEachControl(const std::string& screen)
{
    auto controls = std::make_shared<std::vector<std::unique_ptr<CJWindowPointer>>>(ControlsToHover());
    auto tips = std::make_shared<int>(0);
    CJWindow::CPoint back;
    GetMouseState().GetPosition(back.m_X, back.m_Y);
    std::vector<CScenario::CStep> steps;
    for (size_t i = 0; i < controls->size(); ++i) {
        steps.push_back([controls, i] {
            if (CJWindow* const control = (*controls)[i]->Get())
                QueuePointerTo(CentreOf(*control));
        });
        steps.push_back([controls, i, tips, screen] {
            CJWindow* const control = (*controls)[i]->Get();
            if (!control || CScreenWindow::Get()->GetToolTipText().IsEmpty())
                return;
            g_Faults += CheckToolTip(screen, *control);
            KeepPicture((screen + ", tip " + std::to_string(++*tips)).c_str());
        });
    }
    steps.push_back([back] { QueuePointerTo(back); });
    steps.push_back([] {});
    CScenario::InsertNext(steps);
}

// Checks the screen and keeps its picture, then hovers its controls for their tool tips.
CScenario::CStep Check(const char* screen)
{
    return [screen] {
        g_Faults += CheckScreenLayout(screen);
        KeepPicture(screen);
        HoverEachControl(screen);
    };
}

// The name of each walk's record of the layouts it drew, in its output folder.
constexpr const char* kLayoutsDrawnRecord = "layouts-drawn.txt";

// The records of the layouts drawn that the walks of this suite left in their output folders, from this run or an
// earlier one.
std::vector<std::filesystem::path> WalksRecords()
{
    std::vector<std::filesystem::path> records;
    std::error_code error;
    const std::string prefix = std::string(testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + ".";
    for (const auto& entry : std::filesystem::directory_iterator(TestOutputFolder().parent_path(), error))
        if (entry.path().filename().string().rfind(prefix, 0) == 0 &&
            std::filesystem::exists(entry.path() / kLayoutsDrawnRecord, error))
            records.push_back(entry.path() / kLayoutsDrawnRecord);
    return records;
}

// Fails with the faults found; names in the test's log the layouts this walk never drew, and those that no walk
// recorded so far drew, so that a layout no walk opens shows up as one the check does not cover.
CScenario::CStep Report()
{
    return [] {
        RecordLayoutsDrawn(TestOutputFolder() / kLayoutsDrawnRecord);
        std::printf("layouts this walk never drew:%s\n", LayoutsNeverChecked().c_str());
        std::printf("layouts no layout check has drawn (of the walks run so far):%s\n",
                    LayoutsNoWalkDrew(WalksRecords()).c_str());
        std::fflush(stdout);
        Finish(g_Faults);
    };
}

// The middle of the store's place on the floor sprite of that name.
CJWindow::CPoint PlaceOnFloor(const char* name)
{
    auto* const button = dynamic_cast<CShoppingUpgradeButton*>(FloorSprite(name).GetAI());
    if (!button)
        Finish(g_Faults + "the store put no button on " + name + "\n");
    return MiddleOfPlace(*button);
}

using LayoutCheckInTheGame = GameScenarioTest;

} // namespace

TEST_F(LayoutCheckInTheGame, TheMenusOptionsAndHelpFitTheirBoxes)
{
    std::vector<CScenario::CStep> steps = {
        [] {
            InstallLayoutProbes();
            // The longest name a player may type, of the widest letter, so the welcome line shows at its widest.
            CStats::Get().GetCurrentPlayer()->m_Name = CJString("WWWWWWWWWWWWW");
        },
        [] {},
        Check("the main menu"),
    };
    steps = Then(steps, Press("Dress Up"));
    steps.push_back(Check("the wardrobe"));
    steps = Then(steps, Press("Done Dressing"));
    steps = Then(steps, Press("Options"));
    steps.push_back(Check("the options menu"));
    steps = Then(steps, Press("Sound"));
    steps.push_back(Check("the sound window"));
    steps = Then(steps, Key(TypedEscape));
    steps = Then(steps, Press("Display"));
    steps.push_back(Check("the display window"));
    steps = Then(steps, Key(TypedEscape));
    steps = Then(steps, Press("Help"));
    steps.push_back(Check("the help, page 1"));
    steps = Then(steps, Press("Next Page"));
    steps.push_back(Check("the help, page 2"));
    steps = Then(steps, Press("Next Page"));
    steps.push_back(Check("the help, page 3"));
    steps = Then(steps, Press("Next Page"));
    steps.push_back(Check("the help, page 4"));
    steps = Then(steps, Press("Continue"));
    steps = Then(steps, Press("Credits"));
    steps.push_back(Check("the credits"));
    steps.push_back(Report());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

TEST_F(LayoutCheckInTheGame, ThePlayersWindowsTheDayThePauseMenuTheStoreAndTheMapFitTheirBoxes)
{
    std::vector<CScenario::CStep> steps = {[] { InstallLayoutProbes(); }};
    steps = Then(steps, Press("Change Player"));
    steps.push_back(Check("the new-player dialog"));
    steps = Then(steps, Press("Save"));
    steps.push_back(Check("the box asking for a name"));
    steps = Then(steps, Key(TypedReturn));
    steps = Then(steps, {[] { QueueTypedText("WWWWWWWWWWWWW"); }, [] {}, [] {}});
    steps = Then(steps, Press("Save"));
    steps.push_back(Check("the intro story"));
    steps = Then(steps, Press("Skip The Story"));
    steps.push_back(Check("the tutorial day"));
    steps = Then(steps, Key(TypedEscape));
    steps.push_back(Check("the pause menu"));
    steps = Then(steps, Press("Options"));
    steps.push_back(Check("the options menu from the pause menu"));
    steps = Then(steps, Press("Done"));
    steps = Then(steps, Press("Close Shop"));
    steps = Then(steps, Press("Change Player"));
    steps.push_back(Check("the change-player window"));
    steps = Then(steps, Press("Delete"));
    steps.push_back(Check("the box refusing to delete the last player"));
    steps = Then(steps, Key(TypedReturn));
    steps = Then(steps, Press("Edit"));
    steps.push_back(Check("the edit-player dialog"));
    steps = Then(steps, Press("Cancel"));
    steps = Then(steps, Press("Cancel"));
    // From the map a later day, as its button would begin it once the days before it were played.
    steps = Then(steps, Press("Play"));
    steps = Then(steps, {
                            [] {
                                StepFront()->RequestClose();
                                StepExpect(StartLevelNamed("Masked Parade"), "the campaign has no Masked Parade");
                            },
                            [] {},
                            [] {},
                        });
    steps.push_back(Check("a day of the carnival"));
    steps = Then(steps, {[] { QueueTypedText("pimraVont"); }, [] { QueueTypedText("velkoMuth"); }, [] {}, [] {}});
    steps.push_back(Check("the store"));
    // An offer under the pointer, then chosen; an assistant's offer; then bought, which puts a Sell button under it.
    steps = Then(steps, {[] { QueuePointerTo(PlaceOnFloor("Fitting Room")); }, [] {}, [] {}});
    steps.push_back(Check("the store, an offer under the pointer"));
    steps = Then(steps, {[] {
                             g_StepClick = PlaceOnFloor("Fitting Room");
                             QueuePress(g_StepClick);
                         },
                         StepRelease, [] {}, [] {}});
    steps.push_back(Check("the store, an offer chosen"));
    steps = Then(steps, Press("Buy"));
    steps.push_back(Check("the store, an upgrade bought"));
    steps = Then(steps, {[] {
                             g_StepClick = PlaceOnFloor("Hair Assistant");
                             QueuePress(g_StepClick);
                         },
                         StepRelease, [] {}, [] {}});
    steps.push_back(Check("the store, an assistant offered"));
    steps = Then(steps, Press("Back"));
    steps.push_back(Check("the world map"));
    steps.push_back(Report());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

namespace {

// Where the hat stand stands on the first day's floor as the level editor shows it.
const CJWindow::CPoint kHatStandSpot{830, 440};

// The level editor opened on the first day with F6, as a game maker opens it from a running game.
std::vector<CScenario::CStep> OpenLevelEditor()
{
    return {
        [] {
            InstallLayoutProbes();
            GetGame()->StartFirstLevel();
        },
        [] {},
        [] { QueueTyped(TypedF6); },
        [] {},
        [] {},
    };
}

// A press on the control that reads the caption in the level editor's palette.
std::vector<CScenario::CStep> PressInPalette(const char* caption)
{
    return {[caption] {
                CJWindow* const control = FindByText(EditorWindow().GetPalette(), caption);
                if (!control)
                    Finish(g_Faults + "the palette has no \"" + caption + "\"\n");
                PressEditorAt(CentreOf(*control));
            },
            ReleaseEditorPress, [] {}, [] {}};
}

// The property window's title, centred over its title bar, stands whole and clear of the title-bar buttons.
std::string TitleCut(const std::string& screen)
{
    CObjectEditor& window = OpenPropertyWindow();
    CFont* const font = window.GetTitleFont();
    const CJWindow* const buttons =
        window.GetTransparencyButton() ? window.GetTransparencyButton() : window.GetCloseButton();
    if (!font || !buttons)
        return screen + ": the window has no title font or no title-bar buttons\n";
    const int32_t width = font->GetStringWidth(window.GetText());
    const int32_t left = window.GetWidth() / 2 - width / 2;
    if (left < 0 || left + width >= buttons->GetRect().m_Left)
        return screen + ": the title \"" + window.GetTextCStr() + "\" runs from " + std::to_string(left) + " to " +
               std::to_string(left + width) + ", under the title-bar buttons from " +
               std::to_string(buttons->GetRect().m_Left) + "\n";
    return "";
}

// Checks every page of the property window in front, each as its tab shows it, and that its title and its choosers'
// choices show whole.
CScenario::CStep CheckEveryPage(const char* screen)
{
    return [screen] {
        KeepPicture(screen);
        g_Faults += TitleCut(screen);
        CJTabControl& tabs = *OpenPropertyWindow().GetTabControl();
        const int32_t shown = tabs.GetCurrentPage();
        for (int32_t i = 0; i < tabs.GetPageCount(); ++i) {
            tabs.SelectPage(i);
            g_Faults += CheckScreenLayout(std::string(screen) + ", page \"" + tabs.GetPage(i)->GetTextCStr() + "\"");
        }
        tabs.SelectPage(shown);
        g_Faults += ChoicesCut(screen);
    };
}

} // namespace

TEST_F(LayoutCheckInTheGame, TheLevelEditorAndItsPaletteFitTheirBoxes)
{
    std::vector<CScenario::CStep> steps = OpenLevelEditor();
    steps.push_back(Check("the level editor"));
    steps.push_back(Report());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

TEST_F(LayoutCheckInTheGame, TheObjectEditorThePropertyWindowsAndTheImageBrowserFitTheirBoxes)
{
    std::vector<CScenario::CStep> steps = OpenLevelEditor();
    steps = Then(steps, PressInPalette("Level Properties"));
    steps.push_back(CheckEveryPage("the object editor on the level"));
    // The hat stand picked on the floor and opened with Return: its Position and Scale rows are spins.
    steps = Then(steps, {[] { PressEditorAt(kHatStandSpot); }, ReleaseEditorPress, [] {},
                         [] { QueueTyped(TypedReturn); }, [] {}, [] {}});
    steps.push_back(CheckEveryPage("the property window of the hat stand"));
    // Its AI, a window of one row.
    steps = Then(steps, {[] { PressEditorAt(CentreOf(*FindPropertyRow<CPObjectPropertyEditor>("AI").GetButton())); },
                         ReleaseEditorPress, [] {}, [] {}});
    steps.push_back(CheckEveryPage("the property window of the hat stand's AI"));
    steps = Then(steps, PressInPalette("Options"));
    steps.push_back(CheckEveryPage("the editor's options"));
    // The font row's Browse, on the General page, opens the image browser on the fonts.
    steps = Then(steps, {[] { PressEditorAt(TabOfPage("General")); }, ReleaseEditorPress, [] {},
                         [] {
                             CJButton* const browse =
                                 FindPropertyRow<CListPropertyEditor>("Editor Font").GetBrowseButton();
                             if (!browse)
                                 Finish(g_Faults + "the font row has no \"Browse\"\n");
                             PressEditorAt(CentreOf(*browse));
                         },
                         ReleaseEditorPress, [] {}, [] {}});
    steps.push_back(Check("the image browser"));
    steps.push_back(Report());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

TEST_F(LayoutCheckInTheGame, TheLevelSorterAndTheScrapBookFitTheirBoxes)
{
    std::vector<CScenario::CStep> steps = OpenLevelEditor();
    steps = Then(steps, {[] { PressEditorCentreOf(EditorWindow().GetPalette()->GetLevelButton(), "level button"); },
                         ReleaseEditorPress, [] {}, [] {}});
    steps.push_back(Check("the level sorter"));
    steps = Then(steps, {[] { LevelSorterOnScreen().RequestClose(); }, [] {}, [] {}});
    steps = Then(steps, {[] { OpenEditorMenu("Edit"); }, ReleaseEditorPress, [] {},
                         [] { PressEditorMenuItem("Open Scrap Book"); }, ReleaseEditorPress, [] {}, [] {}});
    steps.push_back(Check("the scrap book"));
    steps.push_back(Report());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

namespace {

// The customers on the floor now.
std::vector<CCustomer*> CustomersOnTheFloor()
{
    std::vector<CCustomer*> customers;
    if (const CPlayfieldLayer* const layer = GetCurrentPlayfield()->FindLayer("Customers"))
        for (int32_t i = 0; i < layer->GetSprites().GetCount(); ++i)
            if (auto* const customer = dynamic_cast<CCustomer*>(layer->GetSprites().At(i)->GetAI()))
                customers.push_back(customer);
    return customers;
}

// The floor's till.
CStation* TheTill()
{
    CObjectArrayTemplate<CStationType>& types = *GetStationTypeArray();
    for (uint32_t i = 0; i < types.GetCount(); ++i)
        if (const CStationType* const type = types.GetAt(static_cast<int32_t>(i)); type && type->IsCashRegister())
            if (CStation* const till = CStation::FindByType(static_cast<int32_t>(i)))
                return till;
    return nullptr;
}

// The customer steps up to the till and pays, as when the shopkeeper takes her money.
void PayAtTheTill(CCustomer* customer)
{
    CStation* const till = TheTill();
    StepExpect(till != nullptr, "the floor has no till");
    // Dressed, she wants the till.
    customer->m_WantsToGoToStation = till->m_StationType;
    StepExpect(till->AcceptCustomer(customer, 0.0f), "the till took no customer");
    customer->m_Revenue = 98.0f;
    customer->CheckOut();
}

struct SFloatingWatch {
    int m_Passes = 0;
    int m_MostAtOnce = 0;
    bool m_ShownOverTheDaysEnd = false;
};

// Each pass until the day's end has shown and no floating message is left: the floating messages on the floor are
// checked, and the first pass with the most of them at once is kept in a picture.
void WatchTheFloatingMessages(const std::shared_ptr<SFloatingWatch>& watch)
{
    CScenario::InsertNext({[watch] {
        const int count = CountFloatingMessages();
        const bool dayOver = GetEndOfLevelWindow() != nullptr;
        if (count > 0) {
            const std::string screen = dayOver ? "the day's end" : "the day's last sales";
            g_Faults += CheckFloatingMessages(screen);
            if (dayOver && !watch->m_ShownOverTheDaysEnd) {
                watch->m_ShownOverTheDaysEnd = true;
                KeepPicture("floating messages over the day's end");
            }
            if (count > watch->m_MostAtOnce) {
                watch->m_MostAtOnce = count;
                KeepPicture("floating messages, " + std::to_string(count) + " at once");
            }
        }
        if (++watch->m_Passes < 900 && !(dayOver && count == 0))
            WatchTheFloatingMessages(watch);
    }});
}

} // namespace

// The end of the returns' first day: the last two customers pay at the till one after the other, each with her "+$"
// balloon, while the day's script says the returns are coming back; then the day ends. Every floating message stands
// clear of the HUD, the windows and the others, on the screen, as long as it shows.
TEST_F(LayoutCheckInTheGame, TheFloatingMessagesOfADaysEndStandClearOfThePanelsAndOfEachOther)
{
    std::vector<CScenario::CStep> steps = {[] { InstallLayoutProbes(); }};
    steps = Then(steps, IntoTheDay("Rainy Wednesday"));
    auto watch = std::make_shared<SFloatingWatch>();
    auto last = std::make_shared<CCustomer*>(nullptr);
    steps = Then(steps, {
                            [last] {
                                for (int i = 0; i < 60 * 120 && CustomersOnTheFloor().size() < 2; ++i)
                                    GetGame()->Update(1.0f / 60.0f);
                                StepExpect(CustomersOnTheFloor().size() >= 2, "two customers never came in");
                                // The day's goal is met and no more customers come: these two are its last.
                                CLevelOptions* const level = CLevelOptions::GetCurrent();
                                CGameState::Get().AddRevenue(level->m_RequiredRevenue + 10.0f);
                                level->m_CustomersSpawned = static_cast<int32_t>(level->m_Customers);
                                const std::vector<CCustomer*> customers = CustomersOnTheFloor();
                                for (size_t i = 2; i < customers.size(); ++i)
                                    customers[i]->Leave();
                                *last = customers[1];
                                PayAtTheTill(customers[0]);
                            },
                            [] {},
                            [last] { PayAtTheTill(*last); },
                            [watch] { WatchTheFloatingMessages(watch); },
                        });
    steps.push_back([watch] {
        StepExpect(GetEndOfLevelWindow() != nullptr, "the day did not end");
        if (watch->m_MostAtOnce < 3)
            g_Faults += "only " + std::to_string(watch->m_MostAtOnce) +
                        " floating messages showed at once; two balloons and the returns' text were awaited\n";
        // A script's text under the day's end, as a level's script may spawn one at any time: it shows beside the
        // panel, not under it.
        const CRect& panel = GetEndOfLevelWindow()->GetScreenRect();
        StepExpect(SpawnPowerUpText(CFPoint{static_cast<float>(panel.m_Left + panel.m_Right) / 2.0f,
                                            static_cast<float>(panel.m_Top + panel.m_Bottom) / 2.0f},
                                    CJString("A text of the day's script")) != nullptr,
                   "no text was spawned");
    });
    steps.push_back([] {
        g_Faults += CheckFloatingMessages("the day's end");
        KeepPicture("a script's text at the day's end");
    });
    steps.push_back(Report());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}
