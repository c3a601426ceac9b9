/*
 * Holds the behaviour that property kinds share: splitting the display name, deciding what a
 * stream receives, and managing storage for values. Derived kinds supply ToText and FromText, and
 * the base builds the line and tagged forms on top of them. Many virtuals here are neutral
 * defaults that do nothing or give a fixed answer, so a kind overrides just what it needs. Value
 * blocks and arrays come from the small block pool, which is told the size again on release, so
 * allocation and release must compute the same size.
 */
#include "object/properties/Property.h"

#include "core/files/File.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/Object.h"
#include "object/classes/PropertyName.h"
#include "object/dynamic/DynamicPropertyValues.h"
#include "object/forms/XmlTag.h"
#include "object/properties/LineValue.h"
#include "object/services/GameOptionsService.h"
#include "object/streams/ObjectStream.h"

#include <cstring>

CProperty::CProperty(const char* displayName, const char* units, int32_t memberOffset, int32_t valueSize,
                     int32_t kind)
    : m_Name(displayName ? displayName : ""), m_MemberOffset(memberOffset), m_ValueSize(valueSize),
      m_CopySize(valueSize), m_Kind(kind), m_Units(units ? units : "")
{
    // "Size/Width" has its slash at 4, so the category becomes "Size" and the name "Width".
    // Without a slash the category stays empty.
    const int slash = m_Name.Find('/');
    if (slash >= 0) {
        m_Category = m_Name.Left(slash);
        m_Name = m_Name.Mid(slash + 1);
    }
    m_MemberName = m_Name;
    // Taken after the category is cut off, because IsNamed compares exactly this many characters
    // of the name.
    m_NameLength = m_Name.GetLength();
    if (kind == kPropertyDebug) {
        if (m_Category.IsEmpty())
            m_Category = "Debug";
        // These are only initial values; a later SetSavedForms call overwrites them.
        m_SavedInText = false;
        m_SavedInBinary = false;
    }
}

CProperty::CProperty(const CProperty& other) = default;

CProperty::~CProperty() = default;

void CProperty::SetCreationArguments(int32_t creationA, int32_t creationB)
{
    m_CreationA = creationA;
    m_CreationB = creationB;
}

bool CProperty::HasName(const CJString& name) const
{
    // The alternate name counts only when it is set; otherwise an empty line name could match a
    // property that has none.
    return IsSamePropertyName(name, m_Name) ||
           (m_AlternateName.IsNotEmpty() && IsSamePropertyName(name, m_AlternateName));
}

bool CProperty::HasName(std::string_view name) const
{
    return IsNamed(name) || HasAlternateName(name);
}

int32_t CProperty::GetVisibility() const
{
    switch (m_Kind) {
    case kPropertyCorvaneOnly:
        // The option is looked up on each call, so the answer can change while the program runs.
        return GetGameOptionsService().Get().IsOptionEnabled("Corvane Only Property") ? kPropertyListed
                                                                                       : kPropertyHidden;
    case kPropertyDebug:
        return kPropertyHidden;
    default:
        return m_Kind;
    }
}

bool CProperty::IsWrittenToStreamKind(const CObjectStream& stream) const
{
    return stream.IsTrackingReferences() ? m_WrittenToTracked : m_WrittenToUntracked;
}

bool CProperty::IsWrittenToBinary(const CObjectStream& stream) const
{
    return m_SavedInBinary && IsWrittenToStreamKind(stream);
}

bool CProperty::IsWrittenToText(const void* object, const CObjectStream& stream) const
{
    // Writing every property lifts only the saved-in-text flag; the tests below still apply.
    if (!m_SavedInText && !stream.GetWriteEveryProperty())
        return false;
    if (!IsWrittenToStreamKind(stream))
        return false;
    const bool tracking = stream.IsTrackingReferences();
    // A property without a name has nothing to put before the "=", so it stays out of the text
    // form.
    if (m_Name.IsEmpty() || !ShouldWrite(object))
        return false;
    // Tracked streams carry only what differs from a fresh object.
    if (!tracking && !m_SkipDefault && !stream.GetSkipDefaults())
        return true;
    // Reached for tracked streams, or when the property or the stream skips defaults. An untracked
    // stream with neither setting has already returned true, so a default value is written there.
    return !IsDefault(object);
}

void CProperty::AddToClass(CClassInfo* classInfo, int32_t registryKind)
{
    classInfo->AddDynamicProperty(this, registryKind);
}

