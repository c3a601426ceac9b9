// The level editor in the running game: F6 over the first level edits the level set's own shop floor, whose sprites
// the designer selects, drags and nudges, undoes and redoes, and which closing writes back to its playfield file
// before the level begins again; the level sorter lists, reorders and deletes the levels and writes "LevelData.csv".
#include "core/input/TypedKey.h"
#include "core/strings/JString.h"
#include "object/history/EditHistory.h"
#include "object/libraries/ObjectFileHooks.h"
#include "ui/ScreenWindow.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JListBox.h"
#include "game/framework/Game.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/levels/LevelSet.h"
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"
#include "editor/sorter/LevelSorterWindow.h"

#include "GameScenario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

CSprite& ShopFloorSprite(const char* name)
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    CSprite* const sprite = playfield ? playfield->FindSpriteByName(name) : nullptr;
    if (!sprite)
        Finish(std::string("the shop floor has no ") + name + "\n");
    return *sprite;
}

std::string PositionOf(const char* name)
{
    const CFPoint position = ShopFloorSprite(name).GetPosition();
    return std::to_string(static_cast<int>(position.m_X)) + "," + std::to_string(static_cast<int>(position.m_Y));
}

std::string ReadWorkingFile(const std::string& name)
{
    std::ifstream file(name, std::ios::binary);
    if (!file)
        Finish("cannot read " + name + "\n");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A file of the game's content folder, which the working folder holds as "Data".
std::string ReadDataFile(const std::string& path)
{
    return ReadWorkingFile("Data/" + path);
}

CLevelEditor& OpenEditor()
{
    CLevelEditor* const editor = CLevelEditor::GetWindow();
    if (!editor)
        Finish("no level editor is open\n");
    return *editor;
}

// The dress form stands at (230, 450) on the shop floor, which lies at the screen's origin.
const CJWindow::CPoint kDressForm{230, 450};

} // namespace

using LevelEditorInTheGame = GameScenarioTest;

