/*
 * Carries a CColor member between objects, text, binary streams and message buffers. The readers
 * first gather all channels in local storage and then call Store, so input that ends early or
 * cannot be parsed leaves the object unchanged. Store clamps the channels and passes the colour to
 * StoreColor, which either calls the owner's callback or writes the member. m_HasAlpha sets
 * whether three or four channels travel, and a reader without alpha takes 255.
 */
#include "graphics/frames/colours/ColorProperty.h"

#include "core/strings/JString.h"
#include "object/classes/Object.h"
#include "object/forms/NumberText.h"
#include "object/streams/MessageBuffer.h"
#include "object/streams/ObjectStream.h"
#include "graphics/frames/colours/Color.h"

#include <algorithm>

namespace {

// A number out of 0..255 in a hand-written file means "as much (or as little) as there is": it is held at the end
// of the range rather than wrapped into an unrelated shade.
uint8_t ClampChannel(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

CColorProperty::CColorProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                               int32_t red, int32_t green, int32_t blue, int32_t alpha, ChangeCallback callback)
    : CPlainValueProperty(displayName, nullptr, memberOffset, valueSize, kind), m_Callback(callback),
      m_Default{ClampChannel(red), ClampChannel(green), ClampChannel(blue), ClampChannel(alpha)}
{
}

void CColorProperty::Store(void* object, int32_t red, int32_t green, int32_t blue, int32_t alpha) const
{
    // Starting from the member's present colour keeps its other flag bits, and SetRGBA marks the
    // old palette index as no longer valid. The member itself is not touched until StoreColor.
    CColor color = MemberAs<CColor>(object);
    color.SetRGBA(ClampChannel(red), ClampChannel(green), ClampChannel(blue), ClampChannel(alpha));
    StoreColor(object, color);
}

void CColorProperty::StoreColor(void* object, const CColor& color) const
{
    // With a callback the member is not written here; storing the colour is left to the callback,
    // which can still see the old value in the object.
    if (m_Callback)
        (AsObject(object)->*m_Callback)(color);
    else
        MemberAs<CColor>(object) = color;
}

CProperty* CColorProperty::Clone() const
{
    return new CColorProperty(*this);
}

void CColorProperty::Copy(void* destination, const void* source, const CProperty& sourceProperty) const
{
    // The whole record travels: the packed forms, palette index and flags stay with the channels they belong to.
    StoreColor(destination, sourceProperty.MemberAs<CColor>(source));
}

bool CColorProperty::Compare(const void* a, const void* b, const CProperty& propertyOfB) const
{
    const CColor& first = MemberAs<CColor>(a);
    const CColor& second = propertyOfB.MemberAs<CColor>(b);
    // Alpha counts only when the property carries it, so two colours differing in alpha alone are
    // equal for a property without it.
    return first.m_Red == second.m_Red && first.m_Green == second.m_Green && first.m_Blue == second.m_Blue &&
           (!m_HasAlpha || first.m_Alpha == second.m_Alpha);
}

void CColorProperty::Reset(void* object) const
{
    // Writes the member directly, without going through the callback.
    MemberAs<CColor>(object).SetRGBA(m_Default[0], m_Default[1], m_Default[2], m_Default[3]);
}

void CColorProperty::ToText(const void* object, CJString& out) const
{
    const CColor& color = MemberAs<CColor>(object);
    if (m_HasAlpha)
        out.Format("%d,%d,%d,%d", color.m_Red, color.m_Green, color.m_Blue, color.m_Alpha);
    else
        out.Format("%d,%d,%d", color.m_Red, color.m_Green, color.m_Blue);
}

// Accepts decimal numbers separated by commas, with spaces or tabs allowed before a comma.
// "300,-5,20" is stored as 255, 0, 20 with alpha 255. "10,20" changes nothing, because the third
// number is missing, and text after the last wanted number is ignored.
void CColorProperty::FromText(void* object, const CJString& text, CObjectStream*) const
{
    const CJString eightBit = text.GetEightBitForm();
    const char* cursor = eightBit.GetText();
    int32_t channels[4] = {0, 0, 0, 255};
    const int32_t wanted = m_HasAlpha ? 4 : 3;
    for (int32_t i = 0; i < wanted; ++i) {
        if (i > 0) {
            while (*cursor == ' ' || *cursor == '\t')
                ++cursor;
            // Red, green and blue alone give an opaque colour, as a file written without alpha reads.
            if (i == 3 && *cursor == '\0')
                break;
            if (*cursor != ',')
                return;
            ++cursor;
        }
        const char* end = nullptr;
        channels[i] = ParseInt32(cursor, &end, 10);
        // No digits were consumed, so the channel is missing or is not a number.
        if (end == cursor)
            return;
        cursor = end;
    }
    Store(object, channels[0], channels[1], channels[2], channels[3]);
}

bool CColorProperty::IsDefault(const void* object) const
{
    const CColor& color = MemberAs<CColor>(object);
    return color.m_Red == m_Default[0] && color.m_Green == m_Default[1] && color.m_Blue == m_Default[2] &&
           color.m_Alpha == m_Default[3];
}

void CColorProperty::WriteBin(const void* object, CObjectStream& stream) const
{
    const CColor& color = MemberAs<CColor>(object);
    // Blue comes first here, unlike in the text and delta forms, which start with red. ReadBin
    // depends on this order when it hands the bytes to Store in reverse.
    const uint8_t bytes[4] = {color.m_Blue, color.m_Green, color.m_Red, color.m_Alpha};
    stream.Write(bytes, m_HasAlpha ? 4u : 3u);
}

bool CColorProperty::ReadBin(void* object, CObjectStream& stream) const
{
    uint8_t bytes[4] = {0, 0, 0, 255};
    const uint32_t size = m_HasAlpha ? 4u : 3u;
    // A short read is reported as a failure before anything is stored.
    if (stream.Read(bytes, size) != size)
        return false;
    Store(object, bytes[2], bytes[1], bytes[0], bytes[3]);
    return true;
}

void CColorProperty::WriteDelta(const void* object, CMessageBuffer& buffer, const void*) const
{
    // The colour is written whole, not as a difference from an earlier state. Both ends need the
    // same m_HasAlpha, since nothing in the buffer tells whether a fourth byte follows.
    const CColor& color = MemberAs<CColor>(object);
    buffer.WriteByte(color.m_Red);
    buffer.WriteByte(color.m_Green);
    buffer.WriteByte(color.m_Blue);
    if (m_HasAlpha)
        buffer.WriteByte(color.m_Alpha);
}

void CColorProperty::ReadDelta(void* object, CMessageBuffer& buffer) const
{
    uint8_t channels[4] = {0, 0, 0, 255};
    const int32_t count = m_HasAlpha ? 4 : 3;
    for (int32_t i = 0; i < count; ++i)
        if (!buffer.ReadByte(channels[i]))
            return;
    Store(object, channels[0], channels[1], channels[2], channels[3]);
}
