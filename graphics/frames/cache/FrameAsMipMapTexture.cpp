/*
 * Turns a frame's pixels into a premultiplied device texture and draws it as a quad of four
 * vertices. GetFrameTexture looks up the texture object kept on the frame as a dynamic value, and
 * CreateFrameTexture makes one where there is none or where the one found belongs to another
 * frame. Making it creates the device texture, uploads the pixels and then works out the quad's
 * corners and texture coordinates, which both draw methods read. RefreshFrameTexture takes the
 * short way for changed pixels: the upload is repeated and texture and quad stay as they are.
 */
#include "graphics/frames/cache/FrameAsMipMapTexture.h"

#include "core/settings/TinkerOptions.h"
#include "core/timing/PerformanceMonitor.h"
#include "object/properties/PObjectProperty.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/cache/FrameCacheProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/screen/3DViewSettings.h"
#include "graphics/frames/screen/ScreenFrame.h"

#include "platform/gpu/GpuDevice.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

TATTERLY_IMPLEMENT_CLASS(CFrameAsMipMapTexture, CObject, 1.0f, nullptr)

namespace {

// The property is made on the first call, so code that runs during static initialisation can call
// this whatever the order of the source files.
const CPObjectProperty& GetFrameTextureProperty()
{
    static const CPObjectProperty* const property =
        MakeFrameCacheProperty("XBox360 Mip Map Frame Texture", CFrameAsMipMapTexture::SGetClassInfo());
    return *property;
}

// The comma expression exists for its call: it makes the property while statics are initialised,
// before any frame asks for a texture.
const bool g_FrameTexturePropertyRegistered = (GetFrameTextureProperty(), true);

CPerformanceMonitor& GetCreateDataMonitor()
{
    static CPerformanceMonitor monitor("FrameAsMipMap_CreateData", 0, 0.0f);
    return monitor;
}

uint32_t PremultiplyPixel(const uint8_t* bgra)
{
    // Copying avoids an unaligned read. On a little-endian machine the bytes blue, green, red,
    // alpha become the word 0xAARRGGBB that PremultiplyColor takes.
    uint32_t argb = 0;
    std::memcpy(&argb, bgra, 4);
    return PremultiplyColor(argb);
}

// The frame's pixels premultiplied, in a block one texel wider and higher than the frame where the texture has
// room: those texels repeat the frame's last column and row, so that filtering at the right and bottom edges reads
// the frame's own edge rather than the empty rest of the texture.
// Every texel of the block is written.
void MakeTexels(const CFrameInterface& frame32, int32_t blockWidth, int32_t blockHeight, uint32_t* texels)
{
    const int32_t width = frame32.GetWidth();
    const int32_t height = frame32.GetHeight();
    const uint8_t* const pixels = frame32.GetPixels();
    const int32_t* const rows = frame32.GetRowOffsets();
    for (int32_t y = 0; y < blockHeight; ++y) {
        // With a height of 3 and a block height of 4, y = 3 reads row 2 again. The height must be
        // at least 1, or the index would be -1; CreateData refuses empty frames for this.
        const int32_t row = std::min(y, height - 1);
        uint32_t* const out = texels + static_cast<size_t>(y) * blockWidth;
        for (int32_t x = 0; x < blockWidth; ++x) {
            const int32_t column = std::min(x, width - 1);
            // Row offsets count pixels, not bytes, so row and column are added before the
            // multiplication by 4.
            out[x] = PremultiplyPixel(pixels + (static_cast<size_t>(rows[row]) + static_cast<size_t>(column)) * 4);
        }
    }
}

} // namespace

uint32_t PremultiplyColor(uint32_t argb)
{
    const uint32_t alpha = argb >> 24;
    // Adding 255 keeps opaque colours exact: 128 at alpha 255 gives (32640 + 255) >> 8 = 128. At
    // alpha 0 the result is 0, and no channel ever comes out above alpha, as premultiplied
    // blending requires.
    const auto scale = [alpha](uint32_t channel) { return ((channel & 0xFF) * alpha + 255) >> 8; };
    return (alpha << 24) | (scale(argb >> 16) << 16) | (scale(argb >> 8) << 8) | scale(argb);
}

CFrameAsMipMapTexture::CFrameAsMipMapTexture()
{
    ConstructMembers();
}

CFrameAsMipMapTexture::~CFrameAsMipMapTexture()
{
    DestroyMembers();
}

// The pointer is the identity that GetFrame's callers and Refresh compare against; the size is
// what Refresh checks before it reuses the texture.
void CFrameAsMipMapTexture::SetFrame(const CFrameInterface* frame, int32_t width, int32_t height)
{
    m_Frame = frame;
    m_FrameWidth = width;
    m_FrameHeight = height;
}

