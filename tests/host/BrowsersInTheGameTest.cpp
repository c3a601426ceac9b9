// The level editor's browsers in the running game: the File menu opens the asset-dependency browser, which finds
// the shop floors that use a sequence and the sequences a shop floor uses, sorts its rows by a column and follows a
// row to its element; the list browser edits, creates and duplicates library elements; the sprite palette's
// thumbnails dragged onto the level become scenery there; the image browser loads its thumbnails, walks its folders
// and offers its thumbnails' menu, and shows the skin themes as live samples; the property window's Edit menu leads
// to the dependency browser of the edited object.
#include "core/files/FileListList.h"
#include "core/input/TypedKey.h"
#include "core/lists/VirtualArray.h"
#include "core/settings/IniSection.h"
#include "core/lists/VirtualTree.h"
#include "core/strings/JString.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "ui/JFrameWindow.h"
#include "ui/JMessageBox.h"
#include "ui/JWindowDefaults.h"
#include "ui/ScreenWindow.h"
#include "ui/themes/JWindowAlphaTheme.h"
#include "ui/themes/SkinThemeList.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JCheckBox.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JHeader.h"
#include "ui/controls/JListBox.h"
#include "ui/controls/JPopUpListBox.h"
#include "ui/controls/JPopUpMenu.h"
#include "ui/menus/JMenuBar.h"
#include "ui/menus/JMenuItem.h"
#include "ui/menus/JPullDownMenu.h"
#include "game/framework/Game.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/backgrounds/Scenery.h"
#include "editor/browsers/AssetDependencyBrowserWindow.h"
#include "editor/browsers/ImageBrowser.h"
#include "editor/browsers/ImageBrowserCell.h"
#include "editor/browsers/ImageBrowserFrameWindow.h"
#include "editor/browsers/ListBrowserWindow.h"
#include "editor/browsers/SkinThemeBrowserItem.h"
#include "editor/objects/ObjectEditor.h"
#include "ui/NewFileDialog.h"

#include "BrowserSteps.h"
#include "GameScenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

template <class Window>
Window& OpenWindow(const char* what)
{
    auto* const window = FindInTree<Window>(CScreenWindow::Get());
    if (!window)
        Finish(std::string("no ") + what + " is open\n");
    return *window;
}

CAssetDependencyBrowserWindow& DependencyBrowser()
{
    return OpenWindow<CAssetDependencyBrowserWindow>("asset dependency browser");
}

int32_t LibraryNamed(const char* name)
{
    const int32_t index = GetFileListList().Find(name, -1);
    if (index < 0)
        Finish(std::string("no library is registered as \"") + name + "\"\n");
    return index;
}

// A point in a list box's row on the screen; the scenario ends when the list does not show the row.
CJWindow::CPoint RowCentre(CJListBox& list, int32_t row)
{
    const CRect& rect = list.GetScreenRect();
    const int32_t height = list.GetRowHeight();
    const int32_t y = rect.m_Top + list.GetUnit() + row * height + height / 2 - list.GetScroll();
    if (row < 0 || y <= rect.m_Top || y >= rect.m_Bottom)
        Finish("row " + std::to_string(row) + " of a list is not shown\n");
    return CJWindow::CPoint{rect.m_Left + list.GetWidth() / 3, y};
}

// The texts of a list's rows, in the order shown, one a line.
std::string RowsOf(CJListBox& list)
{
    std::string rows;
    for (int32_t row = 0; row < list.GetRowCount(); ++row) {
        CJString text;
        list.GetRowText(text, row);
        rows += std::string(text.GetText()) + "\n";
    }
    return rows;
}

// The second field of each row: the element's file name.
std::vector<std::string> NamesOf(CJListBox& list)
{
    std::vector<std::string> names;
    for (int32_t row = 0; row < list.GetRowCount(); ++row) {
        CJString text;
        list.GetRowText(text, row);
        const std::string line = text.GetText();
        const size_t first = line.find('\t');
        const size_t second = line.find('\t', first + 1);
        names.push_back(first == std::string::npos ? line : line.substr(first + 1, second - first - 1));
    }
    return names;
}

// Presses the column title of a header.
void PressColumnTitle(CJHeader& header, int32_t column)
{
    const CJHeader::SColumn* const title = header.GetColumn(column);
    const CRect& rect = header.GetScreenRect();
    PressEditorAt(
        CJWindow::CPoint{rect.m_Left + title->m_Left + title->m_Width / 2, (rect.m_Top + rect.m_Bottom) / 2});
}

// Opens the File menu's item over the level editor.
std::vector<CScenario::CStep> FromTheFileMenu(const char* item)
{
    return {
        [] { OpenEditorMenu("File"); },
        ReleaseEditorPress,
        [item] { PressBrowserMenuItem(item); },
        ReleaseEditorPress,
    };
}

// Chooses the library in the dependency browser's pop-up, which lists every registered library, and types the
// element's name over the element list, which takes it.
std::vector<CScenario::CStep> ChooseInTheDependencyBrowser(const char* library, const char* element)
{
    return {
        [] { PressEditorCentreOf(DependencyBrowser().GetLibraryPopUp()->GetDropButton(), "library drop button"); },
        ReleaseEditorPress,
        [library] {
            CJPopUpListBox* const popUp = DependencyBrowser().GetLibraryPopUp()->GetPopUp();
            if (!popUp)
                Finish("the library pop-up opened no list\n");
            PressEditorAt(RowCentre(*popUp, popUp->FindRowOfItem(LibraryNamed(library))));
        },
        ReleaseEditorPress,
        [library] {
            if (DependencyBrowser().GetLibrary() != LibraryNamed(library))
                Finish("the pop-up chose library " + std::to_string(DependencyBrowser().GetLibrary()) + "\n");
            PressEditorAt(RowCentre(*DependencyBrowser().GetElementList(), 0));
        },
        [element] {
            ReleaseEditorPress();
            QueueTypedText(element);
        },
    };
}

std::vector<CScenario::CStep> Joined(std::vector<std::vector<CScenario::CStep>> parts)
{
    std::vector<CScenario::CStep> steps;
    for (auto& part : parts)
        for (auto& step : part)
            steps.push_back(std::move(step));
    return steps;
}

