// The layout editor in the running game: the level editor's File menu opens "Foo Edit", its pop-up chooses the HUD's
// layout, a press selects the overlay under it, Ctrl adds another, the arrow keys and a drag move the selection and
// every move rewrites the layout's file, a press on empty space leaves nothing to move, a double click opens the
// overlay in the property window, and the window opens again on the layout chosen last. Opened over the tinker
// window, it opens in front of it.
#include "core/input/TypedKey.h"
#include "core/strings/JString.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/ImageBrowserItemBridge.h"
#include "text/overlays/FrameOverlay.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/ScreenWindow.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JPopUpListBox.h"
#include "editor/browsers/WindowedBrowsableImage.h"
#include "editor/custom/FrameEditor.h"
#include "editor/level/LevelEditor.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/overlays/FooEditControl.h"
#include "editor/overlays/FooEditFrame.h"
#include "game/progression/endoflevel/FrameOverlayCustomerRow.h"

#include "GameScenario.h"
#include "EditorMenuSteps.h"
#include "PropertyWindowSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kHudLayout = "Gameplay Overlay";
constexpr const char* kHudFile = "Resources/Gameplay Overlay.FOO";

CFooEditFrame& FooEdit()
{
    CFooEditFrame* const frame = CFooEditFrame::GetOpen();
    if (!frame)
        Finish("no Foo Edit window is open\n");
    return *frame;
}

CFooEditControl& EditArea()
{
    return *FooEdit().GetControl();
}

CFrameOverlay& HudOverlay(const char* id)
{
    CFrameOverlayOptions* const layout = EditArea().GetLayout();
    CFrameOverlay* const overlay = layout ? layout->FindOverlay(id, nullptr, nullptr) : nullptr;
    if (!overlay)
        Finish(std::string("the shown layout has no overlay ") + id + "\n");
    return *overlay;
}

// The layout's own overlay that holds the named one: the named overlay itself, or the condition that draws it (the
// goal's line, drawn for a player who must meet the goal). Presses and moves take the layout's own overlays.
CFrameOverlay& HudLine(const char* id)
{
    CFrameOverlayOptions* const layout = EditArea().GetLayout();
    CRect::CPoint offset{0, 0};
    for (int32_t i = 0; layout && i < layout->GetOverlayCount(); ++i)
        if (CFrameOverlay* const overlay = layout->GetOverlay(i); overlay && overlay->FindByName(id, nullptr, &offset))
            return *overlay;
    Finish(std::string("the shown layout holds no overlay ") + id + "\n");
}

// A point of the edit area (on the screen) where the overlay is the one a press finds: the first pixel of the
// overlay's own picture, from the top left, that the area's hit test gives to it. The area's own coordinates are the
// layout's.
// The overlay alone drawn over nothing into a picture of the edit area's size, as the shown layout draws it, in the
// editor or in play.
void DrawAlone(CFrameOverlay& overlay, CFrame& picture, bool editor)
{
    const CRect& area = EditArea().GetScreenRect();
    if (picture.Create(area.GetWidth(), area.GetHeight(), 32) == 0)
        Finish("no picture of the edit area's size\n");
    CColor clear;
    clear.SetRGBA(0, 0, 0, 0);
    picture.Fill(clear);
    CTextSubstitutionList none;
    CFrameOverlayDrawParams params;
    params.m_pTarget = &picture;
    params.m_pLayout = EditArea().GetLayout();
    params.m_pSubstitutions = &none;
    params.m_bEditor = editor ? 1 : 0;
    overlay.Draw(params);
}

CJWindow::CPoint PointOn(CFrameOverlay& overlay, const char* what)
{
    const CRect& area = EditArea().GetScreenRect();
    CFrame picture;
    DrawAlone(overlay, picture, true);
    for (int32_t y = 0; y < area.GetHeight(); ++y)
        for (int32_t x = 0; x < area.GetWidth(); ++x)
            if ((picture.GetPixel(x, y) >> 24) > 1 && EditArea().HitTest(CJWindow::CPoint{x, y}) == &overlay)
                return CJWindow::CPoint{area.m_Left + x, area.m_Top + y};
    Finish(std::string("no pixel of the edit area shows ") + what + "\n");
}