bool CFrameAsMipMapTexture::CreateData(const CFrameInterface& frame)
{
    CPerformanceMonitorScope scope(GetCreateDataMonitor());
    platform::GpuDevice* const device = GetScreenFrame().GetDevice();
    const int32_t width = frame.GetWidth();
    const int32_t height = frame.GetHeight();
    if (!device || width <= 0 || height <= 0)
        return false;
    // Both sizes are changed in place below, so from there on the texture's size may differ from
    // the frame's, and CreateQuad needs both.
    int textureWidth = width;
    int textureHeight = height;
    // A frame larger than any texture keeps its upper-left part.
    platform::AdjustTextureSize(textureWidth, textureHeight);
    m_Texture = device->CreateTexture(textureWidth, textureHeight);
    if (!m_Texture)
        return false;
    if (!UploadPixels(frame, nullptr))
        return false;
    return CreateQuad(frame, textureWidth, textureHeight);
}

// Needs m_Texture to be set: it is used unchecked, and both callers test it first.
bool CFrameAsMipMapTexture::UploadPixels(const CFrameInterface& frame, std::vector<uint32_t>* keptTexels)
{
    const int32_t width = frame.GetWidth();
    const int32_t height = frame.GetHeight();
    const int32_t textureWidth = m_Texture->GetWidth();
    const int32_t textureHeight = m_Texture->GetHeight();
    // Only plain 32-bit pixels are read directly; anything else is first drawn into a 32-bit copy.
    const bool plain32 = frame.GetBitDepth() == 32 && frame.GetPixels() && frame.GetRowOffsets() &&
                         (frame.GetFlags() & FrameRunLength) == 0;
    // Declared outside the branch because `pixels` may point to it until MakeTexels has run.
    CFrame copy;
    const CFrameInterface* pixels = &frame;
    if (!plain32) {
        if (copy.Create(width, height, 32) == 0 || !copy.HasPixels())
            return false;
        // A blit places the frame around its hot spot, so the offset is taken back: a frame whose
        // left is -20 is drawn at x = 20, and its first column lands in column 0.
        copy.BlitAt(frame, -frame.GetLeft(), -frame.GetTop(), GetBlitNormal());
        pixels = &copy;
    }
    // The extra texel is added only where it fits: a frame 100 wide in a texture 128 wide gives
    // 101, one 128 wide gives 128, and one wider than the texture is cut to the texture's width.
    const int32_t blockWidth = std::min(std::min(width, textureWidth) + 1, textureWidth);
    const int32_t blockHeight = std::min(std::min(height, textureHeight) + 1, textureHeight);
    const size_t count = static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight);
    // MakeTexels writes every texel, so a block used once is not cleared first: for a picture as large as the
    // screen, clearing cost as much as making the texels.
    std::unique_ptr<uint32_t[]> onceTexels;
    uint32_t* texels = nullptr;
    if (keptTexels) {
        // At an unchanged size this neither allocates nor clears; the old texels are simply
        // overwritten.
        keptTexels->resize(count);
        texels = keptTexels->data();
    } else {
        onceTexels = std::make_unique_for_overwrite<uint32_t[]>(count);
        texels = onceTexels.get();
    }
    MakeTexels(*pixels, blockWidth, blockHeight, texels);
    return m_Texture->Upload(0, 0, blockWidth, blockHeight, texels, blockWidth);
}

bool CFrameAsMipMapTexture::Refresh(const CFrameInterface& frame)
{
    // The size must match because the quad and its texture coordinates are not worked out again
    // here. Before SetFrame has run m_Frame is null, so the call fails too.
    if (!m_Texture || m_Frame != &frame || frame.GetWidth() != m_FrameWidth || frame.GetHeight() != m_FrameHeight)
        return false;
    CPerformanceMonitorScope scope(GetCreateDataMonitor());
    return UploadPixels(frame, &m_RefreshTexels);
}

bool CFrameAsMipMapTexture::CreateQuad(const CFrameInterface& frame, int32_t textureWidth, int32_t textureHeight)
{
    CRect rect;
    frame.GetRect(rect);
    m_X0 = static_cast<float>(rect.m_Left);
    m_Y0 = static_cast<float>(rect.m_Top);
    m_X1 = static_cast<float>(rect.m_Right);
    m_Y1 = static_cast<float>(rect.m_Bottom);
    m_LeftU = 0.0f;
    m_TopV = 0.0f;
    // A frame 100 wide in a texture 128 wide ends at 0.78125, which leaves the repeated border
    // texel outside the quad. A frame cut to the texture's size gets a value above 1, where
    // clamped addressing repeats the last texel.
    m_RightU = static_cast<float>(frame.GetWidth()) / static_cast<float>(textureWidth);
    m_BottomV = static_cast<float>(frame.GetHeight()) / static_cast<float>(textureHeight);
    return true;
}

