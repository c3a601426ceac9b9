// A held scroll bar in the running game: the property window of a level set grown by the sorter's pastes scrolls
// its page; holding the bar's down arrow steps a line, waits the keyboard's repeat delay and then steps a line at
// the keyboard's repeat rate while the pointer stays on the arrow, and holding the track pages until the thumb
// comes under the pointer, where the press becomes a drag of the thumb. A property window opens whole on the
// screen wherever the last one was left, so that its page's scroll bar and the rows it shows agree. The wheel that
// scrolls a page leaves the combo boxes it brings under the pointer as they were.
#include "core/input/TypedKey.h"
#include "core/settings/IniSection.h"
#include "ui/JWindowDefaults.h"
#include "ui/ScreenWindow.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JScrollBar.h"
#include "ui/controls/JTabControl.h"
#include "game/framework/Game.h"
#include "game/progression/levels/LevelSet.h"
#include "game/shop/stations/StationType.h"
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/sorter/LevelSorterWindow.h"

#include "platform/system/Clock.h"

#include "GameScenario.h"
#include "LevelEditorSteps.h"
#include "PropertyWindowSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The keyboard's repeat delay and interval, which held buttons follow.
constexpr uint64_t kRepeatDelayMs = 500;
constexpr uint64_t kRepeatIntervalMs = 33;
// Long enough for ten repeats of the arrow, and for the track's first repeat.
constexpr int kArrowHeldPasses = 50;
constexpr int kTrackHeldPasses = 36;
// The levels the set is grown to, so that its property page scrolls far.
constexpr int32_t kLevelsToScroll = 40;

// The vertical bar of the property window's current page.
CJScrollBar& PageBar()
{
    CObjectEditor* const editor = CObjectEditor::GetCurrent();
    CJTabControl* const tabs = editor ? editor->GetTabControl() : nullptr;
    CJWindow* const page = tabs ? tabs->GetPage(tabs->GetCurrentPage()) : nullptr;
    auto* const bar = page ? dynamic_cast<CJScrollBar*>(page->GetVerticalScrollBar()) : nullptr;
    if (!bar)
        Finish("the property window's page has no scroll bar\n");
    return *bar;
}

CJWindow::CPoint OnTheBar(const CRect& part)
{
    const CRect& bar = PageBar().GetScreenRect();
    return {bar.m_Left + (part.m_Left + part.m_Right) / 2, bar.m_Top + (part.m_Top + part.m_Bottom) / 2};
}

struct CSample {
    uint64_t m_Ms;
    float m_Position;
};

uint64_t g_PressedAt = 0;
std::vector<CSample> g_Samples;

void SampleTheBar()
{
    g_Samples.push_back({platform::GetMilliseconds(), PageBar().GetPosition()});
}

// Checks the samples of the held arrow: one line at the press, none until the delay has passed, then a line a
// repeat at the keyboard's rate.
std::string CheckHeldArrow()
{
    std::string failures;
    std::vector<uint64_t> steps;
    float last = 10.0f;
    for (const CSample& sample : g_Samples) {
        const uint64_t held = sample.m_Ms - g_PressedAt;
        if (sample.m_Position < last || sample.m_Position > last + 10.0f)
            failures += "the bar moved from " + std::to_string(last) + " to " + std::to_string(sample.m_Position) +
                        " after " + std::to_string(held) + " ms\n";
        if (sample.m_Position > last)
            steps.push_back(held);
        last = sample.m_Position;
    }
    if (steps.size() < 8)
        return failures + "only " + std::to_string(steps.size()) + " repeats in " +
               std::to_string(g_Samples.back().m_Ms - g_PressedAt) + " ms\n";
    if (steps.front() < kRepeatDelayMs || steps.front() > kRepeatDelayMs + 40)
        failures += "the first repeat came after " + std::to_string(steps.front()) + " ms\n";
    const uint64_t average = (steps.back() - steps.front()) / (steps.size() - 1);
    if (average < kRepeatIntervalMs || average > kRepeatIntervalMs + 20)
        failures += "the repeats came every " + std::to_string(average) + " ms\n";
    return failures;
}

std::vector<CScenario::CStep> HoldingSteps(int passes)
{
    return std::vector<CScenario::CStep>(passes, SampleTheBar);
}

} // namespace

using PropertyPaneScrollingInTheGame = GameScenarioTest;

