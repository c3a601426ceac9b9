#pragma once

#include "ui/JWindow.h"

#include <memory>

class CCreditsScroller;

// A window that scrolls the credits inside its client area, with a bevelled frame when asked.
class CJCreditsControl : public CJWindow {
public:
    CJCreditsControl(CJWindow* parent, bool framed, const char* generalObjectName);
    ~CJCreditsControl() override;

    void Draw(CFrameInterface* frame) override;

    CCreditsScroller& GetScroller() { return *m_Scroller; }

private:
    std::unique_ptr<CCreditsScroller> m_Scroller;
    bool m_Framed;
};
