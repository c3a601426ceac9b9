/*
 * Builds the level editor's tool palette and keeps it in step with the game. The constructor lays
 * out the menu bar, two choosers and the buttons, then builds a row for each layer of the current
 * playfield. Update compares the layers with those the rows were built for, rebuilds the rows on a
 * difference, and copies layer flags, level number and shown playfield into the controls. Changes
 * go the other way through OnChildCommand, which passes choices to the editor and ticks to the
 * layers. Row i belongs to layer i throughout, so the two can be matched by index.
 */
#include "editor/level/LevelPalette.h"

#include "core/input/TypedKey.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JImageCheckBox.h"
#include "ui/controls/JStatic.h"
#include "ui/menus/JMenuBar.h"
#include "ui/ScreenWindow.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/state/GameState.h"
#include "editor/level/EditorCommand.h"
#include "editor/level/LevelEditor.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/options/LevelEditorOptions.h"
#include "editor/sorter/LevelSorterWindow.h"

#include <algorithm>
#include <string>

namespace {

// The pop-ups' width in toolkit units.
constexpr int32_t kChooserWidth = 40;
// Pixels between the layer list's columns.
constexpr int32_t kLayerColumnGap = 6;

// A name missing from the default frame list gives null instead of a frame, and MakeLayerBox
// passes that on as the image.
CFrame* PaletteFrame(const char* name)
{
    const int32_t index = GetDefaultFrameList().Find(name, -1);
    return index >= 0 ? GetFirstFrameOfSequence(index) : nullptr;
}

// The caption joins kind and layer name, so a layer called "Walls" gets "View Walls" and "Edit
// Walls". The size is updated after both images are set. The caller still has to add the box to
// the palette.
CJImageCheckBox* MakeLayerBox(CJWindow* parent, const char* kind, const CPlayfieldLayer& layer, const char* ticked)
{
    CJString caption(kind);
    caption.Append(" ");
    caption.Append(layer.GetName());
    auto* const box = new CJImageCheckBox(parent, caption);
    box->SetCheckedImage(PaletteFrame(ticked));
    box->SetFallbackImage(PaletteFrame("LayerUnchecked"));
    box->UpdateSize();
    return box;
}

} // namespace

// The order of the AddChild calls is the layout: most children are placed below or to the right of
// the one added just before, so inserting a control in between moves those that follow.
CLevelPalette::CLevelPalette(CLevelEditor& editor) : CJToolPalette(&editor, CJToolPalette::GripLeft), m_Editor(editor)
{
    m_MenuBar = BuildLevelEditorMenuBar(*this, editor);
    AddChild(m_MenuBar, PlaceTopLeft);

    m_PlayfieldChooser = new CJComboBox(this, GetPlayfieldLibrary(), kChooserWidth, nullptr);
    AddChild(m_PlayfieldChooser, PlaceBelowPrevious);
    // Needs the chooser, which is why it follows its creation; Update calls it again to follow
    // later changes.
    ShowThePlayfieldShown();
    m_GameStateChooser = new CJComboBox(this, GetGameStateArray(), kChooserWidth, nullptr);
    AddChild(m_GameStateChooser, PlaceBelowPrevious);
    m_GameStateChooser->SelectItemByData(CLevelEditor::GetGameStateChoice(), true);

    m_PreviousButton = new CJButton(this, "<");
    m_PreviousButton->SetToolTip(CJString("Previous Level"), 0);
    // The same two tests that Update uses to enable the arrow buttons. The lambdas refer to the
    // editor itself, which has to outlive the button.
    m_PreviousButton->SetCommand(new CEditorCommand([&editor] { editor.PreviousLevel(); },
                                                    [&editor] { return editor.CanGoToPreviousLevel(); }));
    AddChild(m_PreviousButton, PlaceBelowPrevious);
    // The text is a first filling; Update replaces it with the level's number.
    m_LevelButton = new CJButton(this, "000");
    m_LevelButton->SetToolTip(CJString("Select Level / Level Sorter"), 0);
    m_LevelButton->SetCommand(new CEditorCommand([this] { OpenLevelSorter(); }));
    AddChild(m_LevelButton, PlaceRightOfPrevious);
    m_NextButton = new CJButton(this, ">");
    m_NextButton->SetToolTip(CJString("Next Level"), 0);
    m_NextButton->SetCommand(new CEditorCommand([&editor] { editor.NextLevel(); },
                                                [&editor] { return editor.CanGoToNextLevel(); }));
    AddChild(m_NextButton, PlaceRightOfPrevious);

    auto* const properties = new CJButton(this, "Level Properties");
    // The same key and the same action as "Edit Level Properties" in the menu.
    properties->SetHotKeyChar('M');
    properties->SetCommand(new CEditorCommand([] {
        CLevelSet* const levels = FindLevelSet();
        CLevelEditor::EditObject(GetCurrentLevel(), levels);
    }));
    // Placed under the "<" button by name, because the child added last is ">" and the new row has
    // to begin at the left.
    AddChild(properties, PlaceBelow, m_PreviousButton);
    // The layer rows hang below this button, so it has to be set before BuildLayerList runs.
    m_FirstOfLastRow = properties;
    auto* const options = new CJButton(this, "Options");
    options->SetCommand(new CEditorCommand([] {
        CLevelEditorOptions& editorOptions = CLevelEditorOptions::Get();
        CLevelEditor::EditObject(&editorOptions, &editorOptions);
    }));
    AddChild(options, PlaceRightOfPrevious);
    auto* const tinker = new CJButton(this, "Tinker");
    tinker->SetCommand(new CEditorCommand([&editor] { editor.OpenTinkerOptions(); }));
    AddChild(tinker, PlaceRightOfPrevious);
    BuildLayerList();
    UpdateCommandState();
}