CScenario::CStep LevelEditorOverTheFirstLevel()
{
    return [] {
        GetGame()->StartFirstLevel();
        QueueTyped(TypedF6);
    };
}

// The floors that wear the dress form, once per sprite, sorted: read from the playfield files' text, apart from the
// property walk the browser makes.
std::vector<std::string> DressFormUsers()
{
    std::vector<std::string> users;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator("Data/Resources/Playfields", error)) {
        const std::string name = file.path().filename().string();
        const std::string suffix = ".Playfield.txt";
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::ifstream text(file.path());
        for (std::string line; std::getline(text, line);)
            if (line.find("Image Sequence=Dress Form") != std::string::npos)
                users.push_back(name.substr(0, name.size() - suffix.size()));
    }
    std::sort(users.begin(), users.end());
    return users;
}

std::string Listed(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += name + "; ";
    return text;
}

} // namespace

using BrowsersInTheGame = GameScenarioTest;

TEST_F(BrowsersInTheGame, TheDependencyBrowserFindsWhoUsesASequenceSortsByAColumnAndFollowsARow)
{
    EXPECT_EXIT(
        Play(Joined({
            {LevelEditorOverTheFirstLevel()},
            FromTheFileMenu("Asset Dependency Browser"),
            ChooseInTheDependencyBrowser("Sequences", "Dress Form"),
            {
                // A row for each sprite that wears the dress form, on the shop's floors and the main menu's.
                [] {
                    CAssetDependencyBrowserWindow& browser = DependencyBrowser();
                    const int32_t chosen = browser.GetChosenElement();
                    if (chosen < 0 || std::string(GetSequenceList().GetItemName(chosen)) != "Dress Form")
                        Finish("typing chose " + std::to_string(chosen) + ", not the dress form\n");
                    std::vector<std::string> names = NamesOf(*browser.GetReferrersList());
                    std::sort(names.begin(), names.end());
                    if (names != DressFormUsers() || names.size() < 2)
                        Finish("the referrers are:\n" + RowsOf(*browser.GetReferrersList()));
                    for (int32_t row = 0; row < browser.GetReferrersList()->GetRowCount(); ++row) {
                        CJString text;
                        browser.GetReferrersList()->GetRowText(text, row);
                        if (std::string(text.GetText()).find("\tImage Sequence\t") == std::string::npos)
                            Finish("a referrer row reads " + std::string(text.GetText()) + "\n");
                    }
                    PressColumnTitle(*browser.GetReferrersHeader(), 1);
                },
                ReleaseEditorPress,
                // A click on "Name" sorts by it; a second click turns the order round.
                [] {
                    const std::vector<std::string> names = NamesOf(*DependencyBrowser().GetReferrersList());
                    if (names != DressFormUsers() || names.size() < 2)
                        Finish("sorted by name the referrers read " + Listed(names) + "\n");
                    PressColumnTitle(*DependencyBrowser().GetReferrersHeader(), 1);
                },
                ReleaseEditorPress,
                [] {
                    const std::vector<std::string> names = NamesOf(*DependencyBrowser().GetReferrersList());
                    if (names.empty() || names.back() != "Costume Shop")
                        Finish("sorted the other way the referrers read " + Listed(names) + "\n");
                    PressEditorAt(RowCentre(*DependencyBrowser().GetReferrersList(),
                                            DependencyBrowser().GetReferrersList()->GetRowCount() - 1));
                },
                ReleaseEditorPress,
                [] { QueueDoubleClick(g_EditorPress); },
                ReleaseEditorPress,
                // The shop floor is now the chosen element: its own references list the dress form once per sprite,
                // and the level that plays on it refers to it.
                [] {
                    CAssetDependencyBrowserWindow& browser = DependencyBrowser();
                    CFileBackedList* const list = browser.GetLibraryList();
                    const int32_t chosen = browser.GetChosenElement();
                    if (browser.GetLibrary() != LibraryNamed("Playfield") || chosen < 0 ||
                        std::string(list->GetItemName(chosen)).find("Costume Shop") == std::string::npos)
                        Finish("the double click did not choose the shop floor\n");
                    const std::string references = RowsOf(*browser.GetReferencesList());
                    if (references.find("Sequences\tDress Form\tImage Sequence\tDress Form\n") == std::string::npos ||
                        references.find("\t!") != std::string::npos)
                        Finish("the shop floor's references are:\n" + references);
                    if (RowsOf(*browser.GetReferrersList()).find("General Objects\t") == std::string::npos)
                        Finish("no level refers to the shop floor:\n" + RowsOf(*browser.GetReferrersList()));
                    PressEditorAt(RowCentre(*browser.GetElementList(), 0));
                },
                // The folder row chooses no element: both result lists empty.
                [] {
                    ReleaseEditorPress();
                    QueueClockStep(3000);
                },
                [] {
                    CAssetDependencyBrowserWindow& browser = DependencyBrowser();
                    if (browser.GetChosenElement() != -1 || browser.GetReferrersList()->GetRowCount() != 0 ||
                        browser.GetReferencesList()->GetRowCount() != 0)
                        Finish("the folder row left results shown\n");
                    QueueTypedText("Script Sampler");
                },
                // The sampler's floor has sprites that show no sequence: the library's "!None" is no reference.
                [] {
                    CAssetDependencyBrowserWindow& browser = DependencyBrowser();
                    const int32_t chosen = browser.GetChosenElement();
                    const std::string name = chosen >= 0 ? browser.GetLibraryList()->GetItemName(chosen) : "";
                    if (name.find("Script Sampler") == std::string::npos)
                        Finish("typing did not choose the script sampler's floor\n");
                    const std::string references = RowsOf(*browser.GetReferencesList());
                    if (references.empty() || references.find("!None") != std::string::npos)
                        Finish("the sampler's floor's references are:\n" + references);
                    QueueTyped(TypedReturn);
                },
                // Enter edits the chosen element; Esc closes the browser.
                [] {
                    CObjectEditor* const editor = CObjectEditor::GetCurrent();
                    CFileBackedList* const list = DependencyBrowser().GetLibraryList();
                    const int32_t chosen = DependencyBrowser().GetChosenElement();
                    if (!editor || editor->GetEditedObject() != list->GetItemObject(chosen))
                        Finish("Enter opened no property window on the shop floor\n");
                    // The browser's title bar takes the keyboard back from the property window.
                    const CRect& frame = DependencyBrowser().GetScreenRect();
                    PressEditorAt(CJWindow::CPoint{(frame.m_Left + frame.m_Right) / 2, frame.m_Top + 4});
                },
                [] {
                    ReleaseEditorPress();
                    QueueTyped(TypedEscape);
                },
                [] {
                    if (FindInTree<CAssetDependencyBrowserWindow>(CScreenWindow::Get()))
                        Finish("Esc left the dependency browser open\n");
                    // Closing keeps the column widths for the next browser.
                    if (GetIniInt(GetJWindowDefaults().m_EditorSettingsFile.GetText(), "Asset Dependency Browser",
                                  "Property Column Width", -1) <= 0)
                        Finish("the dependency browser kept no column widths\n");
                    Finish("");
                },
            },
        })),
        testing::ExitedWithCode(0), "all held");
}

