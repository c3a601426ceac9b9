// Where the wheel goes in the level editor of the running game, and what a step of it does. Level Properties, whose
// page fits, open over the Asset Dependency Browser: the wheel over a bare part of the page, or over the browser's
// type box that nobody chose, leaves the browser's element list where it was, though the list holds the browser's
// focus; over the list itself, where nothing covers it, the wheel scrolls it. The palette's playfield box, clicked,
// steps to the next playfield with a notch of the wheel, and to the playfield whose name is typed on it, and the floor
// shown is the one the box then names.
#include "core/input/TypedKey.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JListBox.h"
#include "ui/controls/JTabControl.h"
#include "game/framework/Game.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "editor/browsers/AssetDependencyBrowserWindow.h"
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"
#include "editor/objects/ObjectEditor.h"

#include "BrowserSteps.h"
#include "GameScenario.h"
#include "LevelEditorSteps.h"
#include "PropertyWindowSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Notches turned at each place, toward the player: down the list, past its first rows.
constexpr int kNotchesAtEachPlace = -3;

// The element list's scroll, aimed and shown, when the wheel began to turn at a place.
int32_t g_ListTargetScrollBefore = 0;
int32_t g_ListScrollBefore = 0;
int32_t g_LibraryBefore = -1;
int32_t g_BoxItemBefore = -1;

CAssetDependencyBrowserWindow& BrowserUnderTheWheel()
{
    auto* const browser = FindInTree<CAssetDependencyBrowserWindow>(CScreenWindow::Get());
    if (!browser)
        Finish("no asset dependency browser is open\n");
    return *browser;
}

CJListBox& BrowsersElementList()
{
    return *BrowserUnderTheWheel().GetElementList();
}

CJWindow& LevelPropertiesPage()
{
    CJTabControl& tabs = *OpenPropertyWindow().GetTabControl();
    return *tabs.GetPage(tabs.GetCurrentPage());
}

bool ShowsAt(const CJWindow& window, const CJWindow::CPoint& point)
{
    return window.IsVisible() && window.GetScreenClipRect().Contains(point);
}

// A point of the property window's page where none of its rows' labels or controls lies, over the element list.
CJWindow::CPoint BarePointOfThePageOverTheList()
{
    const CRect& page = LevelPropertiesPage().GetScreenClipRect();
    const CRect& list = BrowsersElementList().GetScreenClipRect();
    for (int32_t y = std::max(page.m_Top, list.m_Top) + 4; y < std::min(page.m_Bottom, list.m_Bottom) - 4; y += 4)
        for (int32_t x = std::min(page.m_Right, list.m_Right) - 8; x > std::max(page.m_Left, list.m_Left) + 4;
             x -= 4) {
            const CJWindow::CPoint point{x, y};
            bool bare = true;
            for (CJWindow* child = LevelPropertiesPage().GetFrontChild(); child && bare;
                 child = child->GetNextSibling())
                bare = !ShowsAt(*child, point);
            if (bare)
                return point;
        }
    Finish("the property window's page leaves no bare point over the element list\n");
}

// The middle of the part of a browser's control that shows right of the property window.
CJWindow::CPoint PointRightOfThePropertyWindow(const CJWindow& window)
{
    const CRect& rect = window.GetScreenClipRect();
    const int32_t left = std::max(rect.m_Left, OpenPropertyWindow().GetScreenRect().m_Right);
    const CJWindow::CPoint point{(left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2};
    if (!rect.Contains(point) || ShowsAt(OpenPropertyWindow(), point))
        Finish("the property window covers the whole of a browser's control\n");
    return point;
}

// Notches at the point, once the pointer rests there; the element list's scroll is noted first.
std::vector<CScenario::CStep> WheelNotchesAt(CJWindow::CPoint (*place)())
{
    return {
        [place] { QueuePointerTo(place()); },
        [place] {
            g_ListTargetScrollBefore = BrowsersElementList().GetTargetScroll();
            g_ListScrollBefore = BrowsersElementList().GetScroll();
            QueueWheelNotches(place(), kNotchesAtEachPlace);
        },
        // The list scrolls smoothly: a second of frames to get where it was sent.
        [] { QueueClockStep(1000); },
    };
}

std::string ListScrollSince()
{
    const CJListBox& list = BrowsersElementList();
    return "the element list's scroll went from " + std::to_string(g_ListScrollBefore) + " to " +
           std::to_string(list.GetScroll()) + " (aimed at " + std::to_string(list.GetTargetScroll()) + ")\n";
}

bool ListMoved()
{
    const CJListBox& list = BrowsersElementList();
    return list.GetTargetScroll() != g_ListTargetScrollBefore || list.GetScroll() != g_ListScrollBefore;
}

CJWindow::CPoint OverTheTypeBox()
{
    return PointRightOfThePropertyWindow(*BrowserUnderTheWheel().GetLibraryPopUp()->GetList());
}

CJWindow::CPoint OverTheUncoveredList()
{
    return PointRightOfThePropertyWindow(BrowsersElementList());
}

CJComboBox& PlayfieldBox()
{
    return *EditorWindow().GetPalette()->GetPlayfieldChooser();
}

std::string ChoiceNamedBy(CJComboBox& combo)
{
    CJString text;
    return combo.GetSelectedText(text).GetText();
}

// The floor the palette's playfield box names is the one the editor has loaded and shows.
void CheckTheEditorShowsWhatTheBoxNames()
{
    const int32_t named = PlayfieldBox().GetSelectedItem();
    CPlayfield* const shown = GetCurrentPlayfield();
    if (GetEditorPlayfieldIndex() != named || !shown || shown != GetPlayfieldLibrary()->GetAt(named))
        Finish("the box names " + ChoiceNamedBy(PlayfieldBox()) + " while the editor shows playfield " +
               std::to_string(GetEditorPlayfieldIndex()) + "\n");
}

std::string g_TypedChoice;

} // namespace

