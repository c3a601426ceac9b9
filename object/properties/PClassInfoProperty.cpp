/*
 * Keeps a class choice as a pointer in memory but as the class's name in text, binary and delta
 * forms, so each reader looks the name up in the class list again. An empty or unknown name
 * becomes null in all three readers. They differ when the class found lies outside the required
 * base: text stores null, while binary and delta reads fail and leave the member as it was.
 */
#include "object/properties/PClassInfoProperty.h"

#include "core/strings/JString.h"
#include "object/classes/ClassCheck.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/streams/MessageBuffer.h"
#include "object/streams/ObjectStream.h"

namespace {

// Stored names longer than this are damage, not class names.
constexpr int kLongestStoredClassName = 99;

} // namespace

CPClassInfoProperty::CPClassInfoProperty(const char* displayName, int32_t memberOffset, int32_t valueSize,
                                         CClassInfo* requiredBase, int32_t kind, CClassInfo* defaultClass)
    : CPlainValueProperty(displayName, nullptr, memberOffset, valueSize, kind), m_RequiredBase(requiredBase),
      m_DefaultClass(defaultClass)
{
}

CProperty* CPClassInfoProperty::Clone() const
{
    return new CPClassInfoProperty(*this);
}

void CPClassInfoProperty::Copy(void* destination, const void* source, const CProperty& sourceProperty) const
{
    // The source is read through its own property, since the member may lie at another offset
    // there.
    MemberAs<CClassInfo*>(destination) = sourceProperty.MemberAs<CClassInfo*>(source);
}

bool CPClassInfoProperty::Compare(const void* a, const void* b, const CProperty& propertyOfB) const
{
    return GetClass(a) == propertyOfB.MemberAs<CClassInfo*>(b);
}

void CPClassInfoProperty::Reset(void* object) const
{
    MemberAs<CClassInfo*>(object) = m_DefaultClass;
}

void CPClassInfoProperty::ToText(const void* object, CJString& out) const
{
    if (const CClassInfo* const classInfo = GetClass(object))
        out = classInfo->GetName();
    else
        out.Empty();
}

void CPClassInfoProperty::FromText(void* object, const CJString& text, CObjectStream* stream) const
{
    CClassInfo* found = text.IsEmpty() ? nullptr : GetClassInfoList().Find(text);
    // A refused class ends as none, so the member's earlier choice is lost either way.
    if (found && !CheckClassForProperty(text, found, *m_RequiredBase, *this, false, false, stream))
        found = nullptr;
    MemberAs<CClassInfo*>(object) = found;
}

void CPClassInfoProperty::WriteBin(const void* object, CObjectStream& stream) const
{
    const CClassInfo* const classInfo = GetClass(object);
    stream.WriteString(classInfo ? classInfo->GetName() : "");
}

void CPClassInfoProperty::WriteDelta(const void* object, CMessageBuffer& buffer, const void*) const
{
    // The reference is ignored: the full name is written even when both objects hold the same
    // class.
    const CClassInfo* const classInfo = GetClass(object);
    buffer.WriteCString(classInfo ? classInfo->GetName() : "");
}

void CPClassInfoProperty::ReadDelta(void* object, CMessageBuffer& buffer) const
{
    const CJString name = buffer.ReadCString();
    CClassInfo* const found = name.IsEmpty() ? nullptr : GetClassInfoList().Find(name);
    // The buffer is asked before the store, so a name cut short cannot clear the member.
    if (buffer.HasFailed() || (found && !found->IsDerivedFrom(m_RequiredBase))) {
        buffer.SetFailed();
        return;
    }
    MemberAs<CClassInfo*>(object) = found;
}

bool CPClassInfoProperty::ReadBin(void* object, CObjectStream& stream) const
{
    CJString name;
    // A name of 99 characters passes and one of 100 fails, before any lookup.
    if (!ReadLengthPrefixedString(stream, name) || name.GetLength() > kLongestStoredClassName)
        return false;
    CClassInfo* const found = name.IsEmpty() ? nullptr : GetClassInfoList().Find(name);
    // Binary data never ends the program: a class outside the required base fails the read.
    if (found && !found->IsDerivedFrom(m_RequiredBase))
        return false;
    MemberAs<CClassInfo*>(object) = found;
    return true;
}
