#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>
#include <vector>

class CFrameInterface;
class CFrameOverlay;
class CJWindow;
class CTextSubstitutionList;
struct CFrameOverlayDrawParams;

// A layout: the root object of a layout file. It holds the default font of its texts, the editor's preview
// settings and the ordered list of overlays, which it draws first to last (later ones cover earlier ones) and
// searches by name.
class CFrameOverlayOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CFrameOverlayOptions)

public:
    CFrameOverlayOptions();
    ~CFrameOverlayOptions() override;
    CFrameOverlayOptions(const CFrameOverlayOptions&) = delete;
    CFrameOverlayOptions& operator=(const CFrameOverlayOptions&) = delete;

    // Draws every overlay into the record's target with the record's opacity times the overlay's own. Only the
    // opacity is put back after each overlay; containers restore whatever else they change.
    void Draw(CFrameOverlayDrawParams& params);
    // Draws with a fresh record: no transform, full opacity, no mouse point unless one is given. The tool tip found
    // is dropped; callers that want it build the record and call Draw.
    void DrawAt(CFrameInterface& target, CTextSubstitutionList* substitutions, bool editor,
                const CRect::CPoint* mousePoint);
    // What each overlay would draw with the record, one rectangle an overlay in the record target's coordinates
    // (those that draw nothing left out), added to the list; nothing is drawn.
    void MeasureOverlays(CFrameOverlayDrawParams& params, std::vector<CRect>& drawn);
    // The first overlay of the list, searched depth-first through containers, whose identifier is the name; null
    // when none is. `substitutions` and `offset` may be null (see CFrameOverlay::FindByName).
    CFrameOverlay* FindOverlay(const char* name, const CTextSubstitutionList* substitutions, CRect::CPoint* offset);
    // The named overlay when it is a position marker or of a kind derived from one (buttons are), else null.
    CFrameOverlay* FindPositionMarker(const char* name);
    // The control of the named button overlay, placed at the overlay's position plus the positions of the nested
    // layouts it lies in, without a parent and without a command: the caller adds it, gives it its command and owns
    // it. Null when no button overlay has the name.
    CJWindow* CreateButtonWindow(const char* name, const CTextSubstitutionList* substitutions);

    // Whether the layout is being drawn or searched: a nested layout that reaches it again would never end.
    bool IsBusy() const { return m_Busy != 0; }

    int32_t GetOverlayCount() const { return m_ListOfOverlays.GetCount(); }
    // Adds the overlay after the others; the layout owns it from now on.
    void AppendOverlay(CFrameOverlay* overlay);
    // May be null: an empty slot, which drawing and searching skip.
    CFrameOverlay* GetOverlay(int32_t index) const { return m_ListOfOverlays[index]; }

    // An index into the font list; 0 is none.
    int32_t m_TextFont = 0;
    // An index into the default frame list: the picture the editor's preview draws the layout over; 0 is none.
    int32_t m_PreviewFrame = 0;
    CPropertyArray<CFrameOverlay*> m_ListOfOverlays;
    // The editor preview's live values; may be null.
    CTextSubstitutionList* m_pPreviewSubstitutions = nullptr;

private:
    // The overlay at the index, with the record's opacity times its own; only the opacity is put back.
    void DrawOverlay(int32_t index, CFrameOverlayDrawParams& params);

    // Draws and searches under way through this layout.
    int32_t m_Busy = 0;
};
