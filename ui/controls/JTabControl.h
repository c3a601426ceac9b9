#pragma once

#include "graphics/frames/frame/Rect.h"
#include "ui/JWindow.h"

#include <cstdint>
#include <vector>

// One of several page windows under a row of tabs, each titled with its page's text. A click on a tab or Ctrl+Tab
// switches pages with a sound; programs switch silently. Tabs that do not fit the width overlap.
class CJTabControl : public CJWindow {
public:
    explicit CJTabControl(CJWindow* parent);
    ~CJTabControl() override;

    void Draw(CFrameInterface* frame) override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;
    // Ctrl+Tab goes to the next page, Ctrl+Shift+Tab to the previous one.
    bool OnKey(int32_t key) override;
    // The tabs are laid out again and every page takes the control's size below them.
    void SetRect(const CRect& rect) override;

    // Adds the window as a page under the tabs and shows it, hiding the page added before; answers its index.
    int32_t AddPage(CJWindow* page);
    // Silent switches.
    void SelectPage(int32_t index);
    void SelectPageWindow(CJWindow* page);

    int32_t GetCurrentPage() const { return m_CurrentPage; }
    int32_t GetPageCount() const { return static_cast<int32_t>(m_Pages.size()); }
    CJWindow* GetPage(int32_t index) const;
    const CRect& GetTabRect(int32_t index) const { return m_TabRects[static_cast<size_t>(index)]; }
    int32_t GetTabHeight() const { return m_TabHeight; }
    int32_t GetOverlap() const { return m_Overlap; }
    // The width the tabs take side by side, none over another.
    int32_t GetTabsWidth();
    void SetShowTabs(bool show) { m_ShowTabs = show; }

private:
    void SwitchTo(int32_t index, bool silent);
    void LayOutTabs();
    int32_t TabWidth(CJWindow& page);

    bool m_ShowTabs = true;
    // Children, owned as every child is.
    std::vector<CJWindow*> m_Pages;
    std::vector<CRect> m_TabRects;
    int32_t m_TabHeight = 0;
    int32_t m_CurrentPage = 0;
    int32_t m_Overlap = 0;
};
