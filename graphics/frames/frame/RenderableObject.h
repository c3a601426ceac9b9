#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>

class CFrameInterface;

// The base of everything that draws itself onto a frame: shape renderers, the transformed blit, circles, blurs.
class CRenderableObject : public CObject {
    TATTERLY_DECLARE_CLASS(CRenderableObject)

public:
    // Drawing options the renderers read.
    enum : uint32_t {
        Additive = 1,              // add the colour rather than blend it
        RespectDestinationAlpha = 2,
        FlipHorizontal = 4,
        FlipVertical = 8
    };

    CRenderableObject();
    ~CRenderableObject() override { DestroyMembers(); }

    virtual void RenderTo(CFrameInterface& destination) = 0;
    // Whether the object draws at the point: it is drawn onto a one-pixel probe there. The colour (when asked for)
    // is what it drew; false, with the colour untouched, where it draws nothing.
    virtual bool GetColorAt(int32_t x, int32_t y, CColor* color);

    uint32_t m_Flags = 0;
    CColor m_Color;
    float m_X = 0.0f;
    float m_Y = 0.0f;
    uint8_t m_Visible = 1;
    uint8_t m_Clipped = 0;
    CRect m_Clip;
    CRect m_DrawnBounds;

protected:
    // Renderers are copied to be drawn later (a batch records them): the copy takes every drawing field and starts
    // as a new object, with no dynamic values of its own.
    CRenderableObject(const CRenderableObject& other);
};
