#include "editor/level/LevelEditor.h"

#include "core/files/AtomicFileBuf.h"
#include "core/input/MouseButton.h"
#include "core/input/MouseState.h"
#include "core/input/TypedKey.h"
#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "object/commands/CheatWordRegistry.h"
#include "text/fonts/Font.h"
#include "object/history/EditHistory.h"
#include "object/libraries/ObjectFileHooks.h"
#include "object/streams/ObjectClipboard.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "ui/ModifierKeys.h"
#include "ui/ScreenWindow.h"
#include "ui/themes/JWindowClassicTheme.h"
#include "text/fonts/FontList.h"
#include "shell/GameBase.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/tutorials/DrawTutorial.h"
#include "game/progression/tutorials/Tutorial.h"
#include "editor/browsers/BrowserItemDroppedMessage.h"
#include "editor/level/LeavingTheDay.h"
#include "editor/level/LevelPalette.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/options/LevelEditorOptions.h"
#include "editor/tinker/TinkerOptionsWindow.h"
#include "editor/tools/RotateAndScaleTool.h"

#include <memory>

namespace {

CLevelEditor* g_Instance = nullptr;
// The palette's game-state choice, consulted when the game begins the edited level again.
int32_t g_GameStateChoice = 0;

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

void CloseObjectEditor()
{
    if (CObjectEditor* const open = CObjectEditor::GetCurrent())
        open->CloseForReplacement(false);
}

// Runs an undo or a redo on the guarded playfield; false when the history has no step that way.
bool ExchangeWithHistory(bool (CEditHistory::*can)() const, bool (CEditHistory::*exchange)(CObject&))
{
    CEditHistory* const history = GetEditHistory();
    CObject* const object = GetHistoryObject();
    if (!history || !object || !(history->*can)())
        return false;
    CloseObjectEditor();
    // The exchange deletes the objects the guarded one held and makes new ones: Back may lead to none of them.
    ForgetAllEditedObjects();
    (history->*exchange)(*object);
    return true;
}

bool IsLeftButton(uint32_t buttons)
{
    return (buttons & MouseBitLeft) != 0;
}

} // namespace

void CLevelEditor::Open(ELevelEditorMode mode)
{
    CScreenWindow* const root = CScreenWindow::Get();
    if (g_Instance || !root)
        return;
    // Made by new: the constructor is the editor's own, which make_unique cannot reach.
    root->AdoptChildOnTop(std::unique_ptr<CLevelEditor>(new CLevelEditor(mode)));
}

bool CLevelEditor::IsOpen()
{
    return g_Instance != nullptr;
}

bool CLevelEditor::IsLiveEditing()
{
    return g_Instance && g_Instance->m_Mode == ELevelEditorMode::LiveEditing;
}