CJWindow::CPoint PointOn(const char* id)
{
    return PointOn(HudOverlay(id), id);
}

// A point of the edit area (on the screen) where no overlay is drawn.
CJWindow::CPoint EmptyPoint()
{
    const CRect& area = EditArea().GetScreenRect();
    for (int32_t y = area.GetHeight() - 1; y >= 0; y -= 7)
        for (int32_t x = area.GetWidth() - 1; x >= 0; x -= 7)
            if (!EditArea().HitTest(CJWindow::CPoint{x, y}))
                return CJWindow::CPoint{area.m_Left + x, area.m_Top + y};
    Finish("the HUD's layout covers the whole edit area\n");
}

// The layout file's line for the overlay's place, as the editor wrote it.
std::string HudFile()
{
    return ReadContentFile(kHudFile);
}

void ExpectInHudFile(const char* line, const char* after)
{
    if (HudFile().find(line) == std::string::npos)
        Finish(std::string("after ") + after + " the layout file lacks \"" + line + "\":\n" + HudFile());
}

std::string g_FileBefore;
CJWindow::CPoint g_Revenue;
CJWindow::CPoint g_Goal;

// With `overTinker` the palette's "Tinker" has opened its window first: the File menu's opens in front of it.
std::vector<CScenario::CStep> OpenFooEditFromTheFileMenu(bool overTinker = false)
{
    std::vector<CScenario::CStep> steps = {[] { QueueTyped(TypedF7); }};
    if (overTinker)
        steps = Then(steps, {[] {
                                 CJWindow* const tinker = FindByText(EditorWindow().GetPalette(), "Tinker");
                                 if (!tinker)
                                     Finish("the palette has no \"Tinker\"\n");
                                 PressEditorAt(CentreOf(*tinker));
                             },
                             ReleaseEditorPress});
    return Then(steps, {
        [] { OpenEditorMenu("File"); },
        ReleaseEditorPress,
        [] { PressEditorMenuItem("Foo Editor"); },
        ReleaseEditorPress,
        [overTinker] {
            if (FooEdit().GetText().Compare("Foo Edit") != 0)
                Finish("the File menu's window is titled otherwise\n");
            if (overTinker && (!FindByText(CScreenWindow::Get(), "Tinker Options") ||
                               FooEdit().GetParent()->GetFrontChild() != &FooEdit()))
                Finish("the File menu's window did not open in front of the tinker window\n");
        },
    });
}

// The window opened from the File menu and the layout chosen in its pop-up.
std::vector<CScenario::CStep> OpenFooEditOn(const char* layoutName, bool overTinker = false)
{
    return Then(OpenFooEditFromTheFileMenu(overTinker), {
        // The pop-up lists the layout library: the layout chosen from it.
        [] { PressEditorAt(CentreOf(*FooEdit().GetLayoutPopUp()->GetDropButton())); },
        ReleaseEditorPress,
        [layoutName] {
            CJPopUpListBox* const list = FooEdit().GetLayoutPopUp()->GetPopUp();
            if (!list)
                Finish("the layout pop-up did not open\n");
            const int32_t index = GetFrameOverlayOptionsList().Find(layoutName, -1);
            const int32_t row = list->FindRowOfItem(index);
            if (index < 0 || row < 0)
                Finish(std::string("the pop-up does not list the layout ") + layoutName + "\n");
            const CRect& rect = list->GetScreenRect();
            const int32_t y = rect.m_Top + list->GetUnit() + list->GetRowHeight() * row +
                              list->GetRowHeight() / 2 - list->GetScroll();
            if (y >= rect.m_Bottom)
                Finish(std::string("the layout ") + layoutName + " lies below the pop-up's rows\n");
            PressEditorAt(CJWindow::CPoint{(rect.m_Left + rect.m_Right) / 2, y});
        },
        ReleaseEditorPress,
    });
}

std::vector<CScenario::CStep> OpenFooEditOnTheHud(bool overTinker = false)
{
    return OpenFooEditOn(kHudLayout, overTinker);
}

} // namespace

