#pragma once

#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/frame/RenderableObject.h"

#include <cstdint>

class CFrame;

// One drawing of a frame moved, rotated, scaled, flipped, tinted and faded. The position (x, y) is where the pivot
// lands, in the destination's hot-spot coordinates; the colour is a tint whose alpha is the opacity (opaque white
// draws the frame unchanged). A source point p lands at R(angle) (s * (p - pivot)) + (x, y), s being the scales
// with a flipped axis negated.
class CBlitXParams : public CRenderableObject {
    TATTERLY_DECLARE_CLASS(CBlitXParams)

public:
    enum : uint32_t {
        HighQuality = 16 // a premultiplied copy sampled through the sinc filter; ignored with the additive tint
    };

    CBlitXParams();
    CBlitXParams(CFrame* frame, float x, float y, float angle, float scaleX, float scaleY, const CColor& color,
                 uint32_t flags, float pivotX, float pivotY, bool visible);
    CBlitXParams(const CBlitXParams& other);
    CBlitXParams& operator=(const CBlitXParams&) = delete;
    ~CBlitXParams() override { DestroyMembers(); }

    void RenderTo(CFrameInterface& destination) override;
    // The source's pixel under the point, untinted; true when it is not fully transparent.
    bool GetColorAt(int32_t x, int32_t y, CColor* color) override;
    CFrameInterface::CFloatPoint InverseTransformPoint(const CFrameInterface::CFloatPoint& point) const;
    // Whether the sub-rectangle names a part of the source rather than the whole.
    bool HasSubRect() const;
    bool IsTintWhite() const { return m_Color.GetWord() == 0xFFFFFFFFu; }

    CFrame* m_Frame = nullptr;
    // Hot-spot coordinates of the source; all zero for the whole frame.
    CFRect m_SubRect;
    float m_Reserved[2] = {};
    // Degrees, clockwise on screen (y grows downwards).
    float m_Angle = 0.0f;
    float m_ScaleX = 1.0f;
    float m_ScaleY = 1.0f;
    float m_PivotX = 0.0f;
    float m_PivotY = 0.0f;
};

// (x, y) turned by the angle with the table sine and cosine: x' = x cos a - y sin a, y' = x sin a + y cos a.
void RotateVector(CFrameInterface::CFloatPoint& vector, float radians);

// The degrees-to-radians factor of every rotation, in single precision.
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kDegreesPerRadian = 57.295776f;

// Rounded to the nearest, ties to even, after clamping into the 32-bit range; NaN gives 0.
int32_t RoundFloatToInt(float value);
