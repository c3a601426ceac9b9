// The object editor in the running game: F7 opens the level editor over the game, its palette's "Tinker" lists the
// engine's switches and "Options" opens the editor options in the property window, and the rows the player types
// into and chooses in are what the options file holds once the window closes. On the level editor's playfield, the
// array rows add an element, Back returns from an element's own window, the level editor's undo and redo step
// through the playfield's edit history, and a press in an element's row selects it for the count row's "Ins Slot
// Before" and "Delete Slot". A look at library entries in the property window, a station's type among them, with
// no edit leaves every file of the content as it was.
#include "core/input/TypedKey.h"
#include "core/settings/IniSection.h"
#include "core/settings/TinkerOptions.h"
#include "core/strings/JString.h"
#include "object/properties/Property.h"
#include "object/libraries/ObjectFileLibrary.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/FrameList.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontList.h"
#include "sound/audio/AudioList.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JCheckBox.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JListBox.h"
#include "ui/controls/JSpin.h"
#include "ui/controls/JTabControl.h"
#include "ui/themes/SkinThemeList.h"
#include "ui/JToolPalette.h"
#include "ui/menus/JMenuBar.h"
#include "ui/ScreenWindow.h"
#include "editor/colours/ColorPickerWindow.h"
#include "editor/colours/ColorPropertyEditor.h"
#include "editor/colours/ColorSpot.h"
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/objects/PropertyEditor.h"
#include "editor/objects/PropertyPane.h"
#include "editor/options/LevelEditorOptions.h"
#include "editor/properties/ArrayPropertyEditor.h"
#include "editor/properties/PObjectPropertyEditor.h"
#include "game/framework/Game.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAI.h"
#include "game/shop/customers/CustomerArrival.h"
#include "game/shop/microgames/TorsoMicroGame.h"
#include "game/shop/stations/StationType.h"
#include "game/progression/story/StoryChapter.h"
#include "object/classes/ClassInfo.h"
#include "object/history/EditHistory.h"
#include "editor/properties/ListPropertyEditor.h"
#include "editor/properties/NumberSpinPropertyEditor.h"
#include "editor/properties/TextPropertyEditor.h"

#include "support/ContentSnapshot.h"

#include "FirstLevelSteps.h"
#include "GameScenario.h"
#include "PropertyWindowSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The row whose label reads so (without its colon).
template <class Row>
Row& FindRowLabelled(const char* label)
{
    const std::string wanted = std::string(label) + ":";
    for (const auto& row : OpenPropertyWindow().GetPropertyEditors())
        if (row->GetLabel() && CJString(row->GetLabel()->GetTextCStr()).CompareNoCase(wanted.c_str()) == 0)
            if (auto* const typed = dynamic_cast<Row*>(row.get()))
                return *typed;
    Finish(std::string("no row labelled \"") + label + "\"\n");
}

CJFrameWindow& TinkerWindow()
{
    auto* const window = dynamic_cast<CJFrameWindow*>(FindByText(CScreenWindow::Get(), "Tinker Options"));
    if (!window)
        Finish("no tinker window is open\n");
    return *window;
}

CJWindow& TinkerCheckBox(const char* name)
{
    auto* const box = dynamic_cast<CJCheckBox*>(FindByText(&TinkerWindow(), name));
    if (!box)
        Finish(std::string("the tinker window has no check box \"") + name + "\"\n");
    return *box;
}

// The spin of the number's row.
template <class T, class Converter>
CJSpin& SpinOfRow(const char* name)
{
    CJSpin* const spin = FindPropertyRow<CNumberSpinPropertyEditor<T, Converter>>(name).GetSpin();
    if (!spin)
        Finish(std::string("the row \"") + name + "\" has no spin\n");
    return *spin;
}

