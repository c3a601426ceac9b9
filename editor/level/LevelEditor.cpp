#include "editor/level/LevelEditor.h"

#include "core/input/TypedKey.h"
#include "core/messages/Message.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "object/history/EditHistory.h"
#include "object/libraries/ObjectFileHooks.h"
#include "ui/controls/JButton.h"
#include "ui/JToolPalette.h"
#include "ui/ModifierKeys.h"
#include "ui/ScreenWindow.h"
#include "shell/GameBase.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/options/LevelEditorOptions.h"
#include "editor/tinker/TinkerOptionsWindow.h"

namespace {

CLevelEditor* g_Instance = nullptr;

// Where the palette sits until the player moves it.
constexpr int32_t kPaletteX = 0;
constexpr int32_t kPaletteY = 566;
// The editor covers whatever the screen shows.
constexpr int32_t kWholeScreen = 9999;

// The open editor may be running the command that replaces it: it goes at its next update.
void OpenObjectEditor(CObject* object, CObject* owner, bool rebuilding)
{
    if (CObjectEditor* const open = CObjectEditor::GetCurrent())
        open->CloseForReplacement(rebuilding);
    if (!object)
        return;
    CJWindow* const parent = g_Instance ? static_cast<CJWindow*>(g_Instance) : CScreenWindow::Get();
    if (!parent)
        return;
    auto* const editor = new CObjectEditor(parent, object, owner, true);
    parent->AddChildOnTop(editor);
}

// The history of the current level's playfield, and that playfield, guard every checkpoint once an editor has
// opened.
CEditHistory* CurrentPlayfieldHistory()
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    return playfield ? &playfield->GetEditHistory() : nullptr;
}

CObject* CurrentPlayfieldObject()
{
    return GetCurrentPlayfield();
}

// Runs an undo or a redo on the guarded playfield; false when the history has no step that way.
bool ExchangeWithHistory(bool (CEditHistory::*can)() const, bool (CEditHistory::*exchange)(CObject&))
{
    CEditHistory* const history = GetEditHistory();
    CObject* const object = GetHistoryObject();
    if (!history || !object || !(history->*can)())
        return false;
    if (CObjectEditor* const open = CObjectEditor::GetCurrent())
        open->CloseForReplacement(false);
    // The exchange deletes the objects the guarded one held and makes new ones: Back may lead to none of them.
    ForgetAllEditedObjects();
    (history->*exchange)(*object);
    return true;
}

} // namespace

void CLevelEditor::Open(int32_t mode)
{
    CScreenWindow* const root = CScreenWindow::Get();
    if (g_Instance || !root)
        return;
    auto* const editor = new CLevelEditor(mode);
    root->AddChildOnTop(editor);
}

bool CLevelEditor::IsOpen()
{
    return g_Instance != nullptr;
}

bool CLevelEditor::IsLiveEditing()
{
    return g_Instance && g_Instance->m_Mode == 1;
}

bool CLevelEditor::IsLevelEditing()
{
    return g_Instance && g_Instance->m_Mode == 0;
}

CLevelEditor* CLevelEditor::GetWindow()
{
    return g_Instance;
}

void CLevelEditor::EditObject(CObject* object, CObject* owner)
{
    OpenObjectEditor(object, owner, false);
}

void CLevelEditor::EditObjectWithOwner(CObject* object, CObject* owner)
{
    CObjectEditor* const open = CObjectEditor::GetCurrent();
    OpenObjectEditor(object, owner, open && open->GetEditedObject() == object);
}

CLevelEditor::CLevelEditor(int32_t mode) : CJWindow(CScreenWindow::Get(), CJString("Editor")), m_Mode(mode)
{
    g_Instance = this;
    SetEditHistoryProvider(&CurrentPlayfieldHistory);
    SetEditedObjectProvider(&CurrentPlayfieldObject);
    SetRectXYWH(0, 0, kWholeScreen, kWholeScreen);
    BuildLevelPalette();
}

CLevelEditor::~CLevelEditor()
{
    // The object editor goes first: it saves its owner's file while the game is as the player left it.
    if (CObjectEditor* const open = CObjectEditor::GetCurrent())
        delete open;
    if (m_Mode == 0)
        SaveObjectFile(GetCurrentPlayfield());
    g_Instance = nullptr;
    if (CGameBase* const game = GetGameBase()) {
        CMessage closing("Editor Closing");
        game->HandleMessage(closing);
    }
}

void CLevelEditor::BuildLevelPalette()
{
    m_Palette = new CJToolPalette(this, CJToolPalette::GripLeft);
    auto* const options = new CJButton(m_Palette, "Options");
    options->SetCommand(new CObjectFunctionCommand<CLevelEditor>(this, &CLevelEditor::EditOptions));
    m_Palette->AddChild(options, PlaceTopLeft);
    auto* const tinker = new CJButton(m_Palette, "Tinker");
    tinker->SetCommand(new CObjectFunctionCommand<CLevelEditor>(this, &CLevelEditor::OpenTinkerOptions));
    m_Palette->AddChild(tinker, PlaceBelowPrevious);
    AddChildOnTop(m_Palette, PlaceAtOffsets, nullptr, kPaletteX, kPaletteY, LayoutPixelOffsets);
    m_Palette->LoadPlacement("CEditorToolPalette 2", false);
}

void CLevelEditor::EditOptions()
{
    CLevelEditorOptions& options = CLevelEditorOptions::Get();
    EditObject(&options, &options);
}

void CLevelEditor::OpenTinkerOptions()
{
    if (CJWindow* const open = m_TinkerWindow.Get()) {
        BringChildToFront(open);
        return;
    }
    auto* const window = new CTinkerOptionsWindow(this);
    AddChildOnTop(window, PlaceCentred);
    m_TinkerWindow.Set(window);
}

bool CLevelEditor::OnHotKeyChar(int32_t key)
{
    if (CJWindow::OnHotKeyChar(key))
        return true;
    // Ctrl+Z types the code of F11, and Ctrl+Y that of F10.
    if (key == TypedCtrlZ) {
        if (IsShiftHeld())
            Redo();
        else
            Undo();
        return true;
    }
    if (key == TypedCtrlA + ('Y' - 'A')) {
        Redo();
        return true;
    }
    if (key == TypedF6 || key == TypedF7 || key == TypedEscape) {
        RequestClose();
        return true;
    }
    return false;
}

bool CLevelEditor::OnMouseMove(const CPoint& point, const CPoint& delta, int32_t& cursor)
{
    // Every move over the screen passes through here on its way to the window under the pointer.
    bool overAWindow = false;
    for (CJWindow* child = GetFrontChild(); child && !overAWindow; child = child->GetNextSibling())
        overAWindow = child->IsVisible() && child->GetScreenRect().Contains(point);
    if (!overAWindow && CLevelEditorOptions::Get().m_EnableUndo)
        if (CEditHistory* const history = GetEditHistory())
            history->CheckpointIfChanged(GetHistoryObject());
    return CJWindow::OnMouseMove(point, delta, cursor);
}

void CLevelEditor::Undo()
{
    ExchangeWithHistory(&CEditHistory::CanUndo, &CEditHistory::Undo);
}

void CLevelEditor::Redo()
{
    ExchangeWithHistory(&CEditHistory::CanRedo, &CEditHistory::Redo);
}
