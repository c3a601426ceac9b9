#include "graphics/frames/effects/FrameEffectStretchTexture.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"

#include <algorithm>

namespace {

void RegisterFrameEffectStretchTextureProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CBoolProperty("Stretch To Original Size",
                                             TATTERLY_MEMBER(CFrameEffectStretchTexture, m_StretchToOriginalSize),
                                             kPropertyListed, false, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameEffectStretchTexture, CFrameEffectTextureMapPolicy, 1.0f,
                         &RegisterFrameEffectStretchTextureProperties)

void CFrameEffectStretchTexture::MapTexture(CFrame& reference, CFrame& texture, CFrame& target)
{
    const CFrame& cover = m_StretchToOriginalSize ? reference : target;
    const float coverWidth = static_cast<float>(cover.GetWidth());
    const float coverHeight = static_cast<float>(cover.GetHeight());
    const float textureWidth = static_cast<float>(texture.GetWidth());
    const float textureHeight = static_cast<float>(texture.GetHeight());
    // One texel less than the size, so the outer texels' centres reach the cover's edges.
    const float scaleX = coverWidth / std::max(textureWidth - 1.0f, 0.001f);
    const float scaleY = coverHeight / std::max(textureHeight - 1.0f, 0.001f);
    const float x = static_cast<float>(cover.GetLeft()) - (textureWidth * scaleX - coverWidth) / 2.0f;
    const float y = static_cast<float>(cover.GetTop()) - (textureHeight * scaleY - coverHeight) / 2.0f;
    CBlitXParams params;
    params.m_Frame = &texture;
    params.m_X = x;
    params.m_Y = y;
    params.m_ScaleX = scaleX;
    params.m_ScaleY = scaleY;
    params.m_Flags = CRenderableObject::RespectDestinationAlpha;
    // The texture's corner, not its hot spot, goes to (x, y): textures loaded with a centred hot spot would
    // otherwise cover only part of the frame.
    params.m_PivotX = static_cast<float>(texture.GetLeft());
    params.m_PivotY = static_cast<float>(texture.GetTop());
    target.Render(params);
}
