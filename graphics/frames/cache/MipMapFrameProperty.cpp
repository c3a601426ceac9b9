/*
 * Makes a series of ever smaller copies of a frame and picks the one that suits a drawing scale.
 * GetMipMapProperty finds the attached chain or has Build make it, and Build calls
 * MakeHalfSizeFrame on each result in turn until no smaller copy can be made. SelectLevel then
 * walks the finished levels. Failed levels share a pointer with the level before them, and both
 * the destructor and SelectLevel rely on that repetition to see where the real copies end.
 */
#include "graphics/frames/cache/MipMapFrameProperty.h"

#include "object/properties/PObjectProperty.h"
#include "graphics/frames/cache/FrameCacheProperty.h"
#include "graphics/frames/frame/Frame.h"

#include <cstdint>
#include <memory>

TATTERLY_IMPLEMENT_CLASS(CMipMapFrameProperty, CObject, 1.0f, nullptr)

namespace {

const CPObjectProperty& GetMipMapFrameTextureProperty()
{
    static const CPObjectProperty* const property =
        MakeFrameCacheProperty("Mip Map Frame Texture", CMipMapFrameProperty::SGetClassInfo());
    return *property;
}

const bool g_MipMapPropertyRegistered = (GetMipMapFrameTextureProperty(), true);

// Plain pixel rows of a 24- or 32-bit frame.
struct PixelRows {
    const uint8_t* pixels;
    const int32_t* rows;
    int32_t bytesPerPixel;

    const uint8_t* At(int32_t x, int32_t y) const
    {
        // Row offsets count pixels, not bytes, so x is added before the multiplication by the
        // pixel size.
        return pixels + (static_cast<size_t>(rows[y]) + static_cast<size_t>(x)) * bytesPerPixel;
    }
};

uint8_t AverageOfTwo(uint8_t a, uint8_t b)
{
    // Adding 1 before the shift rounds halves up: 10 and 13 give 12, not 11.
    return static_cast<uint8_t>((a + b + 1) >> 1);
}

// One destination pixel from the 2 x 2 block whose corners are a (top left), b, c and d. Colour is weighted by
// alpha so that transparent pixels, whatever colour they carry, do not bleed into the visible ones.
void AverageBlock32(const uint8_t* a, const uint8_t* b, const uint8_t* c, const uint8_t* d, uint8_t* out)
{
    const int32_t alphaSum = a[3] + b[3] + c[3] + d[3];
    for (int32_t channel = 0; channel < 3; ++channel) {
        // Four fully transparent pixels have no weight to divide by, so the top left colour is
        // taken as it is.
        if (alphaSum == 0) {
            out[channel] = a[channel];
            continue;
        }
        const int32_t weighted = a[channel] * a[3] + b[channel] * b[3] + c[channel] * c[3] + d[channel] * d[3];
        // Half the divisor is added to round to nearest. With one pixel of red 200 at alpha 255
        // and three at alpha 0, this gives (51000 + 127) / 255 = 200, so the red is not darkened;
        // only the alpha drops, to 64.
        out[channel] = static_cast<uint8_t>((weighted + alphaSum / 2) / alphaSum);
    }
    out[3] = static_cast<uint8_t>((alphaSum + 2) >> 2);
}

void AverageBlock24(const uint8_t* a, const uint8_t* b, const uint8_t* c, const uint8_t* d, uint8_t* out)
{
    for (int32_t channel = 0; channel < 3; ++channel)
        out[channel] = static_cast<uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) >> 2);
}

} // namespace

CMipMapFrameProperty::~CMipMapFrameProperty()
{
    // A level that could not be made repeats the one before it, so each distinct copy is deleted once.
    for (int32_t i = kLevelCount - 1; i >= 0; --i) {
        // Going from the last level down, the neighbour compared against has not been deleted yet,
        // and a run of equal pointers is deleted only at its first index. The source frame is not
        // owned here and is skipped.
        CFrameInterface* const level = m_Levels[i];
        const CFrameInterface* const previous = i > 0 ? m_Levels[i - 1] : m_Source;
        if (level && level != m_Source && level != previous)
            delete level;
    }
    DestroyMembers();
}

