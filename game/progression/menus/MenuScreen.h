#pragma once

#include "ui/MenuWindow.h"

#include <cstdint>
#include <vector>

class CCommand;
class CFrame;
class CFrameOverlayOptions;
class CJButton;
class CTextSubstitutionList;

// A full-screen menu of the game drawn from a layout: the layout's button overlays become the window's buttons, and
// each draw shows the layout, animated by the window's active time, under the buttons.
class CMenuScreen : public CMenuWindow {
public:
    CMenuScreen(CJWindow* parent, const CJString& title);

    // The toolkit's update, then the layout's clock.
    bool Update(float dt) override;
    // The layout covers the whole screen: no title bar takes room from it.
    int32_t GetTopInset() const override;

    float GetActiveTime() const { return m_ActiveTime; }
    void ResetActiveTime() { m_ActiveTime = 0.0f; }

    // The layout an index of the layout library names (the rules keep such indices); an entry that cannot be read
    // is fatal.
    static CFrameOverlayOptions& GetLayoutAt(int32_t index);
    // The layout of that name; a missing one is fatal.
    static CFrameOverlayOptions& GetLayoutNamed(const char* name);

protected:
    // The layout's button of that name, made into a child of this window with the command (owned by the button;
    // null leaves the click to OnChildCommand). A layout without the button is a data error, reported as such.
    CJButton& AddLayoutButton(CFrameOverlayOptions& layout, const char* name, CCommand* command,
                              const CTextSubstitutionList* substitutions = nullptr);
    // The same for a button the layout may leave out: null then, and the command is deleted.
    CJButton* AddOptionalLayoutButton(CFrameOverlayOptions& layout, const char* name, CCommand* command,
                                      const CTextSubstitutionList* substitutions = nullptr);
    // The layout with the substitutions at the window's active time, then the children of both passes.
    void DrawLayoutAndChildren(CFrameInterface* frame, CFrameOverlayOptions& layout,
                               CTextSubstitutionList& substitutions);
    // Only the layout (screens that draw something between the layout and their children).
    void DrawLayout(CFrameInterface* frame, CFrameOverlayOptions& layout, CTextSubstitutionList& substitutions);
    // The panels of a screen that shades all of itself around them: what each overlay of the layout draws, but
    // the shade over the whole window, and the visible children.
    void AddLayoutPanelRects(CFrameOverlayOptions& layout, CTextSubstitutionList& substitutions,
                             std::vector<CRect>& rects) const;
    // What each overlay of the layout draws on the screen, but a shade over the whole window.
    void AddLayoutRects(CFrameOverlayOptions& layout, CTextSubstitutionList& substitutions,
                        std::vector<CRect>& rects) const;

private:
    float m_ActiveTime = 0.0f;
};

// The first picture of the named sequence of the default frame list (the menus' art), or null.
CFrame* FindMenuPicture(const char* name);

// The button of that name of the named layout, made as the menu screens make theirs, for a window that is not drawn
// from a layout: without a parent and without a command (its click tells its parent). A layout without the button is
// a data error, reported as such.
CJButton& CreateMenuButton(const char* layout, const char* name);
