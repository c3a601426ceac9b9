// The level editor's menu bar.
#include "core/input/TypedKey.h"
#include "object/services/GameOptionsService.h"
#include "object/history/EditHistory.h"
#include "object/services/GameOptionsService.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "ui/menus/JMenuBar.h"
#include "ui/menus/JPullDownMenu.h"
#include "ui/menus/JTextMenuItem.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/state/GameState.h"
#include "editor/browsers/AssetDependencyBrowserWindow.h"
#include "editor/browsers/ImageBrowserFrameWindow.h"
#include "editor/browsers/ListBrowserWindow.h"
#include "editor/level/EditorCommand.h"
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"
#include "editor/overlays/FooEditFrame.h"
#include "editor/scrapbook/ClipboardWindow.h"
#include "editor/scrapbook/ScrapBookWindow.h"
#include "editor/sorter/LevelSorterWindow.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

// One entry of a menu; a separator above it where `separated`.
struct CMenuEntry {
    // The text goes to the menu item unchanged, shortcut between ampersands included, as in "Undo
    // &Ctrl+Z&".
    const char* m_Caption;
    // Zero where the entry gives no key. Entries whose caption names a Ctrl or Del shortcut also
    // pass zero, so this table does not bind those keys.
    int32_t m_HotKey;
    std::function<void()> m_Execute;
    // Left empty where the entry has no condition. Calling an empty std::function throws, so
    // whoever holds it has to test it first.
    std::function<bool()> m_CanExecute;
    bool m_Separated = false;
};

// Builds one title on the bar with its pull-down. Entries keep the order of the vector, and a
// separated entry gets its line first, so the line lies above it.
void AddMenu(CJMenuBar& bar, const char* title, const std::vector<CMenuEntry>& entries)
{
    auto* const item = new CJTextMenuItem(&bar, CJString(title), nullptr, 0);
    auto* const menu = new CJPullDownMenu(&bar);
    for (const CMenuEntry& entry : entries) {
        if (entry.m_Separated)
            menu->AddSeparator();
        menu->AddItem(new CJTextMenuItem(menu, CJString(entry.m_Caption),
                                         new CEditorCommand(entry.m_Execute, entry.m_CanExecute), entry.m_HotKey));
    }
    item->SetSubMenu(menu, false);
    bar.AddItem(item);
}

// The history may be absent, so the pointer is tested before it is asked; without one there is
// nothing to undo and the answer is false.
bool CanUndo()
{
    return GetEditHistory() && GetEditHistory()->CanUndo();
}

bool CanRedo()
{
    return GetEditHistory() && GetEditHistory()->CanRedo();
}

// The browsers open over the editor; the sprite palette's thumbnails can be dragged out onto the level.
void OpenImageBrowser(CLevelEditor& editor, const char* title, int32_t mode, bool dragAllowed)
{
    // The browser shows the shared sequence list. The drag flag is set before the window is added,
    // so it is in force from the moment the browser appears.
    auto* const browser = new CImageBrowserFrameWindow(&editor, CJString(title), mode, nullptr, nullptr,
                                                       &GetSequenceList());
    browser->SetDragAllowed(dragAllowed);
    editor.AddChildOnTop(browser, CJWindow::PlaceKeepRect);
}

// Works for a window class that can be constructed from a CLevelEditor pointer alone; windows that
// need more arguments, such as the image browser, have their own opener.
template <class Window>
void OpenOverEditor(CLevelEditor& editor)
{
    editor.AddChildOnTop(new Window(&editor), CJWindow::PlaceCentred);
}