TEST_F(PropertyPaneScrollingInTheGame, AHeldArrowRepeatsAtTheKeyboardsRateAndAHeldTrackPagesToThePointer)
{
    std::vector<CScenario::CStep> steps = {
        [] {
            GetGame()->StartFirstLevel();
            QueueTyped(TypedF6);
        },
        [] { PressEditorCentreOf(EditorWindow().GetPalette()->GetLevelButton(), "level button"); },
        ReleaseEditorPress,
    };
    // The whole set copied and pasted at its end, doubling it, until it holds forty levels or more.
    for (int round = 0; round < 4; ++round)
        for (const CScenario::CStep& step : std::vector<CScenario::CStep>{
                 [] {
                     if (GetLevelSet().GetCount() < kLevelsToScroll)
                         PressInLevelSorter("Copy All");
                 },
                 ReleaseEditorPress,
                 [] {
                     if (GetLevelSet().GetCount() >= kLevelsToScroll)
                         return;
                     LevelSorterOnScreen().SelectRow(-1);
                     PressInLevelSorter("Paste");
                 },
                 ReleaseEditorPress,
             })
            steps.push_back(step);
    const std::vector<CScenario::CStep> toTheBar = {
        [] { PressInLevelSorter("Properties"); },
        ReleaseEditorPress,
        [] {
            CJScrollBar& bar = PageBar();
            if (bar.GetPosition() != 0.0f || bar.GetMaximum() < 150.0f)
                Finish("the level set's page scrolls " + std::to_string(bar.GetMaximum()) + " from " +
                       std::to_string(bar.GetPosition()) + "\n");
            g_PressedAt = platform::GetMilliseconds();
            PressEditorAt(OnTheBar(bar.GetSecondArrow()));
        },
    };
    for (const CScenario::CStep& step : toTheBar)
        steps.push_back(step);
    for (const CScenario::CStep& step : HoldingSteps(kArrowHeldPasses))
        steps.push_back(step);
    const std::vector<CScenario::CStep> rest = {
        [] {
            std::string failures = CheckHeldArrow();
            const float position = PageBar().GetPosition();
            CJWindow* const page = PageBar().GetParent();
            if (page->GetScrollY() != static_cast<int32_t>(position))
                failures += "the page scrolled to " + std::to_string(page->GetScrollY()) + ", the bar to " +
                            std::to_string(position) + "\n";
            if (!failures.empty())
                Finish(failures);
            g_Samples.clear();
            // Still held, the pointer slides off the bar onto the page.
            const CRect& bar = PageBar().GetScreenRect();
            g_EditorPress = {bar.m_Left - 40, g_EditorPress.m_Y};
            QueueButton(platform::MessageKind::MouseMove, g_EditorPress, platform::kButtonLeft);
        },
        SampleTheBar,
        SampleTheBar,
        SampleTheBar,
        SampleTheBar,
        SampleTheBar,
        [] {
            if (g_Samples.front().m_Position != g_Samples.back().m_Position)
                Finish("the bar kept repeating with the pointer off it\n");
            g_Samples.clear();
            ReleaseEditorPress();
        },
        SampleTheBar,
        SampleTheBar,
        SampleTheBar,
        // Let go, the bar stays.
        [] {
            if (g_Samples.front().m_Position != g_Samples.back().m_Position)
                Finish("the bar kept moving after the release\n");
            // Near the bottom of the track, below the thumb.
            CJScrollBar& bar = PageBar();
            const CRect& track = bar.GetTrack();
            PressEditorAt(OnTheBar(CRect{track.m_Left, track.m_Bottom - 4, track.m_Right, track.m_Bottom - 2}));
        },
    };
    for (const CScenario::CStep& step : rest)
        steps.push_back(step);
    for (const CScenario::CStep& step : HoldingSteps(kTrackHeldPasses))
        steps.push_back(step);
    steps.push_back([] {
        CJScrollBar& bar = PageBar();
        std::string failures;
        if (bar.GetPressedPart() != CJScrollBar::PartThumb)
            failures += "the held track did not turn into a drag of the thumb\n";
        const int32_t pointer = g_EditorPress.m_Y - bar.GetScreenRect().m_Top;
        if (bar.GetThumb().m_Top > pointer || bar.GetThumb().m_Bottom <= pointer)
            failures += "the thumb did not come under the pointer\n";
        ReleaseEditorPress();
        Finish(failures);
    });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

namespace {

// The cash register's station type, whose one page holds more rows than the screen leaves a page.
CObject& CashRegisterType()
{
    CObjectArrayTemplate<CStationType>& types = *GetStationTypeArray();
    CObject* const type = types.GetItemObject(types.Find("Cash Register", -1));
    if (!type)
        Finish("no station type \"Cash Register\"\n");
    return *type;
}

void OpenCashRegisterType()
{
    CLevelEditor::EditObject(&CashRegisterType(), &CashRegisterType());
}

// Says what is wrong unless the property window stands whole on the screen and its page's scroll bar reaches as far
// as its rows go; then turns the wheel over the page to its end.
std::string CheckWholeOnTheScreen()
{
    CObjectEditor& editor = *CObjectEditor::GetCurrent();
    const CRect& window = editor.GetScreenRect();
    const CRect& screen = CScreenWindow::Get()->GetScreenRect();
    std::string failures;
    if (window.m_Top < screen.m_Top || window.m_Bottom > screen.m_Bottom)
        failures += "the window runs from " + std::to_string(window.m_Top) + " to " + std::to_string(window.m_Bottom) +
                    " on a screen of " + std::to_string(screen.GetHeight()) + "\n";
    CJTabControl& tabs = *editor.GetTabControl();
    CJWindow& page = *tabs.GetPage(tabs.GetCurrentPage());
    const int32_t hidden = page.GetContentHeight() - page.GetClientHeight();
    auto* const bar = dynamic_cast<CJScrollBar*>(page.GetVerticalScrollBar());
    if (bar ? bar->GetMaximum() != static_cast<float>(hidden) : hidden > 0)
        failures += "the page hides " + std::to_string(hidden) + " pixels of rows and its bar scrolls " +
                    (bar ? std::to_string(bar->GetMaximum()) : std::string("none")) + "\n";
    QueueWheelNotches(CentreOf(page), -20);
    return failures;
}

// Says what is wrong unless the page, scrolled to its end, shows its last row whole on the screen.
std::string CheckLastRowShown()
{
    CJTabControl& tabs = *CObjectEditor::GetCurrent()->GetTabControl();
    CJWindow& page = *tabs.GetPage(tabs.GetCurrentPage());
    int32_t lastRow = 0;
    for (CJWindow* child = page.GetFrontChild(); child; child = child->GetNextSibling())
        if (child != page.GetVerticalScrollBar() && child != page.GetHorizontalScrollBar())
            lastRow = std::max(lastRow, child->GetScreenRect().m_Bottom);
    const int32_t shownTo = std::min(page.GetScreenRect().m_Top + page.GetClientHeight() + page.GetTopInset(),
                                      CScreenWindow::Get()->GetScreenRect().m_Bottom);
    return lastRow > shownTo ? "scrolled to its end the page's last row ends at " + std::to_string(lastRow) +
                                   ", below " + std::to_string(shownTo) + "\n"
                             : "";
}

// A point on the property window's title bar, clear of its buttons.
CJWindow::CPoint OnTheTitleBar()
{
    const CObjectEditor& editor = *CObjectEditor::GetCurrent();
    const CRect& window = editor.GetScreenRect();
    return {window.m_Left + window.GetWidth() / 3, window.m_Top + editor.GetTopInset() / 2};
}

} // namespace

// The cash register's station type opened after its window was dragged down the screen, where the placement of the
// next window is kept, and again after a placement stored from a taller screen: each time the window opens whole on
// the screen, and its page's scroll bar, turned to its end, shows the last row.
TEST_F(PropertyPaneScrollingInTheGame, APropertyWindowOpensWholeOnTheScreenWhereverTheLastWasLeft)
{
    EXPECT_EXIT(
        Play({
            [] {
                GetGame()->StartFirstLevel();
                QueueTyped(TypedF6);
            },
            OpenCashRegisterType,
            [] { PressEditorAt(OnTheTitleBar()); },
            [] {
                g_EditorPress.m_Y += 200;
                QueuePointerTo(g_EditorPress);
            },
            ReleaseEditorPress,
            [] {
                if (CObjectEditor::GetCurrent()->GetScreenRect().m_Bottom <= CScreenWindow::Get()->GetHeight())
                    Finish("the dragged window does not run off the screen's bottom\n");
                PressEditorAt(CentreOf(*CObjectEditor::GetCurrent()->GetCloseButton()));
            },
            ReleaseEditorPress,
            OpenCashRegisterType,
            [] {
                const std::string failures = CheckWholeOnTheScreen();
                if (!failures.empty())
                    Finish("left low: " + failures);
            },
            [] {
                const std::string failures = CheckLastRowShown();
                if (!failures.empty())
                    Finish("left low: " + failures);
                PressEditorAt(CentreOf(*CObjectEditor::GetCurrent()->GetCloseButton()));
            },
            ReleaseEditorPress,
            [] {
                const char* const file = GetJWindowDefaults().m_EditorSettingsFile.GetText();
                if (!WriteIniInt(file, "Property Window", "Position Y", 300) ||
                    !WriteIniInt(file, "Property Window", "Height", 1000))
                    Finish("the placement could not be written\n");
                OpenCashRegisterType();
            },
            [] {
                const std::string failures = CheckWholeOnTheScreen();
                if (!failures.empty())
                    Finish("stored taller than the screen: " + failures);
            },
            [] { Finish(CheckLastRowShown()); },
        }),
        testing::ExitedWithCode(0), "all held");
}

namespace {

constexpr const char* kPacifierRow = "Station Type To Check For Group Pacifier";

// Where the pointer rests while the wheel scrolls the cash register's page to its end: over the pacifier row's
// combo box once the page has reached its end, so that the last turns come while the combo is under the pointer.
CJWindow::CPoint g_Resting;
std::string g_ChoiceBefore;

CJComboBox& PacifierCombo()
{
    CJComboBox* const combo = FindPropertyRow<CListPropertyEditor>(kPacifierRow).GetComboBox();
    if (!combo)
        Finish("the pacifier row has no combo box\n");
    return *combo;
}

std::string PacifierChoice()
{
    CJString choice;
    PacifierCombo().GetSelectedText(choice);
    return choice.GetText();
}

CJWindow& CurrentPage()
{
    CJTabControl& tabs = *OpenPropertyWindow().GetTabControl();
    return *tabs.GetPage(tabs.GetCurrentPage());
}

// Places the resting point and says what is wrong when the page cannot bring the combo under it.
std::string PlaceTheRestingPoint()
{
    CJWindow& page = CurrentPage();
    const int32_t hidden = page.GetContentHeight() - page.GetClientHeight();
    const CRect& combo = PacifierCombo().GetList()->GetScreenRect();
    g_Resting = {(combo.m_Left + combo.m_Right) / 2, (combo.m_Top + combo.m_Bottom) / 2 - hidden};
    g_ChoiceBefore = PacifierChoice();
    if (hidden <= 0 || g_Resting.m_Y <= page.GetScreenRect().m_Top + page.GetTopInset())
        return "the page hides " + std::to_string(hidden) + " pixels and its combo starts at " +
               std::to_string(combo.m_Top) + "\n";
    return "";
}

} // namespace

// The wheel turned over the cash register's page, the pointer resting, scrolls the page to its end and keeps
// scrolling it when the pacifier row's combo box comes under the pointer: the combo keeps its choice, and Esc, which
// closes the window and saves, writes the choice it had. So too when the combo had the keyboard's focus from a click
// before the wheel turned: the player aimed at the page, not at the combo the scrolling brought under the pointer.
TEST_F(PropertyPaneScrollingInTheGame, TheWheelScrollsThePageAndLeavesTheCombosItBringsUnderThePointer)
{
    for (const bool focused : {false, true}) {
        std::vector<CScenario::CStep> steps = {
            [] {
                GetGame()->StartFirstLevel();
                QueueTyped(TypedF6);
            },
            OpenCashRegisterType,
        };
        if (focused) {
            steps.push_back([] { PressEditorAt(CentreOf(*PacifierCombo().GetList())); });
            steps.push_back([] {
                ReleaseEditorPress();
                if (!PacifierCombo().IsAimedAtByWheel(g_EditorPress))
                    Finish("the clicked combo box does not have the keyboard's focus\n");
            });
        }
        steps.push_back([] {
            const std::string failures = PlaceTheRestingPoint();
            if (!failures.empty())
                Finish(failures);
            QueuePointerTo(g_Resting);
        });
        // Fifteen notches one at a time, more than the page needs to reach its end.
        for (int notch = 0; notch < 15; ++notch)
            steps.push_back([] { QueueWheelNotches(g_Resting, -1); });
        steps.push_back([] {
            std::string failures;
            CJWindow& page = CurrentPage();
            if (page.GetScrollY() != page.GetContentHeight() - page.GetClientHeight())
                failures += "the page stopped at " + std::to_string(page.GetScrollY()) + "\n";
            if (!PacifierCombo().GetList()->GetScreenClipRect().Contains(g_Resting))
                failures += "the combo box did not come under the pointer\n";
            if (PacifierChoice() != g_ChoiceBefore)
                failures += "the wheel changed the combo box from " + g_ChoiceBefore + " to " + PacifierChoice() + "\n";
            if (!failures.empty())
                Finish(failures);
            QueueTyped(TypedEscape);
        });
        steps.push_back([] {
            if (CObjectEditor::GetCurrent())
                Finish("Esc left the property window open\n");
            const std::string written = ReadContentFile("Resources/Cash Register.StationType.txt");
            if (written.find(std::string(kPacifierRow) + "=" + g_ChoiceBefore) == std::string::npos)
                Finish("the cash register's file does not keep " + g_ChoiceBefore + ":\n" + written);
            Finish("");
        });
        EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held") << (focused ? "focused" : "");
    }
}

namespace {

// The mean of red + green + blue that the display shows down the column x from y to y + h.
int32_t ShownBrightness(int32_t x, int32_t y, int32_t h)
{
    int64_t sum = 0;
    for (int32_t row = y; row < y + h; ++row) {
        const uint32_t colour = ShownPixel(x, row);
        sum += static_cast<int32_t>((colour >> 16) & 0xFF) + static_cast<int32_t>((colour >> 8) & 0xFF) +
               static_cast<int32_t>(colour & 0xFF);
    }
    return h > 0 ? static_cast<int32_t>(sum / h) : 0;
}

// Says what is wrong unless the page's bar shows its thumb at the end of the track that `atTop` names, lit above
// both the dark track beside it and the page's own texture, so that the thumb and not the track reads as the handle.
std::string CheckThumbShown(bool atTop, const char* when)
{
    CJScrollBar& bar = PageBar();
    const CRect& screen = bar.GetScreenRect();
    const CRect& track = bar.GetTrack();
    const CRect& thumb = bar.GetThumb();
    std::string failures;
    if (atTop ? thumb.m_Top != track.m_Top : thumb.m_Bottom != track.m_Bottom)
        failures += std::string(when) + ": the thumb runs from " + std::to_string(thumb.m_Top) + " to " +
                    std::to_string(thumb.m_Bottom) + " in a track from " + std::to_string(track.m_Top) + " to " +
                    std::to_string(track.m_Bottom) + "\n";
    // Clear of the bevels.
    constexpr int32_t kEdge = 4;
    const int32_t x = screen.m_Left + (track.m_Left + track.m_Right) / 2;
    const int32_t thumbTop = screen.m_Top + thumb.m_Top + kEdge;
    const int32_t thumbHeight = thumb.GetHeight() - 2 * kEdge;
    const int32_t restTop = screen.m_Top + (atTop ? thumb.m_Bottom : track.m_Top) + kEdge;
    const int32_t restHeight = track.GetHeight() - thumb.GetHeight() - 2 * kEdge;
    const CJWindow& page = *bar.GetParent();
    const int32_t lit = ShownBrightness(x, thumbTop, thumbHeight);
    const int32_t rest = ShownBrightness(x, restTop, restHeight);
    const int32_t texture = ShownBrightness(page.GetScreenRect().m_Left + 3, thumbTop, thumbHeight);
    // A difference a player sees at a glance on the window's dark texture.
    constexpr int32_t kPlain = 60;
    if (thumbHeight <= 0 || restHeight <= 0 || lit < rest + kPlain || lit < texture + kPlain)
        failures += std::string(when) + ": the thumb shows " + std::to_string(lit) + ", the track beside it " +
                    std::to_string(rest) + " and the page " + std::to_string(texture) + "\n";
    return failures;
}

} // namespace

// The cash register's page opens on its first rows with its bar's thumb at the top of the track, and turned by the
// wheel to its last row, with the thumb at the bottom: each time the thumb is the lit handle on the screen, brighter
// than the dark track left beside it and than the page's texture, so that the bar does not read backwards.
TEST_F(PropertyPaneScrollingInTheGame, TheThumbShowsWhereTheRowsAreAndStandsOutOfTheTrack)
{
    EXPECT_EXIT(Play({
                    [] {
                        GetGame()->StartFirstLevel();
                        QueueTyped(TypedF6);
                    },
                    OpenCashRegisterType,
                    [] {},
                    [] {
                        const std::string failures = CheckThumbShown(true, "first rows");
                        if (!failures.empty())
                            Finish(failures);
                        QueueWheelNotches(CentreOf(*PageBar().GetParent()), -20);
                    },
                    [] {},
                    [] { Finish(CheckThumbShown(false, "last row")); },
                }),
                testing::ExitedWithCode(0), "all held");
}
