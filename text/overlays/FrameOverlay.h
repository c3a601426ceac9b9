#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>

class CPObjectProperty;
class CTextSubstitutionList;
struct CFrameOverlayDrawParams;

// One element of a layout (a text, an image, a marker, a button, a nested layout, a timeline of further overlays)
// that draws itself into the frame of a draw record. Overlays are created by class name when a layout file is read,
// and owned by the layout or the container that holds them. Each kind adds its own properties after these, so a
// layout file carries exactly the keys its kinds register.
class CFrameOverlay : public CObject {
    TATTERLY_DECLARE_CLASS(CFrameOverlay)

public:
    CFrameOverlay();
    ~CFrameOverlay() override;
    CFrameOverlay(const CFrameOverlay&) = delete;
    CFrameOverlay& operator=(const CFrameOverlay&) = delete;

    virtual void Draw(CFrameOverlayDrawParams& params) = 0;
    // Moves the overlay's position; containers pass the move on to their children instead.
    virtual void Offset(int32_t dx, int32_t dy) = 0;
    // The overlay whose identifier is the name (without case), or null. The base answers itself or null. Containers
    // search their children first and add their own position to `offset` (may be null) on the way down, so it ends
    // holding the sum of the positions of the containers between the layout and the overlay found. Containers that
    // choose a child by a substituted text decide with `substitutions` (may be null), as they do when drawing.
    virtual CFrameOverlay* FindByName(const char* name, const CTextSubstitutionList* substitutions,
                                      CRect::CPoint* offset);
    // Set when a timeline hands the overlay out from a search; it is never cleared.
    virtual void SetInTimeline(bool inTimeline);
    virtual bool IsInTimeline() const;

    // Whether the identifier is the name, without case; an absent name matches nothing.
    bool HasID(const char* name) const;
    // The class's display name, a blank and what identifies the overlay's content: the descriptions of the kinds.
    void DescribeAs(CJString& out, const char* remove, const CJString& content);

    // The name by which code finds the overlay.
    CJString m_ID;
    // Multiplied into the layout's opacity when the layout draws the overlay; 0 to 1.
    float m_Opacity = 1.0f;
    uint8_t m_bInTimeline = 0;
};

// A list of overlays as layouts and containers own them; empty slots are skipped.
using CFrameOverlayArray = CPropertyArray<CFrameOverlay*>;

// The property of an owned list of overlays of any kind, each item written as a nested object named `itemName`.
CPropertyArrayProperty* NewOverlayArrayProperty(const char* displayName, int32_t memberOffset, int32_t valueSize,
                                                const char* memberName, const char* itemName);
// The property of one owned overlay of any kind (may be none).
CPObjectProperty* NewOverlayProperty(const char* displayName, int32_t memberOffset, int32_t valueSize);
// Each overlay of the list's Draw in order.
void DrawOverlays(CFrameOverlayArray& overlays, CFrameOverlayDrawParams& params);
// The first answer of the list's overlays to FindByName, in order; null when none answers.
CFrameOverlay* FindInOverlays(CFrameOverlayArray& overlays, const char* name,
                              const CTextSubstitutionList* substitutions, CRect::CPoint* offset);
void OffsetOverlays(CFrameOverlayArray& overlays, int32_t dx, int32_t dy);