void CLevelPalette::KeepOnScreen()
{
    // A playfield of many layers makes the palette tall: it rises so that its last row stays on the screen.
    const CJWindow* const screen = CScreenWindow::Get();
    if (!screen)
        return;
    // With the palette's bottom at 1100 and the screen's at 1080 the overhang is 20, and a top of
    // 50 becomes 30. The top stops at 0, so a palette taller than the screen still runs over at
    // the bottom. Nothing here moves it down again.
    const int32_t overhang = GetScreenRect().m_Bottom - screen->GetScreenRect().m_Bottom;
    if (overhang > 0)
        SetY(std::max(0, GetRect().m_Top - overhang));
}

// An open property window is closed first, so it does not stay open beside the sorter.
void CLevelPalette::OpenLevelSorter()
{
    if (CObjectEditor* const open = CObjectEditor::GetCurrent())
        open->CloseForReplacement(false);
    CLevelSorterWindow::Open(*this);
}

// Null layers are kept in the list, so that a position in it is still the layer's number. Without
// a playfield the list is empty.
std::vector<const CPlayfieldLayer*> CLevelPalette::CurrentLayers() const
{
    std::vector<const CPlayfieldLayer*> layers;
    if (const CPlayfield* const playfield = GetCurrentPlayfield())
        for (int32_t i = 0; i < playfield->GetLayerCount(); ++i)
            layers.push_back(playfield->GetLayer(i));
    return layers;
}

void CLevelPalette::ClearLayerList()
{
    for (CLayerRow& row : m_LayerRows)
        for (CJWindow* const window : {row.m_Label, static_cast<CJWindow*>(row.m_View), static_cast<CJWindow*>(row.m_Edit)})
            if (window) {
                // Each control is taken out of the palette before it is deleted, so the palette
                // keeps no pointer to a dead child. A row made for a null layer has no controls,
                // hence the test.
                RemoveChild(window);
                delete window;
            }
    m_LayerRows.clear();
}

