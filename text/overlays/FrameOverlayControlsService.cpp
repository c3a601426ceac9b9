/*
 * Supplies the service through which layouts reach the window toolkit, along with the fallback
 * that answers when no toolkit does. The fallback reports a closed level editor, gives null for
 * lists and windows and draws nothing, so overlays can call the service without testing for a
 * toolkit first.
 */
#include "text/overlays/FrameOverlayControlsService.h"

#include "graphics/frames/frame/Rect.h"

namespace {

// What the layouts do while no toolkit stands behind the service: no level editor, and no controls to build or
// picture.
class CNoFrameOverlayControls final : public CFrameOverlayControlsService {
public:
    bool IsLevelEditorOpen() const override { return false; }
    CVirtualArray* GetSkinThemeList() override { return nullptr; }
    CJWindow* CreateButtonWindow(CFrameOverlayButton&, const CTextSubstitutionList*, CCommand*) override
    {
        return nullptr;
    }
    CRect GetWindowRect(CJWindow&) const override { return CRect{}; }
    void MoveWindowBy(CJWindow&, int32_t, int32_t) override {}
    void DrawWindow(CJWindow&, CFrameOverlayDrawParams&) override {}
    void DeleteWindow(CJWindow*) override {}
    void DrawWindowPicture(const CFrameOverlayJWindowOverlay&, CFrameOverlayDrawParams&) override {}
    void DrawButtonPicture(const CFrameOverlayJButtonOverlay&, CFrameOverlayDrawParams&) override {}
};

} // namespace

CService<CFrameOverlayControlsService>& GetFrameOverlayControlsService()
{
    // Declared before the service that is given it, so that it is constructed first and destroyed
    // last.
    static CNoFrameOverlayControls none;
    static CService<CFrameOverlayControlsService> service("Frame Overlay Controls", none);
    return service;
}
