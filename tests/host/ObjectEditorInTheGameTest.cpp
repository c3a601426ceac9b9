// The object editor in the running game: F7 opens the level editor over the game, its palette's "Options" opens the
// editor options in the property window, and the rows the player types into, chooses in and undoes are what the
// options file holds once the window closes.
#include "core/input/TypedKey.h"
#include "core/strings/JString.h"
#include "object/properties/Property.h"
#include "text/fonts/FontList.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JListBox.h"
#include "ui/controls/JSpin.h"
#include "ui/controls/JTabControl.h"
#include "ui/JToolPalette.h"
#include "ui/menus/JMenuBar.h"
#include "ui/ScreenWindow.h"
#include "editor/colours/ColorPropertyEditor.h"
#include "editor/level/LevelEditor.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/objects/PropertyEditor.h"
#include "editor/options/LevelEditorOptions.h"
#include "editor/properties/ListPropertyEditor.h"
#include "editor/properties/NumberSpinPropertyEditor.h"
#include "editor/properties/TextPropertyEditor.h"

#include "GameScenario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

CObjectEditor& OpenPropertyWindow()
{
    CObjectEditor* const editor = CObjectEditor::GetCurrent();
    if (!editor)
        Finish("no property window is open\n");
    return *editor;
}

template <class Row>
Row& FindPropertyRow(const char* name)
{
    for (const auto& row : OpenPropertyWindow().GetPropertyEditors())
        if (CJString(row->GetProperty().GetName()).CompareNoCase(name) == 0)
            if (auto* const typed = dynamic_cast<Row*>(row.get()))
                return *typed;
    Finish(std::string("no row \"") + name + "\"\n");
}

// The tab of the page named so, in screen coordinates.
CJWindow::CPoint TabOfPage(const char* page)
{
    CJTabControl& tabs = *OpenPropertyWindow().GetTabControl();
    for (int32_t i = 0; i < tabs.GetPageCount(); ++i)
        if (CJString(tabs.GetPage(i)->GetTextCStr()).CompareNoCase(page) == 0) {
            const CRect& tab = tabs.GetTabRect(i);
            const CRect& screen = tabs.GetScreenRect();
            return CJWindow::CPoint{screen.m_Left + (tab.m_Left + tab.m_Right) / 2,
                                    screen.m_Top + (tab.m_Top + tab.m_Bottom) / 2};
        }
    Finish(std::string("no page \"") + page + "\"\n");
}

CJWindow::CPoint g_PressedPoint;

// A click in two passes: the press now, the release in the next step.
void PressPropertyWindowAt(const CJWindow::CPoint& point)
{
    g_PressedPoint = point;
    QueuePress(point);
}