void CLevelPalette::BuildLayerList()
{
    ClearLayerList();
    // Remembered so that Update can tell when the rows no longer fit. The rows are sized to match,
    // and one whose layer is null stays empty.
    m_BuiltFor = CurrentLayers();
    m_LayerRows.resize(m_BuiltFor.size());
    // Under the row of buttons that starts with "Level Properties".
    CJWindow* above = m_FirstOfLastRow;
    // From the top layer down, as they lie on the screen.
    for (int32_t i = static_cast<int32_t>(m_BuiltFor.size()) - 1; i >= 0; --i) {
        const CPlayfieldLayer* const layer = m_BuiltFor[static_cast<size_t>(i)];
        if (!layer)
            continue;
        CLayerRow& row = m_LayerRows[static_cast<size_t>(i)];
        row.m_Label = new CJStatic(this, layer->GetName());
        AddChild(row.m_Label, PlaceBelow, above);
        row.m_View = MakeLayerBox(this, "View", *layer, "ViewLayerChecked");
        AddChild(row.m_View, PlaceRightOfPrevious);
        row.m_Edit = MakeLayerBox(this, "Edit", *layer, "EditLayerChecked");
        AddChild(row.m_Edit, PlaceRightOfPrevious);
        // The next row goes under this label and not under the child added last, which is the Edit
        // box at the right.
        above = row.m_Label;
    }
    AlignLayerRows();
}

void CLevelPalette::AlignLayerRows()
{
    // The rows on one grid, the names in the first column and the View and Edit boxes in the next two, so that a long
    // layer name does not push its row's boxes past the others' and out of the palette.
    int32_t viewLeft = 0;
    // The widest label sets the column: labels ending at 50 and 90 put each View box at 96, with
    // the gap of 6.
    for (const CLayerRow& row : m_LayerRows)
        if (row.m_Label)
            viewLeft = std::max(viewLeft, row.m_Label->GetRect().m_Right + kLayerColumnGap);
    int32_t editLeft = 0;
    for (const CLayerRow& row : m_LayerRows)
        if (row.m_View) {
            row.m_View->SetPosition(viewLeft, row.m_View->GetRect().m_Top);
            // Measured after the View box has moved, since its right edge moves with it. The Edit
            // column therefore cannot be found in the same pass that looks for the View column.
            editLeft = std::max(editLeft, row.m_View->GetRect().m_Right + kLayerColumnGap);
        }
    for (const CLayerRow& row : m_LayerRows)
        if (row.m_Edit) {
            row.m_Edit->SetPosition(editLeft, row.m_Edit->GetRect().m_Top);
            GrowToFit(row.m_Edit, kDefaultOffset);
        }
    int32_t right = 0;
    // The choosers are left out because they are what gets stretched to this edge. The menu bar
    // and the buttons do count.
    for (CJWindow* child = GetFrontChild(); child; child = child->GetNextSibling())
        if (child != m_PlayfieldChooser && child != m_GameStateChooser)
            right = std::max(right, child->GetRect().m_Right);
    // The pop-ups reach as far as the rows under them, so that a playfield's whole name shows.
    for (CJComboBox* const chooser : {m_PlayfieldChooser, m_GameStateChooser}) {
        const CRect rect = chooser ? chooser->GetRect() : CRect{};
        // A chooser is only ever widened here: it keeps its width when a later playfield has
        // shorter rows.
        if (!chooser || right <= rect.m_Right)
            continue;
        // A resized row shows the list's first entry: the choice is shown again.
        const int32_t chosen = chooser->GetSelectedItem();
        chooser->SetRect(CRect{rect.m_Left, rect.m_Top, right, rect.m_Bottom});
        if (chosen >= 0)
            chooser->SelectItemByData(chosen, true);
    }
}

// Column 0 is the View box and any other column the Edit box. The answer is null for a layer out
// of range and for a row without controls.
CJImageCheckBox* CLevelPalette::GetLayerBox(int32_t layer, int32_t column) const
{
    if (layer < 0 || layer >= static_cast<int32_t>(m_LayerRows.size()))
        return nullptr;
    const CLayerRow& row = m_LayerRows[static_cast<size_t>(layer)];
    return column == 0 ? row.m_View : row.m_Edit;
}