std::string ReadWrittenOptions(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

using ObjectEditorInTheGame = GameScenarioTest;

TEST_F(ObjectEditorInTheGame, EditsTheOptionsFromTheLevelEditorAndSavesThemWhenItCloses)
{
    static std::string fontChosen;
    static std::string tintPicked;
    EXPECT_EXIT(
        Play({
                [] { QueueTyped(TypedF7); },
                // The palette's "Tinker" lists the engine's switches; a tick applies at once and is stored.
                [] {
                    CLevelEditor* const editor = CLevelEditor::GetWindow();
                    CJWindow* const tinker = editor ? FindByText(editor->GetPalette(), "Tinker") : nullptr;
                    if (!tinker)
                        Finish("the level editor's palette has no \"Tinker\"\n");
                    PressEditorAt(CentreOf(*tinker));
                },
                ReleaseEditorPress,
                [] { PressEditorAt(CentreOf(TinkerCheckBox("Enable Loading Messages"))); },
                ReleaseEditorPress,
                [] {
                    std::string failures;
                    if (!GetEnableLoadingMessages())
                        failures += "the tick did not switch the loading messages on\n";
                    if (!GetIniSection().GetBool("Enable Loading Messages", false))
                        failures += "the settings do not hold the loading messages switched on\n";
                    if (!failures.empty())
                        Finish(failures);
                    PressEditorAt(CentreOf(TinkerCheckBox("Draw safe zone rect")));
                },
                ReleaseEditorPress,
                [] {
                    if (!GetDrawSafeZoneRect() || GetSkipBlitXDrawPrimitive())
                        Finish("the safe zone tick switched the wrong option\n");
                    PressEditorAt(CentreOf(*TinkerWindow().GetCloseButton()));
                },
                ReleaseEditorPress,
                [] {
                    if (FindByText(CScreenWindow::Get(), "Tinker Options"))
                        Finish("the tinker window's close button left it open\n");
                    CLevelEditor* const editor = CLevelEditor::GetWindow();
                    if (!editor || !editor->GetPalette())
                        Finish("F7 opened no level editor\n");
                    CJWindow* const options = FindByText(editor->GetPalette(), "Options");
                    if (!options)
                        Finish("the palette has no \"Options\"\n");
                    PressEditorAt(CentreOf(*options));
                },
                ReleaseEditorPress,
                // A number: the snap distance on the first page, typed over.
                [] {
                    if (OpenPropertyWindow().GetEditedObject() != &CLevelEditorOptions::Get())
                        Finish("the property window shows another object\n");
                    PressEditorAt(CentreOf(*SpinOfRow<uint32_t, CStringUintConverter>("Snap Distance").GetEdit()));
                },
                [] {
                    ReleaseEditorPress();
                    QueueTyped(TypedBackspace);
                    QueueTypedText("12");
                },
                // A list choice: the editor font, one entry further down.
                [] { PressEditorAt(TabOfPage("General")); },
                ReleaseEditorPress,
                [] { PressEditorAt(CentreOf(*FindPropertyRow<CListPropertyEditor>("Editor Font").GetComboBox()->GetList())); },
                [] {
                    ReleaseEditorPress();
                    QueueTyped(TypedArrowDown);
                },
                [] { QueueTyped(TypedReturn); },
                // A text: "Comment", inserted from the menu.
                [] {
                    CJWindow* const edit = FindByText(OpenPropertyWindow().GetMenuBar(), "Edit");
                    if (!edit)
                        Finish("the menu bar has no \"Edit\"\n");
                    PressEditorAt(CentreOf(*edit));
                },
                ReleaseEditorPress,
                [] {
                    CJWindow* const menu = CScreenWindow::Get()->GetFrontChild();
                    CJWindow* const insert = menu ? FindByText(menu, "Insert Property   ") : nullptr;
                    if (!insert)
                        Finish("the \"Edit\" menu offers no \"Insert Property\"\n");
                    PressEditorAt(CentreOf(*insert));
                },
                [] {
                    CJWindow* const menu = CScreenWindow::Get()->GetFrontChild();
                    CJWindow* const comment = menu ? FindByText(menu, "Comment") : nullptr;
                    if (!comment)
                        Finish("\"Insert Property\" offers no \"Comment\"\n");
                    QueueRelease(g_EditorPress);
                    PressEditorAt(CentreOf(*comment));
                },
                ReleaseEditorPress,
                [] { PressEditorAt(TabOfPage("General")); },
                ReleaseEditorPress,
                [] { PressEditorAt(CentreOf(*FindPropertyRow<CTextPropertyEditor>("Comment").GetEdit())); },
                // The keyboard keeps ten typed keys a pass, as a player types.
                [] {
                    ReleaseEditorPress();
                    QueueTypedText("Pins by");
                },
                [] { QueueTypedText(" the till"); },
                [] {
                    const CJString& typed = FindPropertyRow<CTextPropertyEditor>("Comment").GetEdit()->GetText();
                    if (typed.Compare("Pins by the till") != 0)
                        Finish(std::string("the comment's edit holds \"") + typed.GetText() + "\"\n");
                },
                // A fraction: the selected items' scale shows as it was written (1.05, not the float's
                // 1.04999995), whole in its box, and its up arrow steps it by a hundredth.
                [] { PressEditorAt(TabOfPage("Selected")); },
                ReleaseEditorPress,
                [] {
                    CJSpin& spin = SpinOfRow<float, CStringFloatConverter>("Selected Item Scale");
                    CJEdit& edit = *spin.GetEdit();
                    const std::string shown = edit.GetTextCStr();
                    if (shown != "1.05")
                        Finish("the scale shows \"" + shown + "\"\n");
                    if (!edit.GetFont() ||
                        edit.GetFont()->GetStringWidth(edit.GetText()) > edit.GetWidth() - 2 * edit.GetBevelWidth())
                        Finish("the scale's text does not fit its box\n");
                    PressEditorAt(CentreOf(*spin.GetUpButton()));
                },
                ReleaseEditorPress,
                [] {
                    const std::string shown = SpinOfRow<float, CStringFloatConverter>("Selected Item Scale").GetTextCStr();
                    if (shown != "1.06" || CLevelEditorOptions::Get().m_SelectedItemScale != 1.06f)
                        Finish("the stepped scale shows \"" + shown + "\" and holds " +
                               std::to_string(CLevelEditorOptions::Get().m_SelectedItemScale) + "\n");
                },
                // A colour: red and green typed in.
                [] {
                    PressEditorAt(CentreOf(*FindPropertyRow<CColorPropertyEditor>("Selected Item Tint").GetSpin(0)->GetEdit()));
                },
                [] {
                    ReleaseEditorPress();
                    QueueTyped(TypedBackspace);
                    QueueTypedText("200");
                },
                [] {
                    PressEditorAt(CentreOf(*FindPropertyRow<CColorPropertyEditor>("Selected Item Tint").GetSpin(1)->GetEdit()));
                },
                [] {
                    ReleaseEditorPress();
                    QueueTyped(TypedBackspace);
                    QueueTypedText("77");
                },
                // The colour spot opens the picker; a press in its hue field picks a colour that keeps the alpha.
                [] {
                    const CColor& tint = CLevelEditorOptions::Get().m_SelectedItemTint;
                    if (tint.m_Red != 200 || tint.m_Green != 77)
                        Finish("the typed tint reads " + std::to_string(tint.m_Red) + "," +
                               std::to_string(tint.m_Green) + "\n");
                    PressEditorAt(CentreOf(*FindPropertyRow<CColorPropertyEditor>("Selected Item Tint").GetSpot()));
                },
                ReleaseEditorPress,
                [] {
                    CColorPickerWindow* const picker = FindPropertyRow<CColorPropertyEditor>("Selected Item Tint").GetPicker();
                    if (!picker)
                        Finish("the colour spot opened no picker\n");
                    // A quarter across the field (a green-yellow hue), near its top (fully saturated).
                    const CRect& field = picker->GetGradient()->GetScreenRect();
                    PressEditorAt(CJWindow::CPoint{field.m_Left + CHueGradientControl::kWidth / 4,
                                                           field.m_Top + 4});
                },
                ReleaseEditorPress,
                [] {
                    CColorPropertyEditor& row = FindPropertyRow<CColorPropertyEditor>("Selected Item Tint");
                    CColorPickerWindow* const picker = row.GetPicker();
                    const CColor& tint = CLevelEditorOptions::Get().m_SelectedItemTint;
                    const uint32_t picked = picker ? picker->GetColor() : 0;
                    std::string failures;
                    if (!picker)
                        failures += "the press closed the picker\n";
                    else if (tint.m_Red != ((picked >> 16) & 0xFF) || tint.m_Green != ((picked >> 8) & 0xFF) ||
                             tint.m_Blue != (picked & 0xFF))
                        failures += "the tint does not hold the picked colour\n";
                    if (tint.m_Red == 200 && tint.m_Green == 77)
                        failures += "the pick left the typed tint\n";
                    if (tint.m_Alpha != 190)
                        failures += "the pick changed the alpha to " + std::to_string(tint.m_Alpha) + "\n";
                    if (row.GetSpin(1)->GetEdit()->GetText().Compare(std::to_string(tint.m_Green).c_str()) != 0)
                        failures += "the green spin does not show the picked green\n";
                    if (!failures.empty())
                        Finish(failures);
                    tintPicked = "\tSelected Item Tint=" + std::to_string(tint.m_Red) + "," +
                                 std::to_string(tint.m_Green) + "," + std::to_string(tint.m_Blue) + ",190\r\n";
                    PressEditorAt(CentreOf(*picker->GetCloseButton()));
                },
                ReleaseEditorPress,
                [] {
                    if (FindPropertyRow<CColorPropertyEditor>("Selected Item Tint").GetPicker())
                        Finish("the picker's close button left it open\n");
                    const CLevelEditorOptions& options = CLevelEditorOptions::Get();
                    fontChosen = GetFontList().GetItemName(options.m_EditorFont);
                    PressEditorAt(CentreOf(*OpenPropertyWindow().GetCloseButton()));
                },
                ReleaseEditorPress,
                [] {
                    std::string failures;
                    if (CObjectEditor::GetCurrent())
                        failures += "the property window is still open\n";
                    const std::string written = ReadWrittenOptions(CLevelEditorOptions::kFileName);
                    const std::string font = "\tEditor Font=" + fontChosen + "\r\n";
                    for (const std::string& line :
                         {std::string("\tSnap Distance=12\r\n"), font,
                          // The file keeps its twelve digits of the float nearest 1.06.
                          std::string("\tSelected Item Scale=1.05999994278\r\n"),
                          tintPicked,
                          std::string("\tComment=Pins by the till\r\n")})
                        if (written.find(line) == std::string::npos)
                            failures += "the file lacks" + line;
                    if (fontChosen == "Plain White 12")
                        failures += "the font did not change\n";
                    if (!failures.empty())
                        failures += "the file:\n" + written;
                    Finish(failures);
                },
            }),
        testing::ExitedWithCode(0), "all held");
}

namespace {

CPlayfield& EditedPlayfield()
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    if (!playfield)
        Finish("the level editor has no playfield\n");
    return *playfield;
}

std::string LayerName(int32_t index)
{
    const CPlayfieldLayer* const layer = EditedPlayfield().GetLayer(index);
    return layer ? layer->GetName().GetText() : "(no layer)";
}

CClassInfo* chosenClass = nullptr;

// One more arrow key while the sprite's AI chooser stands on a folder row or on "(none)".
void StepPastFolderRow()
{
    CPObjectPropertyEditor* ai = nullptr;
    for (const auto& row : OpenPropertyWindow().GetPropertyEditors())
        if (CJString(row->GetProperty().GetName()).CompareNoCase("AI") == 0)
            ai = dynamic_cast<CPObjectPropertyEditor*>(row.get());
    if (ai && ai->GetChooser() && !ai->GetEntryClass(ai->GetChooser()->GetSelectedItem()))
        QueueTyped(TypedArrowDown);
}

std::string secondLayer;

// A point between the label of an owned object's row and its button, in screen coordinates.
CJWindow::CPoint GapAfterLabel(const char* label)
{
    CPObjectPropertyEditor& row = FindRowLabelled<CPObjectPropertyEditor>(label);
    CJWindow* const shown = row.GetLabel();
    CJWindow* const control = row.GetButton();
    if (!control)
        Finish(std::string("the row \"") + label + "\" has no button\n");
    const CRect& left = shown->GetScreenRect();
    const CRect& right = control->GetScreenRect();
    if (right.m_Left <= left.m_Right)
        Finish(std::string("the row \"") + label + "\" leaves no gap after its label\n");
    return CJWindow::CPoint{(left.m_Right + right.m_Left) / 2, (left.m_Top + left.m_Bottom) / 2};
}

// A spot of the level editor that no window on it covers: the pointer there is over the editor itself.
const CJWindow::CPoint kOverTheLevel{1000, 740};

} // namespace

