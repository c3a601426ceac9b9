#include "object/properties/ObjectProperty.h"

#include "core/strings/JString.h"
#include "object/classes/ClassCheck.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/ClassThatCanNotBeConstructedOrDerivedFrom.h"
#include "object/classes/Object.h"
#include "object/forms/NestedObjectText.h"
#include "object/pointers/GenericTypedCObjectPointer.h"
#include "object/streams/MessageBuffer.h"
#include "object/streams/ObjectStream.h"

CObjectProperty::CObjectProperty(const char* displayName, int32_t memberOffset, int32_t objectSize, int32_t kind)
    : CProperty(displayName, nullptr, memberOffset, objectSize, kind)
{
}

CObject& CObjectProperty::GetEmbedded(void* object) const
{
    // CObject is every reflected class's first base, so the member's address is its CObject's.
    return *static_cast<CObject*>(MemberOf(object));
}

const CObject& CObjectProperty::GetEmbedded(const void* object) const
{
    return *static_cast<const CObject*>(MemberOf(object));
}

CProperty* CObjectProperty::Clone() const
{
    return new CObjectProperty(*this);
}

bool CObjectProperty::IsPlainValue() const
{
    return false;
}

void CObjectProperty::Copy(void* destination, const void* source, const CProperty& sourceProperty) const
{
    GetEmbedded(destination).CopyFrom(*static_cast<const CObject*>(sourceProperty.MemberOf(source)));
}

bool CObjectProperty::Compare(const void* a, const void* b, const CProperty& propertyOfB) const
{
    return GetEmbedded(a).IsEqual(*static_cast<const CObject*>(propertyOfB.MemberOf(b)));
}

void CObjectProperty::Reset(void* object) const
{
    GetEmbedded(object).ResetToDefaults();
}

void CObjectProperty::AfterRead(void* object, bool withHandle) const
{
    // No slot holds an embedded object, so its handle accepts no replacement.
    CClassThatCanNotBeConstructedOrDerivedFrom* slot = nullptr;
    CTypedCObjectPointer<CClassThatCanNotBeConstructedOrDerivedFrom> handle(&slot);
    GetEmbedded(object).AfterRead(withHandle ? &handle : nullptr);
}

void CObjectProperty::ToText(const void*, CJString& out) const
{
    out.Empty();
}

void CObjectProperty::FromText(void* object, const CJString& text, CObjectStream* stream) const
{
    if (!stream)
        return;
    CObject& embedded = GetEmbedded(object);
    const CClassInfo& embeddedClass = *embedded.GetClassInfo();
    // The block is read into the object that is there; a block written for another class would be read as if it
    // were this one's.
    if (text.IsNotEmpty() && !CheckClassForProperty(text, GetClassInfoList().Find(text), embeddedClass, *this, false,
                                                    true, stream))
        return;
    // A damaged block is reported by the reader and fails the stream, which the file's reader answers for.
    (void)embedded.ReadAscii(*stream);
}

bool CObjectProperty::IsDefault(const void* object) const
{
    return GetEmbedded(object).AreAllPropertiesDefault();
}

void CObjectProperty::WriteText(const void* object, CFile& file) const
{
    // Writing does not change the object; the text form's operations are simply not const.
    WriteNestedObjectText(const_cast<CObject&>(GetEmbedded(object)), file);
}

void CObjectProperty::WriteBin(const void* object, CObjectStream& stream) const
{
    // Writing does not change the object; the object forms' operations are simply not const.
    const_cast<CObject&>(GetEmbedded(object)).WriteBin(stream);
}

bool CObjectProperty::ReadBin(void* object, CObjectStream& stream) const
{
    return GetEmbedded(object).ReadBin(stream);
}

void CObjectProperty::WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const
{
    // Writing does not change the object; the object forms' operations are simply not const.
    const_cast<CObject&>(GetEmbedded(object)).WriteDelta(buffer, reference ? &GetEmbedded(reference) : nullptr);
}

void CObjectProperty::ReadDelta(void* object, CMessageBuffer& buffer) const
{
    (void)GetEmbedded(object).ReadDelta(buffer); // a short delta fails the buffer, which its reader asks
}

void CObjectProperty::Preload(void* object) const
{
    GetEmbedded(object).Preload();
}

void CObjectProperty::Visit(void* object, CObjectVisitor& visitor) const
{
    GetEmbedded(object).Visit(visitor);
}

void* CObjectProperty::AllocArray(int32_t) const
{
    return nullptr;
}

void CObjectProperty::FreeArray(void*, int32_t) const {}