using WheelTargetInTheGame = GameScenarioTest;

TEST_F(WheelTargetInTheGame, APropertyWindowWhosePageFitsKeepsTheWheelFromTheBrowserUnderIt)
{
    std::vector<CScenario::CStep> steps = {
        [] {
            GetGame()->StartFirstLevel();
            QueueTyped(TypedF6);
        },
        [] { OpenEditorMenu("File"); },
        ReleaseEditorPress,
        [] { PressBrowserMenuItem("Asset Dependency Browser"); },
        ReleaseEditorPress,
        // A click in the element list gives it the browser's focus.
        [] { PressEditorAt(CentreOf(BrowsersElementList())); },
        ReleaseEditorPress,
        [] {
            if (!BrowsersElementList().IsActive())
                Finish("the click left the element list without the focus\n");
            g_LibraryBefore = BrowserUnderTheWheel().GetLibrary();
            PressEditorCentreOf(FindByText(EditorWindow().GetPalette(), "Level Properties"), "Level Properties");
        },
        ReleaseEditorPress,
        [] {
            CJWindow& page = LevelPropertiesPage();
            if (page.GetVerticalScrollBar() || page.GetContentHeight() > page.GetClientHeight())
                Finish("the Level Properties page scrolls\n");
            if (BrowsersElementList().GetRowCount() <= BrowsersElementList().GetVisibleRows())
                Finish("the element list shows all its rows: there is nothing to scroll\n");
        },
    };
    steps = Then(steps, WheelNotchesAt(BarePointOfThePageOverTheList));
    steps = Then(steps, {[] {
                             if (ListMoved())
                                 Finish("over the property window: " + ListScrollSince());
                         }});
    steps = Then(steps, WheelNotchesAt(OverTheTypeBox));
    steps = Then(steps, {[] {
                             std::string failures;
                             if (ListMoved())
                                 failures += "over the type box: " + ListScrollSince();
                             if (BrowserUnderTheWheel().GetLibrary() != g_LibraryBefore)
                                 failures += "the wheel over the type box nobody chose changed the library\n";
                             if (!failures.empty())
                                 Finish(failures);
                         }});
    steps = Then(steps, WheelNotchesAt(OverTheUncoveredList));
    steps = Then(steps, {[] {
                             if (!ListMoved())
                                 Finish("the wheel over the uncovered list left it where it was\n");
                             Finish("");
                         }});
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

TEST_F(WheelTargetInTheGame, ANotchOrANameTypedOnThePalettesClickedBoxLoadsWhatTheBoxThenNames)
{
    EXPECT_EXIT(Play({
                    [] {
                        GetGame()->StartFirstLevel();
                        QueueTyped(TypedF6);
                    },
                    // A click on the box's row chooses it; a notch of the wheel there then steps it, and a floor's
                    // name typed on it moves it to that floor.
                    [] { PressEditorAt(CentreOf(*PlayfieldBox().GetList())); },
                    ReleaseEditorPress,
                    [] {
                        g_BoxItemBefore = PlayfieldBox().GetSelectedItem();
                        QueueWheelNotches(CentreOf(*PlayfieldBox().GetList()), -1);
                    },
                    [] {
                        if (PlayfieldBox().GetSelectedItem() == g_BoxItemBefore)
                            Finish("a notch over the clicked box left it at " + ChoiceNamedBy(PlayfieldBox()) + "\n");
                        CheckTheEditorShowsWhatTheBoxNames();
                        g_TypedChoice = TypeTheNameOfAnotherEntry(PlayfieldBox());
                    },
                    [] {
                        if (ChoiceNamedBy(PlayfieldBox()) != g_TypedChoice)
                            Finish("the name typed on the box turned it to " + ChoiceNamedBy(PlayfieldBox()) +
                                   ", not to " + g_TypedChoice + "\n");
                        CheckTheEditorShowsWhatTheBoxNames();
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}
