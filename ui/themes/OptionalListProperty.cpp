/*
 * Stores a list choice as an index where a negative value means nothing chosen. Reset, empty text
 * and an empty stored name all set -1, and IsDefault and ShouldWrite recognise that state.
 * Non-empty text goes to the plain list property.
 */
#include "ui/themes/OptionalListProperty.h"

#include "core/lists/VirtualArray.h"
#include "core/strings/JString.h"
#include "object/streams/ObjectStream.h"

namespace {

// Stored names longer than this are damage, not names.
constexpr int32_t kLongestStoredName = 255;

} // namespace

COptionalListProperty::COptionalListProperty(const char* displayName, int32_t memberOffset, int32_t valueSize,
                                             CVirtualArray* list, int32_t kind)
    : CListProperty(displayName, memberOffset, valueSize, list, kind, nullptr, nullptr)
{
}

CProperty* COptionalListProperty::Clone() const
{
    return new COptionalListProperty(*this);
}

void COptionalListProperty::Reset(void* object) const
{
    MemberAs<int32_t>(object) = -1;
}

void COptionalListProperty::FromText(void* object, const CJString& text, CObjectStream* stream) const
{
    if (text.IsEmpty())
        MemberAs<int32_t>(object) = -1;
    else
        CListProperty::FromText(object, text, stream);
}

bool COptionalListProperty::ShouldWrite(const void* object) const
{
    // An unset choice is written only when the property is set to write empty values.
    return GetWriteWhenEmpty() || !IsDefault(object);
}

bool COptionalListProperty::IsDefault(const void* object) const
{
    return GetIndex(object) < 0;
}

bool COptionalListProperty::ReadBin(void* object, CObjectStream& stream) const
{
    CJString name;
    // The name is taken from the stream before its length is judged; on failure the member keeps
    // its old value.
    if (!ReadLengthPrefixedString(stream, name) || name.GetLength() > kLongestStoredName)
        return false;
    const CVirtualArray* const list = GetList(object);
    // An empty name or a null list gives -1 without a search.
    MemberAs<int32_t>(object) = name.IsNotEmpty() && list ? list->Find(name, -1) : -1;
    return true;
}
