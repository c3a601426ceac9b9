/*
 * Registers the graphics classes with the class system in one call, then touches two dynamic
 * properties. The registrations are grouped by source folder and sorted by name within each group,
 * in step with the includes above them. For each class, the address of its static SGetClassInfo
 * function is passed to RegisterClass.
 */
#include "graphics/GraphicsClasses.h"

#include "object/classes/ClassInfoList.h"
#include "graphics/blit/shapes/BlurRenderer.h"
#include "graphics/blit/shapes/CircleRenderer.h"
#include "graphics/blit/shapes/Shape2DContainer.h"
#include "graphics/blit/shapes/Shape2DFillRenderer.h"
#include "graphics/blit/shapes/Shape2DOutlineRenderer.h"
#include "graphics/blit/shapes/Shape2DTexturedShapeRenderer.h"
#include "graphics/frames/cache/FrameAsMipMapTexture.h"
#include "graphics/frames/cache/MaxAlphaFrameProperty.h"
#include "graphics/frames/cache/MipMapFrameProperty.h"
#include "graphics/frames/cache/TransformedFrameCache.h"
#include "graphics/frames/cache/TransformedFrameCacheProxyFrame.h"
#include "graphics/frames/colours/HueRemapData.h"
#include "graphics/frames/colours/HueRemapFrameProperty.h"
#include "graphics/frames/colours/HueRemapperStyleSheet.h"
#include "graphics/frames/colours/PaletteHolder.h"
#include "graphics/frames/effects/FrameEffect.h"
#include "graphics/frames/effects/FrameEffectBlit.h"
#include "graphics/frames/effects/FrameEffectBlur.h"
#include "graphics/frames/effects/FrameEffectExpand.h"
#include "graphics/frames/effects/FrameEffectLayer.h"
#include "graphics/frames/effects/FrameEffectStretchTexture.h"
#include "graphics/frames/effects/FrameEffectTextureMapPolicy.h"
#include "graphics/frames/effects/FrameEffectTexturize.h"
#include "graphics/frames/effects/FrameEffectTileTexture.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/RenderableObject.h"
#include "graphics/frames/frame/StandAloneFrame.h"
#include "graphics/frames/images/FrameImageIO.h"
#include "graphics/frames/images/PNGFileIO.h"
#include "graphics/frames/images/TGAFileIO.h"
#include "graphics/frames/proxies/BatchedProxyFrame.h"
#include "graphics/frames/proxies/ClippedProxyFrame.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "graphics/frames/proxies/OffsetProxyFrame.h"
#include "graphics/frames/proxies/OffsetRotateScaleProxyFrame.h"
#include "graphics/frames/proxies/OpacityProxyFrame.h"
#include "graphics/frames/proxies/ProxyFrame.h"
#include "graphics/frames/proxies/RespectDestAlphaProxyFrame.h"
#include "graphics/frames/proxies/ScaledOffsetProxyFrame.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceFrameInfoList.h"
#include "graphics/frames/sequences/SequenceOfCoordinates.h"

// A new graphics class needs its header included above and one line in the group of its folder;
// leaving out the line means this function does not register it. Naming SGetClassInfo also makes
// the linker resolve that symbol, so a class that nothing else mentions is still referenced from
// here.
void RegisterGraphicsClasses()
{
    // blit/shapes/
    RegisterClass(&CBlurRenderer::SGetClassInfo);
    // The function itself is passed, without call parentheses, so this line does not ask for the
    // class info; that is left to the receiver of the pointer.
    RegisterClass(&CCircleRenderer::SGetClassInfo);
    RegisterClass(&CShape2DContainer::SGetClassInfo);
    RegisterClass(&CShape2DFillRenderer::SGetClassInfo);
    RegisterClass(&CShape2DOutlineRenderer::SGetClassInfo);
    RegisterClass(&CShape2DTexturedShapeRenderer::SGetClassInfo);
    // frames/cache/
    RegisterClass(&CFrameAsMipMapTexture::SGetClassInfo);
    RegisterClass(&CMaxAlphaFrameProperty::SGetClassInfo);
    RegisterClass(&CMipMapFrameProperty::SGetClassInfo);
    // This class has no include of its own name above; its declaration comes in through one of the
    // other headers, so removing a header that seems to match no line here can break the build.
    RegisterClass(&CTransformedFrame::SGetClassInfo);
    RegisterClass(&CTransformedFrameCache::SGetClassInfo);
    RegisterClass(&CTransformedFrameCacheProxyFrame::SGetClassInfo);
    // frames/colours/
    RegisterClass(&CHueRemapData::SGetClassInfo);
    RegisterClass(&CHueRemapFrameProperty::SGetClassInfo);
    RegisterClass(&CHueRemapperStyleSheet::SGetClassInfo);
    RegisterClass(&CPaletteHolder::SGetClassInfo);
    // frames/effects/
    RegisterClass(&CFrameEffect::SGetClassInfo);
    RegisterClass(&CFrameEffectBlit::SGetClassInfo);
    RegisterClass(&CFrameEffectBlur::SGetClassInfo);
    RegisterClass(&CFrameEffectExpand::SGetClassInfo);
    RegisterClass(&CFrameEffectLayer::SGetClassInfo);
    RegisterClass(&CFrameEffectStretchTexture::SGetClassInfo);
    RegisterClass(&CFrameEffectTextureMapPolicy::SGetClassInfo);
    RegisterClass(&CFrameEffectTexturize::SGetClassInfo);
    RegisterClass(&CFrameEffectTileTexture::SGetClassInfo);
    // frames/frame/
    RegisterClass(&CBlitXParams::SGetClassInfo);
    RegisterClass(&CFrame::SGetClassInfo);
    RegisterClass(&CFrameInterface::SGetClassInfo);
    RegisterClass(&CRenderableObject::SGetClassInfo);
    RegisterClass(&CStandAloneFrame::SGetClassInfo);
    // frames/images/
    RegisterClass(&CFrameImageIO::SGetClassInfo);
    RegisterClass(&CPNGFileIO::SGetClassInfo);
    RegisterClass(&CTGAFileIO::SGetClassInfo);
    // frames/proxies/
    RegisterClass(&CBatchedProxyFrame::SGetClassInfo);
    RegisterClass(&CClippedProxyFrame::SGetClassInfo);
    RegisterClass(&CGetBoundsProxyFrame::SGetClassInfo);
    RegisterClass(&COffsetClippedProxyFrame::SGetClassInfo);
    RegisterClass(&COffsetProxyFrame::SGetClassInfo);
    RegisterClass(&COffsetRotateScaleProxyFrame::SGetClassInfo);
    RegisterClass(&COpacityProxyFrame::SGetClassInfo);
    RegisterClass(&CProxyFrame::SGetClassInfo);
    RegisterClass(&CRespectDestAlphaProxyFrame::SGetClassInfo);
    RegisterClass(&CScaledOffsetProxyFrame::SGetClassInfo);
    // frames/screen/
    RegisterClass(&CScreenFrame::SGetClassInfo);
    // frames/sequences/
    RegisterClass(&CFrameInfo::SGetClassInfo);
    // CFrameInfo, registered just before this, likewise has no include of its own name and depends
    // on another header for its declaration.
    RegisterClass(&CSequence::SGetClassInfo);
    RegisterClass(&CSequenceFrameInfoList::SGetClassInfo);
    RegisterClass(&CSequenceOfCoordinates::SGetClassInfo);

    // Dynamic properties
    GetCoordinatesProperty();
    // As with the call before it, no result is used: the call is made for its effect alone. Both
    // come after all the class registrations, and that order should be kept.
    GetPaletteProperty();
}