bool CLevelEditor::IsLevelEditing()
{
    return g_Instance && g_Instance->m_Mode == ELevelEditorMode::LevelEditing;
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

int32_t CLevelEditor::GetGameStateChoice()
{
    return g_GameStateChoice;
}

void CLevelEditor::SetGameStateChoice(int32_t index)
{
    g_GameStateChoice = index;
}

CLevelEditor::CLevelEditor(ELevelEditorMode mode) : CJWindow(CScreenWindow::Get(), CJString("Editor")), m_Mode(mode)
{
    // Level editing works on the level set's own entry, not on the running clone; whether the player had played in
    // the running day is known only before it goes.
    m_DayPlayedIn = m_Mode == ELevelEditorMode::LevelEditing && IsDayPlayedIn();
    if (m_Mode == ELevelEditorMode::LevelEditing)
        GetCurrentLevelHolder().Hold(nullptr);
    if (CPlayfield* const playfield = GetCurrentPlayfield())
        playfield->LoadEditorLayerFlags();
    SetEditHistoryProvider(&CurrentPlayfieldHistory);
    SetEditedObjectProvider(&CurrentPlayfieldObject);
    SetTheme(GetClassicTheme());
    const int32_t font = CLevelEditorOptions::Get().m_EditorFont;
    if (font >= 0 && static_cast<uint32_t>(font) < GetFontList().GetCount())
        if (CFont* const chosen = GetFontList().GetAt(font))
            SetFont(chosen);
    g_Instance = this;
    // Copies made while editing the running game are marked so, apart from copies of the level definitions.
    GetObjectClipboard().SetLiveEditing(m_Mode == ELevelEditorMode::LiveEditing);
    SetRectXYWH(0, 0, kWholeScreen, kWholeScreen);
    BuildLevelPalette();
    // Letters typed in the editor are its commands, not the debug mode's words.
    DisableCheatWords();
    m_DefaultTool = std::make_unique<CRotateAndScaleTool>();
    UpdateEditable();
    SetCurrentTool(m_DefaultTool.get());
    m_DropListener = std::make_unique<CGamePlugInObjectFunction<CLevelEditor>>(
        this, &CLevelEditor::PlaceDroppedBrowserItem, CBrowserItemDroppedMessage::GetTypeId());
}

CLevelEditor::~CLevelEditor()
{
    // The object editor goes first: it saves its owner's file while the game is as the player left it.
    if (CObjectEditor* const open = CObjectEditor::GetCurrent())
        delete open;
    if (CPlayfield* const playfield = GetCurrentPlayfield()) {
        playfield->SaveEditorLayerFlags();
        // Closing through RequestClose saved already, or stayed open; this is the last word when the game ends.
        if (m_Mode == ELevelEditorMode::LevelEditing)
            SaveObjectFileReportingFailure(playfield);
    }
    // The game begins the edited level again while it can still ask which mode the editor was in.
    if (CGameBase* const game = GetGameBase()) {
        CMessage closing("Editor Closing");
        game->HandleMessage(closing);
    }
    m_DropListener.reset();
    m_Selection.clear();
    m_CurrentTool = nullptr;
    m_DefaultTool.reset();
    g_Instance = nullptr;
    GetObjectClipboard().SetLiveEditing(false);
    EnableCheatWords();
    ClearEditorPlayfieldIndex();
}

void CLevelEditor::RequestClose()
{
    // Leaving a day's editor begins the day again: a day in play is not thrown away without asking, and asked once.
    if (m_DayPlayedIn && !m_StartingDayOver) {
        if (!m_DayOverQuestion.Get())
            // The question stands beside the editor, so its answer finds the editor rather than keep it.
            m_DayOverQuestion.Set(AskBeforeStartingTheDayOver(*this, [] {
                if (CLevelEditor* const editor = GetWindow()) {
                    editor->m_StartingDayOver = true;
                    editor->RequestClose();
                    editor->m_StartingDayOver = false;
                }
            }));
        return;
    }
    // A level whose playfield cannot be written stays open with its edits, and says why.
    if (m_Mode == ELevelEditorMode::LevelEditing && m_Editable) {
        if (CPlayfield* const playfield = GetCurrentPlayfield(); playfield && !SaveObjectFile(playfield)) {
            CJString text("The level's playfield could not be saved, so the editor stays open with your changes.");
            const CJString reason = TakeLastWriteFailure();
            if (reason.IsNotEmpty()) {
                text.Append(" The reason: ");
                text.Append(reason);
                text.Append(".");
            }
            ShowMessageBox(CJString("Can't save"), text);
            return;
        }
    }
    CJWindow::RequestClose();
}

void CLevelEditor::UpdateEditable()
{
    m_Editable = m_Mode == ELevelEditorMode::LiveEditing || CheckOutObjectFile(GetCurrentPlayfield());
}

void CLevelEditor::SetCurrentTool(CEditorTool* tool)
{
    if (m_CurrentTool)
        m_CurrentTool->SetActive(false);
    m_CurrentTool = tool;
    if (m_CurrentTool)
        m_CurrentTool->SetActive(true);
}

void CLevelEditor::BuildLevelPalette()
{
    m_Palette = new CLevelPalette(*this);
    AddChildOnTop(m_Palette, PlaceAtOffsets, nullptr, CLevelPalette::kDefaultX, CLevelPalette::kDefaultY,
                  LayoutPixelOffsets);
    m_Palette->LoadPlacement("CEditorToolPalette 2", false);
    m_Palette->KeepOnScreen();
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

bool CLevelEditor::Update(float dt)
{
    if (m_RefusalPending && (GetMouseState().GetButtons() & (MouseBitLeft | MouseBitRight | MouseBitMiddle)) == 0) {
        m_RefusalPending = false;
        ShowMessageBox(CJString("Can't edit"),
                       CJString("This level can not be edited because it is not checked out"));
    }
    // The base update may close the editor: nothing of it is used afterwards.
    return CJWindow::Update(dt);
}

void CLevelEditor::Draw(CFrameInterface* frame)
{
    if (frame) {
        if (CLevelEditorOptions::Get().m_ShowGrid)
            if (CPlayfield* const playfield = GetPlayfield())
                playfield->GetMapGrid().DrawGrid(*frame);
        if (CObjectEditor* const open = CObjectEditor::GetCurrent())
            if (auto* const tutorial = dynamic_cast<CTutorial*>(open->GetEditedObject()))
                DrawTutorial(*tutorial, *frame, 0.0f);
        if (m_CurrentTool)
            m_CurrentTool->Draw(frame);
        if (HasRubberBand()) {
            CColor white;
            white.Set(255, 255, 255, 255);
            const CRect band = GetRubberBandRect();
            frame->DrawLine(band.m_Left, band.m_Top, band.m_Right, band.m_Top, white);
            frame->DrawLine(band.m_Right, band.m_Top, band.m_Right, band.m_Bottom, white);
            frame->DrawLine(band.m_Right, band.m_Bottom, band.m_Left, band.m_Bottom, white);
            frame->DrawLine(band.m_Left, band.m_Bottom, band.m_Left, band.m_Top, white);
        }
    }
    CJWindow::Draw(frame);
}

bool CLevelEditor::OnDoubleClick(int32_t button, const CPoint& point, bool& handled)
{
    if (CJWindow::OnDoubleClick(button, point, handled))
        return true;
    if (m_CurrentTool && m_CurrentTool->OnDoubleClick(button, point, handled))
        return true;
    if (button != MouseButtonLeft || !HasSelection())
        return false;
    EditSpriteProperties();
    handled = true;
    return true;
}

bool CLevelEditor::OnMouseDown(int32_t button, const CPoint& point)
{
    // A press on the window that gave up the keyboard to the floor gives it back to that window.
    if (CJWindow* const front = GetFrontChild(); front && IsActive() && !front->IsActive() && front->IsVisible() &&
                                                 front->GetScreenClipRect().Contains(point))
        front->SetActive(true);
    // The tool hears the press through OnMouse, before the editor selects.
    return CJWindow::OnMouseDown(button, point);
}

bool CLevelEditor::OnMouseUp(int32_t button, const CPoint& point)
{
    return CJWindow::OnMouseUp(button, point);
}

bool CLevelEditor::IsOverAWindow(const CPoint& point) const
{
    for (CJWindow* child = GetFrontChild(); child; child = child->GetNextSibling())
        if (child->IsVisible() && child->GetScreenRect().Contains(point))
            return true;
    return false;
}

bool CLevelEditor::OnMouseMove(const CPoint& point, const CPoint& delta, int32_t& cursor)
{
    // Every move over the screen passes through here on its way to the window under the pointer.
    const bool overAWindow = IsOverAWindow(point);
    if (!overAWindow && CLevelEditorOptions::Get().m_EnableUndo)
        if (CEditHistory* const history = GetEditHistory())
            history->CheckpointIfChanged(GetHistoryObject());
    if (CJWindow::OnMouseMove(point, delta, cursor))
        return true;
    return !overAWindow && m_CurrentTool && m_CurrentTool->OnMouseMove(point, delta, cursor);
}

bool CLevelEditor::OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor)
{
    // A press on the floor takes the keyboard from the palette's and property windows' controls, so that the
    // editor's keys reach it rather than a pop-up that would take a letter as a choice.
    if ((GetCapturedButtons() & buttons) == 0)
        if (CJWindow* const front = GetFrontChild(); front && front->IsActive())
            front->SetActive(false);
    if (m_CurrentTool && m_CurrentTool->OnMouse(point, delta, buttons, cursor))
        return true;
    if (m_CurrentTool != m_DefaultTool.get())
        return false;
    if (buttons & MouseBitRight)
        return PaintGrid(point, (GetCapturedButtons() & MouseBitRight) == 0);
    if (!IsLeftButton(buttons))
        return false;
    if ((GetCapturedButtons() & MouseBitLeft) == 0) {
        CJString layerName;
        CSprite* const hit = HitTest(point, layerName);
        if (hit) {
            m_RubberBandStart = m_RubberBandEnd = CPoint{-1, -1};
            if (IsCtrlHeld()) {
                if (IsSelected(hit))
                    Deselect(hit);
                else
                    Select(layerName, hit, true);
            } else if (!IsSelected(hit)) {
                Select(layerName, hit, false);
            }
        } else {
            m_RubberBandStart = m_RubberBandEnd = point;
            if (!IsCtrlHeld())
                ClearSelection();
        }
        return true;
    }
    if (HasRubberBand()) {
        m_RubberBandEnd = point;
        return true;
    }
    CPoint moved;
    if (DragDeltaPastThreshold(point, delta, moved, 25) && (moved.m_X != 0 || moved.m_Y != 0))
        DragSelection(moved.m_X, moved.m_Y);
    return true;
}

void CLevelEditor::OnMouseRelease(const CPoint& point, uint32_t buttons)
{
    if (m_CurrentTool)
        m_CurrentTool->OnMouseRelease(point, buttons);
    if (!IsLeftButton(buttons) || !HasRubberBand())
        return;
    if (!IsCtrlHeld())
        ClearSelection();
    m_RubberBandEnd = point;
    SelectInRect(GetRubberBandRect());
    m_RubberBandStart = m_RubberBandEnd = CPoint{-1, -1};
}

CRect CLevelEditor::GetRubberBandRect() const
{
    CRect rect{std::min(m_RubberBandStart.m_X, m_RubberBandEnd.m_X), std::min(m_RubberBandStart.m_Y, m_RubberBandEnd.m_Y),
               std::max(m_RubberBandStart.m_X, m_RubberBandEnd.m_X), std::max(m_RubberBandStart.m_Y, m_RubberBandEnd.m_Y)};
    if (rect.GetWidth() < 2)
        ++rect.m_Right;
    if (rect.GetHeight() < 2)
        ++rect.m_Bottom;
    return rect;
}

bool CLevelEditor::OnMouseWheel(int32_t notches, const CPoint& point)
{
    // Over the floor the wheel is the tool's; over a window it is the windows' alone, so that a control the player
    // has not chosen, which declines it, does not hand it on to the tool to turn the floor's selection.
    if (IsOverAWindow(point)) {
        CJWindow::OnMouseWheel(notches, point);
        return true;
    }
    return m_CurrentTool && m_CurrentTool->OnMouseWheel(notches, point);
}

bool CLevelEditor::OnKey(int32_t key)
{
    if (m_CurrentTool && m_CurrentTool->OnKey(key))
        return true;
    if (CJWindow::OnKey(key))
        return true;
    if (HasSelection()) {
        const int32_t step = IsShiftHeld() ? 10 : 1;
        switch (key) {
        case TypedArrowUp:
            DragSelection(0, -step);
            return true;
        case TypedArrowDown:
            DragSelection(0, step);
            return true;
        case TypedArrowLeft:
            DragSelection(-step, 0);
            return true;
        case TypedArrowRight:
            DragSelection(step, 0);
            return true;
        default:
            break;
        }
    }
    if (key == 'G' || key == 'g') {
        CLevelEditorOptions& options = CLevelEditorOptions::Get();
        options.m_ShowGrid = !options.m_ShowGrid;
        return true;
    }
    return false;
}

bool CLevelEditor::OnHotKeyChar(int32_t key)
{
    if (m_CurrentTool && m_CurrentTool->OnHotKeyChar(key))
        return true;
    if (CJWindow::OnHotKeyChar(key))
        return true;
    switch (key) {
    case TypedReturn:
        if (!HasSelection())
            return false;
        EditSpriteProperties();
        return true;
    case TypedF6:
    case TypedF7:
    case TypedEscape:
        RequestClose();
        return true;
    // Ctrl+Z types the code of F11, and Ctrl+Y that of F10.
    case TypedCtrlZ:
        if (IsShiftHeld())
            Redo();
        else
            Undo();
        return true;
    case TypedCtrlA + ('Y' - 'A'):
        Redo();
        return true;
    case 'X':
    case 'x': {
        CLevelEditorOptions& options = CLevelEditorOptions::Get();
        options.m_AddRotateAndScaleHandles = !options.m_AddRotateAndScaleHandles;
        return true;
    }
    default:
        // The keys the editor reads on their way down, when the editor does not hold the keyboard's focus.
        return OnKey(key);
    }
}

int32_t CLevelEditor::GetCursor(const CPoint& point) const
{
    return m_CurrentTool ? m_CurrentTool->GetCursor(point) : CJWindow::GetCursor(point);
}

bool CLevelEditor::OnHover(const CPoint& point)
{
    // The tool's handles have tips of their own; elsewhere the hover goes on to the root, which clears the tip that
    // a control of the palette left, as the pointer moves onto the floor or a modal window shuts the palette off.
    if (m_CurrentTool && m_CurrentTool->OnHover(point))
        return true;
    return CJWindow::OnHover(point);
}

void CLevelEditor::Undo()
{
    if (!GetEditHistory() || !GetEditHistory()->CanUndo())
        return;
    ClearSelection();
    ExchangeWithHistory(&CEditHistory::CanUndo, &CEditHistory::Undo);
    m_DefaultTool->RecomputeFrame();
}

void CLevelEditor::Redo()
{
    if (!GetEditHistory() || !GetEditHistory()->CanRedo())
        return;
    ClearSelection();
    ExchangeWithHistory(&CEditHistory::CanRedo, &CEditHistory::Redo);
    m_DefaultTool->RecomputeFrame();
}

CPlayfield* CLevelEditor::GetPlayfield() const
{
    return GetCurrentPlayfield();
}

bool CLevelEditor::CanGoToPreviousLevel() const
{
    return m_Mode == ELevelEditorMode::LevelEditing && GetCurrentLevelIndex() > 0;
}

bool CLevelEditor::CanGoToNextLevel() const
{
    const CLevelSet* const levels = FindLevelSet();
    return m_Mode == ELevelEditorMode::LevelEditing && levels && GetCurrentLevelIndex() + 1 < levels->GetCount();
}

void CLevelEditor::PreviousLevel()
{
    if (CanGoToPreviousLevel())
        GoToLevel(GetCurrentLevelIndex() - 1);
}

void CLevelEditor::NextLevel()
{
    if (CanGoToNextLevel())
        GoToLevel(GetCurrentLevelIndex() + 1);
}

void CLevelEditor::GoToLevel(int32_t index)
{
    const CLevelSet* const levels = FindLevelSet();
    if (m_Mode != ELevelEditorMode::LevelEditing || !levels || index < 0 || index >= levels->GetCount())
        return;
    CloseObjectEditor();
    if (CPlayfield* const playfield = GetPlayfield())
        playfield->SaveEditorLayerFlags();
    SetCurrentLevelIndex(index);
    if (CPlayfield* const playfield = GetPlayfield())
        playfield->LoadEditorLayerFlags();
    UpdateEditable();
}

void CLevelEditor::ChoosePlayfield(int32_t index)
{
    if (CPlayfield* const playfield = GetPlayfield())
        playfield->SaveEditorLayerFlags();
    SetEditorPlayfieldIndex(index);
    if (CPlayfield* const playfield = GetPlayfield())
        playfield->LoadEditorLayerFlags();
    UpdateEditable();
}