bool CFrameAsMipMapTexture::Draw(int32_t x, int32_t y, int32_t opacity, const CRect* clip) const
{
    platform::GpuDevice* const device = GetScreenFrame().GetDevice();
    // Without a texture the quad would come out as a plain white box.
    if (!device || !m_Texture)
        return false;
    float x0 = m_X0, y0 = m_Y0, x1 = m_X1, y1 = m_Y1;
    float u0 = m_LeftU, v0 = m_TopV, u1 = m_RightU, v1 = m_BottomV;
    if (clip) {
        // The clip is moved into the frame's own coordinates, where the hot spot is the origin: a
        // clip left of 110 for a frame drawn at x = 100 becomes 10.
        const CFRect moved{static_cast<float>(clip->m_Left - x), static_cast<float>(clip->m_Top - y),
                           static_cast<float>(clip->m_Right - x), static_cast<float>(clip->m_Bottom - y)};
        CFRect inside;
        if (!inside.Intersect(moved, CFRect{m_X0, m_Y0, m_X1, m_Y1}))
            return false;
        // Finds the texture coordinate of a cut edge by proportion, so clipping crops the picture
        // instead of squeezing it. With corners -20 and 80 and a right edge at 0.78125, a cut at 5
        // gives 25 x 0.78125 / 100, which is 25/128.
        const auto along = [](float corner, float from, float to, float start, float end) {
            return start + (corner - from) * (end - start) / (to - from);
        };
        u0 = along(inside.m_Left, m_X0, m_X1, m_LeftU, m_RightU);
        u1 = along(inside.m_Right, m_X0, m_X1, m_LeftU, m_RightU);
        v0 = along(inside.m_Top, m_Y0, m_Y1, m_TopV, m_BottomV);
        v1 = along(inside.m_Bottom, m_Y0, m_Y1, m_TopV, m_BottomV);
        x0 = inside.m_Left;
        y0 = inside.m_Top;
        x1 = inside.m_Right;
        y1 = inside.m_Bottom;
    }
    // Premultiplied white at the opacity: the opacity in all four bytes.
    const uint32_t level = static_cast<uint32_t>(std::clamp(opacity, 0, 255));
    // The clamp keeps the level within one byte, so the product cannot carry from one channel into
    // the next: 128 gives 0x80808080.
    const uint32_t colour = level * 0x01010101u;
    // The corners go round the edge from the upper left, so the fan's two triangles, 0-1-2 and
    // 0-2-3, cover the rectangle.
    const platform::GpuVertex quad[4] = {
        {x0, y0, 0.0f, colour, u0, v0},
        {x1, y0, 0.0f, colour, u1, v0},
        {x1, y1, 0.0f, colour, u1, v1},
        {x0, y1, 0.0f, colour, u0, v1},
    };
    // The left factor applies first: the vertices stay relative to the hot spot, and the
    // translation moves them to (x, y) before the view is applied.
    const C3DMatrix projection =
        C3DMatrix::Translation(static_cast<float>(x), static_cast<float>(y), 0.0f) * Get3DViewSettings().m_Combined;
    device->SetProjection(projection.ToDevice());
    device->SetBlendMode(platform::BlendMode::Over);
    // Clamping keeps linear filtering from taking in the opposite edge at the left and top, and
    // also at the right and bottom when the frame fills the texture and has no border texel.
    device->SetTextureAddress(platform::TextureAddress::Clamp);
    device->SetTextureFilter(platform::TextureFilter::Linear);
    device->DrawPrimitives(platform::PrimitiveType::TriangleFan, m_Texture.get(), quad, 4);
    return true;
}

