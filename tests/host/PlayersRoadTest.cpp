// The screens of the player's road in the running game, driven by queued input: the main menu over its own shop
// floor, the new-player dialog, a level with its HUD, the pause menu, the end-of-level screen and the world map; and
// the options menu with the game's display window.
#include "core/settings/IniSection.h"
#include "graphics/frames/frame/Rect.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JSlider.h"
#include "ui/ScreenWindow.h"
#include "sound/FileList.h"
#include "text/overlays/BoxFrameOverlay.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/framework/Game.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/hud/HUD.h"
#include "game/progression/hud/TipsOptions.h"
#include "game/progression/menus/GameVideoOptions.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/menus/OptionsMenuWindow.h"
#include "game/progression/menus/PauseMenuWindow.h"
#include "game/progression/menus/PlayerProfileDialog.h"
#include "game/progression/music/MusicPlayer.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/story/StoryWindow.h"
#include "game/progression/worldmap/WorldMapWindow.h"

#include "DimmedScreen.h"
#include "FirstLevelSteps.h"
#include "GameScenario.h"

#include <string>

namespace {

CJWindow* FrontWindow()
{
    return CScreenWindow::Get()->GetFrontChild();
}

// The visible child of the window with that caption, or null.
CJWindow* FindChildByText(CJWindow* window, const char* text)
{
    for (CJWindow* child = window ? window->GetFrontChild() : nullptr; child; child = child->GetNextSibling())
        if (child->GetText().Compare(text) == 0)
            return child;
    return nullptr;
}

// The first step of a click on the captioned child of the front window; the next step releases it.
CJWindow::CPoint g_Click;
std::string g_Name;
void PressOn(const char* caption)
{
    CJWindow* const button = FindChildByText(FrontWindow(), caption);
    if (!button)
        Finish(std::string("the front window has no \"") + caption + "\"\n");
    g_Click = CentreOf(*button);
    QueuePointerTo(g_Click);
    QueueButton(platform::MessageKind::ButtonDown, g_Click, platform::kButtonLeft);
}

void Release()
{
    QueueButton(platform::MessageKind::ButtonUp, g_Click, 0);
}

CJSlider* g_Slider = nullptr;

// The middle of the first day's first star on the map.
constexpr int kStarX = 411, kStarY = 358;
uint32_t g_StarBefore = 0;

const CHUD* FindHud(const CPlayfield* playfield)
{
    for (int32_t i = 0; playfield && i < playfield->GetLayerCount(); ++i)
        if (const auto* const hud = dynamic_cast<const CHUD*>(playfield->GetLayer(i)))
            return hud;
    return nullptr;
}

using PlayersRoad = GameScenarioTest;

} // namespace