// The loading screen's feedback options are read with the content: the dependency browser, which reads every object
// file, names them among the users of the spool picture they show.
TEST_F(BrowsersInTheGame, TheDependencyBrowserReadsTheLoadingFeedbackOptionsAmongTheSpoolsUsers)
{
    EXPECT_EXIT(
        Play(Joined({
            {LevelEditorOverTheFirstLevel()},
            FromTheFileMenu("Asset Dependency Browser"),
            ChooseInTheDependencyBrowser("Sequences", "Spool 6"),
            {
                [] {
                    CAssetDependencyBrowserWindow& browser = DependencyBrowser();
                    const int32_t chosen = browser.GetChosenElement();
                    if (chosen < 0 || std::string(GetSequenceList().GetItemName(chosen)) != "Spool 6")
                        Finish("typing chose " + std::to_string(chosen) + ", not the full spool\n");
                    const std::string referrers = RowsOf(*browser.GetReferrersList());
                    if (referrers.find("General Objects\tLoading Feedback Display Options\tSequence To Use\t") ==
                        std::string::npos)
                        Finish("the full spool's referrers are:\n" + referrers);
                    Finish("");
                },
            },
        })),
        testing::ExitedWithCode(0), "all held");
}

namespace {

CImageBrowserFrameWindow& BrowserTitled(const char* title)
{
    auto* const browser = dynamic_cast<CImageBrowserFrameWindow*>(FindByText(CScreenWindow::Get(), title));
    if (!browser)
        Finish(std::string("no ") + title + " is open\n");
    return *browser;
}

// Name-only cells run a thousand pixels wide, past the browser's right edge: a point near their left.
CJWindow::CPoint CentreOfCell(CImageBrowser& cells, int32_t cell)
{
    const CRect rect = cells.GetCellScreenRect(cell);
    return CJWindow::CPoint{rect.m_Left + std::min(rect.GetWidth() / 2, 30), (rect.m_Top + rect.m_Bottom) / 2};
}

// The first cell of an entry, not a folder nor the library's none, that the browser shows whole.
int32_t FirstEntryCellShown(CImageBrowser& cells)
{
    const CRect& shown = cells.GetScreenRect();
    // Entry 0 is the library's "none".
    for (int32_t cell = 0; cell < cells.GetCellCount(); ++cell) {
        const CRect rect = cells.GetCellScreenRect(cell);
        const bool entry = !cells.GetCell(cell).IsFolder() && cells.GetCell(cell).GetNode() > 0;
        if (entry && rect.m_Top >= shown.m_Top && rect.m_Bottom <= shown.m_Bottom && rect.m_Right <= shown.m_Right)
            return cell;
    }
    Finish("the browser shows no entry\n");
}

CPlayfieldLayer& TopEditableLayer()
{
    CPlayfieldLayer* const layer = GetCurrentPlayfield() ? GetCurrentPlayfield()->GetTopEditableLayer() : nullptr;
    if (!layer)
        Finish("the shop floor has no editable layer\n");
    return *layer;
}

int32_t g_DraggedSequence = -1;
int32_t g_SpritesBefore = 0;
// On the shop floor, clear of the palette and of the sprite palette's window.
const CJWindow::CPoint kDropPoint{820, 300};

} // namespace

