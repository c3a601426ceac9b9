#pragma once

#include "graphics/frames/frame/RenderableObject.h"

#include <cstdint>

class CFrame;

namespace Corvane {
class CShape2D;
}

// Fills a shape with a texture laid over the target unrotated and unscaled, tiled (or mirrored) both ways, and tinted
// by the renderable's colour unless that is opaque white. The texture is anchored to the target's hot-spot
// coordinates, not to the shape, so moving the renderable moves the filled area over a still texture. Renders share
// static working objects, so one must finish before the next begins (main thread only).
class CShape2DTexturedShapeRenderer : public CRenderableObject {
    TATTERLY_DECLARE_CLASS(CShape2DTexturedShapeRenderer)

public:
    enum : uint32_t {
        MirrorTexture = 4, // reflect every other tile instead of repeating it
    };

    CShape2DTexturedShapeRenderer() = default;

    // False, drawing nothing and leaving the bounds alone, without a texture, without a shape with commands, when
    // the target is not a plain 32-bit frame, or when the texture has no pixels "Normal" can copy to 32 bits (other
    // depths and forms draw from such a copy; the texture itself is left as it was); otherwise true with the drawn
    // bounds updated, also when nothing was visible.
    bool Render(CFrameInterface& target);

    // CRenderableObject
    void RenderTo(CFrameInterface& destination) override { Render(destination); }

    const CFrame* m_Texture = nullptr;
    const Corvane::CShape2D* m_Shape = nullptr;
    // The texel that lies at hot-spot (0, 0) of the target.
    int32_t m_TextureOffsetX = 0;
    int32_t m_TextureOffsetY = 0;
};
