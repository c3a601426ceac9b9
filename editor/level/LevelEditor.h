#pragma once

#include "ui/JWindow.h"
#include "ui/JWindowPointer.h"

#include <cstdint>

class CJToolPalette;
class CObject;

// The level editor over the running game: one transparent window named "Editor" over the whole screen, with its
// palette, from which property windows open on anything. F6 opens it editing levels (mode 0), F7 editing the running
// game (mode 1); F6, F7 and Esc close it again. At most one exists.
class CLevelEditor : public CJWindow {
public:
    // Nothing happens when an editor is open.
    static void Open(int32_t mode);
    static bool IsOpen();
    static bool IsLiveEditing();
    static bool IsLevelEditing();
    static CLevelEditor* GetWindow();
    // Closes the open object editor; with an object, opens a new one on it with the owner whose file it saves: on
    // top of the level editor when that is open, else on the game's root window.
    static void EditObject(CObject* object, CObject* owner);
    // The same; the object editor's rebuilds come this way.
    static void EditObjectWithOwner(CObject* object, CObject* owner);

    ~CLevelEditor() override;

    bool OnHotKeyChar(int32_t key) override;
    // The pointer over the editor itself (not over a window on it): with "Enable Undo", a change made since the last
    // checkpoint without one of its own (in a property window, say) becomes an undo step.
    bool OnMouseMove(const CPoint& point, const CPoint& delta, int32_t& cursor) override;

    // Each closes the property window first: its rows may show members the exchanged state no longer holds.
    void Undo();
    void Redo();

    int32_t GetMode() const { return m_Mode; }
    CJToolPalette* GetPalette() const { return m_Palette; }

private:
    explicit CLevelEditor(int32_t mode);
    void BuildLevelPalette();
    void EditOptions();
    // Brings the tinker window forward, opening it when none is open.
    void OpenTinkerOptions();

    int32_t m_Mode;
    CJWindowPointer m_TinkerWindow;
    CJToolPalette* m_Palette = nullptr;
};