using FooEditorInTheGame = GameScenarioTest;

TEST_F(FooEditorInTheGame, MovesTheHudsOverlaysByMouseAndKeysAndWritesTheLayoutFile)
{
    EXPECT_EXIT(
        Play(Then(OpenFooEditOnTheHud(), {
            [] {
                if (EditArea().GetLayout() != GetFrameOverlayOptionsList().GetObjectAt(
                                                  GetFrameOverlayOptionsList().Find(kHudLayout, -1)))
                    Finish("choosing the HUD's layout did not show it\n");
                if (ReadWorkingFile("Tatterly Editor.ini").find("Selected Foo=Gameplay Overlay") == std::string::npos)
                    Finish("the choice was not kept under \"Selected Foo\"\n");
                g_Revenue = PointOn("Revenue");
                g_Goal = PointOn(HudLine("Goal"), "the goal");
                PressEditorAt(g_Revenue);
            },
            ReleaseEditorPress,
            // The press selected the takings alone; Right moves it one pixel and the file follows.
            [] {
                if (EditArea().GetSelection() != std::vector<CFrameOverlay*>{&HudOverlay("Revenue")})
                    Finish("the press did not select the takings alone\n");
                QueueTyped(TypedArrowRight);
            },
            [] {
                ExpectInHudFile("Text Bounds Left=33,24", "Right");
                ExpectInHudFile("Text Bounds Left=32,50", "Right (the goal stays)");
                // A drag of the selected takings by (10, 5).
                g_Revenue = PointOn("Revenue");
                PressEditorAt(g_Revenue);
            },
            [] { QueueButton(platform::MessageKind::MouseMove, {g_Revenue.m_X + 10, g_Revenue.m_Y + 5},
                             platform::kButtonLeft); },
            [] { QueueRelease({g_Revenue.m_X + 10, g_Revenue.m_Y + 5}); },
            [] {
                ExpectInHudFile("Text Bounds Left=43,29", "the drag");
                // Ctrl adds the goal; Down then moves both.
                QueueCtrlKey(true);
                g_Goal = PointOn(HudLine("Goal"), "the goal");
                PressEditorAt(g_Goal);
            },
            [] {
                QueueRelease(g_Goal);
                QueueCtrlKey(false);
            },
            [] {
                if (EditArea().GetSelection().size() != 2)
                    Finish("Ctrl and a press on the goal left " + std::to_string(EditArea().GetSelection().size()) +
                           " overlays selected\n");
                QueueTyped(TypedArrowDown);
            },
            [] {
                ExpectInHudFile("Text Bounds Left=43,30", "Down");
                ExpectInHudFile("Text Bounds Left=32,51", "Down");
                // A press on empty floor leaves nothing that the keys move.
                PressEditorAt(EmptyPoint());
            },
            ReleaseEditorPress,
            [] {
                g_FileBefore = HudFile();
                QueueTyped(TypedArrowLeft);
            },
            [] {
                if (HudFile() != g_FileBefore)
                    Finish("Left moved overlays after a press on empty space\n");
                g_Revenue = PointOn("Revenue");
                PressEditorAt(g_Revenue);
            },
            ReleaseEditorPress,
            // Ctrl takes the only selected overlay out of the selection: Left then moves every overlay.
            [] {
                QueueCtrlKey(true);
                PressEditorAt(g_Revenue);
            },
            [] {
                QueueRelease(g_Revenue);
                QueueCtrlKey(false);
            },
            [] {
                if (!EditArea().GetSelection().empty())
                    Finish("Ctrl and a press on the only selected overlay left a selection\n");
                QueueTyped(TypedArrowLeft);
            },
            [] {
                ExpectInHudFile("Position=171,60", "Left with nothing selected");
                ExpectInHudFile("Text Bounds Left=42,30", "Left with nothing selected");
                ExpectInHudFile("Text Bounds Left=31,51", "Left with nothing selected");
                SaveScreenshot("layout-editor");
                // A double click on the goal opens it in the property window, saved with its layout.
                g_Goal = PointOn(HudLine("Goal"), "the goal");
                PressEditorAt(g_Goal);
            },
            ReleaseEditorPress,
            [] { QueueDoubleClick(g_Goal); },
            ReleaseEditorPress,
            [] {
                CObjectEditor* const editor = CObjectEditor::GetCurrent();
                if (!editor || editor->GetEditedObject() != &HudLine("Goal"))
                    Finish("the double click opened no property window on the goal\n");
                if (editor->GetOwner() != EditArea().GetLayout())
                    Finish("the goal's property window does not save its layout\n");
                editor->RequestClose();
            },
            [] { PressEditorAt(CentreOf(*FooEdit().GetPropertiesButton())); },
            ReleaseEditorPress,
            [] {
                CObjectEditor* const editor = CObjectEditor::GetCurrent();
                if (!editor || editor->GetEditedObject() != EditArea().GetLayout())
                    Finish("\"Properties\" opened no property window on the layout\n");
                editor->RequestClose();
            },
            [] {
                QueuePointerTo(CentreOf(*FooEdit().GetPropertiesButton()));
                QueueTyped(TypedEscape);
            },
            // Esc closes the window; the next one opens on the HUD's layout again.
            [] {
                if (CFooEditFrame::GetOpen())
                    Finish("Esc left the Foo Edit window open\n");
                OpenEditorMenu("File");
            },
            ReleaseEditorPress,
            [] { PressEditorMenuItem("Foo Editor"); },
            ReleaseEditorPress,
            [] {
                CJString chosen;
                FooEdit().GetLayoutPopUp()->GetSelectedText(chosen);
                if (EditArea().GetLayout() == nullptr || chosen.CompareNoCase(kHudLayout) != 0)
                    Finish(std::string("the window opened again on \"") + chosen.GetText() + "\"\n");
                Finish("");
            },
        })),
        testing::ExitedWithCode(0), "all held");
}