bool CProperty::HasDynamicValue(const CObject* object) const
{
    return object->GetDynamicValueOffset(this) != nullptr;
}

void* CProperty::AddDynamicValue(CObject* object) const
{
    return object->EnsureDynamicValues().GetOrAdd(this);
}

void* CProperty::AddDefaultDynamicValue(CObject* object) const
{
    CDynamicPropertyValues& values = object->EnsureDynamicValues();
    // A block the object already has is returned as it is, so a value set earlier is not reset.
    if (void* block = values.GetBlock(this))
        return block;
    return values.AddDefault(this);
}

void CProperty::Construct(void*) const {}

void CProperty::Destroy(void*) const {}

// By default a member is built just like raw storage. Kinds whose members C++ builds must override
// this and DestroyMember, or the member would be set up or released twice.
void CProperty::ConstructMember(void* object) const
{
    Construct(object);
}

void CProperty::DestroyMember(void* object) const
{
    Destroy(object);
}

void CProperty::AfterRead(void*, bool) const {}

void CProperty::ReadLine(void* object, const std::string_view*, const CLineValue& value, CObjectStream* stream,
                         int32_t) const
{
    FromText(object, value.GetString(), stream);
}

bool CProperty::ShouldWrite(const void*) const
{
    return true;
}

// A kind that does not override this never counts as default, so its values are written even where
// defaults are skipped.
bool CProperty::IsDefault(const void*) const
{
    return false;
}

void CProperty::WriteName(const void*, CFile& file) const
{
    file.WriteText(m_Name);
    file.WriteText("=");
}

// Completes the line WriteName began; WriteLine supplies the line end.
void CProperty::WriteText(const void* object, CFile& file) const
{
    CJString text;
    ToText(object, text);
    file.WriteLine(text);
}

void CProperty::WriteXml(const void* object, CFile& file) const
{
    file.WriteText(MakeOpenTag(m_Name));
    WriteXmlValue(object, file);
    file.WriteLine(MakeCloseTag(m_Name));
}

void CProperty::WriteXmlValue(const void* object, CFile& file) const
{
    CJString text;
    ToText(object, text);
    file.WriteText(text);
}

// Sends nothing, just as ReadDelta below takes nothing. A kind must override both together, or the
// reader falls out of step with the writer.
void CProperty::WriteDelta(const void*, CMessageBuffer&, const void*) const {}

void CProperty::ReadDelta(void*, CMessageBuffer&) const {}

uint32_t CProperty::GetBitMask() const
{
    return 0;
}

bool CProperty::CheckRegistration(CClassInfo*)
{
    return true;
}

bool CProperty::AcceptsName(const CJString&) const
{
    return false;
}

void CProperty::Preload(void*) const {}

void CProperty::Visit(void*, CObjectVisitor&) const {}

// The block is handed out without being constructed here, unlike the zeroed storage of AllocArray.
void* CProperty::AllocValue(int32_t, int32_t) const
{
    return GetSmallBlockPool().Alloc(static_cast<size_t>(m_ValueSize));
}

void CProperty::FreeValue(void* block) const
{
    GetSmallBlockPool().Free(block, static_cast<size_t>(m_ValueSize));
}

void* CProperty::AllocArray(int32_t count) const
{
    if (count <= 0)
        return nullptr;
    // Widening before the multiplication avoids int32 overflow: 70000 values of 40000 bytes make
    // 2,800,000,000, above the int32 limit of 2,147,483,647.
    const size_t bytes = static_cast<size_t>(count) * static_cast<size_t>(m_ValueSize);
    void* storage = GetSmallBlockPool().Alloc(bytes);
    std::memset(storage, 0, bytes);
    return storage;
}

// `count` must be the one given to AllocArray, since the size is worked out from it again. Null,
// which AllocArray returns for a count of 0 or less, is accepted.
void CProperty::FreeArray(void* storage, int32_t count) const
{
    if (storage)
        GetSmallBlockPool().Free(storage, static_cast<size_t>(count) * static_cast<size_t>(m_ValueSize));
}

// Takes the addresses of the values themselves, so no member offset is added. With a copy size of
// 8, a count of 3 moves 24 bytes; a count of 0 or less moves nothing.
void CProperty::CopyBytes(void* destinationMember, const void* sourceMember, int32_t count) const
{
    if (count > 0)
        std::memmove(destinationMember, sourceMember, static_cast<size_t>(m_CopySize) * static_cast<size_t>(count));
}
