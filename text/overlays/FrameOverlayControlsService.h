#pragma once

#include "core/services/Service.h"

#include <cstdint>

class CCommand;
class CFrameOverlayButton;
class CFrameOverlayJButtonOverlay;
class CFrameOverlayJWindowOverlay;
class CJWindow;
class CTextSubstitutionList;
class CVirtualArray;
struct CFrameOverlayDrawParams;
struct CRect;

// The window toolkit as the layouts see it. The toolkit stands above the text floor, so the overlays that build or
// picture toolkit windows reach it through this service, which the toolkit implements.
class CFrameOverlayControlsService {
public:
    virtual ~CFrameOverlayControlsService() = default;

    // Whether the game's level editor window is open: image, sequence, picture and array overlays then draw without
    // transforms, and button overlays build plain controls.
    virtual bool IsLevelEditorOpen() const = 0;
    // The toolkit's skin themes, which overlays choose by index.
    virtual CVirtualArray* GetSkinThemeList() = 0;
    // The control of a button overlay, built with the substitutions (may be null) and the command (may be null, the
    // control then tells its parent), without a parent: the caller adds it and owns it. A control the layout draws
    // itself is handed to the overlay (SetProxyDrawControl). Null when the toolkit can build none.
    virtual CJWindow* CreateButtonWindow(CFrameOverlayButton& overlay, const CTextSubstitutionList* substitutions,
                                         CCommand* command) = 0;
    // The window's rectangle in its parent's coordinates.
    virtual CRect GetWindowRect(CJWindow& window) const = 0;
    virtual void MoveWindowBy(CJWindow& window, int32_t dx, int32_t dy) = 0;
    // Draws the window at its own place in the record's target; the editor's picture of a button overlay.
    virtual void DrawWindow(CJWindow& window, CFrameOverlayDrawParams& params) = 0;
    virtual void DeleteWindow(CJWindow* window) = 0;
    // The picture of a framed window, into the record's target, which already carries its transform.
    virtual void DrawWindowPicture(const CFrameOverlayJWindowOverlay& overlay, CFrameOverlayDrawParams& params) = 0;
    // The picture of a push button, faded and transformed about its middle by the record (unless the level editor
    // is open).
    virtual void DrawButtonPicture(const CFrameOverlayJButtonOverlay& overlay, CFrameOverlayDrawParams& params) = 0;
};

CService<CFrameOverlayControlsService>& GetFrameOverlayControlsService();