// A thumbnail let go inside its own window, or dragged less than four pixels, drops nothing; dragged out over the
// level it becomes a scenery sprite of its sequence at the front of the top editable layer, where it was let go.
TEST_F(BrowsersInTheGame, TheSpritePalettesThumbnailsDraggedOntoTheLevelBecomeScenery)
{
    EXPECT_EXIT(
        Play(Joined({
            {LevelEditorOverTheFirstLevel()},
            FromTheFileMenu("Sprite Palette"),
            {
                [] {
                    CImageBrowser& cells = *BrowserTitled("Sprite Palette").GetBrowser();
                    if (cells.GetList() != &GetSequenceList())
                        Finish("the sprite palette does not show the sequences\n");
                    g_SpritesBefore = TopEditableLayer().GetSprites().GetCount();
                    PressEditorAt(CentreOfCell(cells, FirstEntryCellShown(cells)));
                },
                // Three pixels across and two down: a squared distance of 13.
                [] {
                    QueueButton(platform::MessageKind::MouseMove, {g_EditorPress.m_X + 3, g_EditorPress.m_Y + 2},
                                platform::kButtonLeft);
                },
                [] {
                    if (BrowserTitled("Sprite Palette").GetBrowser()->IsDraggingShown())
                        Finish("a drag of less than four pixels shows its thumbnail\n");
                    QueueRelease({g_EditorPress.m_X + 3, g_EditorPress.m_Y + 2});
                },
                [] {
                    if (TopEditableLayer().GetSprites().GetCount() != g_SpritesBefore)
                        Finish("a short drag dropped a sprite\n");
                    CImageBrowser& cells = *BrowserTitled("Sprite Palette").GetBrowser();
                    PressEditorAt(CentreOfCell(cells, FirstEntryCellShown(cells)));
                },
                [] {
                    QueueButton(platform::MessageKind::MouseMove, {g_EditorPress.m_X + 30, g_EditorPress.m_Y + 20},
                                platform::kButtonLeft);
                },
                // Let go inside the window: nothing.
                [] {
                    if (!BrowserTitled("Sprite Palette").GetBrowser()->IsDraggingShown())
                        Finish("a long drag shows no thumbnail\n");
                    QueueRelease({g_EditorPress.m_X + 30, g_EditorPress.m_Y + 20});
                },
                [] {
                    if (TopEditableLayer().GetSprites().GetCount() != g_SpritesBefore)
                        Finish("a thumbnail let go inside its window dropped a sprite\n");
                    CImageBrowserFrameWindow& palette = BrowserTitled("Sprite Palette");
                    g_DraggedSequence = palette.GetSelectedItem();
                    PressEditorAt(CentreOfCell(*palette.GetBrowser(), palette.GetBrowser()->GetSelectedCell()));
                },
                [] { QueueButton(platform::MessageKind::MouseMove, {g_EditorPress.m_X + 10, g_EditorPress.m_Y + 10},
                                 platform::kButtonLeft); },
                [] { QueueButton(platform::MessageKind::MouseMove, kDropPoint, platform::kButtonLeft); },
                [] { QueueRelease(kDropPoint); },
                [] {
                    CSpriteList& sprites = TopEditableLayer().GetSprites();
                    if (sprites.GetCount() != g_SpritesBefore + 1)
                        Finish("the drop added " + std::to_string(sprites.GetCount() - g_SpritesBefore) +
                               " sprites\n");
                    CSprite& dropped = *sprites.At(0);
                    if (dropped.GetSequenceId() != g_DraggedSequence || g_DraggedSequence <= 0)
                        Finish("the dropped sprite shows sequence " + std::to_string(dropped.GetSequenceId()) +
                               ", not the dragged " + std::to_string(g_DraggedSequence) + "\n");
                    if (!dynamic_cast<CScenery*>(dropped.GetAI()))
                        Finish("the dropped sprite is no scenery\n");
                    CFPoint onScreen;
                    TopEditableLayer().LayerToScreen(onScreen, dropped.GetPosition());
                    if (static_cast<int32_t>(onScreen.m_X) != kDropPoint.m_X ||
                        static_cast<int32_t>(onScreen.m_Y) != kDropPoint.m_Y)
                        Finish("the sprite stands at " + std::to_string(onScreen.m_X) + "," +
                               std::to_string(onScreen.m_Y) + " on the screen, not where it was let go\n");
                    if (EditorWindow().IsSelected(&dropped))
                        Finish("the dropped sprite is selected\n");
                    Finish("");
                },
            },
        })),
        testing::ExitedWithCode(0), "all held");
}

namespace {

CListBrowserWindow& ListBrowser()
{
    return OpenWindow<CListBrowserWindow>("list browser");
}

CNewFileDialog& NewFileDialog()
{
    auto* const dialog = dynamic_cast<CNewFileDialog*>(ListBrowser().GetNewFileDialog());
    if (!dialog)
        Finish("no new-file dialog is open\n");
    return *dialog;
}

std::string ChosenElementName()
{
    const int32_t element = ListBrowser().GetChosenElement();
    CFileBackedList* const list = ListBrowser().GetLibraryList();
    return element >= 0 && list ? list->GetItemName(element) : "nothing";
}

// Chooses a library of the pop-up by mouse.
std::vector<CScenario::CStep> ChooseLibrary(CLibraryBrowserWindow& (*window)(), const char* library)
{
    return {
        [window] { PressEditorCentreOf(window().GetLibraryPopUp()->GetDropButton(), "library drop button"); },
        ReleaseEditorPress,
        [window, library] {
            CJPopUpListBox* const popUp = window().GetLibraryPopUp()->GetPopUp();
            if (!popUp)
                Finish("the library pop-up opened no list\n");
            PressEditorAt(RowCentre(*popUp, popUp->FindRowOfItem(LibraryNamed(library))));
        },
        ReleaseEditorPress,
        [window, library] {
            if (window().GetLibrary() != LibraryNamed(library))
                Finish(std::string("the pop-up did not choose ") + library + "\n");
        },
    };
}

CLibraryBrowserWindow& ListBrowserAsLibraryBrowser()
{
    return ListBrowser();
}

// Chooses an element of the list browser's library: its name typed over the element list, which takes it.
std::vector<CScenario::CStep> TypeOverTheElementList(const char* name)
{
    return {
        [] { PressEditorAt(RowCentre(*ListBrowser().GetElementList(), 0)); },
        [name] {
            ReleaseEditorPress();
            QueueTypedText(name);
        },
    };
}

// Types a new file's name into the open dialog and saves it with Enter.
std::vector<CScenario::CStep> NameTheNewFile(const char* name)
{
    return {
        [] { PressEditorCentreOf(NewFileDialog().GetNameEdit(), "name edit"); },
        [name] {
            ReleaseEditorPress();
            QueueTypedText(name);
        },
        [] { QueueTyped(TypedReturn); },
    };
}

} // namespace

