/*
 * Finds the highest alpha byte in a frame and leaves the answer attached to that frame.
 * GetMaxAlphaProperty looks for an attached object first; when there is none it makes one,
 * attaches it and lets Compute scan the pixels. Frames that Compute cannot read keep the member's
 * starting value of 255.
 */
#include "graphics/frames/cache/MaxAlphaFrameProperty.h"

#include "object/properties/PObjectProperty.h"
#include "graphics/frames/cache/FrameCacheProperty.h"
#include "graphics/frames/frame/FrameInterface.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

TATTERLY_IMPLEMENT_CLASS(CMaxAlphaFrameProperty, CObject, 1.0f, nullptr)

namespace {

const CPObjectProperty& GetMaxAlphaFramePropertyProperty()
{
    static const CPObjectProperty* const property =
        MakeFrameCacheProperty("Max Alpha Frame Property", CMaxAlphaFrameProperty::SGetClassInfo());
    return *property;
}

// The comma expression calls the getter for its side effect, so the property is registered during
// static initialisation and not at the first request.
const bool g_MaxAlphaPropertyRegistered = (GetMaxAlphaFramePropertyProperty(), true);

} // namespace

void CMaxAlphaFrameProperty::Compute(const CFrameInterface& frame)
{
    const uint8_t* const pixels = frame.GetPixels();
    const int32_t* const rows = frame.GetRowOffsets();
    // Run-length planes are not a pixel block; such frames keep the value that hides nothing.
    if (frame.GetBitDepth() != 32 || !pixels || !rows || (frame.GetFlags() & FrameRunLength) != 0)
        return;
    int32_t largest = 0;
    // No byte can exceed 255, so the scan stops after the first row that reaches it; a fully
    // opaque frame costs one row.
    for (int32_t y = 0; y < frame.GetHeight() && largest < 255; ++y) {
        const uint8_t* const row = pixels + static_cast<size_t>(rows[y]) * 4;
        for (int32_t x = 0; x < frame.GetWidth(); ++x)
            largest = std::max<int32_t>(largest, row[static_cast<size_t>(x) * 4 + 3]);
    }
    m_MaxAlpha = largest;
}

CMaxAlphaFrameProperty* GetMaxAlphaProperty(CFrameInterface& frame)
{
    const CPObjectProperty& property = GetMaxAlphaFramePropertyProperty();
    CObject* const attached = property.GetDynamicValue(&frame);
    if (attached)
        return attached->IsKindOf(CMaxAlphaFrameProperty::SGetClassInfo())
                   ? static_cast<CMaxAlphaFrameProperty*>(attached)
                   : nullptr;
    auto* const made = new CMaxAlphaFrameProperty;
    property.SetDynamicObject(&frame, made);
    made->Compute(frame);
    return made;
}
