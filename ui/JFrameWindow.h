#pragma once

#include "ui/JSolidWindow.h"

#include <cstdint>
#include <memory>

class CFrameWindowSkin;
class CJButton;
class CJResize;

// A titled top-level window drawn by its theme's frame skin, which the mouse moves, with optional close and
// transparency buttons in its title bar. The title is the window's text.
class CJFrameWindow : public CJSolidWindow {
public:
    // Edges of HitTestBorder's mask.
    enum : int32_t {
        EdgeLeft = 1,
        EdgeTop = 2,
        EdgeRight = 4,
        EdgeBottom = 8,
    };
    // The title-bar buttons' size, pixels.
    static constexpr int32_t kTitleButtonSize = 13;

    explicit CJFrameWindow(CJWindow* parent);
    CJFrameWindow(CJWindow* parent, const CJString& title);
    ~CJFrameWindow() override;

    void Draw(CFrameInterface* frame) override;
    bool OnDoubleClick(int32_t button, const CPoint& point, bool& handled) override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;
    bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor) override;
    // Code 0 from the close button closes the window; from the transparency button it inverts the transparency of
    // the window and everything in it.
    int32_t OnChildCommand(CJWindow* child, int32_t code) override;
    // The window's own active flag: a frame window is drawn active when it is itself.
    bool IsOwnerActive() const override;
    void SetRect(const CRect& rect) override;
    // The title bar's height.
    int32_t GetTopInset() const override;
    // A resizable window shows the resize cursor of the edges under the point.
    int32_t GetCursor(const CPoint& point) const override;

    // Operations frame windows add, in their fixed order.
    virtual void DrawFrameBack(CFrameInterface* frame);
    virtual void DrawFrameFront(CFrameInterface* frame);
    virtual CFont* GetTitleFont();
    // The edges near a point of the window's own coordinates: within 2 units of an edge, and within 6 units of a
    // corner along an edge already hit.
    virtual int32_t HitTestBorder(const CPoint& point) const;

    // Each builds its button once; later calls keep the first.
    void CreateCloseButton();
    void CreateTransparencyButton();
    // Makes the window resizable, with a grip in its bottom-right corner.
    void CreateResizeHandle();
    // Moves the named edges by the mouse's movement. Where the minimum size holds an edge back, the opposite edge
    // stays where the drag put it and the mouse pointer goes back onto the held edge.
    void ResizeByEdges(int32_t edges, const CPoint& delta);
    bool IsResizable() const { return m_ResizeHandle != nullptr; }
    CJResize* GetResizeHandle() const { return m_ResizeHandle; }
    // Keeps the icon when the default frame list has no frame of that name.
    void SetIconFrame(const char* name);
    // Widens the window, and its smallest width, so that its title, centred over the title bar, stands whole and
    // clear of the title-bar buttons.
    void WidenToTitle();

    int32_t GetIconFrame() const { return m_Icon; }
    CJButton* GetCloseButton() const { return m_CloseButton; }
    CJButton* GetTransparencyButton() const { return m_TransparencyButton; }
    bool IsMovable() const { return m_Movable; }
    void SetMovable(bool movable) { m_Movable = movable; }
    int32_t GetMinimumWidth() const { return m_MinimumWidth; }
    int32_t GetMinimumHeight() const { return m_MinimumHeight; }
    void SetMinimumSize(int32_t w, int32_t h)
    {
        m_MinimumWidth = w;
        m_MinimumHeight = h;
    }
    CFrameWindowSkin* GetFrameSkin() const { return m_FrameSkin.get(); }

protected:
    // For windows that Escape closes: asks the window to close at Escape (typed code 27); answers whether it did.
    bool CloseOnEscape(int32_t key);

private:
    void ConstructFrame();
    void PlaceTitleButtons();

    // An index of the default frame list; 0 for none.
    int32_t m_Icon = 0;
    // Children, owned by the window as every child is.
    CJButton* m_CloseButton = nullptr;
    CJButton* m_TransparencyButton = nullptr;
    CJResize* m_ResizeHandle = nullptr;
    bool m_Movable = true;
    int32_t m_MinimumWidth = 0;
    int32_t m_MinimumHeight = 0;
    std::unique_ptr<CFrameWindowSkin> m_FrameSkin;
};
