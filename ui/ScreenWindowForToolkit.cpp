/*
 * Lets toolkit code reach the screen window through a service interface, using one shared object
 * that holds no state of its own.
 */
#include "ui/ScreenWindowForToolkit.h"

#include "ui/ScreenWindow.h"
#include "ui/services/ScreenWindowService.h"

namespace {

class CScreenWindowForToolkit final : public CScreenWindowService {
public:
    CJWindow* GetScreenWindow() override { return CScreenWindow::Get(); }

    void ShowToolTip(CJWindow& owner, const CJString& text, const CJWindow::CPoint& point, bool atMouse, int32_t kind,
                     int32_t underlineStart, int32_t underlineLength) override
    {
        // A window outside the screen's tree (a browser's sample) has no tip to show.
        auto* const root = static_cast<CScreenWindow*>(owner.GetScreenWindowOf());
        if (!root)
            return;
        // With atMouse set, both coordinates go out as -1, so an explicit point of (-1, -1) means
        // the same.
        root->SetToolTip(kind, &owner, text, atMouse ? -1 : point.m_X, atMouse ? -1 : point.m_Y, underlineStart,
                         underlineLength);
    }
};

} // namespace

CScreenWindowService& GetScreenWindowForToolkit()
{
    // Built on the first call and kept until program exit.
    static CScreenWindowForToolkit screenWindow;
    return screenWindow;
}
