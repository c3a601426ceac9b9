#pragma once

#include "graphics/frames/frame/RenderableObject.h"

#include <cstdint>

// The rows of a 32-bit picture (bytes blue, green, red, alpha; straight alpha) that the blur passes work on in place.
struct CBlurImage {
    uint8_t* m_Pixels = nullptr;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    // Bytes from one row to the next.
    intptr_t m_Stride = 0;
};

// Blurs the whole frame it is rendered into, in place: a stack blur of whole-pixel radius, or with the RecursiveBlur
// flag a recursive Gaussian of any radius. Colours are weighted by their alpha, so transparent pixels do not darken
// their neighbours. Only plain 32-bit frames are blurred.
class CBlurRenderer : public CRenderableObject {
    TATTERLY_DECLARE_CLASS(CBlurRenderer)

public:
    enum : uint32_t { RecursiveBlur = 4 };

    CBlurRenderer() = default;
    CBlurRenderer(float radius, uint32_t flags);

    void RenderTo(CFrameInterface& destination) override;

    float m_Radius = 0.0f;
};

// The two passes of each blur. The stack blur walks lines of pixels `step` bytes apart; its radius is held to 254.
void StackBlurHorizontal(const CBlurImage& image, int32_t radius, intptr_t step);
void StackBlurVertical(const CBlurImage& image, int32_t radius, intptr_t step);
void RecursiveBlurHorizontal(const CBlurImage& image, double radius);
void RecursiveBlurVertical(const CBlurImage& image, double radius);
