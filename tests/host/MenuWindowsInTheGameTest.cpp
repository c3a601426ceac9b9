// The menu windows off the player's road, reached as a player reaches them: the new-player dialog, the change-player
// window and the sound and display windows from the main menu, each on the game's board with its emblem, the sound
// window's music row heard in the song that plays, and the pause menu's confirmation boxes, kept playing,
// restarting and stopping.
#include "platform/window/Window.h"
#include "core/input/MouseState.h"
#include "core/input/TypedKey.h"
#include "core/settings/IniSection.h"
#include "core/system/SystemServices.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "ui/JMessageBox.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JCheckBox.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JListBox.h"
#include "ui/controls/JTabControl.h"
#include "ui/controls/JSlider.h"
#include "ui/ScreenWindow.h"
#include "ui/themes/SkinThemeList.h"
#include "game/framework/Game.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/dressup/DressUpSubject.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/menus/ChangePlayerWindow.h"
#include "game/progression/menus/GameSoundOptions.h"
#include "game/progression/menus/GameVideoOptions.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/menus/OptionsMenuWindow.h"
#include "game/progression/menus/PauseMenuWindow.h"
#include "game/progression/menus/PlayerProfileDialog.h"
#include "game/progression/music/MusicPlayer.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/story/StoryWindow.h"
#include "game/progression/worldmap/WorldMapWindow.h"
#include "sound/FileList.h"
#include "sound/Music.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/TextSubstitutionList.h"

#include "CampaignDays.h"
#include "ChangePlayerSteps.h"
#include "FirstLevelSteps.h"
#include "GameInAFork.h"
#include "GameScenario.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

CJWindow::CPoint g_MenuClick;

CJWindow* Front()
{
    return CScreenWindow::Get()->GetFrontChild();
}

// The button with that caption in the window's tree (a tab page may bear the same words).
CJButton* FindButton(CJWindow* window, const char* caption)
{
    for (CJWindow* child = window ? window->GetFrontChild() : nullptr; child; child = child->GetNextSibling()) {
        if (auto* const button = dynamic_cast<CJButton*>(child); button && button->GetText().Compare(caption) == 0)
            return button;
        if (CJButton* const found = FindButton(child, caption))
            return found;
    }
    return nullptr;
}

// Presses the button with that caption in the front window's tree; the next step releases it.
void PressButton(const char* caption)
{
    CJButton* const button = FindButton(Front(), caption);
    if (!button)
        Finish(std::string("the front window has no button \"") + caption + "\"\n");
    g_MenuClick = CentreOf(*button);
    QueuePress(g_MenuClick);
}

// Presses the control with that caption anywhere in the front window's tree; the next step releases it.
void PressCaption(const char* caption)
{
    CJWindow* const front = Front();
    CJWindow* const control = FindByText(front, caption);
    if (!control)
        Finish(std::string("nothing in the front window (") + (front ? typeid(*front).name() : "none") +
               ") reads \"" + caption + "\"\n");
    g_MenuClick = CentreOf(*control);
    QueuePress(g_MenuClick);
}

void ReleaseMenuClick()
{
    QueueRelease(g_MenuClick);
}

CJMessageBox* OpenBox()
{
    return FindInTree<CJMessageBox>(Front());
}

// Whether a control in the window (a visible descendant without children of its own: containers such as tab pages
// leave the background showing between their controls) may lie over the screen point.
bool ControlOverBackground(CJWindow& window, int32_t x, int32_t y)
{
    // Focus frames and outlines stand a few pixels outside a control.
    constexpr int32_t kAround = 4;
    for (CJWindow* child = window.GetFrontChild(); child; child = child->GetNextSibling()) {
        if (!child->IsVisible())
            continue;
        if (child->GetFrontChild()) {
            if (ControlOverBackground(*child, x, y))
                return true;
            continue;
        }
        const CRect& rect = child->GetScreenRect();
        if (x >= rect.m_Left - kAround && x < rect.m_Right + kAround && y >= rect.m_Top - kAround &&
            y < rect.m_Bottom + kAround)
            return true;
    }
    return false;
}

bool CoveredOverBackground(CJWindow& window, int32_t x, int32_t y)
{
    int32_t mouseX = 0, mouseY = 0;
    GetMouseState().GetPosition(mouseX, mouseY);
    return (std::abs(x - mouseX) < 40 && std::abs(y - mouseY) < 40) || ControlOverBackground(window, x, y);
}

