/*
 * Fills the whole rectangle of a target frame with a repeated texture. MapTexture turns the
 * target's own bounds into a closed four-cornered path, gives it with the texture to a renderer
 * that lives only for the call, and has the target draw it. The property registered here exposes
 * the switch that picks between a random tiling origin and the offsets a new renderer starts with.
 */
#include "graphics/frames/effects/FrameEffectTileTexture.h"

#include "core/math/Random.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/blit/shapes/Shape2DTexturedShapeRenderer.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

namespace {

void RegisterFrameEffectTileTextureProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CBoolProperty("Randomize Tile Offset",
                                             TATTERLY_MEMBER(CFrameEffectTileTexture, m_RandomizeTileOffset),
                                             kPropertyListed, true, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameEffectTileTexture, CFrameEffectTextureMapPolicy, 1.0f,
                         &RegisterFrameEffectTileTextureProperties)

void CFrameEffectTileTexture::MapTexture(CFrame&, CFrame& texture, CFrame& target)
{
    CRect rect;
    target.GetRect(rect);
    Corvane::CShape2D shape(Corvane::CShape2D::NonZero, 4);
    shape.MoveTo(static_cast<float>(rect.m_Left), static_cast<float>(rect.m_Top));
    shape.LineTo(static_cast<float>(rect.m_Right), static_cast<float>(rect.m_Top));
    shape.LineTo(static_cast<float>(rect.m_Right), static_cast<float>(rect.m_Bottom));
    shape.LineTo(static_cast<float>(rect.m_Left), static_cast<float>(rect.m_Bottom));
    shape.ClosePath();

    CShape2DTexturedShapeRenderer renderer;
    // The renderer is given addresses, so texture and shape must both stay alive until Render
    // returns.
    renderer.m_Texture = &texture;
    renderer.m_Shape = &shape;
    renderer.m_Flags = CRenderableObject::RespectDestinationAlpha;
    if (m_RandomizeTileOffset) {
        // Neighbouring glyphs then do not all show the same corner of the texture.
        CRandom& random = GetRandom();
        // Y is drawn before X; swapping the two calls would give other offsets for the same random
        // sequence.
        renderer.m_TextureOffsetY = static_cast<int32_t>(random.Next(static_cast<uint32_t>(texture.GetHeight())));
        renderer.m_TextureOffsetX = static_cast<int32_t>(random.Next(static_cast<uint32_t>(texture.GetWidth())));
    }
    target.Render(renderer);
}