bool CFrameAsMipMapTexture::DrawTransformed(const CBlitXParams& params) const
{
    platform::GpuDevice* const device = GetScreenFrame().GetDevice();
    if (!device || !m_Texture)
        return false;
    // A flip is a negative scale, applied after the pivot has been moved to the origin, so the
    // picture mirrors about its pivot and not about its middle.
    const float scaleX = (params.m_Flags & CRenderableObject::FlipHorizontal) ? -params.m_ScaleX : params.m_ScaleX;
    const float scaleY = (params.m_Flags & CRenderableObject::FlipVertical) ? -params.m_ScaleY : params.m_ScaleY;
    const C3DMatrix transform = C3DMatrix::Translation(-params.m_PivotX, -params.m_PivotY, 0.0f) *
                                C3DMatrix::Scaling(scaleX, scaleY, 1.0f) *
                                C3DMatrix::RotationZ(params.m_Angle * kRadiansPerDegree) *
                                C3DMatrix::Translation(params.m_X, params.m_Y, 0.0f);
    device->SetProjection((transform * Get3DViewSettings().m_Combined).ToDevice());
    device->SetBlendMode((params.m_Flags & CRenderableObject::Additive) ? platform::BlendMode::Additive
                                                                        : platform::BlendMode::Over);
    // The projection and the blend mode are already set at this point, and the caller is told the
    // draw succeeded.
    if (GetSkipBlitXDrawPrimitive())
        return true;
    device->SetTextureAddress(platform::TextureAddress::Clamp);
    device->SetTextureFilter(platform::TextureFilter::Linear);

    // The texels are premultiplied, so the tint has to be as well, or a half-transparent tint
    // would come out too bright.
    const uint32_t colour = PremultiplyColor(params.m_Color.GetWord());
    float x0 = m_X0, y0 = m_Y0, x1 = m_X1, y1 = m_Y1;
    float u0 = m_LeftU, v0 = m_TopV, u1 = m_RightU, v1 = m_BottomV;
    // An offset other than zero is enough to take this path, and the corners then come from
    // m_SubRect as well.
    const bool subRect = params.HasSubRect() || params.m_Reserved[0] != 0.0f || params.m_Reserved[1] != 0.0f;
    if (subRect) {
        const CFRect& part = params.m_SubRect;
        const float offsetX = params.m_Reserved[0];
        const float offsetY = params.m_Reserved[1];
        x0 = part.m_Left;
        y0 = part.m_Top;
        x1 = part.m_Right;
        y1 = part.m_Bottom;
        // The offsets shift what is sampled, not where it is drawn. With corners -20 and 80 and
        // m_RightU 0.78125, a part starting at 5 with an offset of 10 samples from 35/128. The
        // formula relies on m_LeftU and m_TopV being 0, as CreateQuad sets them.
        u0 = (part.m_Left - m_X0 + offsetX) * m_RightU / (m_X1 - m_X0);
        u1 = (part.m_Right - m_X0 + offsetX) * m_RightU / (m_X1 - m_X0);
        v0 = (part.m_Top - m_Y0 + offsetY) * m_BottomV / (m_Y1 - m_Y0);
        v1 = (part.m_Bottom - m_Y0 + offsetY) * m_BottomV / (m_Y1 - m_Y0);
    }
    const platform::GpuVertex quad[4] = {
        {x0, y0, 0.0f, colour, u0, v0},
        {x1, y0, 0.0f, colour, u1, v0},
        {x1, y1, 0.0f, colour, u1, v1},
        {x0, y1, 0.0f, colour, u0, v1},
    };
    device->DrawPrimitives(platform::PrimitiveType::TriangleFan, m_Texture.get(), quad, 4);
    return true;
}

// The frame keeps the new object through the property, so callers borrow the pointer and must not
// delete it.
CFrameAsMipMapTexture* CreateFrameTexture(const CFrameInterface& frame)
{
    auto* const texture = new CFrameAsMipMapTexture;
    auto& owner = const_cast<CFrameInterface&>(frame);
    GetFrameTextureProperty().SetDynamicObject(&owner, texture);
    // A texture without data (no device yet, an empty frame, no room for it) draws nothing and is made again on the
    // frame's next refresh.
    (void)texture->CreateData(frame);
    // Set even when no data could be made, so GetFrameTexture recognises the object as this
    // frame's and does not build another at every call.
    texture->SetFrame(&frame, frame.GetWidth(), frame.GetHeight());
    return texture;
}

bool RefreshFrameTexture(CFrameInterface& frame)
{
    CObject* const attached = GetFrameTextureProperty().GetDynamicValue(&frame);
    if (!attached || !attached->IsKindOf(CFrameAsMipMapTexture::SGetClassInfo()))
        return false;
    auto* const texture = static_cast<CFrameAsMipMapTexture*>(attached);
    // A value that came from another frame is left alone here; GetFrameTexture replaces it at the
    // next draw.
    if (texture->GetFrame() != &frame)
        return false;
    // What else the frame keeps was made from the old pixels too.
    ReleaseFrameCaches(frame, &GetFrameTextureProperty());
    // The pointer is still good because the release was given this texture's property as the one
    // to spare. The other caches are gone even if this returns false, for instance after a change
    // of size.
    return texture->Refresh(frame);
}

CFrameAsMipMapTexture* GetFrameTexture(const CFrameInterface& frame)
{
    CObject* const attached = GetFrameTextureProperty().GetDynamicValue(&frame);
    if (!attached)
        return CreateFrameTexture(frame);
    // The class is checked before the cast, and a foreign value is left in place instead of being
    // replaced, so callers must be ready for null.
    if (!attached->IsKindOf(CFrameAsMipMapTexture::SGetClassInfo()))
        return nullptr;
    auto* const texture = static_cast<CFrameAsMipMapTexture*>(attached);
    // A texture copied along with a frame's values was made for another frame.
    return texture->GetFrame() == &frame ? texture : CreateFrameTexture(frame);
}
