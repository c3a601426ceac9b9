#pragma once

#include "ui/JWindow.h"

#include <cstdint>
#include <vector>

class CFrameOverlay;
class CFrameOverlayOptions;
struct CFrameOverlayDrawParams;

// The drawing area of the layout editor: one layout of the layout library drawn over its preview background, whose
// overlays the designer selects with the mouse (Ctrl adds and removes), drags, nudges with the arrow keys and opens
// in the object editor with a double click. Every move writes the layout's file.
class CFooEditControl : public CJWindow {
public:
    explicit CFooEditControl(CJWindow* parent);

    bool Update(float dt) override;
    void Draw(CFrameInterface* frame) override;
    bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor) override;
    bool OnDoubleClick(int32_t button, const CPoint& point, bool& handled) override;
    bool OnKey(int32_t key) override;

    // The entry of the layout library to show; the selection stays as it is.
    void SetLayoutIndex(int32_t index) { m_LayoutIndex = index; }
    int32_t GetLayoutIndex() const { return m_LayoutIndex; }
    // Null when the index names no layout.
    CFrameOverlayOptions* GetLayout() const;
    void SetShowBackground(bool show) { m_ShowBackground = show ? 1 : 0; }
    bool GetShowBackground() const { return m_ShowBackground != 0; }
    // With the preview on, the layout draws as the game shows it, without the editor's guides.
    void SetPreview(bool preview) { m_Preview = preview ? 1 : 0; }
    bool GetPreview() const { return m_Preview != 0; }

    // The top-most overlay of the layout drawn at a point of the control (its own coordinates), or null.
    CFrameOverlay* HitTest(const CPoint& point) const;
    const std::vector<CFrameOverlay*>& GetSelection() const { return m_Selection; }
    bool IsSelected(const CFrameOverlay* overlay) const;
    // Moves the selected overlays of the layout, or every overlay when nothing is selected, and saves the layout.
    void MoveSelection(int32_t dx, int32_t dy);
    void SelectAll();

private:
    void SetupDrawParams(CFrameOverlayDrawParams& params, CFrameInterface& target) const;
    void Press(const CPoint& point);

    int32_t m_LayoutIndex = -1;
    uint8_t m_ShowBackground = 1;
    uint8_t m_Preview = 0;
    // Opened in the object editor at the next update.
    CFrameOverlay* m_OverlayToOpen = nullptr;
    // Overlays of the layout shown when they were chosen; a null entry is a press that hit nothing.
    std::vector<CFrameOverlay*> m_Selection;
};