void ReleasePropertyWindowPress()
{
    QueueRelease(g_PressedPoint);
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
    EXPECT_EXIT(
        Play({
                [] { QueueTyped(TypedF7); },
                [] {
                    CLevelEditor* const editor = CLevelEditor::GetWindow();
                    if (!editor || !editor->GetPalette())
                        Finish("F7 opened no level editor\n");
                    CJWindow* const options = FindByText(editor->GetPalette(), "Options");
                    if (!options)
                        Finish("the palette has no \"Options\"\n");
                    PressPropertyWindowAt(CentreOf(*options));
                },
                ReleasePropertyWindowPress,
                // A number: the snap distance on the first page, typed over.
                [] {
                    if (OpenPropertyWindow().GetEditedObject() != &CLevelEditorOptions::Get())
                        Finish("the property window shows another object\n");
                    using CUintRow = CNumberSpinPropertyEditor<uint32_t, CStringUintConverter>;
                    CJSpin* spin = nullptr;
                    for (CJWindow* child = FindPropertyRow<CUintRow>("Snap Distance").GetLabel(); child;
                         child = child->GetNextSibling())
                        if ((spin = dynamic_cast<CJSpin*>(child)))
                            break;
                    if (!spin)
                        Finish("the snap distance has no spin\n");
                    PressPropertyWindowAt(CentreOf(*spin->GetEdit()));
                },
                [] {
                    ReleasePropertyWindowPress();
                    QueueTyped(TypedBackspace);
                    QueueTypedText("12");
                },
                // A list choice: the editor font, one entry further down.
                [] { PressPropertyWindowAt(TabOfPage("General")); },
                ReleasePropertyWindowPress,
                [] { PressPropertyWindowAt(CentreOf(*FindPropertyRow<CListPropertyEditor>("Editor Font").GetComboBox()->GetList())); },
                [] {
                    ReleasePropertyWindowPress();
                    QueueTyped(TypedArrowDown);
                },
                [] { QueueTyped(TypedReturn); },
                // A text: "Comment", inserted from the menu.
                [] {
                    CJWindow* const edit = FindByText(OpenPropertyWindow().GetMenuBar(), "Edit");
                    if (!edit)
                        Finish("the menu bar has no \"Edit\"\n");
                    PressPropertyWindowAt(CentreOf(*edit));
                },
                ReleasePropertyWindowPress,
                [] {
                    CJWindow* const menu = CScreenWindow::Get()->GetFrontChild();
                    CJWindow* const insert = menu ? FindByText(menu, "Insert Property   ") : nullptr;
                    if (!insert)
                        Finish("the \"Edit\" menu offers no \"Insert Property\"\n");
                    PressPropertyWindowAt(CentreOf(*insert));
                },
                [] {
                    CJWindow* const menu = CScreenWindow::Get()->GetFrontChild();
                    CJWindow* const comment = menu ? FindByText(menu, "Comment") : nullptr;
                    if (!comment)
                        Finish("\"Insert Property\" offers no \"Comment\"\n");
                    QueueRelease(g_PressedPoint);
                    PressPropertyWindowAt(CentreOf(*comment));
                },
                ReleasePropertyWindowPress,
                [] { PressPropertyWindowAt(TabOfPage("General")); },
                ReleasePropertyWindowPress,
                [] { PressPropertyWindowAt(CentreOf(*FindPropertyRow<CTextPropertyEditor>("Comment").GetEdit())); },
                // The keyboard keeps ten typed keys a pass, as a player types.
                [] {
                    ReleasePropertyWindowPress();
                    QueueTypedText("Pins by");
                },
                [] { QueueTypedText(" the till"); },
                [] {
                    const CJString& typed = FindPropertyRow<CTextPropertyEditor>("Comment").GetEdit()->GetText();
                    if (typed.Compare("Pins by the till") != 0)
                        Finish(std::string("the comment's edit holds \"") + typed.GetText() + "\"\n");
                },
                // A colour: red typed in, then green typed and undone.
                [] { PressPropertyWindowAt(TabOfPage("Selected")); },
                ReleasePropertyWindowPress,
                [] {
                    PressPropertyWindowAt(CentreOf(*FindPropertyRow<CColorPropertyEditor>("Selected Item Tint").GetSpin(0)->GetEdit()));
                },
                [] {
                    ReleasePropertyWindowPress();
                    QueueTyped(TypedBackspace);
                    QueueTypedText("200");
                },
                [] {
                    PressPropertyWindowAt(CentreOf(*FindPropertyRow<CColorPropertyEditor>("Selected Item Tint").GetSpin(1)->GetEdit()));
                },
                [] {
                    ReleasePropertyWindowPress();
                    QueueTyped(TypedBackspace);
                    QueueTypedText("77");
                },
                [] { QueueTyped(TypedCtrlZ); },
                [] {
                    const CLevelEditorOptions& options = CLevelEditorOptions::Get();
                    fontChosen = GetFontList().GetItemName(options.m_EditorFont);
                    PressPropertyWindowAt(CentreOf(*OpenPropertyWindow().GetCloseButton()));
                },
                ReleasePropertyWindowPress,
                [] {
                    std::string failures;
                    if (CObjectEditor::GetCurrent())
                        failures += "the property window is still open\n";
                    const std::string written = ReadWrittenOptions(CLevelEditorOptions::kFileName);
                    const std::string font = "\tEditor Font=" + fontChosen + "\r\n";
                    for (const std::string& line :
                         {std::string("\tSnap Distance=12\r\n"), font,
                          std::string("\tSelected Item Tint=200,0,0,190\r\n"),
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