// The HUD's panel, double-clicked in the layout editor, opens in the property window, whose "Image" row opens the
// panel's picture in a window of its own that shows it.
TEST_F(FooEditorInTheGame, OpensTheHudPanelsPictureFromItsImageRow)
{
    static CFrameOverlay* panel = nullptr;
    EXPECT_EXIT(
        Play(Then(OpenFooEditOnTheHud(true), {
            [] {
                panel = EditArea().GetLayout() ? EditArea().GetLayout()->GetOverlay(0) : nullptr;
                if (!panel)
                    Finish("the HUD's layout has no panel\n");
                PressEditorAt(PointOn(*panel, "the panel"));
            },
            ReleaseEditorPress,
            [] { QueueDoubleClick(g_EditorPress); },
            ReleaseEditorPress,
            [] {
                if (OpenPropertyWindow().GetEditedObject() != panel)
                    Finish("the double click opened no property window on the panel\n");
                PressEditorAt(TabOfPage("General"));
            },
            ReleaseEditorPress,
            [] { PressEditOfRow("Image"); },
            ReleaseEditorPress,
            [] {
                auto* const picture = dynamic_cast<CFrame*>(OpenPropertyWindow().GetEditedObject());
                if (!picture)
                    Finish("the panel's \"Image\" opened no picture\n");
                CWindowedBrowsableImage* const preview = CustomEditor<CFrameEditor>("frame picture").GetPreview();
                CRect bounds;
                if (preview && preview->GetItem())
                    preview->GetItem()->GetBounds(bounds);
                if (bounds.GetWidth() != picture->GetWidth() || bounds.GetHeight() != picture->GetHeight() ||
                    preview->GetWidth() < picture->GetWidth())
                    Finish("the property window does not show the whole picture\n");
                Finish("");
            },
        })),
        testing::ExitedWithCode(0), "all held");
}