TEST_F(LevelEditorInTheGame, EditsTheLevelsOwnShopFloorAndWritesItBackWhenItCloses)
{
    static std::string playfieldFile;
    EXPECT_EXIT(
        Play({
            [] {
                GetGame()->StartFirstLevel();
                if (!GetCurrentLevelHolder().GetLevel())
                    Finish("the first level did not begin\n");
                QueueTyped(TypedF6);
            },
            // The editor works on the level set's entry: the running clone is let go.
            [] {
                if (!CLevelEditor::IsLevelEditing())
                    Finish("F6 opened no level editor in level editing\n");
                if (GetCurrentLevelHolder().GetLevel())
                    Finish("the running level is still held\n");
                if (GetCurrentPlayfield() != GetCurrentLevel()->GetPlayfield() || !OpenEditor().IsEditable())
                    Finish("the editor does not edit the level's own playfield\n");
                CJString name;
                GetObjectFileName(GetCurrentPlayfield(), name);
                playfieldFile = name.GetText();
                QueuePress(kDressForm);
            },
            // A move of 3 across and 4 down reaches the drag threshold; the rest follows.
            [] {
                if (!OpenEditor().IsSelected(&ShopFloorSprite("Dress Form")) || OpenEditor().GetSelection().size() != 1)
                    Finish("the press did not select the dress form alone\n");
                QueueButton(platform::MessageKind::MouseMove, {233, 454}, platform::kButtonLeft);
                QueueButton(platform::MessageKind::MouseMove, {270, 470}, platform::kButtonLeft);
            },
            [] {
                QueueRelease({270, 470});
                QueueTyped(TypedArrowRight);
            },
            [] {
                if (PositionOf("Dress Form") != "271,470")
                    Finish("the drag and the nudge left the dress form at " + PositionOf("Dress Form") + "\n");
                if (PositionOf("Hat Stand") != "830,440")
                    Finish("the drag moved the hat stand too\n");
                QueueTyped(TypedCtrlZ);
            },
            // The drag and the nudge after it are one undo step.
            [] {
                if (PositionOf("Dress Form") != "230,450")
                    Finish("undo left the dress form at " + PositionOf("Dress Form") + "\n");
                if (!OpenEditor().GetSelection().empty())
                    Finish("undo kept a selection of sprites it replaced\n");
                QueueTyped(TypedCtrlA + ('Y' - 'A'));
            },
            [] {
                if (PositionOf("Dress Form") != "271,470")
                    Finish("redo left the dress form at " + PositionOf("Dress Form") + "\n");
                QueueTyped(TypedEscape);
            },
            // Closing writes the playfield and begins the level again on a fresh clone of it.
            [] {
                std::string failures;
                if (CLevelEditor::IsOpen())
                    failures += "Esc left the editor open\n";
                const std::string written = ReadDataFile(playfieldFile);
                if (written.find("Position=271,470") == std::string::npos ||
                    written.find("Position=230,450") != std::string::npos)
                    failures += "the playfield file does not hold the moved dress form:\n" + written;
                if (!GetCurrentLevelHolder().GetLevel())
                    failures += "closing did not begin the level again\n";
                else if (PositionOf("Dress Form") != "271,470")
                    failures += "the level began again without the edit\n";
                Finish(failures);
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

namespace {

CLevelSorterWindow& OpenSorter()
{
    auto* const sorter = FindInTree<CLevelSorterWindow>(CScreenWindow::Get());
    if (!sorter)
        Finish("no level sorter is open\n");
    return *sorter;
}

CJWindow::CPoint g_SorterPress;

void PressSorterButton(const char* caption)
{
    CJWindow* const button = FindByText(&OpenSorter(), caption);
    if (!button)
        Finish(std::string("the sorter has no \"") + caption + "\"\n");
    g_SorterPress = CentreOf(*button);
    QueuePress(g_SorterPress);
}

void ReleaseSorterPress()
{
    QueueRelease(g_SorterPress);
}

std::string LevelName(int32_t index)
{
    const CLevelSet& levels = GetLevelSet();
    return index < levels.GetCount() ? levels.GetLevelName(index).GetText() : "(none)";
}

} // namespace

TEST_F(LevelEditorInTheGame, SortsTheLevelsAndWritesTheirFiguresForSpreadsheets)
{
    EXPECT_EXIT(
        Play({
            [] {
                GetLevelSet().GetLevel(0)->m_Comment = CJString("Hats, wigs and \"capes\"");
                GetGame()->StartFirstLevel();
                QueueTyped(TypedF6);
            },
            [] {
                g_SorterPress = CentreOf(*OpenEditor().GetPalette()->GetLevelButton());
                QueuePress(g_SorterPress);
            },
            ReleaseSorterPress,
            // Opening writes the table; the comment's comma and quotes stay inside its one field.
            [] {
                const std::string csv = ReadWorkingFile(CLevelSorterWindow::kCsvFile);
                const std::string expected =
                    "#,Playfield,Background,Name,Comment,Hearts,Customers,Stations,BaseRevenue,Goal,Expert,Master,"
                    "MaxRevenue\r\n"
                    "1,Costume Shop,Shop Floor,Opening Day,\"Hats, wigs and \"\"capes\"\"\",3.0,6,2.5,480,300,450,600,552,"
                    "\r\n"
                    "2,Costume Shop,Shop Floor,Busy Saturday,More customers who want more.,3.0,9,2.5,720,500,750,1000,"
                    "828,\r\n";
                if (csv != expected)
                    Finish("LevelData.csv holds:\n" + csv);
                if (OpenSorter().GetList()->GetSelection() != 0)
                    Finish("the sorter does not show the current level selected\n");
                OpenSorter().SelectRow(1);
                PressSorterButton("\xE2\x96\xB2 Move Up \xE2\x96\xB2");
            },
            ReleaseSorterPress,
            // The moved level leads; the editor still shows the level it showed.
            [] {
                if (LevelName(0) != "Busy Saturday" || LevelName(1) != "Opening Day")
                    Finish("Move Up left the levels as " + LevelName(0) + ", " + LevelName(1) + "\n");
                if (GetCurrentLevelIndex() != 1)
                    Finish("the current level did not follow its level\n");
                if (ReadWorkingFile(CLevelSorterWindow::kCsvFile).find("1,Costume Shop,Shop Floor,Busy Saturday") ==
                    std::string::npos)
                    Finish("the move did not rewrite LevelData.csv\n");
                OpenSorter().SelectRow(0);
                PressSorterButton("Delete");
            },
            ReleaseSorterPress,
            [] {
                if (GetLevelSet().GetCount() != 1 || LevelName(0) != "Opening Day" || GetCurrentLevelIndex() != 0)
                    Finish("Delete did not take the first level away and keep the current one\n");
                OpenSorter().SelectRow(0);
                PressSorterButton("Delete");
            },
            ReleaseSorterPress,
            // The only level stays, with a message that says why.
            [] {
                if (GetLevelSet().GetCount() != 1)
                    Finish("the only level was deleted\n");
                if (!FindByText(CScreenWindow::Get(), "Cannot Delete"))
                    Finish("no \"Cannot Delete\" message\n");
                QueueTyped(TypedReturn);
            },
            [] {
                g_SorterPress = CentreOf(*OpenSorter().GetCloseButton());
                QueuePress(g_SorterPress);
            },
            ReleaseSorterPress,
            // Closing writes the level set.
            [] {
                if (FindInTree<CLevelSorterWindow>(CScreenWindow::Get()))
                    Finish("the sorter is still open\n");
                const std::string levels = ReadDataFile("Resources/Levels.Object.txt");
                if (levels.find("Busy Saturday") != std::string::npos || levels.find("Opening Day") == std::string::npos)
                    Finish("the level set file holds:\n" + levels);
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}