// "Duplicate" copies the chosen shop floor into a new file beside it, "New" makes an empty one there, and "Edit"
// opens the chosen element in the property window.
TEST_F(BrowsersInTheGame, TheListBrowserDuplicatesMakesAndEditsLibraryElements)
{
    EXPECT_EXIT(
        Play(Joined({
            {LevelEditorOverTheFirstLevel()},
            FromTheFileMenu("List Browser"),
            ChooseLibrary(&ListBrowserAsLibraryBrowser, "Playfield"),
            {[] {
                if (!ListBrowser().GetNewButton()->IsEnabled() || !ListBrowser().GetDuplicateButton()->IsEnabled())
                    Finish("New or Duplicate is disabled for the playfields\n");
            }},
            TypeOverTheElementList("Costume"),
            {
                [] {
                    if (ChosenElementName() != "Playfields/Costume Shop")
                        Finish("typing chose " + ChosenElementName() + "\n");
                    PressEditorCentreOf(ListBrowser().GetDuplicateButton(), "Duplicate");
                },
                ReleaseEditorPress,
                [] {
                    if (NewFileDialog().GetText().Compare("Create new Playfield") != 0)
                        Finish(std::string("the dialog is titled ") + NewFileDialog().GetText().GetText() + "\n");
                    if (NewFileDialog().GetLocationEdit()->GetText().Compare("Playfields") != 0)
                        Finish(std::string("the copy goes to ") +
                               NewFileDialog().GetLocationEdit()->GetText().GetText() + "\n");
                },
            },
            NameTheNewFile("Copied Shop"),
            {
                // The copy is written, listed and chosen.
                [] {
                    if (ListBrowser().GetNewFileDialog()) {
                        CJWindow* const front = CScreenWindow::Get()->GetFrontChild();
                        Finish(std::string("the dialog stayed open, under ") + front->GetTextCStr() +
                               " with the name " + NewFileDialog().GetNameEdit()->GetText().GetText() + "\n");
                    }
                    if (ChosenElementName() != "Playfields/Copied Shop")
                        Finish("after Duplicate the browser shows " + ChosenElementName() + "\n");
                    const std::string copy = "Data/Resources/Playfields/Copied Shop.Playfield.txt";
                    std::ifstream file(copy);
                    std::stringstream text;
                    text << file.rdbuf();
                    if (text.str().find("Image Sequence=Dress Form") == std::string::npos)
                        Finish(copy + " holds no copy of the shop floor:\n" + text.str());
                    PressEditorCentreOf(ListBrowser().GetNewButton(), "New");
                },
                ReleaseEditorPress,
            },
            NameTheNewFile("Empty Shop"),
            {
                [] {
                    if (ChosenElementName() != "Playfields/Empty Shop")
                        Finish("after New the browser shows " + ChosenElementName() + "\n");
                    std::error_code error;
                    if (!std::filesystem::exists("Data/Resources/Playfields/Empty Shop.Playfield.txt", error))
                        Finish("New wrote no file\n");
                    PressEditorCentreOf(ListBrowser().GetEditButton(), "Edit");
                },
                ReleaseEditorPress,
                [] {
                    CObjectEditor* const editor = CObjectEditor::GetCurrent();
                    CFileBackedList* const list = ListBrowser().GetLibraryList();
                    if (!editor || editor->GetEditedObject() != list->GetItemObject(ListBrowser().GetChosenElement()))
                        Finish("Edit opened no property window on the new shop floor\n");
                    Finish("");
                },
            },
        })),
        testing::ExitedWithCode(0), "all held");
}

namespace {

CImageBrowserFrameWindow& ImageBrowser()
{
    return BrowserTitled("Image Browser");
}

int32_t UnloadedCells()
{
    CImageBrowser& cells = *ImageBrowser().GetBrowser();
    int32_t unloaded = 0;
    for (int32_t cell = 0; cell < cells.GetCellCount(); ++cell)
        unloaded += cells.GetCell(cell).IsNotLoaded() ? 1 : 0;
    return unloaded;
}

// The cells' names in order, folders marked with a slash after them.
std::string CellsShown()
{
    CImageBrowser& cells = *ImageBrowser().GetBrowser();
    std::string names;
    for (int32_t cell = 0; cell < cells.GetCellCount(); ++cell)
        names += std::string(cells.GetCell(cell).GetName().GetText()) + (cells.GetCell(cell).IsFolder() ? "/ " : " ");
    return names;
}

int32_t g_Unloaded = 0;


// The folder list's row of the folder of that path in the browser's tree.
int32_t FolderRow(const char* path)
{
    CJListBox& folders = *ImageBrowser().GetFolderList();
    for (int32_t row = 0; row < folders.GetRowCount(); ++row) {
        CJString rowPath;
        folders.GetSource()->GetPath(rowPath, folders.GetRow(row).m_Item);
        if (rowPath.Compare(path) == 0)
            return row;
    }
    Finish(std::string("the folder list shows no ") + path + "\n");
}

} // namespace