// The lambdas capture the pointer by value because they run long after this function has returned.
// They do not keep the editor alive, so it has to outlive the menu.
std::vector<CMenuEntry> FileMenu(CLevelEditor* e)
{
    std::vector<CMenuEntry> entries;
    // The option is read once, while the menu is being built: turning it on later adds nothing to
    // a bar that already exists. Sprite Palette and Exit stand outside the test and are present
    // either way.
    if (GetGameOptionsService().Get().IsOptionEnabled("Browsers")) {
        entries.push_back({"Asset Dependency Browser", 0, [e] { OpenOverEditor<CAssetDependencyBrowserWindow>(*e); },
                           {}});
        entries.push_back({"List Browser", 'L', [e] { OpenOverEditor<CListBrowserWindow>(*e); }, {}});
        entries.push_back({"Image Browser", 'B', [e] {
                               OpenImageBrowser(*e, "Image Browser", CImageBrowserFrameWindow::ModeListPopUp, false);
                           }, {}});
        entries.push_back({"Foo Editor", 'F', [e] { CFooEditFrame::Open(e); }, {}});
    }
    entries.push_back({"Sprite Palette", 'P', [e] {
                           OpenImageBrowser(*e, "Sprite Palette", CImageBrowserFrameWindow::ModePlain, true);
                       }, {}});
    entries.push_back({"Exit", 0, [e] { e->RequestClose(); }, {}, true});
    return entries;
}

} // namespace

// Returns the bar without adding it to the parent; the caller does that, as the CLevelPalette
// constructor shows. Conditions such as hasSelection are passed as functions, so they are worked
// out when asked and not while the menu is built.
CJMenuBar* BuildLevelEditorMenuBar(CJWindow& parent, CLevelEditor& editor)
{
    CLevelEditor* const e = &editor;
    const auto hasSelection = [e] { return e->HasSelection(); };
    auto* const bar = new CJMenuBar(&parent);
    AddMenu(*bar, "File", FileMenu(e));
    // The true passed to Cut, Copy, Paste and Delete means "do it" rather than "could you". These
    // entries carry no condition because the editor's methods make their own checks: Cut, for
    // example, returns false when Copy finds nothing selected.
    AddMenu(*bar, "Edit",
            {
                {"Edit Sprite Properties", TypedReturn, [e] { e->EditSpriteProperties(); }, hasSelection},
                {"Undo &Ctrl+Z&", 0, [e] { e->Undo(); }, &CanUndo, true},
                {"Redo &Ctrl+Y&", 0, [e] { e->Redo(); }, &CanRedo},
                {"Cut &Ctrl+X&", 0, [e] { e->Cut(true); }, {}, true},
                {"Copy &Ctrl+C&", 0, [e] { e->Copy(true); }, {}},
                {"Paste &Ctrl+V&", 0, [e] { e->Paste(true); }, {}},
                {"Delete &Del&", 0, [e] { e->Delete(true); }, {}},
                {"View Clipboard", 0, [e] { CClipboardWindow::Open(*e); }, {}},
                {"Open Scrap Book", 0, [e] { CScrapBookWindow::Open(*e); }, {}},
                {"Level Sorter", '`', [e] { CLevelSorterWindow::Open(*e->GetPalette()); }, {}, true},
                {"Edit Level Properties", 'M', [] { CLevelEditor::EditObject(GetCurrentLevel(), FindLevelSet()); }, {},
                 true},
                {"Edit Active Game State", 0, [] {
                     // Fetched when the entry is chosen, so the state edited is the one active
                     // then. It is passed as both arguments, whereas a level is passed with its
                     // level set as the second.
                     CGameState* const state = &CGameState::Get();
                     CLevelEditor::EditObject(state, state);
                 }, {}},
                {"Edit Active Playfield", 0, [] {
                     CPlayfield* const playfield = GetCurrentPlayfield();
                     CLevelEditor::EditObject(playfield, playfield);
                 }, {}},
            });
    AddMenu(*bar, "Select", {{"All", 'A', [e] { e->SelectAll(); }, {}}});
    AddMenu(*bar, "Align",
            {
                {"Bring Forward", TypedPageUp, [e] { e->BringForward(); }, {}},
                {"Bring To Front", TypedHome, [e] { e->BringToFront(); }, {}},
                {"Send To Back", TypedEnd, [e] { e->SendToBack(); }, {}},
                {"Send Backward", TypedPageDown, [e] { e->SendBackward(); }, {}},
                {"Automatic Z sort", 'Z', [e] { e->AutomaticZSort(); }, hasSelection},
                {"Move To Selected Layer", 0, [e] { e->MoveToSelectedLayer(); }, hasSelection, true},
            });
    return bar;
}
