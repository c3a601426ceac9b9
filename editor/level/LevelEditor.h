#pragma once

#include "core/strings/JString.h"
#include "ui/JWindow.h"
#include "ui/JWindowPointer.h"
#include "game/framework/services/LevelEditorMode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CEditorTool;
class CFrameInterface;
class CGamePlugIn;
class CJMenuBar;
class CLevelPalette;
class CMessage;
class CObject;
class CPlayfield;
class CPlayfieldLayer;
class CRotateAndScaleTool;
class CSprite;

// The level editor over the running game: one transparent window named "Editor" over the whole screen, with its
// palette, from which property windows open on anything. F6 opens it editing levels (the level set's own entry is
// edited, its playfield saved on closing and the level begun again), F7 editing the running game (nothing is saved).
// F6, F7 and Esc close it again. At most one exists.
//
// The designer selects the sprites of the current playfield by click and rubber band, drags and nudges them,
// reorders them, moves them between layers, cuts, copies and pastes them, and turns and scales them with the tool.
class CLevelEditor : public CJWindow {
public:
    // One selected sprite and the name of the layer whose list holds it.
    struct CSelected {
        CSprite* m_Sprite = nullptr;
        CJString m_LayerName;
    };

    // Nothing happens when an editor is open.
    static void Open(ELevelEditorMode mode);
    static bool IsOpen();
    static bool IsLiveEditing();
    static bool IsLevelEditing();
    static CLevelEditor* GetWindow();
    // Closes the open object editor; with an object, opens a new one on it with the owner whose file it saves: on
    // top of the level editor when that is open, else on the game's root window.
    static void EditObject(CObject* object, CObject* owner);
    // The same; the object editor's rebuilds come this way.
    static void EditObjectWithOwner(CObject* object, CObject* owner);
    // The palette's game-state choice, an index of the game-state library; 0 when none was chosen.
    static int32_t GetGameStateChoice();
    static void SetGameStateChoice(int32_t index);
    // The editor's drawing of a sprite's main pass: the selection's halo, the sprite, its base line and shape.
    static void DrawSprite(CFrameInterface& frame, CSprite& sprite);

    ~CLevelEditor() override;

    bool Update(float dt) override;
    void Draw(CFrameInterface* frame) override;
    // Editing levels, on a day the player has played in, the player is asked first (leaving starts the day over); then the
    // playfield is saved: a save that fails says so and keeps the editor open.
    void RequestClose() override;
    bool OnDoubleClick(int32_t button, const CPoint& point, bool& handled) override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;
    bool OnMouseUp(int32_t button, const CPoint& point) override;
    // The pointer over the editor itself (not over a window on it): with "Enable Undo", a change made since the last
    // checkpoint without one of its own (in a property window, say) becomes an undo step.
    bool OnMouseMove(const CPoint& point, const CPoint& delta, int32_t& cursor) override;
    bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor) override;
    void OnMouseRelease(const CPoint& point, uint32_t buttons) override;
    bool OnMouseWheel(int32_t notches, const CPoint& point) override;
    bool OnKey(int32_t key) override;
    bool OnHotKeyChar(int32_t key) override;
    bool Cut(bool doIt) override;
    bool Copy(bool doIt) override;
    bool Paste(bool doIt) override;
    bool Delete(bool doIt) override;
    int32_t GetCursor(const CPoint& point) const override;
    bool OnHover(const CPoint& point) override;

    // Each closes the property window first: its rows may show members the exchanged state no longer holds.
    void Undo();
    void Redo();

    ELevelEditorMode GetMode() const { return m_Mode; }
    CLevelPalette* GetPalette() const { return m_Palette; }
    bool IsEditable() const { return m_Editable; }
    // Live editing, or the level's playfield file may be written.
    void UpdateEditable();
    // A refused edit: "Can't edit" shows once no mouse button is held.
    void RefuseEdit() { m_RefusalPending = true; }
    CRotateAndScaleTool& GetDefaultTool() const { return *m_DefaultTool; }
    CEditorTool* GetCurrentTool() const { return m_CurrentTool; }
    // The previous tool is told it is no longer active, the new one that it is.
    void SetCurrentTool(CEditorTool* tool);

    // Level navigation: the property window closes, the layer flags go with the old playfield and come with the
    // new one. Both do nothing in live editing and at the ends of the level set.
    void PreviousLevel();
    void NextLevel();
    bool CanGoToPreviousLevel() const;
    bool CanGoToNextLevel() const;
    // Editing levels only: makes the level at the index current as the navigation does.
    void GoToLevel(int32_t index);
    // The palette's playfield choice.
    void ChoosePlayfield(int32_t index);
    // Brings the tinker window forward, opening it when none is open.
    void OpenTinkerOptions();

    // Selection (every operation works on the current playfield).
    // The sprite under a point of the screen on a visible, selectable layer, from the top layer down and each
    // layer's front sprite first; null when none.
    CSprite* HitTest(const CPoint& point, CJString& layerName) const;
    // Without add (or with no sprite) the selection is emptied first.
    void Select(const CJString& layerName, CSprite* sprite, bool add);
    void Deselect(const CSprite* sprite);
    void ClearSelection();
    void SelectAll();
    void SelectInRect(const CRect& rect);
    bool IsSelected(const CSprite* sprite) const;
    bool HasSelection() const;
    const std::vector<CSelected>& GetSelection() const { return m_Selection; }
    // Calls the function for every selected sprite that its entry's layer holds, with that layer.
    void ForEachSelectedSprite(const std::function<void(CSprite&, CPlayfieldLayer&)>& visit) const;
    // The selected sprites' bounds on the screen joined; all zero without any.
    CRect GetSelectionBounds() const;
    // Whole pixels; refused (with the "Can't edit" message) when not editable.
    void MoveSelection(int32_t dx, int32_t dy);
    // A move that is one undo step with the moves of the same drag or run of nudges.
    void DragSelection(int32_t dx, int32_t dy);
    void BringForward();
    void BringToFront();
    void SendToBack();
    void SendBackward();
    void AutomaticZSort();
    void MoveToSelectedLayer();
    void DeleteSelection();
    void PasteSelection();
    void EditSpriteProperties();
    // A thumbnail of a sequence dragged out of an image browser and let go at a screen point over the editor: a
    // new scenery sprite of that sequence goes at the front of the top editable layer there, unselected.
    bool PlaceDroppedBrowserItem(CMessage& message);

