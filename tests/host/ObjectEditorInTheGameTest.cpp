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

CObjectEditor& OpenPropertyWindow()
{
    CObjectEditor* const editor = CObjectEditor::GetCurrent();
    if (!editor)
        FinishScenario("no property window is open\n");
    return *editor;
}

template <class Row>
Row& FindPropertyRow(const char* name)
{
    for (const auto& row : OpenPropertyWindow().GetPropertyEditors())
        if (CJString(row->GetProperty().GetName()).CompareNoCase(name) == 0)
            if (auto* const typed = dynamic_cast<Row*>(row.get()))
                return *typed;
    FinishScenario(std::string("no row \"") + name + "\"\n");
}

CJWindow* FindChildCaptioned(CJWindow& parent, const char* text)
{
    for (CJWindow* child = parent.GetFrontChild(); child; child = child->GetNextSibling())
        if (CJString(child->GetTextCStr()).CompareNoCase(text) == 0)
            return child;
    return nullptr;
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
    FinishScenario(std::string("no page \"") + page + "\"\n");
}

CJWindow::CPoint g_PressedPoint;

// A click in two passes: the press now, the release in the next step.
void PressPropertyWindowAt(const CJWindow::CPoint& point)
{
    g_PressedPoint = point;
    scenario::QueuePress(point);
}

void ReleasePropertyWindowPress()
{
    scenario::QueueRelease(g_PressedPoint);
}

std::string ReadWrittenOptions(const std::string& path)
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
                [] { scenario::QueueTyped(TypedF7); },
                [] {
                    CLevelEditor* const editor = CLevelEditor::GetWindow();
                    if (!editor || !editor->GetPalette())
                        FinishScenario("F7 opened no level editor\n");
                    CJWindow* const options = FindChildCaptioned(*editor->GetPalette(), "Options");
                    if (!options)
                        FinishScenario("the palette has no \"Options\"\n");
                    PressPropertyWindowAt(scenario::CentreOf(*options));
                },
                ReleasePropertyWindowPress,
                // A number: the snap distance on the first page, typed over.
                [] {
                    if (OpenPropertyWindow().GetEditedObject() != &CLevelEditorOptions::Get())
                        FinishScenario("the property window shows another object\n");
                    using CUintRow = CNumberSpinPropertyEditor<uint32_t, CStringUintConverter>;
                    CJSpin* spin = nullptr;
                    for (CJWindow* child = FindPropertyRow<CUintRow>("Snap Distance").GetLabel(); child;
                         child = child->GetNextSibling())
                        if ((spin = dynamic_cast<CJSpin*>(child)))
                            break;
                    if (!spin)
                        FinishScenario("the snap distance has no spin\n");
                    PressPropertyWindowAt(scenario::CentreOf(*spin->GetEdit()));
                },
                [] {
                    ReleasePropertyWindowPress();
                    scenario::QueueTyped(TypedBackspace);
                    scenario::QueueTypedText("12");
                },
                // A list choice: the editor font, one entry further down.
                [] { PressPropertyWindowAt(TabOfPage("General")); },
                ReleasePropertyWindowPress,
                [] { PressPropertyWindowAt(scenario::CentreOf(*FindPropertyRow<CListPropertyEditor>("Editor Font").GetComboBox()->GetList())); },
                [] {
                    ReleasePropertyWindowPress();
                    scenario::QueueTyped(TypedArrowDown);
                },
                [] { scenario::QueueTyped(TypedReturn); },
                // A text: "Comment", inserted from the menu.
                [] {
                    CJWindow* const edit = FindChildCaptioned(*OpenPropertyWindow().GetMenuBar(), "Edit");
                    if (!edit)
                        FinishScenario("the menu bar has no \"Edit\"\n");
                    PressPropertyWindowAt(scenario::CentreOf(*edit));
                },
                ReleasePropertyWindowPress,
                [] {
                    CJWindow* const menu = CScreenWindow::Get()->GetFrontChild();
                    CJWindow* const insert = menu ? FindChildCaptioned(*menu, "Insert Property   ") : nullptr;
                    if (!insert)
                        FinishScenario("the \"Edit\" menu offers no \"Insert Property\"\n");
                    PressPropertyWindowAt(scenario::CentreOf(*insert));
                },
                [] {
                    CJWindow* const menu = CScreenWindow::Get()->GetFrontChild();
                    CJWindow* const comment = menu ? FindChildCaptioned(*menu, "Comment") : nullptr;
                    if (!comment)
                        FinishScenario("\"Insert Property\" offers no \"Comment\"\n");
                    scenario::QueueRelease(g_PressedPoint);
                    PressPropertyWindowAt(scenario::CentreOf(*comment));
                },
                ReleasePropertyWindowPress,
                [] { PressPropertyWindowAt(TabOfPage("General")); },
                ReleasePropertyWindowPress,
                [] { PressPropertyWindowAt(scenario::CentreOf(*FindPropertyRow<CTextPropertyEditor>("Comment").GetEdit())); },
                // The keyboard keeps ten typed keys a pass, as a player types.
                [] {
                    ReleasePropertyWindowPress();
                    scenario::QueueTypedText("Pins by");
                },
                [] { scenario::QueueTypedText(" the till"); },
                [] {
                    const CJString& typed = FindPropertyRow<CTextPropertyEditor>("Comment").GetEdit()->GetText();
                    if (typed.Compare("Pins by the till") != 0)
                        FinishScenario(std::string("the comment's edit holds \"") + typed.GetText() + "\"\n");
                },
                // A colour: red typed in, then green typed and undone.
                [] { PressPropertyWindowAt(TabOfPage("Selected")); },
                ReleasePropertyWindowPress,
                [] {
                    PressPropertyWindowAt(scenario::CentreOf(*FindPropertyRow<CColorPropertyEditor>("Selected Item Tint").GetSpin(0)->GetEdit()));
                },
                [] {
                    ReleasePropertyWindowPress();
                    scenario::QueueTyped(TypedBackspace);
                    scenario::QueueTypedText("200");
                },
                [] {
                    PressPropertyWindowAt(scenario::CentreOf(*FindPropertyRow<CColorPropertyEditor>("Selected Item Tint").GetSpin(1)->GetEdit()));
                },
                [] {
                    ReleasePropertyWindowPress();
                    scenario::QueueTyped(TypedBackspace);
                    scenario::QueueTypedText("77");
                },
                [] { scenario::QueueTyped(TypedCtrlZ); },
                [] {
                    const CLevelEditorOptions& options = CLevelEditorOptions::Get();
                    fontChosen = GetFontList().GetItemName(options.m_EditorFont);
                    PressPropertyWindowAt(scenario::CentreOf(*OpenPropertyWindow().GetCloseButton()));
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
                    FinishScenario(failures);
                },
            }),
        testing::ExitedWithCode(0), "all held");
}