TEST_F(PlayersRoad, FromTheMainMenuANewPlayerPlaysALevelPausesQuitsToTheMapFinishesADayAndGoesBackToTheMenu)
{
    EXPECT_EXIT(
        Play({
            [] {
                FrontWindowAs<CMainMenuWindow>("the main menu");
                const CPlayfield* const floor = GetCurrentPlayfield();
                if (!floor || !floor->FindSpriteByName("M1") || !floor->FindSpriteByName("M4"))
                    Finish("the main menu does not stand on its shop floor with the mannequins\n");
                SaveScreenshot("main-menu");
                PressOn("Play");
            },
            Release,
            [] {
                // The profile made at start-up has no name yet: the player names it first.
                g_Click = CentreOf(*FrontWindowAs<CPlayerProfileDialog>("the new-player dialog")->GetNameEdit());
                QueuePointerTo(g_Click);
                QueueButton(platform::MessageKind::ButtonDown, g_Click, platform::kButtonLeft);
            },
            Release,
            [] {
                // Fourteen keys at once, capitals and quotes among them: the edit takes the first thirteen, all of
                // them, and refuses the one past the limit.
                FrontWindowAs<CPlayerProfileDialog>("the new-player dialog");
                SaveScreenshot("new-player");
                QueueTypedText("Wren \"Tin\" Mop");
            },
            [] {},
            [] {
                g_Name = FrontWindowAs<CPlayerProfileDialog>("the new-player dialog")->GetNameEdit()->GetText().GetText();
                if (g_Name != "Wren \"Tin\" Mo")
                    Finish("the name took \"" + g_Name + "\", not the thirteen keys typed\n");
                PressOn("Save");
            },
            Release,
            [] {},
            // A new player hears the intro story first; skipping it begins the first level too, the tutorial.
            [] { PressOn("Skip The Story"); },
            Release,
            [] {},
            [] {
                if (GetMainMenuWindow())
                    Finish("saving the new player left the main menu open\n");
                const CLevelOptions* const level = CLevelOptions::GetCurrent();
                if (!level || !level->m_IsTutorialLevel ||
                    level->m_DisplayName.Compare(GetLevelSet().GetLevel(0)->m_DisplayName) != 0)
                    Finish("Play did not begin the first level, the tutorial\n");
                if (!FindHud(GetCurrentPlayfield()))
                    Finish("the level's floor has no HUD\n");
                SaveScreenshot("level-with-hud");
                // Presses on the HUD's panels stay off the floor; those on its clear parts reach it.
                const CHUD* const hud = FindHud(GetCurrentPlayfield());
                if (!hud->Covers(170, 60) || hud->Covers(512, 500))
                    Finish("the HUD's hit test does not follow its drawn panels\n");
                // The tutorial teaches through its pop-ups, so no tip competes with them; every later day of trade
                // opens with a tip of its own.
                if (!GetTipsOptions().GetTip(0).IsEmpty())
                    Finish("the tutorial day has a tip over its pop-ups\n");
                for (int32_t day = 1; day < GetLevelSet().GetCount() - 1; ++day)
                    if (GetTipsOptions().GetTip(day).IsEmpty())
                        Finish(std::string("the day ") + GetLevelSet().GetLevelName(day).GetText() + " has no tip\n");
                QueueTyped(27);
            },
            [] {
                FrontWindowAs<CPauseMenuWindow>("the pause menu");
                SaveScreenshot("pause-menu");
                // The whole floor lies under the menu's dimming, out to the screen's edges.
                CRect::CPoint offset{0, 0};
                const auto* const dim = dynamic_cast<const CBoxFrameOverlay*>(
                    CMenuScreen::GetLayoutNamed("Pause Menu").FindOverlay("Dim", nullptr, &offset));
                if (!dim)
                    Finish("the pause menu's layout has no dimming\n");
                if (const std::string edge = EdgeBrighterThanTheDim(*dim); !edge.empty())
                    Finish("the pause menu leaves the screen's edge undimmed: " + edge + "\n");
                PressOn("Close Shop");
            },
            Release,
            [] {},
            [] {
                // Closing the tutorial's shop leads back to the menu; Play there goes on to the map.
                FrontWindowAs<CMainMenuWindow>("the main menu after the tutorial");
                PressOn("Play");
            },
            Release,
            [] {},
            [] {
                auto* const map = FrontWindowAs<CWorldMapWindow>("the world map");
                const int32_t days = GetLevelSet().GetCount() - 1;
                if (!map->GetLevelButton(0) || !map->GetLevelButton(days - 1) || map->GetLevelButton(days))
                    Finish("the map has no button for each day, or one for the main menu\n");
                SaveScreenshot("world-map");
                g_StarBefore = ShownPixel(kStarX, kStarY);
                // A locked level does nothing.
                g_Click = CentreOf(*map->GetLevelButton(1));
                QueuePointerTo(g_Click);
                QueueButton(platform::MessageKind::ButtonDown, g_Click, platform::kButtonLeft);
            },
            Release,
            [] {
                if (!GetWorldMapWindow())
                    Finish("a click on a locked level left the map\n");
                g_Click = CentreOf(*GetWorldMapWindow()->GetLevelButton(0));
                QueuePointerTo(g_Click);
                QueueButton(platform::MessageKind::ButtonDown, g_Click, platform::kButtonLeft);
            },
            Release,
            [] {},
            [] {
                if (GetWorldMapWindow())
                    Finish("a click on the first level left the map open\n");
                CLevelOptions* const level = CLevelOptions::GetCurrent();
                if (!level || level->m_DisplayName.Compare(GetLevelSet().GetLevel(0)->m_DisplayName) != 0)
                    Finish("the first level's button did not begin it\n");
                // The day's customers paid for more than its goal and have all come and gone, the tutorial's first
                // one too.
                CGameState::Get().AddRevenue(150.0f);
                SendTheCustomersHome();
                level->m_CustomersSpawned = static_cast<int32_t>(level->m_Customers);
            },
            [] {
                // The tutorial's own customer comes in a moment after the day begins: she is sent home too.
                for (int i = 0; i < 3000 && !GetEndOfLevelWindow(); ++i) {
                    if (i == 120)
                        SendTheCustomersHome();
                    GetGame()->Update(1.0f / 60.0f);
                }
                if (!GetEndOfLevelWindow())
                    Finish("the level's end showed no end-of-level screen\n");
            },
            [] {
                // The won day's script plays its fanfare, with the waltz between levels queued after it.
                const CMusicPlayer& music = GetMusicPlayer();
                const int32_t won = GetMusicFileList().Find("Winning Stitch.ogg", -1);
                if (won < 0 || music.GetStartedSong() != won || !music.IsSongPlaying())
                    Finish("the won day's end plays no win song\n");
                if (music.GetQueuedSong() != GetMusicFileList().Find("Between Fittings.ogg", -1))
                    Finish("the waltz does not follow the win song\n");
            },
            [] {
                // The day's script counts the takings up before they read in full.
                for (int i = 0; i < 200; ++i)
                    GetGame()->Update(1.0f / 60.0f);
            },
            [] {
                CTextSubstitutionList substitutions;
                GetEndOfLevelWindow()->AddSubstitutions(substitutions);
                const CJString shown = substitutions.Apply(CJString("Level: $%s[TotalRevenue] of $%s[GoalScore]"));
                CJString expected;
                expected.Format("Level: $150 of $%d", static_cast<int>(CLevelOptions::GetCurrent()->m_RequiredRevenue));
                if (shown.Compare(expected) != 0)
                    Finish(std::string("the end-of-level screen shows \"") + shown.GetText() + "\"\n");
                SaveScreenshot("end-of-level");
                PressOn("Continue");
            },
            Release,
            [] {},
            [] {
                auto* const map = FrontWindowAs<CWorldMapWindow>("the world map after the day");
                const CPlayerStatsForLevel* const record = CStats::Get().GetCurrentPlayer()->FindLevelStats(0);
                if (!record || !record->IsMarkedOnWorldMap())
                    Finish("the map did not mark the finished day done\n");
                if (map->GetNewLevel() != 1 || map->GetSelectedLevel() != 1 || !map->IsMovingHighlight())
                    Finish("the highlight does not move on to the unlocked day\n");
                if (!FindChildByText(map, "Play"))
                    Finish("the map's Continue button does not read Play\n");
                SaveScreenshot("world-map-after-the-day");
                if (ShownPixel(kStarX, kStarY) == g_StarBefore)
                    Finish("the finished day shows no star\n");
                PressOn("The Story");
            },
            Release,
            [] {},
            [] {
                // The story browser over the map; Esc closes it and the map is there again.
                FrontWindowAs<CStoryWindow>("the story browser from the map");
                SaveScreenshot("story-from-the-map");
                QueueTyped(27);
            },
            [] {},
            [] {
                FrontWindowAs<CWorldMapWindow>("the world map after the story");
                PressOn("Main Menu");
            },
            Release,
            [] {},
            [] {
                FrontWindowAs<CMainMenuWindow>("the main menu again");
                Finish(CStats::Get().GetCurrentPlayer()->m_Name.Compare(g_Name.c_str()) == 0
                           ? ""
                           : "the profile lost its name\n");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

TEST_F(PlayersRoad, TheOptionsMenuOpensTheDisplayWindowAndEachReturnsToTheMenuThatOpenedIt)
{
    EXPECT_EXIT(Play({
                    [] { PressOn("Options"); },
                    Release,
                    [] {},
                    [] {
                        FrontWindowAs<COptionsMenuWindow>("the options menu");
                        SaveScreenshot("options-menu");
                        PressOn("Display");
                    },
                    Release,
                    [] {},
                    [] {
                        // The brightness slider wears the menus' groove and tab; its tab is pressed to be dragged.
                        auto* const display = FrontWindowAs<CGameVideoOptions>("the display window");
                        SaveScreenshot("display-options");
                        g_Slider = FindInTree<CJSlider>(display);
                        if (!g_Slider || g_Slider->GetWidth() != 200 || g_Slider->GetHeight() != 26)
                            Finish("the brightness slider does not wear the menus' slider pictures\n");
                        if (g_Slider->GetValue() != 0 || GetScreenFrame().GetBrightness() != 1.0f)
                            Finish("the display starts at another brightness than 1\n");
                        const CRect knob = g_Slider->GetKnobRect();
                        const CRect& at = g_Slider->GetScreenRect();
                        g_Click = CJWindow::CPoint{at.m_Left + (knob.m_Left + knob.m_Right) / 2,
                                                   at.m_Top + (knob.m_Top + knob.m_Bottom) / 2};
                        QueuePress(g_Click);
                    },
                    [] {
                        // Dragged halfway along the groove with the button held.
                        g_Click.m_X += (g_Slider->GetWidth() - g_Slider->GetKnobRect().GetWidth()) / 2;
                        QueueButton(platform::MessageKind::MouseMove, g_Click, platform::kButtonLeft);
                    },
                    [] { QueueRelease(g_Click); },
                    [] {
                        const int32_t value = g_Slider->GetValue();
                        const float brightness = 1.0f + static_cast<float>(value) * 0.5f / 100.0f;
                        if (value < 45 || value > 55 || GetScreenFrame().GetBrightness() != brightness ||
                            GetIniSection().GetFloat("Screen Brightness", 0.0f) != brightness)
                            Finish("dragging the tab halfway set the brightness slider to " +
                                   std::to_string(value) + "\n");
                        SaveScreenshot("display-options-brighter");
                        // A click on the groove's left end takes the tab there at once.
                        const CRect& at = g_Slider->GetScreenRect();
                        g_Click = CJWindow::CPoint{at.m_Left + 2, (at.m_Top + at.m_Bottom) / 2};
                        QueuePress(g_Click);
                    },
                    [] { QueueRelease(g_Click); },
                    [] {
                        if (g_Slider->GetValue() != 0 || GetScreenFrame().GetBrightness() != 1.0f ||
                            GetIniSection().GetFloat("Screen Brightness", 0.0f) != 1.0f)
                            Finish("a click on the groove's end did not take the brightness back to 1\n");
                        QueueTyped(27);
                    },
                    [] {},
                    [] {
                        FrontWindowAs<COptionsMenuWindow>("the options menu after the display window");
                        QueueTyped(27);
                    },
                    [] {},
                    [] {
                        FrontWindowAs<CMainMenuWindow>("the main menu after the options");
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}