TEST_F(ObjectEditorInTheGame, StepsThroughThePlayfieldsEditHistoryAfterItsArrayRowsAndAnElementsWindowChangeIt)
{
    static int32_t layersBefore = 0;
    EXPECT_EXIT(
        Play({
            [] { QueueTyped(TypedF7); },
            // The level editor's playfield, chosen as its level menu would, in the property window.
            [] {
                CObjectArrayTemplate<CPlayfield>& library = *GetPlayfieldLibrary();
                const int32_t sandbox = library.Find("Sandbox", 0);
                if (sandbox < 0)
                    Finish("the sample content has no Sandbox playfield\n");
                SetEditorPlayfieldIndex(sandbox);
                layersBefore = EditedPlayfield().GetLayerCount();
                CLevelEditor::EditObject(&EditedPlayfield(), &EditedPlayfield());
                QueuePointerTo(kOverTheLevel);
            },
            [] {
                if (!GetEditHistory() || !GetEditHistory()->GetBaseline())
                    Finish("the pointer over the level editor took no baseline of the playfield\n");
                CJWindow* const add = FindByText(&OpenPropertyWindow(), "<new layers slot>");
                if (!add)
                    Finish("the layers have no add row\n");
                PressEditorAt(CentreOf(*add));
            },
            ReleaseEditorPress,
            // The new element is an unnamed change: the pointer back over the level records it.
            [] {
                if (EditedPlayfield().GetLayerCount() != layersBefore + 1)
                    Finish("the add row added no layer\n");
                CJWindow* const count = FindRowLabelled<CTopArrayPropertyEditor>("Layers List Count").GetLabel();
                if (!FindByText(count->GetParent(), std::to_string(layersBefore + 1).c_str()))
                    Finish("the count row does not show the new count\n");
                QueuePointerTo(kOverTheLevel);
            },
            [] {
                if (GetEditHistory()->GetSnapshotCount() != 1)
                    Finish("the added layer is no undo step\n");
                PressEditorAt(CentreOf(*FindRowLabelled<CPObjectPropertyEditor>("Layers 2").GetButton()));
            },
            ReleaseEditorPress,
            // The layer's own window, with Back to the playfield: its name typed over.
            [] {
                if (OpenPropertyWindow().GetEditedObject() != EditedPlayfield().GetLayer(1))
                    Finish("the element's button opened no window on the layer\n");
                if (!OpenPropertyWindow().GetBackButton())
                    Finish("the layer's window has no Back button\n");
                PressEditorAt(CentreOf(*FindPropertyRow<CTextPropertyEditor>("Name").GetEdit()));
            },
            [] {
                ReleaseEditorPress();
                QueueTyped(TypedEnd);
                for (int i = 0; i < 6; ++i)
                    QueueTyped(TypedBackspace);
            },
            [] {
                for (int i = 0; i < 6; ++i)
                    QueueTyped(TypedBackspace);
                QueueTypedText("Racks");
            },
            [] {},
            [] {
                if (LayerName(1) != "Racks")
                    Finish("the layer is named \"" + LayerName(1) + "\", not Racks\n");
                PressEditorAt(CentreOf(*OpenPropertyWindow().GetBackButton()));
            },
            ReleaseEditorPress,
            [] {
                if (OpenPropertyWindow().GetEditedObject() != &EditedPlayfield())
                    Finish("Back did not return to the playfield\n");
                QueueTyped(TypedCtrlZ);
            },
            // The typed name is one step, the added layer another; redo brings the layer back.
            [] {
                std::string failures;
                if (CObjectEditor::GetCurrent())
                    failures += "undo left the property window open\n";
                if (LayerName(1) != "Customers")
                    failures += "undo left the layer named \"" + LayerName(1) + "\"\n";
                if (EditedPlayfield().GetLayerCount() != layersBefore + 1)
                    failures += "the first undo took the added layer too\n";
                if (!failures.empty())
                    Finish(failures);
                QueueTyped(TypedCtrlZ);
            },
            [] {
                if (EditedPlayfield().GetLayerCount() != layersBefore)
                    Finish("the second undo kept the added layer\n");
                QueueTyped(TypedCtrlA + ('Y' - 'A'));
            },
            [] {
                std::string failures;
                if (EditedPlayfield().GetLayerCount() != layersBefore + 1)
                    failures += "redo did not bring the added layer back\n";
                if (LayerName(1) != "Customers")
                    failures += "redo renamed the layer \"" + LayerName(1) + "\"\n";
                if (!GetEditHistory()->CanRedo())
                    failures += "the typed name is no longer there to redo\n";
                if (!failures.empty())
                    Finish(failures);
                // The lot's sprite has no AI: its row chooses one.
                CSprite* const thimble = EditedPlayfield().GetLayer(0)->GetSprites().At(0);
                CLevelEditor::EditObject(thimble, &EditedPlayfield());
            },
            [] {
                CPObjectPropertyEditor& ai = FindPropertyRow<CPObjectPropertyEditor>("AI");
                if (!ai.GetChooser() || ai.GetButton())
                    Finish("the sprite's empty AI shows no class chooser\n");
                PressEditorAt(CentreOf(*ai.GetChooser()->GetList()));
            },
            [] {
                ReleaseEditorPress();
                QueueTyped(TypedArrowDown);
            },
            // Folder rows of the categories come and go on the way to a class.
            StepPastFolderRow, StepPastFolderRow, StepPastFolderRow, StepPastFolderRow,
            [] {
                chosenClass = FindPropertyRow<CPObjectPropertyEditor>("AI").GetEntryClass(
                    FindPropertyRow<CPObjectPropertyEditor>("AI").GetChooser()->GetSelectedItem());
                if (!chosenClass)
                    Finish("the arrow keys reached no class in the chooser\n");
                QueueTyped(TypedReturn);
            },
            // The rebuilt row shows the new AI as a button beside "Delete".
            [] {
                const CSpriteAI* const made = EditedPlayfield().GetLayer(0)->GetSprites().At(0)->GetAI();
                CPObjectPropertyEditor& ai = FindPropertyRow<CPObjectPropertyEditor>("AI");
                std::string failures;
                if (!made)
                    failures += "choosing a class made no AI\n";
                else if (chosenClass != made->GetClassInfo())
                    failures += std::string("the AI is a ") + made->GetClassInfo()->GetName() + ", not a " +
                                chosenClass->GetName() + "\n";
                if (!ai.GetButton() || !ai.GetDeleteButton())
                    failures += "the row shows no button and \"Delete\" for the new AI\n";
                if (!failures.empty())
                    Finish(failures);
                PressEditorAt(CentreOf(*ai.GetDeleteButton()));
            },
            ReleaseEditorPress,
            [] {
                std::string failures;
                if (EditedPlayfield().GetLayer(0)->GetSprites().At(0)->GetAI())
                    failures += "\"Delete\" kept the AI\n";
                if (!FindPropertyRow<CPObjectPropertyEditor>("AI").GetChooser())
                    failures += "the emptied row shows no class chooser again\n";
                if (!failures.empty())
                    Finish(failures);
                CLevelEditor::EditObject(&EditedPlayfield(), &EditedPlayfield());
            },
            // A press between an element's label and its button selects the element for the count row.
            [] {
                layersBefore = EditedPlayfield().GetLayerCount();
                secondLayer = LayerName(1);
                PressEditorAt(GapAfterLabel("Layers 2"));
            },
            ReleaseEditorPress,
            [] {
                CTopArrayPropertyEditor& count = FindRowLabelled<CTopArrayPropertyEditor>("Layers List Count");
                if (count.GetSelectedElement() != 1 || !count.GetInsertButton()->IsEnabled())
                    Finish("the press in the element's row selected element " +
                           std::to_string(count.GetSelectedElement()) + ", not the second\n");
                PressEditorAt(CentreOf(*count.GetInsertButton()));
            },
            ReleaseEditorPress,
            // The inserted slot holds a new layer before the selected one, and stays selected after the rebuild.
            [] {
                std::string failures;
                if (EditedPlayfield().GetLayerCount() != layersBefore + 1)
                    failures += "\"Ins Slot Before\" inserted no slot\n";
                else if (!EditedPlayfield().GetLayer(1) || LayerName(2) != secondLayer)
                    failures += "the new slot is not a layer before \"" + secondLayer + "\"\n";
                CTopArrayPropertyEditor& count = FindRowLabelled<CTopArrayPropertyEditor>("Layers List Count");
                if (count.GetSelectedElement() != 1)
                    failures += "the inserted element is not selected\n";
                if (!failures.empty())
                    Finish(failures);
                PressEditorAt(CentreOf(*count.GetDeleteButton()));
            },
            ReleaseEditorPress,
            [] {
                if (EditedPlayfield().GetLayerCount() != layersBefore || LayerName(1) != secondLayer)
                    Finish("\"Delete Slot\" did not take the inserted layer away\n");
                // The right end of an element's row: a layer's slot never empties, so "Delete" is not offered
                // there and a press where it would stand changes nothing.
                CPObjectPropertyEditor& layer = FindRowLabelled<CPObjectPropertyEditor>("Layers 2");
                if (layer.GetDeleteButton()) {
                    PressEditorAt(CentreOf(*layer.GetDeleteButton()));
                    return;
                }
                const CRect& pane = OpenPropertyWindow().GetCategoryPane(layer)->GetScreenRect();
                PressEditorAt(CJWindow::CPoint{pane.m_Right - 2, GapAfterLabel("Layers 2").m_Y});
            },
            ReleaseEditorPress,
            [] {
                std::string failures;
                for (int32_t i = 0; i < EditedPlayfield().GetLayerCount(); ++i)
                    if (!EditedPlayfield().GetLayer(i))
                        failures += "slot " + std::to_string(i + 1) + " of the layers is empty\n";
                Finish(failures);
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

namespace {

// The fitting room's place on the first day's floor, which lies at the screen's origin.
const CJWindow::CPoint kFittingRoomOnTheFloor{370, 290};

// The library's entry of that name; the scenario ends when there is none.
CObject& LibraryEntry(CObjectFileLibrary& library, const char* name)
{
    const int32_t index = library.Find(name, -1);
    CObject* const entry = index >= 0 ? library.GetObjectAt(index) : nullptr;
    if (!entry)
        Finish(std::string("no library entry \"") + name + "\"\n");
    return *entry;
}

// Whether the list row's combo box draws a text: the list inside its bevel drawn alone, each line of its inside of
// one colour when it shows none.
bool RowShowsAText(const char* name)
{
    CJComboBox* const combo = FindPropertyRow<CListPropertyEditor>(name).GetComboBox();
    CJListBox* const list = combo ? combo->GetList() : nullptr;
    if (!list)
        Finish(std::string("the row \"") + name + "\" has no combo box\n");
    CFrame picture;
    if (picture.Create(list->GetWidth(), list->GetHeight(), 32) == 0)
        Finish("no picture of the combo box's size\n");
    CColor clear;
    clear.SetRGBA(0, 0, 0, 0);
    picture.Fill(clear);
    list->Draw(&picture);
    // The list's border is a unit wide.
    const int32_t inset = list->GetUnit() + 2;
    for (int32_t y = inset; y < list->GetHeight() - inset; ++y)
        for (int32_t x = inset + 1; x < list->GetWidth() - inset; ++x)
            if (picture.GetPixel(x, y) != picture.GetPixel(inset, y))
                return true;
    return false;
}

// The first customer on the floor's customers' layer, or null.
CSprite* CustomerSeated()
{
    const CPlayfieldLayer* const layer = GetCurrentPlayfield() ? GetCurrentPlayfield()->FindLayer("Customers") : nullptr;
    return layer && layer->GetSprites().GetCount() > 0 ? layer->GetSprites().At(0) : nullptr;
}

CSprite& CustomerOnHerChair()
{
    CSprite* const customer = CustomerSeated();
    if (!customer)
        Finish("no customer came in\n");
    return *customer;
}

// The Board window theme's window is titled with its file's whole name, which has no ".txt" to drop. The theme leaves
// its buttons' hover sounds unset: their rows show no sound, where the font row above them shows its font.
void ExpectTheThemeShownAsItIs()
{
    const CJString& title = OpenPropertyWindow().GetText();
    if (title.Compare("Board.JWindowSkin : CJWindowAlphaTheme") != 0)
        Finish(std::string("the theme's window is titled \"") + title.GetText() + "\"\n");
    if (!RowShowsAText("General Font"))
        Finish("the theme's font row shows no font\n");
    for (const char* row : {"Enter Hover Sound", "Exit Hover Sound"})
        if (RowShowsAText(row))
            Finish(std::string("the theme's unset \"") + row + "\" shows a sound\n");
}

// The first chapter of the story: each page shows as a button that reads from the start of the page's text, cut to
// the button with "..." and told whole in its tip (centred, a long caption showed only its middle). The window is as
// wide as its rows: the uncut captions grew it to the screen's width before, and so did the size the window theme's
// wider window was left at.
void ExpectTheChapterSizedToItsPages()
{
    CObjectEditor& window = OpenPropertyWindow();
    int32_t pages = 0;
    int32_t rowsRight = 0;
    std::string failures;
    for (const auto& row : window.GetPropertyEditors()) {
        for (CJWindow* control = row->GetLabel(); control; control = control->GetNextSibling())
            rowsRight = std::max(rowsRight, control->GetScreenRect().m_Right);
        auto* const page = dynamic_cast<CPObjectPropertyEditor*>(row.get());
        CJButton* const button = page ? page->GetButton() : nullptr;
        if (!button)
            continue;
        ++pages;
        const std::string caption = button->GetTextCStr();
        const std::string whole = button->GetToolTip().GetText();
        CFont* const font = button->GetFont();
        if (caption.rfind("Story Page", 0) != 0 || caption.substr(caption.size() - 3) != "..." ||
            whole.rfind(caption.substr(0, caption.size() - 3), 0) != 0 || whole.size() <= caption.size())
            failures += "a page's button reads \"" + caption + "\", its tip \"" + whole + "\"\n";
        if (!font || font->GetStringWidth(button->GetText()) > button->GetWidth() - 2 * button->GetBevelWidth() - 2)
            failures += "the caption \"" + caption + "\" is wider than its button\n";
    }
    if (pages != 2)
        failures += "the chapter shows " + std::to_string(pages) + " page buttons\n";
    // A margin or two, and the window's frame.
    if (window.GetScreenRect().m_Right - rowsRight > 40)
        failures += "the window runs to " + std::to_string(window.GetScreenRect().m_Right) + ", its rows to " +
                    std::to_string(rowsRight) + "\n";
    if (!failures.empty())
        Finish(failures);
}

// A shop floor's layers show as buttons named by their classes: the HUD's reads "HUD", not its class's name spaced
// at every capital.
void ExpectTheHudLayerNamedHud()
{
    for (const auto& row : OpenPropertyWindow().GetPropertyEditors())
        if (auto* const layer = dynamic_cast<CPObjectPropertyEditor*>(row.get()))
            if (CJButton* const button = layer->GetButton())
                if (std::string(button->GetTextCStr()).rfind("HUD ", 0) == 0)
                    return;
    Finish("no layer of the shop floor reads \"HUD\"\n");
}

// The entries looked at in the property window besides the station type, each an entry whose save with no edit
// once wrote its file: a user-interface texture, whose properties file is the sequence's of the same picture and
// which the editor's windows have drawn by then; a bitmap font, which measures its glyphs as the window draws it; an
// audio entry made for a sound, which has no file; the sequences' "!None", which reads none; a window theme, whose
// file's name is its title and whose unset choices show empty; a chapter of the story, whose window is as wide as
// its rows after the theme's wider one; and a shop floor, whose layers show by name.
struct CLook {
    CObjectFileLibrary& (*library)();
    const char* name;
    void (*check)() = nullptr;
};
const CLook kLooks[] = {
    {[]() -> CObjectFileLibrary& { return GetUserInterfaceTextures(); }, "Window Texture"},
    {[]() -> CObjectFileLibrary& { return GetFontList(); }, "Sequin Capitals"},
    {[]() -> CObjectFileLibrary& { return *GetAudioList(); }, "Shop Closed"},
    {[]() -> CObjectFileLibrary& { return GetSequenceList(); }, "!None"},
    {[]() -> CObjectFileLibrary& { return *GetSkinThemeList(); }, "Board", &ExpectTheThemeShownAsItIs},
    {[]() -> CObjectFileLibrary& { return *GetStoryChapterArray(); }, "1 Opening Morning",
     &ExpectTheChapterSizedToItsPages},
    {[]() -> CObjectFileLibrary& { return *GetPlayfieldLibrary(); }, "Playfields/Costume Shop Hair Chair",
     &ExpectTheHudLayerNamedHud},
};

// Opens each entry in the property window and closes it with the window's close button, then leaves F7.
std::vector<CScenario::CStep> LookAtEachEntry()
{
    std::vector<CScenario::CStep> steps;
    for (const CLook& look : kLooks) {
        steps.push_back([look] {
            CObject& entry = LibraryEntry(look.library(), look.name);
            CLevelEditor::EditObject(&entry, &entry);
        });
        steps.push_back([look] {
            if (OpenPropertyWindow().GetEditedObject() != &LibraryEntry(look.library(), look.name))
                Finish(std::string("no property window on \"") + look.name + "\"\n");
            if (look.check)
                look.check();
            PressEditorAt(CentreOf(*OpenPropertyWindow().GetCloseButton()));
        });
        steps.push_back(ReleaseEditorPress);
    }
    steps.push_back([] {
        if (CObjectEditor::GetCurrent())
            Finish("the close button left a property window open\n");
        QueueTyped(TypedF7);
    });
    return steps;
}

} // namespace

// F7 over a day, a double click on the fitting room opens its sprite's property window, the AI's button its station,
// the station type row's Edit the fitting room's type, the library's entry, and its Micro Game row its game, whose
// numbers show whole; the first customer's window shows her plug-in's convert menu whole; then a user-interface
// texture, a bitmap font, an audio entry made for a sound, the sequences' "!None", a window theme, a chapter of the
// story and a shop floor are looked at too. Each window closed with no edit saves what its file holds, or has no file to write,
// so every file of the content stays as it was, with its time of last writing.
TEST_F(ObjectEditorInTheGame, ALookAtLibraryEntriesWithNoEditLeavesTheContentAsItWas)
{
    const ContentSnapshot content(m_Folder.Path() / "Data");
    EXPECT_EXIT(
        Play(Then(
            {
                [] { GetGame()->StartFirstLevel(); },
                // A customer sits down at once, as the day's first one soon does.
                [] {
                    if (!CustomerSeated())
                        SpawnCustomer(CJString("Customer1"), false);
                    QueueTyped(TypedF7);
                },
                [] { PressEditorAt(kFittingRoomOnTheFloor); },
                ReleaseEditorPress,
                [] { QueueDoubleClick(kFittingRoomOnTheFloor); },
                ReleaseEditorPress,
                [] {
                    if (OpenPropertyWindow().GetEditedObject() != &FloorSprite("Fitting Room"))
                        Finish("the double click opened no window on the fitting room\n");
                    PressEditorAt(CentreOf(*FindRowLabelled<CPObjectPropertyEditor>("AI").GetButton()));
                },
                ReleaseEditorPress,
                [] { PressEditOfRow("Station Type"); },
                ReleaseEditorPress,
                [] {
                    const auto* const type = dynamic_cast<const CStationType*>(OpenPropertyWindow().GetEditedObject());
                    if (!type || type->m_Name.CompareNoCase("Fitting Room") != 0)
                        Finish("the row's Edit opened no window on the fitting room's station type\n");
                    PressEditorAt(CentreOf(*FindRowLabelled<CPObjectPropertyEditor>("Micro Game").GetButton()));
                },
                ReleaseEditorPress,
                // Its game's "Option Index Picked", none of all bits set, shows its ten digits whole.
                [] {
                    if (!dynamic_cast<const CTorsoMicroGame*>(OpenPropertyWindow().GetEditedObject()))
                        Finish("the micro game's button opened no window on the fitting room's game\n");
                    const std::string cut = ChoicesCut("the fitting room's game");
                    if (!cut.empty())
                        Finish(cut);
                    PressEditorAt(CentreOf(*OpenPropertyWindow().GetCloseButton()));
                },
                ReleaseEditorPress,
                // The first customer, on her chair: her plug-in's row offers to convert it, its menu's title whole.
                [] { CLevelEditor::EditObject(&CustomerOnHerChair(), GetCurrentPlayfield()); },
                [] {
                    bool converts = false;
                    for (const auto& row : OpenPropertyWindow().GetPropertyEditors())
                        if (auto* const owned = dynamic_cast<CPObjectPropertyEditor*>(row.get()))
                            converts = converts || owned->GetConvertMenu();
                    const std::string cut = ChoicesCut("the first customer's window");
                    if (!converts || !cut.empty())
                        Finish(converts ? cut : "the first customer's window offers no conversion\n");
                    PressEditorAt(CentreOf(*OpenPropertyWindow().GetCloseButton()));
                },
                ReleaseEditorPress,
            },
            Then(LookAtEachEntry(), {
                                        [&content] {
                                            if (CLevelEditor::IsOpen())
                                                Finish("F7 left the level editor open\n");
                                            const std::string written = content.Changes();
                                            Finish(written.empty() ? ""
                                                                   : "a look with no edit touched the content:\n" +
                                                                         written);
                                        },
                                    }))),
        testing::ExitedWithCode(0), "all held");
}
