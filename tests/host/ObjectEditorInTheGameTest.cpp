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

#include "support/GameScenario.h"
#include "support/SampleContentFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

CObjectEditor& OpenEditor()
{
    CObjectEditor* const editor = CObjectEditor::GetCurrent();
    if (!editor)
        FinishScenario("no property window is open\n");
    return *editor;
}

template <class Row>
Row& FindRow(const char* name)
{
    for (const auto& row : OpenEditor().GetPropertyEditors())
        if (CJString(row->GetProperty().GetName()).CompareNoCase(name) == 0)
            if (auto* const typed = dynamic_cast<Row*>(row.get()))
                return *typed;
    FinishScenario(std::string("no row \"") + name + "\"\n");
}

CJWindow* FindChildByText(CJWindow& parent, const char* text)
{
    for (CJWindow* child = parent.GetFrontChild(); child; child = child->GetNextSibling())
        if (CJString(child->GetTextCStr()).CompareNoCase(text) == 0)
            return child;
    return nullptr;
}

// The tab of the page named so, in screen coordinates.
CJWindow::CPoint TabOf(const char* page)
{
    CJTabControl& tabs = *OpenEditor().GetTabControl();
    for (int32_t i = 0; i < tabs.GetPageCount(); ++i)
        if (CJString(tabs.GetPage(i)->GetTextCStr()).CompareNoCase(page) == 0) {
            const CRect& tab = tabs.GetTabRect(i);
            const CRect& screen = tabs.GetScreenRect();
            return CJWindow::CPoint{screen.m_Left + (tab.m_Left + tab.m_Right) / 2,
                                    screen.m_Top + (tab.m_Top + tab.m_Bottom) / 2};
        }
    FinishScenario(std::string("no page \"") + page + "\"\n");
}

CJWindow::CPoint g_Point;

// A click in two passes: the press now, the release in the next step.
void PressOn(const CJWindow::CPoint& point)
{
    g_Point = point;
    QueuePress(point);
}

void ReleaseThere()
{
    QueueRelease(g_Point);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(ObjectEditorInTheGame, EditsTheOptionsFromTheLevelEditorAndSavesThemWhenItCloses)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    SampleContentFolder folder;
    static std::string fontChosen;
    EXPECT_EXIT(
        PlayScenario(
            folder.Path().string(),
            {
                [] { QueueTyped(TypedF7); },
                [] {
                    CLevelEditor* const editor = CLevelEditor::GetWindow();
                    if (!editor || !editor->GetPalette())
                        FinishScenario("F7 opened no level editor\n");
                    CJWindow* const options = FindChildByText(*editor->GetPalette(), "Options");
                    if (!options)
                        FinishScenario("the palette has no \"Options\"\n");
                    PressOn(CentreOf(*options));
                },
                ReleaseThere,
                // A number: the snap distance on the first page, typed over.
                [] {
                    if (OpenEditor().GetEditedObject() != &CLevelEditorOptions::Get())
                        FinishScenario("the property window shows another object\n");
                    using CUintRow = CNumberSpinPropertyEditor<uint32_t, CStringUintConverter>;
                    CJSpin* spin = nullptr;
                    for (CJWindow* child = FindRow<CUintRow>("Snap Distance").GetLabel(); child;
                         child = child->GetNextSibling())
                        if ((spin = dynamic_cast<CJSpin*>(child)))
                            break;
                    if (!spin)
                        FinishScenario("the snap distance has no spin\n");
                    PressOn(CentreOf(*spin->GetEdit()));
                },
                [] {
                    ReleaseThere();
                    QueueTyped(TypedBackspace);
                    QueueTypedText("12");
                },
                // A list choice: the editor font, one entry further down.
                [] { PressOn(TabOf("General")); },
                ReleaseThere,
                [] { PressOn(CentreOf(*FindRow<CListPropertyEditor>("Editor Font").GetComboBox()->GetList())); },
                [] {
                    ReleaseThere();
                    QueueTyped(TypedArrowDown);
                },
                [] { QueueTyped(TypedReturn); },
                // A text: "Comment", inserted from the menu.
                [] {
                    CJWindow* const edit = FindChildByText(*OpenEditor().GetMenuBar(), "Edit");
                    if (!edit)
                        FinishScenario("the menu bar has no \"Edit\"\n");
                    PressOn(CentreOf(*edit));
                },
                ReleaseThere,
                [] {
                    CJWindow* const menu = CScreenWindow::Get()->GetFrontChild();
                    CJWindow* const insert = menu ? FindChildByText(*menu, "Insert Property   ") : nullptr;
                    if (!insert)
                        FinishScenario("the \"Edit\" menu offers no \"Insert Property\"\n");
                    PressOn(CentreOf(*insert));
                },
                [] {
                    CJWindow* const menu = CScreenWindow::Get()->GetFrontChild();
                    CJWindow* const comment = menu ? FindChildByText(*menu, "Comment") : nullptr;
                    if (!comment)
                        FinishScenario("\"Insert Property\" offers no \"Comment\"\n");
                    QueueRelease(g_Point);
                    PressOn(CentreOf(*comment));
                },
                ReleaseThere,
                [] { PressOn(TabOf("General")); },
                ReleaseThere,
                [] { PressOn(CentreOf(*FindRow<CTextPropertyEditor>("Comment").GetEdit())); },
                // The keyboard keeps ten typed keys a pass, as a player types.
                [] {
                    ReleaseThere();
                    QueueTypedText("Pins by");
                },
                [] { QueueTypedText(" the till"); },
                [] {
                    const CJString& typed = FindRow<CTextPropertyEditor>("Comment").GetEdit()->GetText();
                    if (typed.Compare("Pins by the till") != 0)
                        FinishScenario(std::string("the comment's edit holds \"") + typed.GetText() + "\"\n");
                },
                // A colour: red typed in, then green typed and undone.
                [] { PressOn(TabOf("Selected")); },
                ReleaseThere,
                [] {
                    PressOn(CentreOf(*FindRow<CColorPropertyEditor>("Selected Item Tint").GetSpin(0)->GetEdit()));
                },
                [] {
                    ReleaseThere();
                    QueueTyped(TypedBackspace);
                    QueueTypedText("200");
                },
                [] {
                    PressOn(CentreOf(*FindRow<CColorPropertyEditor>("Selected Item Tint").GetSpin(1)->GetEdit()));
                },
                [] {
                    ReleaseThere();
                    QueueTyped(TypedBackspace);
                    QueueTypedText("77");
                },
                [] { QueueTyped(TypedCtrlZ); },
                [] {
                    const CLevelEditorOptions& options = CLevelEditorOptions::Get();
                    fontChosen = GetFontList().GetItemName(options.m_EditorFont);
                    PressOn(CentreOf(*OpenEditor().GetCloseButton()));
                },
                ReleaseThere,
                [] {
                    std::string failures;
                    if (CObjectEditor::GetCurrent())
                        failures += "the property window is still open\n";
                    const std::string written = ReadFile(CLevelEditorOptions::kFileName);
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
                    FinishScenario(failures);
                },
            }),
        testing::ExitedWithCode(0), "all held");
}