void CLevelPalette::ShowThePlayfieldShown()
{
    // The floor the editor shows: the one chosen in the box, else the current day's own, whichever road changed it
    // (a day stepped to, the sorter). Left alone while the box's pop-up is open, where the player is choosing.
    const CLevelOptions* const level = GetCurrentLevel();
    // A playfield index of 0 or more from the editor wins; otherwise the level's own is used, and
    // -1 stands for neither. An editor index of 3 shows entry 3 whatever the level says.
    const int32_t shown = GetEditorPlayfieldIndex() >= 0 ? GetEditorPlayfieldIndex()
                          : level                        ? level->m_LocationPlayfield
                                                         : -1;
    // This runs on each update, so the entry is selected only when it differs from the one shown.
    if (shown >= 0 && !m_PlayfieldChooser->GetPopUp() && m_PlayfieldChooser->GetSelectedItem() != shown)
        m_PlayfieldChooser->SelectItemByData(shown, true);
}

bool CLevelPalette::Update(float dt)
{
    // Comes first, so that the loop below works on rows that fit the playfield shown now.
    if (CurrentLayers() != m_BuiltFor)
        BuildLayerList();
    if (CPlayfield* const playfield = GetCurrentPlayfield())
        for (int32_t i = 0; i < static_cast<int32_t>(m_LayerRows.size()); ++i)
            if (const CPlayfieldLayer* const layer = playfield->GetLayer(i); layer && m_LayerRows[static_cast<size_t>(i)].m_View) {
                // The boxes are refreshed from the layers each time, so a flag changed elsewhere
                // shows here too. Testing the View box covers the Edit box, because BuildLayerList
                // makes them together.
                m_LayerRows[static_cast<size_t>(i)].m_View->SetChecked(layer->IsVisible() ? 1 : 0);
                m_LayerRows[static_cast<size_t>(i)].m_Edit->SetChecked(layer->IsSelectable() ? 1 : 0);
            }
    ShowThePlayfieldShown();
    // The index counts from 0 and the button from 1, so index 0 shows "1". The text is set only
    // when it has changed.
    const std::string number = std::to_string(GetCurrentLevelIndex() + 1);
    if (m_LevelButton->GetText().Compare(number.c_str()) != 0)
        m_LevelButton->SetText(CJString(number.c_str()));
    m_PreviousButton->SetEnabled(m_Editor.CanGoToPreviousLevel());
    m_NextButton->SetEnabled(m_Editor.CanGoToNextLevel());
    KeepOnScreen();
    return CJToolPalette::Update(dt);
}

// Returns 1 for what it has dealt with and leaves the rest to the base class. A choice outside the
// list's range changes nothing but still counts as dealt with.
int32_t CLevelPalette::OnChildCommand(CJWindow* child, int32_t code)
{
    if (child == m_PlayfieldChooser && code == ChildActivated) {
        const int32_t chosen = m_PlayfieldChooser->GetSelectedItem();
        if (chosen >= 0 && static_cast<uint32_t>(chosen) < GetPlayfieldLibrary()->GetCount())
            m_Editor.ChoosePlayfield(chosen);
        return 1;
    }
    if (child == m_GameStateChooser && code == ChildActivated) {
        const int32_t chosen = m_GameStateChooser->GetSelectedItem();
        if (chosen >= 0 && static_cast<uint32_t>(chosen) < GetGameStateArray()->GetCount())
            CLevelEditor::SetGameStateChoice(chosen);
        return 1;
    }
    // A layer's box sets its flag to the box's new state.
    if (CPlayfield* const playfield = GetCurrentPlayfield())
        for (int32_t i = 0; i < static_cast<int32_t>(m_LayerRows.size()); ++i) {
            // Each child is compared with both boxes of each row, and the row's index gives the
            // layer to change. The next Update reads the same flag back into the box.
            CPlayfieldLayer* const layer = playfield->GetLayer(i);
            const CLayerRow& row = m_LayerRows[static_cast<size_t>(i)];
            if (layer && child == row.m_View) {
                layer->SetVisible(row.m_View->IsChecked() != 0);
                return 1;
            }
            if (layer && child == row.m_Edit) {
                layer->SetSelectable(row.m_Edit->IsChecked() != 0);
                return 1;
            }
        }
    return CJToolPalette::OnChildCommand(child, code);
}