// Thumbnails of entries not read yet wait as "Not Loaded": none loads while "Auto Load" is off, they load one by one
// in the background once it is on again, and "Load Now" loads the rest at once: they run on below the browser's bottom,
// beside its scroll bar. The folder list fills the browser
// with a folder (with Alt every entry below it, with Ctrl after the cells shown), a folder cell opens its folder and
// Backspace goes back up.
TEST_F(BrowsersInTheGame, TheImageBrowserLoadsThumbnailsInTheBackgroundOrAtOnceAndWalksItsFolders)
{
    EXPECT_EXIT(
        Play(Joined({
            {LevelEditorOverTheFirstLevel()},
            FromTheFileMenu("Image Browser"),
            {
                // The root shows no "Parent Folder": its folders come first (the editors' pictures, and the
                // picture fonts' strips), then its sequences.
                [] {
                    CImageBrowser& cells = *ImageBrowser().GetBrowser();
                    if (cells.GetList() != &GetSequenceList() || cells.GetCellCount() < 4)
                        Finish("the image browser does not show the sequences' root: " + CellsShown() + "\n");
                    if (CellsShown().rfind("Editor UI/ Fonts/ ", 0) != 0 || cells.GetCell(2).IsFolder())
                        Finish("the root shows " + CellsShown() + "\n");
                    g_Unloaded = UnloadedCells();
                    if (g_Unloaded < 2 || !ImageBrowser().GetLoadNowButton()->IsEnabled())
                        Finish(std::to_string(g_Unloaded) + " cells wait to load\n");
                    PressEditorCentreOf(ImageBrowser().GetAutoLoadBox(), "Auto Load");
                },
                [] {
                    ReleaseEditorPress();
                    QueueClockStep(3000);
                },
                [] {
                    if (ImageBrowser().GetAutoLoadBox()->IsChecked() || ImageBrowser().GetBrowser()->GetAutoLoad())
                        Finish("the click left Auto Load on\n");
                    if (UnloadedCells() != g_Unloaded)
                        Finish("a thumbnail loaded with Auto Load off\n");
                    PressEditorCentreOf(ImageBrowser().GetAutoLoadBox(), "Auto Load");
                },
                ReleaseEditorPress,
                [] {},
                [] {
                    if (!ImageBrowser().GetBrowser()->GetAutoLoad())
                        Finish("the second click left Auto Load off\n");
                    if (UnloadedCells() >= g_Unloaded)
                        Finish("no thumbnail loaded once Auto Load was on again\n");
                    if (UnloadedCells() == 0)
                        Finish("every thumbnail loaded in the background at once\n");
                    PressEditorCentreOf(ImageBrowser().GetLoadNowButton(), "Load Now");
                },
                ReleaseEditorPress,
                [] {
                    if (UnloadedCells() != 0)
                        Finish("Load Now left " + std::to_string(UnloadedCells()) + " thumbnails unloaded\n");
                    if (ImageBrowser().GetLoadNowButton()->IsEnabled())
                        Finish("Load Now stays enabled with nothing to load\n");
                    // The root's thumbnails run on below the browser's bottom: its scroll bar shows beside them.
                    const CJWindow* const bar = ImageBrowser().GetBrowser()->GetVerticalScrollBar();
                    if (!bar || !bar->IsShownOnce())
                        Finish("the browser shows no scroll bar beside the root's thumbnails\n");
                    PressEditorAt(RowCentre(*ImageBrowser().GetFolderList(), FolderRow("Editor UI")));
                },
                ReleaseEditorPress,
                [] {
                    if (CellsShown() != "Parent Folder/ Textures/ " && CellsShown().rfind("/ Textures/ ") ==
                                                                           std::string::npos)
                        Finish("the folder Editor UI shows " + CellsShown() + "\n");
                    PressEditorAt(CentreOfCell(*ImageBrowser().GetBrowser(), 1));
                },
                ReleaseEditorPress,
                [] { QueueDoubleClick(g_EditorPress); },
                ReleaseEditorPress,
                // A folder cell opens its folder: its parent's cell, then its five sequences.
                [] {
                    CImageBrowser& cells = *ImageBrowser().GetBrowser();
                    if (cells.GetCellCount() != 6 || !cells.GetCell(0).IsFolder() || cells.GetCell(5).IsFolder() ||
                        cells.GetCurrentFolder().Compare("Editor UI/Textures") != 0)
                        Finish("the Textures cell opened " + CellsShown() + "\n");
                    QueueTyped(8);
                },
                // With Alt held the root lists every sequence below it, without folders.
                [] {
                    if (ImageBrowser().GetBrowser()->GetCurrentFolder().Compare("Editor UI") != 0)
                        Finish(std::string("Backspace went to ") +
                               ImageBrowser().GetBrowser()->GetCurrentFolder().GetText() + "\n");
                    QueueModifierKey(platform::vk::Alt, platform::scan::LeftAlt, true);
                    PressEditorAt(RowCentre(*ImageBrowser().GetFolderList(), FolderRow("")));
                },
                [] {
                    ReleaseEditorPress();
                    QueueModifierKey(platform::vk::Alt, platform::scan::LeftAlt, false);
                },
                [] {
                    CImageBrowser& cells = *ImageBrowser().GetBrowser();
                    if (cells.GetCellCount() != static_cast<int32_t>(GetSequenceList().GetCount()) ||
                        CellsShown().find("/ ") != std::string::npos)
                        Finish("Alt listed " + std::to_string(cells.GetCellCount()) + " cells, not the " +
                               std::to_string(GetSequenceList().GetCount()) + " sequences alone\n");
                    g_Unloaded = cells.GetCellCount();
                    QueueModifierKey(platform::vk::Control, platform::scan::LeftControl, true);
                    PressEditorAt(RowCentre(*ImageBrowser().GetFolderList(), FolderRow("Editor UI")));
                },
                // With Ctrl held the folder's cells come after those shown.
                [] {
                    ReleaseEditorPress();
                    QueueModifierKey(platform::vk::Control, platform::scan::LeftControl, false);
                },
                [] {
                    CImageBrowser& cells = *ImageBrowser().GetBrowser();
                    if (cells.GetCellCount() != g_Unloaded + 2 || !cells.GetCell(g_Unloaded).IsFolder() ||
                        cells.GetCell(g_Unloaded + 1).GetName().Compare("Textures") != 0)
                        Finish("Ctrl did not append the folder's cells: " + CellsShown() + "\n");
                    Finish("");
                },
            },
        })),
        testing::ExitedWithCode(0), "all held");
}

namespace {

std::vector<CScenario::CStep> ChooseImageBrowserLibrary(const char* library)
{
    return {
        [] { PressEditorCentreOf(ImageBrowser().GetListPopUp()->GetDropButton(), "list pop-up's drop button"); },
        ReleaseEditorPress,
        [library] {
            CJPopUpListBox* const popUp = ImageBrowser().GetListPopUp()->GetPopUp();
            if (!popUp)
                Finish("the list pop-up opened no list\n");
            PressEditorAt(RowCentre(*popUp, popUp->FindRowOfItem(LibraryNamed(library))));
        },
        ReleaseEditorPress,
        [library] {
            if (ImageBrowser().GetBrowser()->GetList() != GetFileListList().GetItem(LibraryNamed(library)).m_List)
                Finish(std::string("the pop-up did not show ") + library + "\n");
        },
    };
}

CJWindow::CPoint CellNamed(const char* name)
{
    CImageBrowser& cells = *ImageBrowser().GetBrowser();
    for (int32_t cell = 0; cell < cells.GetCellCount(); ++cell)
        if (cells.GetCell(cell).GetName().Compare(name) == 0)
            return CentreOfCell(cells, cell);
    Finish(std::string("no cell is named ") + name + ": " + CellsShown() + "\n");
}

CNewFileDialog* g_CreateDialog = nullptr;

} // namespace

