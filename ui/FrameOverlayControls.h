#pragma once

#include "text/overlays/FrameOverlayControlsService.h"

// The toolkit's side of the layouts' button and window overlays: it builds the buttons that layouts describe and
// draws the pictures of windows and buttons that layouts show.
class CFrameOverlayControls final : public CFrameOverlayControlsService {
public:
    bool IsLevelEditorOpen() const override;
    CVirtualArray* GetSkinThemeList() override;
    CJWindow* CreateButtonWindow(CFrameOverlayButton& overlay, const CTextSubstitutionList* substitutions,
                                 CCommand* command) override;
    CRect GetWindowRect(CJWindow& window) const override;
    void MoveWindowBy(CJWindow& window, int32_t dx, int32_t dy) override;
    void DrawWindow(CJWindow& window, CFrameOverlayDrawParams& params) override;
    void DeleteWindow(CJWindow* window) override;
    void DrawWindowPicture(const CFrameOverlayJWindowOverlay& overlay, CFrameOverlayDrawParams& params) override;
    void DrawButtonPicture(const CFrameOverlayJButtonOverlay& overlay, CFrameOverlayDrawParams& params) override;
};

CFrameOverlayControls& GetFrameOverlayControls();