void CMipMapFrameProperty::Build(CFrameInterface& frame)
{
    GetMipMapFrameTextureProperty().SetDynamicObject(&frame, this);
    CFrameInterface* previous = &frame;
    for (CFrameInterface*& level : m_Levels) {
        auto half = std::make_unique<CFrame>();
        // After a failure previous stays put, so all later levels repeat it. A 4 x 4 frame gives 2
        // x 2 at level 0 and 1 x 1 at level 1, and levels 2 to 11 point to that same 1 x 1 copy.
        if (MakeHalfSizeFrame(*half, *previous))
            previous = half.release();
        level = previous;
    }
    m_Source = &frame;
}

CFrameInterface* CMipMapFrameProperty::SelectLevel(float& scaleX, float& scaleY) const
{
    if (scaleX > 0.5f || scaleY > 0.5f || m_Levels[0] == m_Source)
        return m_Source;
    // Each step down doubles the scales, because the level is half as large. A scale of 0.2
    // becomes 0.4 at level 0 and 0.8 at level 1, where the walk stops: the quarter-size copy is
    // drawn at 0.8.
    for (int32_t i = 0; i < kLevelCount; ++i) {
        scaleX *= 2.0f;
        scaleY *= 2.0f;
        // The test for the last index must stay ahead of the look at level i + 1, which would
        // otherwise read past the array.
        if (scaleX > 0.5f || scaleY > 0.5f || i == kLevelCount - 1 || m_Levels[i + 1] == m_Levels[i])
            return m_Levels[i];
    }
    return m_Source;
}

CMipMapFrameProperty* GetMipMapProperty(CFrameInterface& frame)
{
    CObject* const attached = GetMipMapFrameTextureProperty().GetDynamicValue(&frame);
    if (attached && !attached->IsKindOf(CMipMapFrameProperty::SGetClassInfo()))
        return nullptr;
    auto* property = static_cast<CMipMapFrameProperty*>(attached);
    // A chain copied along with a frame's values was made for another frame: it is made again for this one.
    if (!property || property->GetSource() != &frame) {
        property = new CMipMapFrameProperty;
        property->Build(frame);
    }
    return property;
}

bool MakeHalfSizeFrame(CFrame& destination, const CFrameInterface& source)
{
    const int32_t width = source.GetWidth();
    const int32_t height = source.GetHeight();
    const int32_t depth = source.GetBitDepth();
    const bool plain = source.GetPixels() != nullptr && source.GetRowOffsets() != nullptr &&
                       (source.GetFlags() & FrameRunLength) == 0;
    if (!plain || width < 1 || height < 1 || (width == 1 && height == 1) || (depth != 24 && depth != 32))
        return false;
    // Odd sizes round down, so the last column or row has no part in the result: 5 x 3 becomes 2 x
    // 1. This also keeps 2 * x + 1 and 2 * y + 1 inside the source.
    const int32_t halfWidth = width / 2 > 0 ? width / 2 : 1;
    const int32_t halfHeight = height / 2 > 0 ? height / 2 : 1;
    if (destination.Create(halfWidth, halfHeight, depth) == 0 || !destination.HasPixels())
        return false;

    const int32_t bytesPerPixel = depth / 8;
    const PixelRows from{source.GetPixels(), source.GetRowOffsets(), bytesPerPixel};
    const PixelRows to{destination.GetPixels(), destination.GetRowOffsets(), bytesPerPixel};
    for (int32_t y = 0; y < halfHeight; ++y) {
        for (int32_t x = 0; x < halfWidth; ++x) {
            auto* const out = const_cast<uint8_t*>(to.At(x, y));
            if (width == 1 || height == 1) {
                // A one-pixel-wide or -high source halves along its length only, each channel a plain average.
                const uint8_t* const a = width == 1 ? from.At(0, 2 * y) : from.At(2 * x, 0);
                const uint8_t* const b = width == 1 ? from.At(0, 2 * y + 1) : from.At(2 * x + 1, 0);
                for (int32_t channel = 0; channel < bytesPerPixel; ++channel)
                    out[channel] = AverageOfTwo(a[channel], b[channel]);
                continue;
            }
            const uint8_t* const a = from.At(2 * x, 2 * y);
            const uint8_t* const b = from.At(2 * x + 1, 2 * y);
            const uint8_t* const c = from.At(2 * x, 2 * y + 1);
            const uint8_t* const d = from.At(2 * x + 1, 2 * y + 1);
            if (depth == 32)
                AverageBlock32(a, b, c, d, out);
            else
                AverageBlock24(a, b, c, d, out);
        }
    }
    destination.SetCornerOffset(source.GetLeft() / 2, source.GetTop() / 2);
    return true;
}