// A right click on a thumbnail opens its menu: "Brows Asset Dependencies" opens the dependency browser on that
// element, and "Create new Playfield" makes a new element in the folder shown, which the browser then selects.
TEST_F(BrowsersInTheGame, TheImageBrowsersContextMenuBrowsesDependenciesAndCreatesElements)
{
    EXPECT_EXIT(
        Play(Joined({
            {LevelEditorOverTheFirstLevel()},
            FromTheFileMenu("Image Browser"),
            ChooseImageBrowserLibrary("Playfield"),
            {
                [] { PressEditorAt(CentreOfCell(*ImageBrowser().GetBrowser(), 0)); },
                ReleaseEditorPress,
                [] { QueueDoubleClick(g_EditorPress); },
                ReleaseEditorPress,
                [] { PressEditorAt(CellNamed("Costume Shop"), kRightButton); },
                ReleaseEditorRightPress,
                [] {
                    if (!FindOpenBrowserMenuItem(CScreenWindow::Get(), "Open") ||
                        !FindOpenBrowserMenuItem(CScreenWindow::Get(), "Create new Playfield"))
                        Finish("the thumbnail's menu lacks Open or Create new Playfield\n");
                    PressBrowserMenuItem("Brows Asset Dependencies");
                },
                ReleaseEditorPress,
                [] {
                    CAssetDependencyBrowserWindow& browser = DependencyBrowser();
                    const int32_t chosen = browser.GetChosenElement();
                    if (browser.GetLibrary() != LibraryNamed("Playfield") || chosen < 0 ||
                        std::string(browser.GetLibraryList()->GetItemName(chosen)) != "Playfields/Costume Shop")
                        Finish("the dependency browser did not open on the shop floor\n");
                    if (RowsOf(*browser.GetReferencesList()).find("\tDress Form\t") == std::string::npos)
                        Finish("the shop floor's references lack the dress form\n");
                    browser.RequestClose();
                    PressEditorAt(CellNamed("Costume Shop"), kRightButton);
                },
                ReleaseEditorRightPress,
                [] { PressBrowserMenuItem("Create new Playfield"); },
                ReleaseEditorPress,
                [] {
                    g_CreateDialog = dynamic_cast<CNewFileDialog*>(ImageBrowser().GetBrowser()->GetNewFileDialog());
                    if (!g_CreateDialog)
                        Finish("Create new opened no dialog\n");
                    if (g_CreateDialog->GetLocationEdit()->GetText().Compare("Playfields") != 0)
                        Finish("the new playfield goes to " +
                               std::string(g_CreateDialog->GetLocationEdit()->GetText().GetText()) + "\n");
                    PressEditorCentreOf(g_CreateDialog->GetNameEdit(), "name edit");
                },
                [] {
                    ReleaseEditorPress();
                    QueueTypedText("Second Shop");
                },
                [] { QueueTyped(TypedReturn); },
                // The library's tree was built anew around the element: the browser shows it, selected.
                [] {
                    CImageBrowserFrameWindow& browser = ImageBrowser();
                    const int32_t selected = browser.GetSelectedItem();
                    CVirtualArray* const list = browser.GetBrowser()->GetList();
                    if (selected < 0 || std::string(list->GetItemName(selected)) != "Playfields/Second Shop")
                        Finish("the browser selected " + std::to_string(selected) + " after Create new: " +
                               CellsShown() + "\n");
                    if (browser.GetNameField() || CellsShown().find("Second Shop") == std::string::npos)
                        Finish("the new element's cell is not shown: " + CellsShown() + "\n");
                    std::error_code error;
                    if (!std::filesystem::exists("Data/Resources/Playfields/Second Shop.Playfield.txt", error))
                        Finish("Create new wrote no file\n");
                    PressEditorAt(CellNamed("Second Shop"), kRightButton);
                },
                ReleaseEditorRightPress,
                [] { PressBrowserMenuItem("Open"); },
                ReleaseEditorPress,
                // "Open" edits the element in the property window.
                [] {
                    CObjectEditor* const editor = CObjectEditor::GetCurrent();
                    CVirtualArray* const list = ImageBrowser().GetBrowser()->GetList();
                    if (!editor || editor->GetEditedObject() != list->GetItemObject(ImageBrowser().GetSelectedItem()))
                        Finish("Open opened no property window on the new shop floor\n");
                    Finish("");
                },
            },
        })),
        testing::ExitedWithCode(0), "all held");
}

