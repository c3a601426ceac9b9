/*
 * Fills the visible shape of a frame with a texture. Apply makes a scratch frame just over the
 * source's visible bounds, lets the policy draw the texture into it, multiplies that by the
 * source's pixels and draws the product into the destination with the blit colour. The order
 * matters: the multiplication works in place on the drawn texture, and it is what cuts the texture
 * to the source's shape.
 */
#include "graphics/frames/effects/FrameEffectTexturize.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "graphics/frames/colours/ColorProperty.h"
#include "graphics/frames/effects/FrameEffectStretchTexture.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/sequences/DefaultFrameList.h"

namespace {

void RegisterFrameEffectTexturizeProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Texture Frame Index",
                                             TATTERLY_MEMBER(CFrameEffectTexturize, m_TextureFrameIndex),
                                             &GetDefaultFrameList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CPObjectProperty("Policy", TATTERLY_MEMBER(CFrameEffectTexturize, m_pPolicy),
                                                CFrameEffectTextureMapPolicy::SGetClassInfo(), kPropertyListed,
                                                CFrameEffectStretchTexture::SGetClassInfo(), nullptr));
    auto* const color = new CColorProperty("Blit Color", TATTERLY_MEMBER(CFrameEffectTexturize, m_BlitColor),
                                           kPropertyListed, 255, 255, 255, 255);
    color->SetHasAlpha(1);
    classInfo->AddProperty(color);
}

// Treats 255 as a factor of 1 although the shift divides by 256: 255 times 128 gives (32640 + 255)
// >> 8 = 128, 255 times 255 stays 255, and a zero on either side gives 0.
uint8_t MultiplyChannel(uint32_t texture, uint32_t source)
{
    return static_cast<uint8_t>((texture * source + 255) >> 8);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameEffectTexturize, CFrameEffect, 1.0f, &RegisterFrameEffectTexturizeProperties)

CFrameEffectTexturize::CFrameEffectTexturize()
{
    ConstructMembers();
    m_pPolicy = new CFrameEffectStretchTexture;
    m_BlitColor.SetRGBA(255, 255, 255, 255);
}

CRect& CFrameEffectTexturize::GetOutputRect(CRect& out, const CRect& in)
{
    // Drawing is confined to the source's visible bounds, so the area does not grow.
    out = in;
    return out;
}

void CFrameEffectTexturize::Apply(CFrame& source, CFrameInterface& destination)
{
    CRect bounds;
    source.GetContentBounds(bounds);
    if (bounds.GetWidth() <= 0 || bounds.GetHeight() <= 0 || !m_pPolicy)
        return;
    // Content bounds count from the frame's corner; adding the corner offset puts them in
    // coordinates around the hot spot. A left of -8 and content from 3 give -5, where the scratch
    // frame's corner is set below.
    bounds.Offset(source.GetLeft(), source.GetTop());
    CFrame* const texture = GetFirstFrameOfSequence(m_TextureFrameIndex);
    if (!texture)
        return;
    // Always 32 bits: the product below works on alpha, and the texture renderers fill only 32-bit frames.
    CFrame scratch;
    if (scratch.Create(bounds.GetWidth(), bounds.GetHeight(), 32) == 0)
        return;
    scratch.Clear();
    scratch.SetCornerOffset(bounds.m_Left, bounds.m_Top);
    m_pPolicy->MapTexture(source, *texture, scratch);
    MultiplyBySource(source, scratch);
    DrawEffectPiece(destination, scratch, 0.0f, 0.0f, m_BlitColor);
}

void CFrameEffectTexturize::MultiplyBySource(const CFrame& source, CFrame& texture)
{
    // The loop below indexes four plain bytes a pixel, which run-length data and other depths do
    // not offer; such a frame is left unmultiplied.
    if (texture.GetBitDepth() != 32 || texture.IsRunLength() || !texture.HasPixels())
        return;
    CRect sourceRect;
    CRect textureRect;
    source.GetRect(sourceRect);
    texture.GetRect(textureRect);
    CRect overlap;
    if (!overlap.Intersect(sourceRect, textureRect))
        return;
    uint8_t* const pixels = texture.GetPixels();
    const int32_t* const rows = texture.GetRowOffsets();
    for (int32_t y = overlap.m_Top; y < overlap.m_Bottom; ++y) {
        uint8_t* row = pixels + static_cast<size_t>(rows[y - texture.GetTop()]) * 4;
        for (int32_t x = overlap.m_Left; x < overlap.m_Right; ++x) {
            CColor color;
            // A pixel the source gives no colour for counts as transparent black, which wipes the
            // texture there.
            if (!source.GetPixelColor(x, y, color))
                color.Set(0, 0, 0, 0);
            uint8_t* const pixel = row + static_cast<size_t>(x - texture.GetLeft()) * 4;
            pixel[0] = MultiplyChannel(pixel[0], color.m_Blue);
            pixel[1] = MultiplyChannel(pixel[1], color.m_Green);
            pixel[2] = MultiplyChannel(pixel[2], color.m_Red);
            pixel[3] = MultiplyChannel(pixel[3], color.m_Alpha);
        }
    }
}