TEST_F(FooEditorInTheGame, PreviewsTheEndOfLevelScreensCustomerRowsWearingTheirItems)
{
    // The maker left the window as large as the screen last time, so the rows in the screen's middle show.
    std::ofstream(m_Folder.Path() / "Tatterly Editor.ini", std::ios::binary)
        << "[Foo Edit]\r\nWidth=1024\r\nHeight=768\r\nPosition X=0\r\nPosition Y=0\r\n";
    EXPECT_EXIT(
        Play(Then(OpenFooEditOn("End Of Level Overlay"), {
            [] {
                CFrameOverlayOptions* const layout = EditArea().GetLayout();
                auto* const row = dynamic_cast<CFrameOverlayCustomerRow*>(
                    layout ? layout->FindOverlay("Row1", nullptr, nullptr) : nullptr);
                if (!row || row->m_ExtraItems.GetCount() == 0)
                    Finish("the shown layout has no customer row Row1 with extra items\n");
                const auto drawn = [](const CFrame& picture, int32_t left, int32_t right) {
                    int32_t count = 0;
                    for (int32_t y = 0; y < picture.GetHeight(); ++y)
                        for (int32_t x = std::max(left, 0); x < std::min(right, picture.GetWidth()); ++x)
                            count += (picture.GetPixel(x, y) >> 24) != 0 ? 1 : 0;
                    return count;
                };
                CFrame inPlay;
                DrawAlone(*row, inPlay, false);
                if (drawn(inPlay, 0, inPlay.GetWidth()) != 0)
                    Finish("in play the row draws something itself\n");

                // A customer at every place along the row that the edit area shows.
                CFrame preview;
                DrawAlone(*row, preview, true);
                const auto space = static_cast<int32_t>(row->m_SpaceBetweenCustomers);
                int32_t places = 0;
                for (uint32_t k = 0; k < row->m_MaxCustomersInRow; ++k) {
                    const int32_t x = row->m_Position[0] + static_cast<int32_t>(k) * space;
                    if (x >= preview.GetWidth())
                        break;
                    ++places;
                    if (drawn(preview, x - space / 3, x + space / 3) == 0)
                        Finish("no customer stands at place " + std::to_string(k) + " of the row\n");
                }
                if (places < 2)
                    Finish("the edit area shows less than two places of the row\n");

                // The row's extra items are worn: the same row without them looks otherwise.
                CFrameOverlayCustomerRow bare;
                bare.ResetToDefaults();
                bare.m_Position[0] = row->m_Position[0];
                bare.m_Position[1] = row->m_Position[1];
                bare.m_Scale = row->m_Scale;
                bare.m_MaxCustomersInRow = row->m_MaxCustomersInRow;
                bare.m_SpaceBetweenCustomers = row->m_SpaceBetweenCustomers;
                CFrame unclothed;
                DrawAlone(bare, unclothed, true);
                bool differs = false;
                for (int32_t y = 0; y < preview.GetHeight() && !differs; ++y)
                    for (int32_t x = 0; x < preview.GetWidth() && !differs; ++x)
                        differs = preview.GetPixel(x, y) != unclothed.GetPixel(x, y);
                if (!differs)
                    Finish("the preview's customers do not wear the row's extra items\n");

                // And the edit area shows the preview where it is opaque.
                SaveScreenshot("end-of-level-rows");
                const CRect& area = EditArea().GetScreenRect();
                int32_t opaque = 0;
                int32_t shown = 0;
                for (int32_t y = 0; y < preview.GetHeight(); ++y)
                    for (int32_t x = 0; x < preview.GetWidth(); ++x) {
                        const uint32_t want = preview.GetPixel(x, y);
                        const int32_t screenX = area.m_Left + x;
                        const int32_t screenY = area.m_Top + y;
                        if ((want >> 24) != 255 || screenX < 0 || screenY < 0 || screenX >= 1024 || screenY >= 768)
                            continue;
                        ++opaque;
                        const uint32_t seen = ShownPixel(screenX, screenY);
                        bool near = true;
                        for (const int shift : {0, 8, 16})
                            near = near && std::abs(static_cast<int>((seen >> shift) & 0xFF) -
                                                    static_cast<int>((want >> shift) & 0xFF)) <= 2;
                        shown += near ? 1 : 0;
                    }
                Finish(opaque > 200 && shown * 10 >= opaque * 9
                           ? ""
                           : "the edit area shows " + std::to_string(shown) + " of the preview's " +
                                 std::to_string(opaque) + " opaque pixels\n");
            },
        })),
        testing::ExitedWithCode(0), "all held");
}
