// The level editor in the running game: F6 over the first level edits the level set's own shop floor, whose sprites
// the designer selects, drags and nudges, undoes and redoes, and which closing writes back to its playfield file
// before the level begins again; the level sorter lists, reorders and deletes the levels and writes "LevelData.csv".
#include "core/input/TypedKey.h"
#include "core/strings/JString.h"
#include "object/history/EditHistory.h"
#include "object/libraries/ObjectFileHooks.h"
#include "ui/ScreenWindow.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JImageCheckBox.h"
#include "ui/controls/JListBox.h"
#include "ui/JMessageBox.h"
#include "ui/menus/JMenuBar.h"
#include "game/framework/Game.h"
#include "game/framework/paths/MapGrid.h"
#include "game/framework/paths/MapGridTile.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/state/GameState.h"
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"
#include "ui/controls/JComboBox.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "editor/options/LevelEditorOptions.h"
#include "object/streams/ObjectClipboard.h"
#include "editor/scrapbook/ScrapBookData.h"
#include "editor/selection/SelectedObjects.h"
#include "editor/scrapbook/ScrapBookWindow.h"
#include "editor/sorter/LevelSorterWindow.h"
#include "editor/tools/RotateAndScaleTool.h"

#include "support/ContentSnapshot.h"

#include "platform/system/FileSystem.h"