private:
    explicit CLevelEditor(ELevelEditorMode mode);
    // Whether the keys that take sprites off the floor (Delete, Cut) are the floor's: the player's last choice of a
    // control was on the floor or the palette, not in a window over it (a browser, a property window, the sorter),
    // whose keys act on what it shows or on nothing.
    bool FloorHoldsTheKeys() const;
    void BuildLevelPalette();
    void OnSelectionChanged();
    // The selection ordered by where its sprites stand: front first (the top layer, then each layer's index 0) or
    // back first; entries whose sprite is not on the floor come last.
    std::vector<CSelected> SelectionInStackingOrder(bool frontFirst) const;
    // The four stacking commands: a checkpoint, the rule for each selected sprite in stacking order, the baseline.
    void Reorder(bool frontFirst, const std::function<void(CSprite&, CPlayfieldLayer&)>& rule);
    CPlayfield* GetPlayfield() const;
    // Whether the point lies on one of the editor's windows (the palette, a property window) rather than the floor.
    bool IsOverAWindow(const CPoint& point) const;
    // Path-grid painting with the right button; false when the editor does not paint.
    bool PaintGrid(const CPoint& point, bool pressed);
    // The rubber band's rectangle, at least two pixels wide and high.
    CRect GetRubberBandRect() const;
    bool HasRubberBand() const { return m_RubberBandStart.m_X != -1 || m_RubberBandStart.m_Y != -1; }

    ELevelEditorMode m_Mode;
    bool m_Editable = true;
    bool m_RefusalPending = false;
    // Level editing opened on a day the player had played in: leaving, which starts the day over, asks first.
    bool m_DayPlayedIn = false;
    // The player chose to start the day over: the close goes ahead without asking again.
    bool m_StartingDayOver = false;
    // The question before starting the day over, while it is open.
    CJWindowPointer m_DayOverQuestion;
    CLevelPalette* m_Palette = nullptr;
    CJWindowPointer m_TinkerWindow;
    std::unique_ptr<CRotateAndScaleTool> m_DefaultTool;
    CEditorTool* m_CurrentTool = nullptr;
    std::vector<CSelected> m_Selection;
    CPoint m_RubberBandStart{-1, -1};
    CPoint m_RubberBandEnd{-1, -1};
    uint8_t m_GridPaintValue = 0;
    // Hears the image browsers' drops for as long as the editor is open.
    std::unique_ptr<CGamePlugIn> m_DropListener;
};
