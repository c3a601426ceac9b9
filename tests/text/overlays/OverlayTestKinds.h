#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>
#include <string>
#include <vector>

class CFrameOverlayOptions;
class CObject;

// What a spot saw of the record when it was drawn.
struct CSpotDraw {
    std::string m_ID;
    float m_Opacity;
    uint8_t m_Animating;
    uint8_t m_Editor;
    CRect::CPoint m_MousePoint;
    const CFrameOverlayOptions* m_Layout;
};

// A leaf kind as the image kinds are built: a 4 x 4 white square whose corner is at its position, drawn through
// the record's transform about that position with the opacity applied by a fading proxy.
class CTestSpotOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CTestSpotOverlay)

public:
    CTestSpotOverlay() { ConstructMembers(); }
    ~CTestSpotOverlay() override { DestroyMembers(); }

    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    CRect::CPoint m_Position;

    // Every spot's draw, in order; tests clear it.
    static std::vector<CSpotDraw> s_Draws;
};

// A container as timelines and nested layouts are built: it shifts, scales, turns and fades what its children
// draw, reports itself animating, and adds its position to the offset of a search that goes through it.
class CTestShiftOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CTestShiftOverlay)

public:
    CTestShiftOverlay() { ConstructMembers(); }
    ~CTestShiftOverlay() override { DestroyMembers(); }

    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;
    CFrameOverlay* FindByName(const char* name, const CTextSubstitutionList* substitutions,
                              CRect::CPoint* offset) override;

    CRect::CPoint m_Position;
    CFrameInterface::CFloatPoint m_Shift;
    float m_Scale = 1.0f;
    float m_Rotate = 0.0f;
    float m_Fade = 1.0f;
    CPropertyArray<CFrameOverlay*> m_Children;
};

// Reads a layout from its text form ("\n" line ends are fine); fails the test and answers null when it does not read.
CFrameOverlayOptions* ReadLayout(const std::string& text);
// The text form of the object.
std::string WriteObjectText(CObject& object);