#include "GameScenario.h"
#include "LevelEditorSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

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
                if (GetCurrentPlayfield() != GetCurrentLevel()->GetPlayfield() || !EditorWindow().IsEditable())
                    Finish("the editor does not edit the level's own playfield\n");
                // The palette's layer rows stand on one grid inside it, under pop-ups as wide as the rows.
                CLevelPalette& palette = *EditorWindow().GetPalette();
                CJComboBox& chooser = *palette.GetPlayfieldChooser();
                for (int32_t i = 0; i < GetCurrentPlayfield()->GetLayerCount(); ++i) {
                    CJWindow& view = *palette.GetLayerBox(i, 0);
                    CJWindow& edit = *palette.GetLayerBox(i, 1);
                    CJWindow& first = *palette.GetLayerBox(0, 1);
                    if (view.GetRect().m_Left != palette.GetLayerBox(0, 0)->GetRect().m_Left ||
                        edit.GetRect().m_Left != first.GetRect().m_Left ||
                        edit.GetRect().m_Right > palette.GetWidth() || edit.GetRect().m_Right > chooser.GetRect().m_Right)
                        Finish("the palette's layer rows do not line up inside it under its pop-ups\n");
                }
                CJString shown;
                chooser.GetSelectedText(shown);
                if (chooser.GetSelectedItem() != GetCurrentLevel()->m_LocationPlayfield ||
                    std::string(shown.GetText()).find(GetPlayfieldLibrary()->GetItemName(
                        GetCurrentLevel()->m_LocationPlayfield)) == std::string::npos)
                    Finish(std::string("the palette's pop-up shows ") + shown.GetText() + ", not the level's playfield\n");
                CJString name;
                GetObjectFileName(GetCurrentPlayfield(), name);
                playfieldFile = name.GetText();
                QueuePress(kDressForm);
            },
            // A move of 3 across and 4 down reaches the drag threshold; the rest follows.
            [] {
                if (!EditorWindow().IsSelected(&FloorSprite("Dress Form")) || EditorWindow().GetSelection().size() != 1)
                    Finish("the press did not select the dress form alone\n");
                QueueButton(platform::MessageKind::MouseMove, {233, 454}, platform::kButtonLeft);
                QueueButton(platform::MessageKind::MouseMove, {270, 470}, platform::kButtonLeft);
            },
            [] {
                QueueRelease({270, 470});
                QueueTyped(TypedArrowRight);
            },
            [] {
                if (FloorPosition("Dress Form") != "271,470")
                    Finish("the drag and the nudge left the dress form at " + FloorPosition("Dress Form") + "\n");
                if (FloorPosition("Hat Stand") != "830,440")
                    Finish("the drag moved the hat stand too\n");
                QueueTyped(TypedCtrlZ);
            },
            // The drag and the nudge after it are one undo step.
            [] {
                if (FloorPosition("Dress Form") != "230,450")
                    Finish("undo left the dress form at " + FloorPosition("Dress Form") + "\n");
                if (!EditorWindow().GetSelection().empty())
                    Finish("undo kept a selection of sprites it replaced\n");
                QueueTyped(TypedCtrlA + ('Y' - 'A'));
            },
            [] {
                if (FloorPosition("Dress Form") != "271,470")
                    Finish("redo left the dress form at " + FloorPosition("Dress Form") + "\n");
                QueueTyped(TypedEscape);
            },
            // Closing writes the playfield and begins the level again on a fresh clone of it.
            [] {
                std::string failures;
                if (CLevelEditor::IsOpen())
                    failures += "Esc left the editor open\n";
                const std::string written = ReadContentFile(playfieldFile);
                if (written.find("Position=271,470") == std::string::npos ||
                    written.find("Position=230,450") != std::string::npos)
                    failures += "the playfield file does not hold the moved dress form:\n" + written;
                if (!GetCurrentLevelHolder().GetLevel())
                    failures += "closing did not begin the level again\n";
                else if (FloorPosition("Dress Form") != "271,470")
                    failures += "the level began again without the edit\n";
                Finish(failures);
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

namespace {

// The question the editor puts before it starts the day over, or null while none is open.
CJMessageBox* DayOverQuestion()
{
    CJMessageBox* const box = FindInTree<CJMessageBox>(CScreenWindow::Get());
    return box && box->GetText().Compare("Leave the Editor") == 0 ? box : nullptr;
}

// Presses the question's button with the caption; its release belongs in the next step.
void PressInDayOverQuestion(const char* caption)
{
    CJMessageBox* const box = DayOverQuestion();
    CJWindow* const button = box ? FindByText(box, caption) : nullptr;
    if (!button)
        Finish(std::string("the question has no \"") + caption + "\"\n");
    PressEditorAt(CentreOf(*button));
}

} // namespace

// Leaving the editor begins the day again from its start. On a day the player has taken money in, F6 asks first, in
// front of the editor's windows: Keep Editing keeps the editor and the day's takings; the first click on Start Day
// Over leaves and begins the day again. With no edit, the save on leaving writes the bytes the playfield's file
// holds, and so leaves every file of the content as it was.
TEST_F(LevelEditorInTheGame, LeavingOnADayPlayedInAsksBeforeStartingTheDayOver)
{
    const ContentSnapshot content(m_Folder.Path() / "Data");
    EXPECT_EXIT(
        Play({
            [] {
                GetGame()->StartFirstLevel();
                CLevelOptions::GetCurrent()->m_PlayerInteractionStarted = true;
                CGameState::Get().AddRevenue(90.0f);
                QueueTyped(TypedF6);
            },
            [] {
                EditorWindow();
                QueueTyped(TypedF6);
            },
            [] {
                if (!CLevelEditor::IsOpen() || !DayOverQuestion())
                    Finish("F6 left the editor on a day played in without asking\n");
                // The question stands in front of the editor and its palette.
                if (CScreenWindow::Get()->GetFrontChild() != DayOverQuestion())
                    Finish("the question stands behind another window\n");
                // A second F6 while it asks puts no second question.
                QueueTyped(TypedF6);
            },
            [] {
                int questions = 0;
                for (CJWindow* child = CScreenWindow::Get()->GetFrontChild(); child; child = child->GetNextSibling())
                    questions += dynamic_cast<CJMessageBox*>(child) ? 1 : 0;
                if (questions != 1)
                    Finish("the editor asked " + std::to_string(questions) + " times\n");
                PressInDayOverQuestion("Keep Editing");
            },
            ReleaseEditorPress,
            [] {
                std::string failures;
                if (!CLevelEditor::IsOpen() || DayOverQuestion())
                    failures += "Keep Editing did not keep the editor open without the question\n";
                if (CGameState::Get().m_Revenue != 90.0f)
                    failures += "Keep Editing lost the day's takings\n";
                if (!failures.empty())
                    Finish(failures);
                QueueTyped(TypedF6);
            },
            [] { PressInDayOverQuestion("Start Day Over"); },
            ReleaseEditorPress,
            [&content] {
                std::string failures;
                if (CLevelEditor::IsOpen())
                    failures += "Start Day Over left the editor open\n";
                if (!GetCurrentLevelHolder().GetLevel())
                    failures += "Start Day Over did not begin the day again\n";
                if (CGameState::Get().m_Revenue != 0.0f)
                    failures += "the day began again with its takings\n";
                const std::string written = content.Changes();
                if (!written.empty())
                    failures += "leaving the editor with no edit touched the content:\n" + written;
                Finish(failures);
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

namespace {

std::string LevelName(int32_t index)
{
    const CLevelSet& levels = GetLevelSet();
    return index < levels.GetCount() ? levels.GetLevelName(index).GetText() : "(none)";
}

} // namespace

namespace {

// Deletes the level set's last level from the sorter while more than one is left.
void DeleteTheLastLevel()
{
    if (GetLevelSet().GetCount() <= 1)
        return;
    LevelSorterOnScreen().SelectRow(GetLevelSet().GetCount() - 1);
    PressInLevelSorter("Delete");
}

} // namespace

TEST_F(LevelEditorInTheGame, SortsTheLevelsAndWritesTheirFiguresForSpreadsheets)
{
    static int32_t s_LevelsBefore = 0;
    EXPECT_EXIT(
        Play({
            [] {
                // The first level holds known figures: 12 customers visiting 2.5 stations each, 3 to 3.5 hearts.
                CLevelOptions& first = *GetLevelSet().GetLevel(0);
                first.m_Comment = CJString("Hats, wigs and \"capes\"");
                first.m_Customers = 12;
                first.m_AverageStationsPerCustomer = 2.5f;
                first.m_InitialHeartsMin = 3.0f;
                first.m_InitialHeartsMax = 3.5f;
                first.m_RequiredRevenue = 500.0f;
                first.m_ExpertGoal = 99990.0f;
                first.m_MasterGoal = 99999.0f;
                GetGame()->StartFirstLevel();
                QueueTyped(TypedF6);
            },
            [] {
                PressEditorCentreOf(EditorWindow().GetPalette()->GetLevelButton(), "level button");
            },
            ReleaseEditorPress,
            // Opening writes the table; the comment's comma and quotes stay inside its one field.
            [] {
                const std::string csv = ReadWorkingFile(CLevelSorterWindow::kCsvFile);
                const std::string expected =
                    "#,Playfield,Background,Name,Comment,Hearts,Customers,Stations,BaseRevenue,Goal,Expert,Master,"
                    "MaxRevenue\r\n"
                    "1,Costume Shop,Shop Floor,First Fitting,\"Hats, wigs and \"\"capes\"\"\",3.0-3.5,12,2.5,960,500,"
                    "99990,99999,1104,\r\n"
                    "2,Costume Shop,Shop Floor,Opening Day,";
                const int32_t rows = static_cast<int32_t>(std::count(csv.begin(), csv.end(), '\n'));
                if (csv.rfind(expected, 0) != 0 || rows != GetLevelSet().GetCount() + 1)
                    Finish("LevelData.csv holds:\n" + csv);
                if (LevelSorterOnScreen().GetList()->GetSelection() != 0)
                    Finish("the sorter does not show the current level selected\n");
                LevelSorterOnScreen().SelectRow(1);
                PressInLevelSorter("\xE2\x96\xB2 Move Up \xE2\x96\xB2");
            },
            ReleaseEditorPress,
            // The moved level leads; the editor still shows the level it showed.
            [] {
                if (LevelName(0) != "Opening Day" || LevelName(1) != "First Fitting")
                    Finish("Move Up left the levels as " + LevelName(0) + ", " + LevelName(1) + "\n");
                if (GetCurrentLevelIndex() != 1)
                    Finish("the current level did not follow its level\n");
                if (ReadWorkingFile(CLevelSorterWindow::kCsvFile)
                        .find("1,Costume Shop,Shop Floor,Opening Day") == std::string::npos)
                    Finish("the move did not rewrite LevelData.csv\n");
                s_LevelsBefore = GetLevelSet().GetCount();
                LevelSorterOnScreen().SelectRow(0);
                PressInLevelSorter("Delete");
            },
            ReleaseEditorPress,
            // The levels after the first go too, the last each time, until one is left; the editor keeps showing its
            // level.
            [] {
                if (GetLevelSet().GetCount() != s_LevelsBefore - 1 || LevelName(0) != "First Fitting" ||
                    GetCurrentLevelIndex() != 0)
                    Finish("Delete did not take the first level away and keep the current one\n");
            },
            DeleteTheLastLevel, ReleaseEditorPress, DeleteTheLastLevel, ReleaseEditorPress, DeleteTheLastLevel,
            ReleaseEditorPress, DeleteTheLastLevel, ReleaseEditorPress, DeleteTheLastLevel, ReleaseEditorPress,
            DeleteTheLastLevel, ReleaseEditorPress, DeleteTheLastLevel, ReleaseEditorPress, DeleteTheLastLevel,
            ReleaseEditorPress, DeleteTheLastLevel, ReleaseEditorPress, DeleteTheLastLevel, ReleaseEditorPress,
            DeleteTheLastLevel, ReleaseEditorPress, DeleteTheLastLevel, ReleaseEditorPress,
            [] {
                if (GetLevelSet().GetCount() != 1 || LevelName(0) != "First Fitting" || GetCurrentLevelIndex() != 0)
                    Finish("the sorter did not delete down to the current level\n");
                LevelSorterOnScreen().SelectRow(0);
                PressInLevelSorter("Delete");
            },
            ReleaseEditorPress,
            // The only level stays, with a message that says why.
            [] {
                if (GetLevelSet().GetCount() != 1)
                    Finish("the only level was deleted\n");
                if (!FindByText(CScreenWindow::Get(), "Cannot Delete"))
                    Finish("no \"Cannot Delete\" message\n");
                QueueTyped(TypedReturn);
            },
            [] {
                PressEditorCentreOf(LevelSorterOnScreen().GetCloseButton(), "close button on the sorter");
            },
            ReleaseEditorPress,
            // Closing writes the level set.
            [] {
                if (FindInTree<CLevelSorterWindow>(CScreenWindow::Get()))
                    Finish("the sorter is still open\n");
                const std::string levels = ReadContentFile("Resources/Levels.Object.txt");
                if (levels.find("Opening Day") != std::string::npos || levels.find("First Fitting") == std::string::npos)
                    Finish("the level set file holds:\n" + levels);
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

namespace {

CPlayfieldLayer& Lot()
{
    return FloorLayer("Lot");
}

int32_t g_LotCount = 0;
// Away from the palette and the scrap book, with room above for the rotator.
const CJWindow::CPoint kPastePoint{700, 260};
constexpr int32_t kTypedCtrlC = 3, kTypedCtrlV = 22;

} // namespace

TEST_F(LevelEditorInTheGame, SelectsByRubberBandCopiesToTheScrapBookPastesAndTurnsWithTheRotator)
{
    EXPECT_EXIT(
        Play({
            [] {
                GetGame()->StartFirstLevel();
                QueueTyped(TypedF7);
            },
            // A band from empty floor over the hat stand and the fabric bolts.
            [] {
                if (!CLevelEditor::IsLiveEditing())
                    Finish("F7 opened no level editor in live editing\n");
                // The running floor, edited live, keeps only the two sprites the band goes over.
                CSpriteList& sprites = Lot().GetSprites();
                for (int32_t i = sprites.GetCount() - 1; i >= 0; --i) {
                    CSprite* const sprite = sprites.At(i);
                    if (sprite->GetScriptingName().Compare("Hat Stand") != 0 &&
                        sprite->GetScriptingName().Compare("Fabric Bolts") != 0) {
                        sprites.RemoveAt(i);
                        delete sprite;
                    }
                }
                g_LotCount = Lot().GetSprites().GetCount();
                QueuePress({480, 380});
            },
            [] {
                QueueButton(platform::MessageKind::MouseMove, {700, 500}, platform::kButtonLeft);
                QueueButton(platform::MessageKind::MouseMove, {1000, 720}, platform::kButtonLeft);
            },
            [] { QueueRelease({1000, 720}); },
            [] {
                const auto& selection = EditorWindow().GetSelection();
                if (selection.size() != 2 || !EditorWindow().IsSelected(&FloorSprite("Hat Stand")) ||
                    !EditorWindow().IsSelected(&FloorSprite("Fabric Bolts")))
                    Finish("the band selected " + std::to_string(selection.size()) + " sprites, not the hat stand "
                           "and the fabric bolts\n");
                QueueTyped(kTypedCtrlC);
            },
            [] {
                if (!GetObjectClipboard().HasObjectOfClassOnClipboard(CSelectedObjects::SGetClassInfo()))
                    Finish("Ctrl+C put no selection on the clipboard\n");
                OpenEditorMenu("Edit");
            },
            ReleaseEditorPress,
            [] { PressEditorMenuItem("Open Scrap Book"); },
            ReleaseEditorPress,
            [] {
                CScrapBookWindow* const book = CScrapBookWindow::Get();
                if (!book)
                    Finish("the Edit menu opened no scrap book\n");
                CJWindow* const add = FindByText(book, "Add");
                PressEditorAt(CentreOf(*add));
            },
            ReleaseEditorPress,
            // The copy is the newest scrap, described by its count and first sprite.
            [] {
                const CScrapBookData& data = CScrapBookWindow::Get()->GetData();
                CJString description;
                if (data.GetCount() >= 1 && data.GetScrap(0))
                    data.GetScrap(0)->GetDescription(description, nullptr);
                const std::string text = description.GetText();
                if (data.GetCount() != 1 || text.rfind("2 Objects: ", 0) != 0 || text.size() < 3 ||
                    text.substr(text.size() - 3) != "...")
                    Finish("the scrap book holds " + std::to_string(data.GetCount()) + " scraps: " + text + "\n");
                QueuePointerTo(kPastePoint);
                QueueTyped(kTypedCtrlV);
            },
            // The pasted pair lands at the front of the Lot, selected and centred on the pointer.
            [] {
                if (Lot().GetSprites().GetCount() != g_LotCount + 2)
                    Finish("the paste added " + std::to_string(Lot().GetSprites().GetCount() - g_LotCount) +
                           " sprites\n");
                CLevelEditor& editor = EditorWindow();
                if (editor.GetSelection().size() != 2 || !editor.IsSelected(Lot().GetSprites().At(0)) ||
                    !editor.IsSelected(Lot().GetSprites().At(1)))
                    Finish("the pasted sprites are not the selection\n");
                const CRect bounds = editor.GetSelectionBounds();
                if (std::abs((bounds.m_Left + bounds.m_Right) / 2 - kPastePoint.m_X) > 1 ||
                    std::abs((bounds.m_Top + bounds.m_Bottom) / 2 - kPastePoint.m_Y) > 1)
                    Finish("the paste is not centred on the pointer\n");
                // The rotator, dragged a quarter turn round to the right of the pivot.
                const CRotateAndScaleTool& tool = editor.GetDefaultTool();
                const CFPoint rotator = tool.ComputeHandles()[CRotateAndScaleTool::Rotator];
                PressEditorAt({static_cast<int32_t>(rotator.m_X), static_cast<int32_t>(rotator.m_Y)});
            },
            [] {
                const CRotateAndScaleTool& tool = EditorWindow().GetDefaultTool();
                const CFPoint& pivot = tool.GetPivot();
                const float reach = std::hypot(static_cast<float>(g_EditorPress.m_X) - pivot.m_X,
                                               static_cast<float>(g_EditorPress.m_Y) - pivot.m_Y);
                g_EditorPress = {static_cast<int32_t>(pivot.m_X + reach), static_cast<int32_t>(pivot.m_Y)};
                QueueButton(platform::MessageKind::MouseMove, g_EditorPress, platform::kButtonLeft);
            },
            [] { QueueRelease(g_EditorPress); },
            [] {
                for (int32_t i = 0; i < 2; ++i)
                    if (std::fabs(Lot().GetSprites().At(i)->GetAngle() - 1.5707964f) > 0.02f)
                        Finish("the rotator turned a sprite to " + std::to_string(Lot().GetSprites().At(i)->GetAngle()) +
                               " radians\n");
                QueueTyped(TypedCtrlZ);
            },
            // One undo takes the whole turn back.
            [] {
                if (Lot().GetSprites().GetCount() != g_LotCount + 2 ||
                    std::fabs(Lot().GetSprites().At(0)->GetAngle()) > 0.001f)
                    Finish("undo did not take the whole turn back\n");
                QueueTyped(TypedEscape);
            },
            // Closing the editor closes the scrap book, which keeps its scrap for the next run.
            [] {
                if (CLevelEditor::IsOpen() || CScrapBookWindow::IsOpen())
                    Finish("Esc left the editor or the scrap book open\n");
                if (ReadWorkingFile(CScrapBookData::kFileName).find("CSelectedObjects") == std::string::npos)
                    Finish("the scrap book did not keep its scrap\n");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

// A playfield that cannot be written keeps the editor open with its edits, and the editor says so; once the file
// can be written again, closing saves.
TEST_F(LevelEditorInTheGame, KeepsItsEditsOpenWhenThePlayfieldCannotBeSaved)
{
    static std::string playfieldFile;
    EXPECT_EXIT(
        Play({
            [] {
                GetGame()->StartFirstLevel();
                QueueTyped(TypedF6);
            },
            [] {
                CJString name;
                GetObjectFileName(GetCurrentPlayfield(), name);
                playfieldFile = std::string("Data/") + name.GetText();
                QueuePress(kDressForm);
            },
            [] { QueueButton(platform::MessageKind::MouseMove, {250, 450}, platform::kButtonLeft); },
            // A folder in the file's place: no save can replace it.
            [] {
                QueueRelease({250, 450});
                std::filesystem::rename(playfieldFile, playfieldFile + ".kept");
                std::filesystem::create_directory(playfieldFile);
                QueueTyped(TypedEscape);
            },
            [] {
                if (!CLevelEditor::IsOpen())
                    Finish("the editor closed although its playfield was not saved\n");
                if (!FindByText(CScreenWindow::Get(), "Can't save"))
                    Finish("no \"Can't save\" message\n");
                if (FloorPosition("Dress Form") != "250,450")
                    Finish("the edit was lost\n");
                std::filesystem::remove(playfieldFile);
                std::filesystem::rename(playfieldFile + ".kept", playfieldFile);
                QueueTyped(TypedReturn);
            },
            [] { QueueTyped(TypedEscape); },
            [] {
                if (CLevelEditor::IsOpen())
                    Finish("the editor stayed open once the playfield could be saved\n");
                if (ReadWorkingFile(playfieldFile).find("Position=250,450") == std::string::npos)
                    Finish("the playfield file does not hold the edit\n");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

// A level whose playfield file may not be written can be looked at and its sprites selected, but a drag or a nudge
// changes nothing and, once no button is held, says "Can't edit"; closing leaves the file as it was.
TEST_F(LevelEditorInTheGame, RefusesToMoveSpritesOfALevelWhosePlayfieldCannotBeWritten)
{
    static const std::string playfieldFile = "Data/Resources/Playfields/Costume Shop.Playfield.txt";
    static std::string before;
    EXPECT_EXIT(
        Play({
            [] {
                before = ReadWorkingFile(playfieldFile);
                if (!platform::SetReadOnly(playfieldFile, true))
                    Finish("the playfield file could not be made read-only\n");
                GetGame()->StartFirstLevel();
                QueueTyped(TypedF6);
            },
            [] {
                if (!CLevelEditor::IsLevelEditing() || EditorWindow().IsEditable())
                    Finish("the editor takes a read-only playfield as editable\n");
                PressEditorAt(kDressForm);
            },
            [] {
                if (!EditorWindow().IsSelected(&FloorSprite("Dress Form")))
                    Finish("a sprite of a level that cannot be edited cannot be selected\n");
                QueueButton(platform::MessageKind::MouseMove, {250, 460}, platform::kButtonLeft);
                QueueButton(platform::MessageKind::MouseMove, {270, 470}, platform::kButtonLeft);
            },
            // The refusal waits for the button.
            [] {
                if (FindByText(CScreenWindow::Get(), "Can't edit"))
                    Finish("\"Can't edit\" showed while the button was held\n");
                QueueRelease({270, 470});
            },
            [] {
                if (FloorPosition("Dress Form") != "230,450")
                    Finish("the drag moved the dress form to " + FloorPosition("Dress Form") + "\n");
                if (!FindByText(CScreenWindow::Get(), "Can't edit"))
                    Finish("no \"Can't edit\" after the drag\n");
                QueueTyped(TypedReturn);
            },
            [] {
                if (FindByText(CScreenWindow::Get(), "Can't edit"))
                    Finish("Enter left \"Can't edit\" open\n");
                QueueTyped(TypedArrowRight);
            },
            [] {
                if (FloorPosition("Dress Form") != "230,450" || !FindByText(CScreenWindow::Get(), "Can't edit"))
                    Finish("the nudge was not refused\n");
                QueueTyped(TypedReturn);
            },
            [] { QueueTyped(TypedEscape); },
            [] {
                if (CLevelEditor::IsOpen())
                    Finish("Esc left the editor open\n");
                if (!platform::SetReadOnly(playfieldFile, false))
                    Finish("the playfield file could not be made writable again\n");
                if (ReadWorkingFile(playfieldFile) != before)
                    Finish("closing changed the playfield file\n");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

namespace {

std::string LevelButtonText()
{
    return EditorWindow().GetPalette()->GetLevelButton()->GetTextCStr();
}

} // namespace

// The palette steps through the levels, its layer boxes hide and lock layers, "G" shows the path grid that a right
// drag paints, and the Align menu sends a sprite to the back of its layer.
TEST_F(LevelEditorInTheGame, StepsThroughLevelsHidesLayersPaintsTheGridAndReordersFromThePalette)
{
    static int32_t s_DressFormIndex = 0;
    EXPECT_EXIT(
        Play({
            [] {
                GetGame()->StartFirstLevel();
                QueueTyped(TypedF6);
            },
            [] {
                if (LevelButtonText() != "1")
                    Finish("the level button reads " + LevelButtonText() + "\n");
                const CRect& palette = EditorWindow().GetPalette()->GetScreenRect();
                if (palette.m_Bottom > CScreenWindow::Get()->GetHeight())
                    Finish("the palette reaches past the bottom of the screen\n");
                PressEditorCentreOf(FindByText(EditorWindow().GetPalette(), ">"), "\">\"");
            },
            ReleaseEditorPress,
            [] {
                if (GetCurrentLevelIndex() != 1 || LevelButtonText() != "2")
                    Finish("\">\" did not go to the second level\n");
                PressEditorCentreOf(FindByText(EditorWindow().GetPalette(), "<"), "\"<\"");
            },
            ReleaseEditorPress,
            // The Lot's View box hides it: a press there selects nothing.
            [] {
                if (GetCurrentLevelIndex() != 0)
                    Finish("\"<\" did not come back to the first level\n");
                const int32_t lot = 0;
                if (GetCurrentPlayfield()->GetLayer(lot) != &Lot())
                    Finish("the Lot is not the bottom layer\n");
                PressEditorCentreOf(EditorWindow().GetPalette()->GetLayerBox(lot, 0), "View box of the Lot");
            },
            ReleaseEditorPress,
            [] {
                if (Lot().IsVisible())
                    Finish("the View box left the Lot shown\n");
                QueuePress(kDressForm);
            },
            [] { QueueRelease(kDressForm); },
            [] {
                if (EditorWindow().HasSelection())
                    Finish("a press selected a sprite of a hidden layer\n");
                PressEditorCentreOf(EditorWindow().GetPalette()->GetLayerBox(0, 0), "View box of the Lot");
            },
            ReleaseEditorPress,
            // The grid shown, a right drag paints the tiles it crosses the other way from the first.
            [] {
                if (!Lot().IsVisible())
                    Finish("the View box did not show the Lot again\n");
                QueueTyped('G');
            },
            [] {
                if (!CLevelEditorOptions::Get().m_ShowGrid)
                    Finish("\"G\" did not show the grid\n");
                // The back wall is no floor to walk on.
                if (GetCurrentPlayfield()->GetMapGrid().GetTileAtPixel(600, 40)->m_Passable)
                    Finish("the wall's tile to paint is passable to begin with\n");
                g_EditorPress = {600, 40};
                QueuePress(g_EditorPress, kRightButton);
            },
            [] { QueueButton(platform::MessageKind::MouseMove, {640, 40}, platform::kButtonRight); },
            [] {
                QueueRelease({640, 40}, kRightButton);
                CMapGrid& grid = GetCurrentPlayfield()->GetMapGrid();
                if (!grid.GetTileAtPixel(600, 40)->m_Passable || !grid.GetTileAtPixel(640, 40)->m_Passable)
                    Finish("the right drag did not paint the tiles it crossed\n");
                QueueTyped('g');
                QueuePress(kDressForm);
            },
            [] { QueueRelease(kDressForm); },
            [] {
                if (!EditorWindow().IsSelected(&FloorSprite("Dress Form")))
                    Finish("the dress form is not selected\n");
                s_DressFormIndex = Lot().GetSprites().IndexOf(&FloorSprite("Dress Form"));
                if (s_DressFormIndex == Lot().GetSprites().GetCount() - 1)
                    Finish("the dress form stands at the back of the Lot to begin with\n");
                OpenEditorMenu("Align");
            },
            ReleaseEditorPress,
            [] { PressEditorMenuItem("Send To Back"); },
            ReleaseEditorPress,
            [] {
                const CSpriteList& sprites = Lot().GetSprites();
                if (sprites.At(sprites.GetCount() - 1) != &FloorSprite("Dress Form"))
                    Finish("Send To Back left the dress form in front of others\n");
                QueueTyped(TypedCtrlZ);
            },
            [] {
                if (Lot().GetSprites().IndexOf(&FloorSprite("Dress Form")) != s_DressFormIndex)
                    Finish("undo did not bring the dress form back to its place\n");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

// Delete typed while the level sorter holds the keys (a row of it clicked) is the sorter's, which takes no Delete: the
// dress form selected on the floor behind it stays. Once the floor is pressed again, Delete takes the dress form away.
TEST_F(LevelEditorInTheGame, DeleteTypedInAWindowOverTheFloorLeavesTheFloorsSelection)
{
    EXPECT_EXIT(
        Play({
            [] {
                GetGame()->StartFirstLevel();
                QueueTyped(TypedF6);
            },
            [] { PressEditorAt(kDressForm); },
            ReleaseEditorPress,
            [] {
                if (!EditorWindow().IsSelected(&FloorSprite("Dress Form")))
                    Finish("the press did not select the dress form\n");
                PressEditorCentreOf(EditorWindow().GetPalette()->GetLevelButton(), "level button");
            },
            ReleaseEditorPress,
            [] { PressEditorCentreOf(LevelSorterOnScreen().GetList(), "sorter's list"); },
            ReleaseEditorPress,
            [] { QueueTyped(TypedDelete); },
            [] {
                if (!GetCurrentPlayfield()->FindSpriteByName("Dress Form"))
                    Finish("Delete typed in the level sorter took the dress form off the floor\n");
                PressEditorCentreOf(LevelSorterOnScreen().GetCloseButton(), "close button on the sorter");
            },
            ReleaseEditorPress,
            [] { PressEditorAt(kDressForm); },
            ReleaseEditorPress,
            [] { QueueTyped(TypedDelete); },
            [] {
                if (GetCurrentPlayfield()->FindSpriteByName("Dress Form"))
                    Finish("Delete typed after a press on the floor left the selected dress form\n");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

// The palette's playfield box names the floor the editor shows as the arrows step from day to day, the third day's
// floor being another than the first two's.
TEST_F(LevelEditorInTheGame, ThePlayfieldBoxNamesTheFloorOfTheDayTheArrowsStepTo)
{
    const auto pressNext = [] { PressEditorCentreOf(FindByText(EditorWindow().GetPalette(), ">"), "\">\""); };
    const auto checkTheBox = [] {
        CJComboBox& box = *EditorWindow().GetPalette()->GetPlayfieldChooser();
        const int32_t named = box.GetSelectedItem();
        if (named < 0 || GetPlayfieldLibrary()->GetAt(named) != GetCurrentPlayfield())
            Finish("on day " + std::to_string(GetCurrentLevelIndex() + 1) + " the box names playfield " +
                   std::to_string(named) + ", not the floor shown\n");
    };
    EXPECT_EXIT(Play({
                    [] {
                        GetGame()->StartFirstLevel();
                        QueueTyped(TypedF6);
                    },
                    pressNext,
                    ReleaseEditorPress,
                    [checkTheBox, pressNext] {
                        checkTheBox();
                        pressNext();
                    },
                    ReleaseEditorPress,
                    [checkTheBox] {
                        if (GetCurrentLevelIndex() != 2 ||
                            GetCurrentLevel()->m_LocationPlayfield == GetLevelSet().GetLevel(0)->m_LocationPlayfield)
                            Finish("the third day does not stand on another floor than the first\n");
                        checkTheBox();
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}
