// The wheel in a property window whose page fits, in the running game: the Board window theme's window opens with
// the focus on one of its rows, and the wheel over its font's combo box, which the player has not chosen, changes
// nothing, so closing the window leaves the theme's file as it was; once the player has clicked the combo, the wheel
// steps its choice, a font's name typed on it chooses that font, and closing the window saves the last.
#include "core/input/TypedKey.h"
#include "object/libraries/ObjectFileLibrary.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JListBox.h"
#include "ui/controls/JTabControl.h"
#include "ui/themes/SkinThemeList.h"
#include "game/framework/Game.h"
#include "editor/level/LevelEditor.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/properties/ListPropertyEditor.h"

#include "GameScenario.h"
#include "LevelEditorSteps.h"
#include "PropertyWindowSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kThemeFile = "Resources/Interface/JWindowSkins/Board.JWindowSkin";
constexpr const char* kFontRow = "General Font";
// As many notches as turned the font from its first choice to another in the player's report.
constexpr int kNotches = 4;

std::string g_FileBefore;
std::string g_ChoiceBefore;

void OpenTheBoardTheme()
{
    CSkinThemeList& themes = *GetSkinThemeList();
    const int32_t index = themes.Find("Board", -1);
    CObject* const theme = index >= 0 ? themes.GetObjectAt(index) : nullptr;
    if (!theme)
        Finish("no window theme \"Board\"\n");
    CLevelEditor::EditObject(theme, theme);
}

CJComboBox& FontCombo()
{
    CJComboBox* const combo = FindPropertyRow<CListPropertyEditor>(kFontRow).GetComboBox();
    if (!combo)
        Finish("the font row has no combo box\n");
    return *combo;
}

std::string FontChoice()
{
    CJString choice;
    FontCombo().GetSelectedText(choice);
    return choice.GetText();
}

CJWindow& CurrentPage()
{
    CJTabControl& tabs = *OpenPropertyWindow().GetTabControl();
    return *tabs.GetPage(tabs.GetCurrentPage());
}

// Says what is wrong unless the window's page fits, without a scroll bar, so that the wheel has no page to scroll.
std::string CheckThePageFits()
{
    CJWindow& page = CurrentPage();
    if (page.GetVerticalScrollBar() || page.GetContentHeight() > page.GetClientHeight())
        return "the theme's page scrolls: " + std::to_string(page.GetContentHeight()) + " pixels of rows in " +
               std::to_string(page.GetClientHeight()) + "\n";
    return "";
}

// The window just opened, the pointer goes over the font's combo box.
void PointAtTheFontCombo()
{
    std::string failures = CheckThePageFits();
    if (!failures.empty())
        Finish(failures);
    g_ChoiceBefore = FontChoice();
    QueuePointerTo(CentreOf(*FontCombo().GetList()));
}

std::vector<CScenario::CStep> WheelNotchesOverTheFontCombo()
{
    return std::vector<CScenario::CStep>(kNotches, [] { QueueWheelNotches(CentreOf(*FontCombo().GetList()), -1); });
}

// What the theme's file gives its font, as the file holds it.
std::string WrittenFont(const std::string& file)
{
    const std::string key = std::string(kFontRow) + "=";
    const size_t start = file.find(key);
    if (start == std::string::npos)
        return "";
    const size_t end = file.find_first_of("\r\n", start);
    return file.substr(start + key.size(), end == std::string::npos ? std::string::npos : end - start - key.size());
}

void CloseThePropertyWindow()
{
    PressEditorAt(CentreOf(*OpenPropertyWindow().GetCloseButton()));
}

} // namespace

using WheelChoiceInTheGame = GameScenarioTest;

TEST_F(WheelChoiceInTheGame, TheWheelChangesAPropertyWindowsComboOnlyOnceThePlayerClickedIt)
{
    std::vector<CScenario::CStep> steps = {
        [] {
            GetGame()->StartFirstLevel();
            QueueTyped(TypedF6);
        },
        [] {
            g_FileBefore = ReadContentFile(kThemeFile);
            OpenTheBoardTheme();
        },
        PointAtTheFontCombo,
    };
    steps = Then(steps, WheelNotchesOverTheFontCombo());
    steps = Then(steps, {
                            [] {
                                if (FontChoice() != g_ChoiceBefore)
                                    Finish("the wheel over the combo box nobody chose turned it from " +
                                           g_ChoiceBefore + " to " + FontChoice() + "\n");
                                CloseThePropertyWindow();
                            },
                            ReleaseEditorPress,
                            [] {
                                if (CObjectEditor::GetCurrent())
                                    Finish("the close button left the property window open\n");
                                if (ReadContentFile(kThemeFile) != g_FileBefore)
                                    Finish("closing the window rewrote the theme:\n" + ReadContentFile(kThemeFile));
                                OpenTheBoardTheme();
                            },
                            PointAtTheFontCombo,
                            [] { PressEditorAt(CentreOf(*FontCombo().GetList())); },
                            ReleaseEditorPress,
                        });
    steps = Then(steps, WheelNotchesOverTheFontCombo());
    steps = Then(steps, {
                            [] {
                                if (FontChoice() == g_ChoiceBefore)
                                    Finish("the wheel over the clicked combo box left it at " + g_ChoiceBefore + "\n");
                                g_ChoiceBefore = TypeTheNameOfAnotherEntry(FontCombo());
                            },
                            [] {
                                if (FontChoice() != g_ChoiceBefore)
                                    Finish("a name typed on the combo box turned it to " + FontChoice() +
                                           ", not to " + g_ChoiceBefore + "\n");
                            },
                            [] { CloseThePropertyWindow(); },
                            ReleaseEditorPress,
                            [] {
                                // The combo shows a font by its name, which the file writes with its folder.
                                const std::string written = WrittenFont(ReadContentFile(kThemeFile));
                                const std::string& chosen = g_ChoiceBefore;
                                if (written.size() < chosen.size() ||
                                    written.compare(written.size() - chosen.size(), chosen.size(), chosen) != 0)
                                    Finish("the theme's file gives its font as \"" + written + "\", not " + chosen +
                                           "\n");
                                Finish("");
                            },
                        });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}