// What is wrong with the window's background on the display: the named picture of the default frame list, centred
// below the title (on the board, an emblem in a corner), must show its colours wherever it is opaque and no control
// stands over it (away from the skin's edges), and the controls must leave the most of it in sight; the few lines
// containers draw (a tab control's page edge) may hide a little of it. Empty when it shows.
std::string BackgroundPictureMisses(CJWindow& window, const char* name)
{
    const int32_t index = GetDefaultFrameList().Find(name, -1);
    const CFrame* const picture = index >= 0 ? GetFirstFrameOfSequence(index) : nullptr;
    if (!picture)
        return std::string("the content has no picture ") + name + "\n";
    if (window.GetBackgroundFrame() != index)
        return std::string("the window's background is not ") + name + "\n";
    const CRect& rect = window.GetScreenRect();
    const int32_t left = window.GetLeftInset();
    const int32_t top = window.GetTopInset();
    const int32_t pictureX = rect.m_Left + left + (rect.GetWidth() - left - picture->GetWidth()) / 2;
    const int32_t pictureY = rect.m_Top + top + (rect.GetHeight() - top - picture->GetHeight()) / 2;
    constexpr int32_t kSkinEdge = 16;
    int32_t opaque = 0;
    int32_t seen = 0;
    int32_t wrong = 0;
    for (int32_t y = std::max(rect.m_Top + top, rect.m_Top + kSkinEdge); y < rect.m_Bottom - kSkinEdge; y += 2)
        for (int32_t x = rect.m_Left + kSkinEdge; x < rect.m_Right - kSkinEdge; x += 2) {
            const int32_t px = x - pictureX;
            const int32_t py = y - pictureY;
            if (px < 0 || py < 0 || px >= picture->GetWidth() || py >= picture->GetHeight() || x < 0 || y < 0 ||
                x >= 1024 || y >= 768)
                continue;
            const uint32_t want = picture->GetPixel(picture->GetLeft() + px, picture->GetTop() + py);
            if ((want >> 24) != 255)
                continue;
            ++opaque;
            if (CoveredOverBackground(window, x, y))
                continue;
            ++seen;
            const uint32_t shown = ShownPixel(x, y);
            for (const int shift : {0, 8, 16})
                if (std::abs(static_cast<int>((shown >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) >
                    2) {
                    ++wrong;
                    break;
                }
        }
    if (opaque == 0 || seen * 2 < opaque)
        return std::string(name) + ": only " + std::to_string(seen) + " of its " + std::to_string(opaque) +
               " opaque pixels are in sight\n";
    if (wrong > seen / 10)
        return std::string(name) + ": " + std::to_string(wrong) + " of " + std::to_string(seen) +
               " uncovered pixels of the picture show otherwise\n";
    return "";
}

// The child of type T lowest on the screen in the window's tree: the sound window's last row is the music's.
template <class T>
T* LowestInTree(CJWindow& window)
{
    T* lowest = dynamic_cast<T*>(&window);
    for (CJWindow* child = window.GetFrontChild(); child; child = child->GetNextSibling())
        if (T* const found = LowestInTree<T>(*child);
            found && (!lowest || found->GetScreenRect().m_Top > lowest->GetScreenRect().m_Top))
            lowest = found;
    return lowest;
}

// What is wrong with the music's level: the engine's music, which the settings and the sound window set, and the
// stream of the song that plays, which takes its level from it every update, must both be at the level.
std::string MusicLevelMisses(int32_t level, const char* when)
{
    const int32_t music = GetMusic().GetMusicVolume();
    const int32_t song = GetMusicPlayer().GetStream().GetVolume();
    if (music == level && song == level)
        return "";
    return std::string(when) + ": the music is at " + std::to_string(music) + " and the song at " +
           std::to_string(song) + ", not " + std::to_string(level) + "\n";
}

// A line of the main menu's layout as the menu draws it: empty when it shows none.
std::string MenuLine(const char* layout, const char* id)
{
    auto* const menu = FrontWindowAs<CMainMenuWindow>("the main menu");
    CTextSubstitutionList substitutions;
    menu->AddScreenSubstitutions(substitutions);
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    CFrameOverlayOptions* const options = layouts.GetAt(layouts.Find(layout, -1));
    const auto* const text =
        options ? dynamic_cast<const CFrameOverlayTextOverlay*>(options->FindOverlay(id, &substitutions, nullptr))
                : nullptr;
    return text ? substitutions.Apply(text->m_Text.GetTranslated()).GetText() : "";
}

// The main menu's greeting over its title.
std::string MenuGreeting()
{
    return MenuLine("Main Menu Title", "Welcome");
}

// The rows of the open change-player window, each in quotes.
std::string PlayerRows()
{
    const auto* const window = FindInTree<CChangePlayerWindow>(Front());
    if (!window)
        Finish("Change Player opened no change-player window\n");
    std::string rows;
    for (uint32_t i = 0; i < window->GetRows().GetCount(); ++i)
        rows += std::string(" \"") + window->GetRows().GetItemName(static_cast<int32_t>(i)) + "\"";
    return rows;
}

// What is wrong with the window's corners on the display: a speck of white in the few pixels at each corner, where
// a frame's rounded corner shows what lies under the window (no screen behind these windows is that white).
std::string WhiteCorners(const CJWindow& window)
{
    constexpr int32_t kCorner = 8;
    const CRect& rect = window.GetScreenRect();
    std::string wrong;
    for (const int32_t left : {rect.m_Left, rect.m_Right - kCorner})
        for (const int32_t top : {rect.m_Top, rect.m_Bottom - kCorner})
            for (int32_t y = top; y < top + kCorner; ++y)
                for (int32_t x = left; x < left + kCorner; ++x) {
                    const uint32_t shown = ShownPixel(x, y);
                    if (((shown >> 16) & 0xFF) >= 245 && ((shown >> 8) & 0xFF) >= 245 && (shown & 0xFF) >= 245) {
                        wrong += "a white speck at (" + std::to_string(x) + ", " + std::to_string(y) + ")\n";
                        y = top + kCorner;
                        break;
                    }
                }
    return wrong;
}

// What is wrong with the open confirmation: it must be the game's own board (the window theme "Board", its title on
// the board rather than in a tab over what lies behind), with plaques a finger can hit, its corners clean and its
// words the day's, not a level's.
std::string ConfirmationMisses(const char* title, const char* acting)
{
    CJMessageBox* const box = FindInTree<CJMessageBox>(Front());
    if (!box) {
        std::string shown;
        for (CJWindow* child = CScreenWindow::Get()->GetFrontChild(); child; child = child->GetNextSibling())
            shown += std::string(" ") + typeid(*child).name() + (child->IsVisible() ? "" : "(hidden)");
        return std::string("no confirmation opened for ") + acting + "; the screen holds" + shown + "\n";
    }
    std::string wrong;
    CSkinThemeList& themes = *GetSkinThemeList();
    const int32_t board = themes.Find("Board", -1);
    if (board < 0 || box->GetTheme() != themes.GetAt(board))
        wrong += "the confirmation is not drawn in the game's board theme\n";
    if (box->GetText().Compare(title) != 0)
        wrong += std::string("the confirmation's title reads \"") + box->GetText().GetText() + "\"\n";
    // The title stands on the board: the box's contents start below it.
    if (box->GetTopInset() < 48)
        wrong += "the confirmation's title has no room on its board\n";
    for (CJWindow* child = box->GetFrontChild(); child; child = child->GetNextSibling()) {
        CJString words = child->GetText();
        words.MakeLower();
        if (words.FindString("level") >= 0)
            wrong += std::string("the confirmation speaks of a level: \"") + child->GetText().GetText() + "\"\n";
        if (dynamic_cast<CJButton*>(child) && (child->GetWidth() < 200 || child->GetHeight() < 48))
            wrong += std::string("the button \"") + child->GetText().GetText() + "\" is only " +
                     std::to_string(child->GetWidth()) + " x " + std::to_string(child->GetHeight()) + "\n";
    }
    if (!FindByText(box, acting) || !FindByText(box, "Keep Playing"))
        wrong += std::string("the confirmation does not offer Keep Playing and ") + acting + "\n";
    return wrong + WhiteCorners(*box);
}

// The visible controls of the window's tree that hold no visible control of their own (a hidden tab page and what
// it holds are left out), in screen coordinates.
void CollectShownControls(CJWindow& window, std::vector<CJWindow*>& controls)
{
    for (CJWindow* child = window.GetFrontChild(); child; child = child->GetNextSibling()) {
        if (!child->IsVisible())
            continue;
        const size_t before = controls.size();
        CollectShownControls(*child, controls);
        if (controls.size() == before)
            controls.push_back(child);
    }
}

// What is wrong with a small window the player meets: it must stand on the game's own board (the window theme
// "Board", its gold title on the board rather than in a tab over what lies behind), wholly on the screen, every
// control inside the board's stitching and none over another, its buttons plaques a finger can hit (the menus'
// plaque, 200 x 48 at least, where asked; tick boxes are boxes), and its corners clean.
std::string BoardWindowMisses(CJWindow& window, const char* what, bool plaques)
{
    // The board's stitching runs 22 pixels inside its edge.
    constexpr int32_t kStitch = 24;
    std::string wrong;
    CSkinThemeList& themes = *GetSkinThemeList();
    const int32_t board = themes.Find("Board", -1);
    if (board < 0 || window.GetTheme() != themes.GetAt(board))
        wrong += std::string(what) + " is not drawn in the game's board theme\n";
    if (window.GetTopInset() < 48)
        wrong += std::string(what) + "'s title has no room on its board\n";
    const CRect& rect = window.GetScreenRect();
    if (rect.m_Left < 0 || rect.m_Top < 0 || rect.m_Right > 1024 || rect.m_Bottom > 768)
        wrong += std::string(what) + " runs off the screen\n";
    std::vector<CJWindow*> controls;
    CollectShownControls(window, controls);
    const auto name = [](const CJWindow& control) {
        return std::string(typeid(control).name()) + " \"" + control.GetText().GetText() + "\"";
    };
    for (size_t i = 0; i < controls.size(); ++i) {
        const CJWindow& control = *controls[i];
        const CRect& at = control.GetScreenRect();
        if (at.m_Left < rect.m_Left + kStitch || at.m_Top < rect.m_Top + kStitch ||
            at.m_Right > rect.m_Right - kStitch || at.m_Bottom > rect.m_Bottom - kStitch)
            wrong += std::string(what) + ": " + name(control) + " reaches the board's edge\n";
        if (plaques && dynamic_cast<const CJButton*>(&control) && !dynamic_cast<const CJCheckBox*>(&control) &&
            (control.GetWidth() < 200 || control.GetHeight() < 48))
            wrong += std::string(what) + ": the button " + name(control) + " is only " +
                     std::to_string(control.GetWidth()) + " x " + std::to_string(control.GetHeight()) + "\n";
        for (size_t j = i + 1; j < controls.size(); ++j) {
            CRect both;
            if (both.Intersect(at, controls[j]->GetScreenRect()) && !both.IsEmpty())
                wrong += std::string(what) + ": " + name(control) + " lies over " + name(*controls[j]) + "\n";
        }
    }
    return wrong + WhiteCorners(window);
}

using MenuWindowsInTheGame = GameScenarioTest;

} // namespace

TEST_F(MenuWindowsInTheGame, TheMainMenuOpensTheChangePlayerSoundAndDisplayWindowsOnTheBoardWithTheirEmblems)
{
    EXPECT_EXIT(Play({
                    [] { PressCaption("Change Player"); },
                    ReleaseMenuClick,
                    [] {
                        // The profile made at start-up has no name: the player names it before choosing another.
                        if (!FindInTree<CPlayerProfileDialog>(Front()))
                            Finish("Change Player did not ask for the nameless profile's name\n");
                        QueueTypedText("Pim");
                    },
                    [] { PressCaption("Save"); },
                    ReleaseMenuClick,
                    [] {},
                    // A new player hears the intro story first; skipping it begins the first level, the tutorial.
                    [] { PressCaption("Skip The Story"); },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        // Naming the profile plays on, as Play does; the tutorial's Close Shop brings the player
                        // straight back to the menu.
                        if (!CLevelOptions::GetCurrent() || !CLevelOptions::GetCurrent()->m_IsTutorialLevel)
                            Finish("the named profile did not play on into the tutorial\n");
                        QueueTyped(TypedEscape);
                    },
                    [] { PressCaption("Close Shop"); },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        FrontWindowAs<CMainMenuWindow>("the main menu after the tutorial's Close Shop");
                        PressCaption("Change Player");
                    },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        // A modal window over the main menu.
                        auto* const window = FindInTree<CChangePlayerWindow>(Front());
                        if (!window)
                            Finish("Change Player opened no change-player window\n");
                        // The new-player row and the one profile of the installation.
                        if (window->GetRows().GetCount() != 2)
                            Finish("the window does not list the new-player row and the profile\n");
                        if (window->GetList()->GetScroll() != 0)
                            Finish("choosing the current profile scrolled the new-player row away\n");
                        SaveScreenshot("change-player");
                        if (const std::string misses = BackgroundPictureMisses(*window, "MenuScreen_Button_ChangePlayer") +
                                                       BoardWindowMisses(*window, "Change Player", false);
                            !misses.empty())
                            Finish(misses);
                        QueueTyped(TypedEscape);
                    },
                    [] {},
                    [] {
                        if (FindInTree<CChangePlayerWindow>(Front()))
                            Finish("Esc left the change-player window open\n");
                        FrontWindowAs<CMainMenuWindow>("the main menu after the change-player window");
                        PressCaption("Options");
                    },
                    ReleaseMenuClick,
                    [] {},
                    [] { PressCaption("Sound"); },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        auto* const sound = FrontWindowAs<CGameSoundOptions>("the sound window");
                        SaveScreenshot("sound-options");
                        if (const std::string misses = BackgroundPictureMisses(*sound, "MenuScreen_Button_Sound") +
                                                       BoardWindowMisses(*sound, "the sound window", true);
                            !misses.empty())
                            Finish(misses);
                        QueueTyped(TypedEscape);
                    },
                    [] {},
                    [] {
                        FrontWindowAs<COptionsMenuWindow>("the options menu after the sound window");
                        PressCaption("Display");
                    },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        auto* const display = FindInTree<CGameVideoOptions>(Front());
                        if (!display)
                            Finish("Display opened no display window\n");
                        SaveScreenshot("display-options");
                        Finish(BackgroundPictureMisses(*display, "MenuScreen_Button_Display") +
                               BoardWindowMisses(*display, "the display window", true));
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

// The name is asked on the game's board with its plaques; Cancel leaves the profile start-up made without a name,
// and a name typed and saved names it.
TEST_F(MenuWindowsInTheGame, TheNewPlayerDialogStandsOnTheBoardCancelNamesNoneAndSaveNamesTheTypedPlayer)
{
    EXPECT_EXIT(Play({
                    [] { PressCaption("Play"); },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        auto* const dialog = FindInTree<CPlayerProfileDialog>(Front());
                        if (!dialog)
                            Finish("Play did not ask a new player's name\n");
                        SaveScreenshot("new-player");
                        if (const std::string misses = BoardWindowMisses(*dialog, "the new-player dialog", true);
                            !misses.empty())
                            Finish(misses);
                        if (dialog->GetText().Compare("New Player") != 0)
                            Finish(std::string("the dialog is titled \"") + dialog->GetText().GetText() + "\"\n");
                        // The play modes' tips tell what each asks of a day, in the game's words.
                        for (const char* mode : {"Kids Mode", "Standard Mode"}) {
                            CJButton* const button = FindButton(dialog, mode);
                            CJString tip = button ? button->GetToolTip() : CJString();
                            tip.MakeLower();
                            if (tip.FindString("day") < 0 || tip.FindString("level") >= 0)
                                Finish(std::string("the tip of ") + mode + " does not speak of the day\n");
                        }
                        QueueTypedText("Kit");
                    },
                    [] { PressCaption("Cancel"); },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        FrontWindowAs<CMainMenuWindow>("the main menu after Cancel");
                        const CStats& stats = CStats::Get();
                        if (stats.GetPlayerCount() != 1 || !stats.GetCurrentPlayer()->m_Name.IsEmpty())
                            Finish("Cancel kept a player of the name typed\n");
                        PressCaption("Play");
                    },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        auto* const dialog = FindInTree<CPlayerProfileDialog>(Front());
                        if (!dialog || !dialog->GetNameEdit()->GetText().IsEmpty())
                            Finish("Play did not ask the name afresh after Cancel\n");
                        QueueTypedText("Kit");
                    },
                    [] { PressCaption("Save"); },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        const CStats& stats = CStats::Get();
                        if (FindInTree<CPlayerProfileDialog>(Front()))
                            Finish("Save left the dialog open\n");
                        if (stats.GetPlayerCount() != 1 || stats.GetCurrentPlayer()->m_Name.Compare("Kit") != 0)
                            Finish("Save did not name the player Kit\n");
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

// The display window's pages are chosen by plaques on its board, and its choices still apply.
TEST_F(MenuWindowsInTheGame, TheDisplayWindowsPlaquesChooseItsPagesAndItsChoicesStillApply)
{
    EXPECT_EXIT(Play({
                    [] { PressCaption("Options"); },
                    ReleaseMenuClick,
                    [] {},
                    [] { PressCaption("Display"); },
                    ReleaseMenuClick,
                    [] {},
                    [] { PressButton("Info"); },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        auto* const display = FrontWindowAs<CGameVideoOptions>("the display window");
                        auto* const tabs = FindInTree<CJTabControl>(display);
                        if (!tabs || tabs->GetCurrentPage() != 1 || !tabs->GetPage(1)->IsVisible() ||
                            tabs->GetPage(0)->IsVisible())
                            Finish("the Info plaque did not show the information page\n");
                        if (!FindByText(tabs->GetPage(1), "Back Buffers:"))
                            Finish("the information page does not tell the back buffers\n");
                        SaveScreenshot("display-options-info");
                        if (const std::string misses = BoardWindowMisses(*display, "the display's information", true);
                            !misses.empty())
                            Finish(misses);
                        PressButton("General");
                    },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        auto* const tabs = FindInTree<CJTabControl>(Front());
                        if (!tabs || tabs->GetCurrentPage() != 0 || !tabs->GetPage(0)->IsVisible())
                            Finish("the General plaque did not show the general page\n");
                        PressButton("Windowed");
                    },
                    ReleaseMenuClick,
                    [] {},
                    [] {},
                    [] {
                        // The choice reaches the game's window at the next update.
                        if (platform::GetWindow().IsFullScreenStyle())
                            Finish("Windowed did not take the game's window to a window\n");
                        PressButton("Full Screen");
                    },
                    ReleaseMenuClick,
                    [] {},
                    [] {},
                    [] {
                        // The headless display refuses full screen, and the game then stays in its window; the
                        // radios show what the screen does either way.
                        CJButton* const fullScreen = FindButton(Front(), "Full Screen");
                        if (!fullScreen ||
                            (fullScreen->IsChecked() != 0) != platform::GetWindow().IsFullScreenStyle() ||
                            platform::GetWindow().IsFullScreenStyle() != GetScreenFrame().IsFullScreen())
                            Finish("after Full Screen the radios do not show the screen's mode\n");
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

TEST_F(MenuWindowsInTheGame, TheSoundWindowsMusicMuteAndSliderSetTheLevelOfTheSongThatPlays)
{
    EXPECT_EXIT(Play({
                    [] { PressCaption("Options"); },
                    ReleaseMenuClick,
                    [] {},
                    [] { PressCaption("Sound"); },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        auto* const sound = FrontWindowAs<CGameSoundOptions>("the sound window");
                        if (!GetMusicPlayer().IsSongPlaying())
                            Finish("the main menu plays no song\n");
                        if (const std::string misses = MusicLevelMisses(CMusic::kDefaultMusicVolume, "at start");
                            !misses.empty())
                            Finish(misses);
                        g_MenuClick = CentreOf(*LowestInTree<CJCheckBox>(*sound));
                        QueuePress(g_MenuClick);
                    },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        if (GetIniSection().GetInt("Music Mute", 0) != 1)
                            Finish("the music's mute box did not tick\n");
                        if (const std::string misses = MusicLevelMisses(-3333, "muted"); !misses.empty())
                            Finish(misses);
                        QueuePress(g_MenuClick);
                    },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        if (const std::string misses = MusicLevelMisses(CMusic::kDefaultMusicVolume, "unmuted");
                            !misses.empty())
                            Finish(misses);
                        g_MenuClick = CentreOf(*LowestInTree<CJSlider>(*Front()));
                        QueuePress(g_MenuClick);
                    },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        const int32_t level = LowestInTree<CJSlider>(*Front())->GetValue() - 3333;
                        if (level == CMusic::kDefaultMusicVolume)
                            Finish("the press on the music's slider did not move it\n");
                        if (GetIniSection().GetInt("Music Volume", 0) != level)
                            Finish("the music's slider did not write its level\n");
                        Finish(MusicLevelMisses(level, "slid"));
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

TEST_F(MenuWindowsInTheGame, TheMainMenuWelcomesBackOnlyAPlayerWithAName)
{
    EXPECT_EXIT(Play({
                    [] {
                        FrontWindowAs<CMainMenuWindow>("the main menu of a fresh install");
                        CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
                        CFrameOverlayOptions* const title = layouts.GetAt(layouts.Find("Main Menu Title", -1));
                        if (!title)
                            Finish("there is no main menu title layout\n");
                        // The profile a fresh install starts with has no name yet: no "Welcome back, !".
                        for (const char* name : {"", "Pim"}) {
                            CTextSubstitutionList substitutions;
                            substitutions.AddString("%s[PlayerName]", CJString(name), 0);
                            const bool welcomes = title->FindOverlay("Welcome", &substitutions, nullptr) != nullptr;
                            if (welcomes != (*name != 0))
                                Finish(std::string("the welcome line is ") + (welcomes ? "shown" : "hidden") +
                                       " for the name \"" + name + "\"\n");
                        }
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

// A translator's word is text: the percent signs in it are not places for the build number to fill.
TEST_F(MenuWindowsInTheGame, TheVersionLineShowsATranslatedWordWithPercentSignsAsItStands)
{
    m_Folder.Write("Local.txt", "ENGLISH: Build[END] (Word in the version line)\r\nLOCALIZED: Bau %d%% %s%n[END]\r\n");
    EXPECT_EXIT(Play({
                    [] {
                        const std::string expected = "1.0 Bau %d%% %s%n " + std::to_string(GetBuildNumber());
                        const std::string shown = MenuLine("Main Menu Overlay", "Version");
                        Finish(shown == expected ? "" : "the version line reads \"" + shown + "\"\n");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

// A player named a moment ago is greeted as one new to the shop, one who has played is welcomed back; and in Change
// Player every row tells the day the player plays next and the money, a player's who has not played yet too.
TEST_F(MenuWindowsInTheGame, ANewPlayerIsGreetedAsNewAndEveryPlayersRowTellsTheDayAndTheMoney)
{
    // Bramble has been in the shop for the tutorial.
    std::vector<CScenario::CStep> steps = Then(IntoTheFirstLevel(), BackToTheMainMenu());
    steps = Then(steps, {
                            [] {
                                if (const std::string greeting = MenuGreeting(); greeting != "Welcome back, Bramble!")
                                    Finish("a player back from the shop is greeted \"" + greeting + "\"\n");
                                PressCaption("Change Player");
                            },
                            ReleaseMenuClick,
                            [] {},
                            [] {
                                if (const std::string rows = PlayerRows();
                                    rows != " \"(New Player)\" \"Bramble (Day 1 - $0)\"")
                                    Finish("before the first day is won the rows read" + rows + "\n");
                                g_MenuClick =
                                    PlayerRowCentre(*FindInTree<CChangePlayerWindow>(Front()), "(New Player)");
                                QueuePress(g_MenuClick);
                            },
                            ReleaseMenuClick,
                            [] {},
                            [] {
                                if (!FindInTree<CPlayerProfileDialog>(Front()))
                                    Finish("the new-player row did not ask for a name\n");
                                QueueTypedText("Kit");
                            },
                            [] { PressCaption("Save"); },
                            ReleaseMenuClick,
                            [] {},
                            [] {
                                if (const std::string greeting = MenuGreeting();
                                    greeting != "Welcome to the shop, Kit!")
                                    Finish("a player named a moment ago is greeted \"" + greeting + "\"\n");
                                SaveScreenshot("main-menu-greets-a-new-player");
                                PressCaption("Change Player");
                            },
                            ReleaseMenuClick,
                            [] {},
                            [] {
                                const std::string rows = PlayerRows();
                                Finish(rows == " \"(New Player)\" \"Kit (Day 1 - $0)\" \"Bramble (Day 1 - $0)\""
                                           ? ""
                                           : "with a new player the rows read" + rows + "\n");
                            },
                        });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// Showing the main menu plays no day: a player named in one run who left before her first day (here at the story)
// comes back to a menu that greets her as new, her profile with no record of any day and nothing changed to save.
TEST_F(MenuWindowsInTheGame, APlayerWhoHasOnlySeenTheMenuHasPlayedNoDay)
{
    EXPECT_EXIT(Play({
                    [] { PressCaption("Play"); },
                    ReleaseMenuClick,
                    [] {
                        FrontWindowAs<CPlayerProfileDialog>("the new-player dialog");
                        QueueTypedText("Kit");
                    },
                    [] { PressCaption("Save"); },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        FrontWindowAs<CStoryWindow>("the story after the new player");
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
    EXPECT_EXIT(Play({
                    [] {
                        const std::string greeting = MenuGreeting();
                        const CStats& stats = CStats::Get();
                        const CPlayerStats* const player = stats.GetCurrentPlayer();
                        std::string wrong;
                        if (greeting != "Welcome to the shop, Kit!")
                            wrong += "a player back before her first day is greeted \"" + greeting + "\"\n";
                        if (!player || player->HasPlayedAnyLevel())
                            wrong += "the menu marked a day played in the profile\n";
                        for (int32_t level = 0; player && level < GetLevelSet().GetCount(); ++level)
                            if (player->FindLevelStats(level))
                                wrong += "the profile holds a record of level " + std::to_string(level) + "\n";
                        if (stats.IsDirty())
                            wrong += "showing the menu changed the profile\n";
                        Finish(wrong);
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

// New Player opened from Change Player stands over the main menu that greets the player: the tip of its Kids Mode
// leaves the greeting and the menu's title readable, as it leaves every control that shows (it stood over the
// greeting, above the dialog, where the dialog's own controls left it no room).
TEST_F(MenuWindowsInTheGame, TheKidsModeTipOfNewPlayerLeavesTheMenusGreetingReadable)
{
    m_Folder.Write("Stats.dat", "CStats\r\n{\r\nPlayers=Array\r\n{\r\nItem Count=1\r\nPlayer=CPlayerStats\r\n{\r\n"
                                "Name=Rosa\r\nChannel=Corvane\r\n}\r\n}\r\nCurrent Player=0\r\n}\r\n");
    EXPECT_EXIT(
        Play({
            [] {
                if (const std::string greeting = MenuGreeting(); greeting != "Welcome to the shop, Rosa!")
                    Finish("Rosa is greeted \"" + greeting + "\"\n");
                PressCaption("Change Player");
            },
            ReleaseMenuClick,
            [] {},
            [] {
                g_MenuClick = PlayerRowCentre(*FindInTree<CChangePlayerWindow>(Front()), "(New Player)");
                QueuePress(g_MenuClick);
            },
            ReleaseMenuClick,
            [] {},
            [] {
                auto* const dialog = FindInTree<CPlayerProfileDialog>(Front());
                CJButton* const kidsMode = dialog ? FindButton(dialog, "Kids Mode") : nullptr;
                if (!kidsMode)
                    Finish("the new-player row opened no dialog with Kids Mode\n");
                QueuePointerTo(CentreOf(*kidsMode));
            },
            [] {
                CScreenWindow& root = *CScreenWindow::Get();
                if (root.GetToolTipText().IsEmpty())
                    Finish("Kids Mode shows no tip\n");
                SaveScreenshot("new-player-kids-mode-tip");
                const CRect tip = root.GetToolTipBounds();
                std::string wrong;
                // What the menu's title layout draws for Rosa: its picture, the greeting's box and its words.
                CTextSubstitutionList substitutions;
                GetMainMenuWindow()->AddScreenSubstitutions(substitutions);
                CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
                CFrameOverlayDrawParams params;
                params.m_pSubstitutions = &substitutions;
                std::vector<CRect> title;
                layouts.GetAt(layouts.Find("Main Menu Title", -1))->MeasureOverlays(params, title);
                if (title.size() < 3)
                    Finish("the menu's title draws no greeting for Rosa\n");
                for (const CRect& drawn : title)
                    if (OverlapArea(tip, drawn) != 0)
                        wrong += "the tip covers the menu's title or greeting at " + std::to_string(drawn.m_Left) +
                                 "," + std::to_string(drawn.m_Top) + "\n";
                // Every control that shows: the dialog's, and the menu's that the dialog leaves in sight.
                const CJWindow* const dialog = FindInTree<CPlayerProfileDialog>(Front());
                const CRect& board = dialog->GetScreenRect();
                std::vector<CJWindow*> controls;
                CollectShownControls(root, controls);
                for (const CJWindow* control : controls) {
                    const CJWindow* holder = control;
                    while (holder && holder != dialog)
                        holder = holder->GetParent();
                    const CRect& rect = control->GetScreenRect();
                    const bool hidden = !holder && rect.m_Left >= board.m_Left && rect.m_Right <= board.m_Right &&
                                        rect.m_Top >= board.m_Top && rect.m_Bottom <= board.m_Bottom;
                    if (!hidden && OverlapArea(tip, rect) != 0)
                        wrong += std::string("the tip covers \"") + control->GetText().GetText() + "\"\n";
                }
                Finish(wrong);
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

TEST_F(MenuWindowsInTheGame, ThePauseMenuAsksBeforeItRestartsOrStopsALevelThePlayerHasTouched)
{
    EXPECT_EXIT(
        Play({
            [] { PressCaption("Play"); },
            ReleaseMenuClick,
            [] {
                FrontWindowAs<CPlayerProfileDialog>("the new-player dialog");
                QueueTypedText("Pim");
            },
            [] { PressCaption("Save"); },
            ReleaseMenuClick,
            [] {},
            [] { PressCaption("Skip The Story"); },
            ReleaseMenuClick,
            [] {},
            [] {
                CLevelOptions* const level = CLevelOptions::GetCurrent();
                if (!level)
                    Finish("Play began no level\n");
                level->m_PlayerInteractionStarted = true;
                CGameState::Get().AddRevenue(120.0f);
                QueueTyped(TypedEscape);
            },
            [] { PressCaption("Start Over"); },
            ReleaseMenuClick,
            [] {},
            [] {
                // Keep Playing closes the box and leaves the level as it was.
                SaveScreenshot("restart-question");
                if (const std::string misses = ConfirmationMisses("Restart Day Confirmation", "Restart Day");
                    !misses.empty())
                    Finish(misses);
                PressCaption("Keep Playing");
            },
            ReleaseMenuClick,
            [] {},
            [] {
                if (OpenBox() || !GetPauseMenuWindow())
                    Finish("Keep Playing did not go back to the pause menu\n");
                if (CGameState::Get().m_Revenue != 120.0f)
                    Finish("Keep Playing changed the level\n");
                PressCaption("Start Over");
            },
            ReleaseMenuClick,
            [] {},
            [] { PressCaption("Restart Day"); },
            ReleaseMenuClick,
            [] {},
            [] {},
            [] {
                if (GetPauseMenuWindow())
                    Finish("Restart Day left the pause menu open\n");
                const CLevelOptions* const level = CLevelOptions::GetCurrent();
                if (!level || level->m_PlayerInteractionStarted || CGameState::Get().m_Revenue != 0.0f)
                    Finish("Restart Day did not begin the level afresh\n");
                CLevelOptions::GetCurrent()->m_PlayerInteractionStarted = true;
                QueueTyped(TypedEscape);
            },
            [] { PressCaption("Close Shop"); },
            ReleaseMenuClick,
            [] {},
            [] {
                SaveScreenshot("quit-question");
                if (const std::string misses = ConfirmationMisses("Quit Confirmation", "Stop Playing"); !misses.empty())
                    Finish(misses);
                PressCaption("Stop Playing");
            },
            ReleaseMenuClick,
            [] {},
            [] {},
            [] {
                // The first level is the tutorial, which leads back to the main menu rather than to the map.
                FrontWindowAs<CMainMenuWindow>("the main menu after Stop Playing the tutorial");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

TEST_F(MenuWindowsInTheGame, ClosingShopPlaysTheRulesIntermissionSongAndNoSongWhenTheRulesChooseNone)
{
    // The shipped rules name the waltz; the second run's rules, as the game's editor writes them, choose none.
    static bool s_None = false;
    const auto play = [this] {
        Play({
            [] { PressCaption("Play"); },
            ReleaseMenuClick,
            [] { QueueTypedText("Pim"); },
            [] { PressCaption("Save"); },
            ReleaseMenuClick,
            [] {},
            [] { PressCaption("Skip The Story"); },
            ReleaseMenuClick,
            [] {},
            // Past the tutorial, which leads back to the main menu, a day of the campaign, as the map begins it.
            [] {
                if (!StartLevelNamed("Opening Day"))
                    Finish("the campaign has no Opening Day\n");
            },
            [] {},
            [] {
                if (!CLevelOptions::GetCurrent() || !GetMusicPlayer().IsSongPlaying())
                    Finish("the level began without its music\n");
                QueueTyped(TypedEscape);
            },
            [] { PressCaption("Close Shop"); },
            ReleaseMenuClick,
            [] {},
            [] {},
            [] {
                FrontWindowAs<CWorldMapWindow>("the world map after Close Shop");
                const CMusicPlayer& music = GetMusicPlayer();
                if (!music.IsIntermission())
                    Finish("closing the shop did not turn to the rules' intermission song\n");
                if (s_None)
                    Finish(music.IsSongPlaying() || music.GetStartedSong() != 0
                               ? "rules set to no intermission song still play one\n"
                               : "");
                const int32_t waltz = GetMusicFileList().Find("Between Fittings.ogg", -1);
                Finish(waltz > 0 && music.GetStartedSong() == waltz && music.IsSongPlaying()
                           ? ""
                           : "the rules' intermission song does not play\n");
            },
        });
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "all held");

    const std::filesystem::path rulesFile = m_Folder.Path() / "Data" / "Resources" / "Rules.Object.txt";
    std::stringstream text;
    text << std::ifstream(rulesFile, std::ios::binary).rdbuf();
    std::string rules = text.str();
    const size_t line = rules.find("Intermission Song=Between Fittings.ogg");
    ASSERT_NE(line, std::string::npos) << rules;
    rules.replace(line, std::string("Intermission Song=Between Fittings.ogg").size(), "Intermission Song=");
    std::ofstream(rulesFile, std::ios::binary) << rules;
    // The player of the first run is forgotten, so the second begins as a new player too.
    std::filesystem::remove(m_Folder.Path() / "Stats.dat");
    s_None = true;
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "all held");
}

namespace {

// Clicks where the main menu's Options button stands while the game still starts: the menu is made, its splash about
// to fade out, and the splash has stood its least time, as on a machine that loads slowly.
void ClickOptionsWhileTheGameStarts()
{
    if (GetMainMenuWindow() && GetApplication().m_StartingUp) {
        QueueClockStep(10000);
        QueueMouse(platform::MessageKind::MouseMove, 512, 497, 0);
        QueueMouse(platform::MessageKind::ButtonDown, 512, 497, platform::kButtonLeft);
        QueueMouse(platform::MessageKind::ButtonUp, 512, 497, 0);
        return;
    }
    platform::QueueHeadlessProbe(ClickOptionsWhileTheGameStarts);
}

} // namespace

// A click given while the game starts (on its splash, its intro or its loading screen; here as the last of its loading
// is read) is meant for nobody: the main menu that fades in opens nothing under it (a click where Options stands
// opened the options over a menu whose dress-up tabs stood half behind them).
TEST_F(MenuWindowsInTheGame, AClickWhileTheGameStartsIsNotTakenByTheMainMenuThatFollows)
{
    EXPECT_EXIT(
        {
            platform::QueueHeadlessProbe(ClickOptionsWhileTheGameStarts);
            Play({
                [] {},
                [] {
                    FrontWindowAs<CMainMenuWindow>("the main menu after a click while the game started");
                    const CJWindow* const options = StepChild("Options");
                    if (!options || !options->GetScreenRect().Contains(512, 497))
                        Finish("the main menu's Options does not stand where the click was\n");
                    if (GetDressUpSubject())
                        Finish("the main menu opened in dress-up\n");
                    Finish("");
                },
            });
        },
        testing::ExitedWithCode(0), "all held");
}

// A button pressed while the game starts (here on its first splash, where the main menu's Options will stand) and
// held on through the start is no press on the main menu that follows: a small move with it held, then its release
// over Options, opens nothing (the first move read as a new press there, and the release opened the options).
TEST_F(MenuWindowsInTheGame, AButtonHeldFromTheStartAndLetGoOverOptionsOpensNothing)
{
    // Where the main menu's Options stands.
    static const CJWindow::CPoint s_Options{512, 497};
    EXPECT_EXIT(
        {
            platform::QueueHeadlessProbe([] {
                if (!GetApplication().m_StartingUp || GetMainMenuWindow())
                    Finish("the press came after the start\n");
                QueueMouse(platform::MessageKind::ButtonDown, s_Options.m_X, s_Options.m_Y, platform::kButtonLeft);
            });
            Play({
                [] {
                    FrontWindowAs<CMainMenuWindow>("the main menu with a button held from the start");
                    const CJWindow* const options = StepChild("Options");
                    if (!options || !options->GetScreenRect().Contains(s_Options.m_X, s_Options.m_Y))
                        Finish("the main menu's Options does not stand where the button was pressed\n");
                    QueueMouse(platform::MessageKind::MouseMove, s_Options.m_X + 3, s_Options.m_Y,
                               platform::kButtonLeft);
                },
                [] {
                    QueueMouse(platform::MessageKind::MouseMove, s_Options.m_X + 6, s_Options.m_Y + 1,
                               platform::kButtonLeft);
                },
                [] { QueueMouse(platform::MessageKind::ButtonUp, s_Options.m_X + 6, s_Options.m_Y + 1, 0); },
                [] {},
                [] {
                    if (GetOptionsMenuWindow())
                        Finish("a button held from the start opened Options when let go over it\n");
                    FrontWindowAs<CMainMenuWindow>("the main menu after the held button was let go");
                    Finish("");
                },
            });
        },
        testing::ExitedWithCode(0), "all held");
}