namespace {

// The box that says an element cannot be opened, or null while none is open.
CJMessageBox* CantEditBox()
{
    CJMessageBox* const box = FindInTree<CJMessageBox>(CScreenWindow::Get());
    return box && box->GetText().Compare("Can't edit") == 0 ? box : nullptr;
}

// The text of the box that says the element cannot be opened; the scenario ends when the double click or Enter
// opened a property window instead, or nothing at all.
std::string CantEditText()
{
    if (CObjectEditor::GetCurrent())
        Finish("a property window opened on a sound\n");
    CJMessageBox* const box = CantEditBox();
    if (!box)
        Finish("a sound opened nothing and no box said why\n");
    // The text is wrapped to the box's width: its lines are joined again.
    std::string text;
    for (CJWindow* child = box->GetFrontChild(); child; child = child->GetNextSibling())
        text += std::string(child->GetTextCStr()) + " ";
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Says what is wrong when the box does not name the element and its list.
std::string ExpectNamed(const std::string& text, const std::string& element)
{
    const std::string named = "\"" + element + "\" in \"Sounds\" is not an object";
    return text.find(named) == std::string::npos ? "the box reads \"" + text + "\", not " + named + "\n" : "";
}

void PressOkOfCantEdit()
{
    CJMessageBox* const box = CantEditBox();
    if (!box)
        Finish("no box says why\n");
    PressEditorAt(CentreOf(*box->GetFirstButton()));
}

std::string g_SoundShown;

} // namespace

// A sound is a file, not an object: in the list browser "Edit" is greyed for the sounds, and a double click or Enter
// on one, like a double click on its cell in the image browser, says in a box that the property window cannot open
// it, naming it, rather than opening nothing.
TEST_F(BrowsersInTheGame, ABrowserSaysASoundIsNotAnObjectThePropertyWindowCanOpen)
{
    EXPECT_EXIT(
        Play(Joined({
            {LevelEditorOverTheFirstLevel()},
            FromTheFileMenu("List Browser"),
            ChooseLibrary(&ListBrowserAsLibraryBrowser, "Sounds"),
            {[] {
                if (ListBrowser().GetEditButton()->IsEnabled())
                    Finish("Edit is enabled for the sounds\n");
            }},
            TypeOverTheElementList("Shop Closed"),
            {
                [] {
                    if (ChosenElementName() != "Shop Closed.wav")
                        Finish("typing chose " + ChosenElementName() + "\n");
                    CJListBox& list = *ListBrowser().GetElementList();
                    QueueDoubleClick(RowCentre(list, list.FindRowOfItem(ListBrowser().GetChosenElement())));
                },
                ReleaseEditorPress,
                [] {
                    const std::string wrong = ExpectNamed(CantEditText(), "Shop Closed.wav");
                    if (!wrong.empty())
                        Finish(wrong);
                    PressOkOfCantEdit();
                },
                ReleaseEditorPress,
                [] {
                    if (CantEditBox())
                        Finish("OK left the box open\n");
                    QueueTyped(TypedReturn);
                },
                [] {
                    const std::string wrong = ExpectNamed(CantEditText(), "Shop Closed.wav");
                    if (!wrong.empty())
                        Finish("after Enter " + wrong);
                    PressOkOfCantEdit();
                },
                ReleaseEditorPress,
            },
            FromTheFileMenu("Image Browser"),
            ChooseImageBrowserLibrary("Sounds"),
            {
                [] {
                    // A sound's cell is its name alone, running past the browser's right edge.
                    CImageBrowser& cells = *ImageBrowser().GetBrowser();
                    const CRect& shown = cells.GetScreenRect();
                    int32_t cell = 0;
                    while (cell < cells.GetCellCount() &&
                           (cells.GetCell(cell).IsFolder() || cells.GetCellScreenRect(cell).m_Bottom > shown.m_Bottom))
                        ++cell;
                    if (cell == cells.GetCellCount())
                        Finish("the browser shows no sound: " + CellsShown() + "\n");
                    g_SoundShown = cells.GetCell(cell).GetName().GetText();
                    PressEditorAt(CentreOfCell(cells, cell));
                },
                ReleaseEditorPress,
                [] { QueueDoubleClick(g_EditorPress); },
                ReleaseEditorPress,
                [] { Finish(ExpectNamed(CantEditText(), g_SoundShown)); },
            },
        })),
        testing::ExitedWithCode(0), "all held");
}

// The property window of a library element leads to its dependency browser; that of an object no library holds
// offers no way there.
TEST_F(BrowsersInTheGame, ThePropertyWindowBrowsesTheDependenciesOfItsLibraryElement)
{
    EXPECT_EXIT(
        Play({
            LevelEditorOverTheFirstLevel(),
            [] { OpenEditorMenu("Edit"); },
            ReleaseEditorPress,
            [] { PressBrowserMenuItem("Edit Active Playfield"); },
            ReleaseEditorPress,
            [] {
                CObjectEditor* const editor = CObjectEditor::GetCurrent();
                if (!editor || editor->GetEditedObject() != GetCurrentPlayfield())
                    Finish("no property window opened on the shop floor\n");
                PressEditorCentreOf(FindByText(editor->GetMenuBar(), "Edit"), "property window's Edit menu");
            },
            ReleaseEditorPress,
            [] { PressBrowserMenuItem("Brows Asset Dependencies"); },
            ReleaseEditorPress,
            [] {
                CAssetDependencyBrowserWindow& browser = DependencyBrowser();
                const int32_t chosen = browser.GetChosenElement();
                if (browser.GetLibrary() != LibraryNamed("Playfield") || chosen < 0 ||
                    browser.GetLibraryList()->GetItemObject(chosen) != GetCurrentPlayfield())
                    Finish("the dependency browser did not open on the edited shop floor\n");
                if (RowsOf(*browser.GetReferrersList()).find("General Objects\t") == std::string::npos)
                    Finish("the shop floor's referrers lack its level:\n" + RowsOf(*browser.GetReferrersList()));
                browser.RequestClose();
                OpenEditorMenu("Edit");
            },
            ReleaseEditorPress,
            [] { PressBrowserMenuItem("Edit Active Game State"); },
            ReleaseEditorPress,
            // The window's Back button now covers its menu's title: the menu is read as it stands.
            [] {
                CObjectEditor* const editor = CObjectEditor::GetCurrent();
                if (!editor || editor->GetEditedObject() == GetCurrentPlayfield())
                    Finish("no property window opened on the game state\n");
                auto* const title = dynamic_cast<CJMenuItem*>(FindByText(editor->GetMenuBar(), "Edit"));
                CJWindow* const item = title ? FindEditorMenuItem(title->GetHeldSubMenu(), "Brows Asset Dependencies")
                                             : nullptr;
                if (!item || item->IsEnabled())
                    Finish("the game state, in no library, may browse its dependencies\n");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

namespace {

CSkinThemeBrowserItem* ThemeItemNamed(const char* name)
{
    CImageBrowser& cells = *ImageBrowser().GetBrowser();
    for (int32_t cell = 0; cell < cells.GetCellCount(); ++cell)
        if (cells.GetCell(cell).GetName().Compare(name) == 0)
            return dynamic_cast<CSkinThemeBrowserItem*>(&cells.GetCell(cell).GetItem());
    return nullptr;
}

CJWindowAlphaTheme& CreditsTheme()
{
    CSkinThemeList& themes = *GetSkinThemeList();
    const int32_t index = themes.Find("Credits", -1);
    auto* const theme = index >= 0 ? dynamic_cast<CJWindowAlphaTheme*>(themes.GetAt(index)) : nullptr;
    if (!theme)
        Finish("the skin themes hold no Credits theme of the alpha kind\n");
    return *theme;
}

} // namespace

// The skin themes show as live sample windows, which follow an edit of their theme within a quarter of a second.
TEST_F(BrowsersInTheGame, TheImageBrowserShowsSkinThemesAsLiveSampleWindows)
{
    EXPECT_EXIT(
        Play(Joined({
            {LevelEditorOverTheFirstLevel()},
            FromTheFileMenu("Image Browser"),
            ChooseImageBrowserLibrary("Skin Themes"),
            {
                [] { PressEditorCentreOf(ImageBrowser().GetLoadNowButton(), "Load Now"); },
                ReleaseEditorPress,
                [] {
                    CSkinThemeBrowserItem* const item = ThemeItemNamed("Credits");
                    if (!item || !item->GetSample())
                        Finish("the Credits theme shows no sample window: " + CellsShown() + "\n");
                    if (item->GetSample()->GetMargin() != CreditsTheme().m_Options.m_Margin)
                        Finish("the sample does not wear its theme's margin\n");
                    // What the property window does to the theme when its margin is typed in.
                    CreditsTheme().m_Options.m_Margin = 30;
                    QueueClockStep(100);
                },
                [] { QueueClockStep(100); },
                [] { QueueClockStep(100); },
                [] {},
                [] {
                    CSkinThemeBrowserItem* const item = ThemeItemNamed("Credits");
                    if (!item || item->GetSample()->GetMargin() != 30)
                        Finish("the sample did not follow the theme's new margin\n");
                    Finish("");
                },
            },
        })),
        testing::ExitedWithCode(0), "all held");
}
