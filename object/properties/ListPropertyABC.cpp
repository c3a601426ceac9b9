/*
 * Keeps a 32-bit member that picks an entry of a list, and saves it by the entry's name. Text
 * comes in through ResolveName, which turns a name into an index, and SetIndex, which stores it;
 * GetIndex and GetEntryName lead back out. The member holds the index itself or, with
 * m_StoresItemData, the entry's item data, and IndexToMember and MemberToIndex convert between the
 * two. GetList is asked anew on each use and may give null; -1 stands for an entry not found.
 */
#include "object/properties/ListPropertyABC.h"

#include "core/lists/VirtualArray.h"
#include "object/classes/Object.h"
#include "object/classes/ObjectVisitor.h"
#include "object/streams/CurrentObjectFileNameScope.h"
#include "object/streams/MessageBuffer.h"
#include "object/streams/ObjectStream.h"

namespace {

// The name a default entry is looked up under, so that a default missing from its list names the culprit.
const char kDefaultValueSource[] = "The Program EXE (C++ Source Code's default value)";

// Stored names longer than this are damage, not names.
constexpr int kLongestStoredName = 255;

// With 3 entries, 0 to 2 pass; a negative index is refused before the cast to unsigned.
bool IsInList(const CVirtualArray* list, int32_t index)
{
    return list && index >= 0 && static_cast<uint32_t>(index) < list->GetCount();
}

} // namespace

bool CListItemFilter::PassesItem(const CVirtualArray&, int32_t) const
{
    return true;
}

bool CListItemFilter::PassesName(const char*) const
{
    return true;
}

bool CListItemFilter::JudgesFoldersByEntries() const
{
    return false;
}

CListPropertyABC::CListPropertyABC(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                                   const char* defaultName, ChangeCallback callback)
    : CPlainValueProperty(displayName, nullptr, memberOffset, valueSize, kind), m_DefaultName(defaultName),
      m_Callback(callback)
{
}

int32_t CListPropertyABC::IndexToMember(const CVirtualArray* list, int32_t index) const
{
    // An index outside the list has no item data, so it is kept as it stands: a -1 for a name not
    // found goes into the member as -1.
    if (!m_StoresItemData || !IsInList(list, index))
        return index;
    return static_cast<int32_t>(list->GetItemData(index));
}

int32_t CListPropertyABC::MemberToIndex(const CVirtualArray* list, int32_t member) const
{
    if (!m_StoresItemData)
        return member;
    if (!list)
        return -1;
    // The first match wins: with item data 10, 20, 20 a member of 20 gives index 1, so entries
    // that share item data cannot be told apart.
    for (uint32_t i = 0; i < list->GetCount(); ++i)
        if (static_cast<int32_t>(list->GetItemData(static_cast<int32_t>(i))) == member)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t CListPropertyABC::GetIndex(const void* object) const
{
    return MemberToIndex(GetList(object), MemberAs<int32_t>(object));
}

void CListPropertyABC::SetIndex(void* object, int32_t index) const
{
    const int32_t value = IndexToMember(GetList(object), index);
    // The callback gets the converted member value, not the index, and the member is then left for
    // it to set.
    if (m_Callback)
        (AsObject(object)->*m_Callback)(value);
    else
        MemberAs<int32_t>(object) = value;
}

// Without a default name the answer is entry 0, even when there is no list. A named default that
// cannot be found gives -1, and `report` decides whether the failed search is also reported.
int32_t CListPropertyABC::GetDefaultIndex(const void* object, bool report) const
{
    if (!m_DefaultName)
        return 0;
    const CVirtualArray* const list = GetList(object);
    if (!list)
        return -1;
    if (!report)
        return list->Find(m_DefaultName, -1);
    const CCurrentObjectFileNameScope scope{CJString(kDefaultValueSource)};
    return list->FindOrReportMissing(m_DefaultName, -1);
}

int32_t CListPropertyABC::ResolveName(const void* object, const CJString& name, CObjectStream* stream) const
{
    if (name.IsEmpty())
        return 0;
    // Reports say which member looked.
    const auto scope = CCurrentObjectFileNameScope::Extending(GetNameString());
    const CVirtualArray* const list = GetList(object);
    const int32_t found = list ? list->Find(name, -1) : -1;
    if (found >= 0)
        return found;
    // The default steps in before the stream is looked at, so with this flag an unknown name is
    // neither noted as left out nor set as the stream's error.
    if (m_UseDefaultWhenMissing)
        return GetDefaultIndex(object, true);
    if (stream && stream->ReadsWhatItCan()) {
        stream->NoteLeftOut(CObjectStream::ELeftOut::Entry, name);
        if (m_NamesItsObject)
            stream->LeaveOutObjectBeingRead();
        // The stream has already noted the loss, so the default is looked up without a report.
        return GetDefaultIndex(object, false);
    }
    // A null list must leave here, since the reporting search below is called on the list.
    if ((stream && stream->IsQuiet()) || !list) {
        if (stream) {
            CJString error("Fatal not found when looking for ");
            error.Append(name);
            stream->SetErrorText(error);
        }
        return -1;
    }
    return list->FindOrReportMissing(name, -1);
}

void CListPropertyABC::SetFromName(void* object, const CJString& name, CObjectStream* stream) const
{
    SetIndex(object, ResolveName(object, name, stream));
}

int32_t CListPropertyABC::GetIndexValue(const CObject* object) const
{
    if (const void* const block = object->GetDynamicValueOffset(this))
        return GetIndex(block);
    return GetDefaultIndex(object, true);
}

void CListPropertyABC::Copy(void* destination, const void* source, const CProperty& sourceProperty) const
{
    // The raw value is copied without a look at either list, so both properties must store the
    // same sort of value, index or item data. The source property finds the member by its own
    // offset.
    const int32_t member = sourceProperty.MemberAs<int32_t>(source);
    if (m_Callback)
        (AsObject(destination)->*m_Callback)(member);
    else
        MemberAs<int32_t>(destination) = member;
}

bool CListPropertyABC::Compare(const void* a, const void* b, const CProperty& propertyOfB) const
{
    return MemberAs<int32_t>(a) == propertyOfB.MemberAs<int32_t>(b);
}

void CListPropertyABC::Reset(void* object) const
{
    if (!m_DefaultName) {
        Store(object, 0);
        return;
    }
    int32_t index = 0;
    {
        // The scope covers the lookup alone and ends before the store. With no stream given, a
        // missing default goes to the reporting search.
        const CCurrentObjectFileNameScope scope{CJString(kDefaultValueSource)};
        index = ResolveName(object, CJString(m_DefaultName), nullptr);
    }
    Store(object, index);
}

void CListPropertyABC::GetEntryName(const void* object, CJString& out) const
{
    const CVirtualArray* const list = GetList(object);
    const int32_t index = GetIndex(object);
    // No entry and a "none" at index 0 both give an empty name, which ResolveName and ReadBin turn
    // back into index 0.
    if (!IsInList(list, index) || (m_ZeroMeansNone && index == 0))
        out.Empty();
    else
        list->GetItemNameString(out, index);
}

void CListPropertyABC::ToText(const void* object, CJString& out) const
{
    GetEntryName(object, out);
}

void CListPropertyABC::FromText(void* object, const CJString& text, CObjectStream* stream) const
{
    SetFromName(object, text, stream);
}

bool CListPropertyABC::ShouldWrite(const void* object) const
{
    // Looks the default up quietly, where IsDefault reports a missing one.
    return GetWriteWhenEmpty() || GetIndex(object) != GetDefaultIndex(object, false);
}

bool CListPropertyABC::IsDefault(const void* object) const
{
    return GetIndex(object) == GetDefaultIndex(object, true);
}

void CListPropertyABC::WriteBin(const void* object, CObjectStream& stream) const
{
    CJString name;
    GetEntryName(object, name);
    stream.WriteString(name.GetEightBitForm().GetText());
}

bool CListPropertyABC::ReadBin(void* object, CObjectStream& stream) const
{
    CJString name;
    // A name of 255 characters still passes; a longer one fails the read with the member
    // untouched.
    if (!ReadLengthPrefixedString(stream, name) || name.GetLength() > kLongestStoredName)
        return false;
    // An unknown name, or a missing list, stores -1 and still counts as a successful read; unlike
    // ResolveName, no default is tried here.
    int32_t index = name.IsEmpty() ? 0 : -1;
    if (name.IsNotEmpty()) {
        // Reports say which member looked.
        const auto scope = CCurrentObjectFileNameScope::Extending(GetNameString());
        if (const CVirtualArray* const list = GetList(object))
            index = list->Find(name, -1);
    }
    Store(object, index);
    return true;
}

void CListPropertyABC::WriteDelta(const void* object, CMessageBuffer& buffer, const void*) const
{
    // Without a list nothing is written, and ReadDelta then reads nothing, so both ends must agree
    // on whether there is a list.
    if (CVirtualArray* const list = GetList(object))
        buffer.WriteListIndex(GetIndex(object), *list);
}

void CListPropertyABC::ReadDelta(void* object, CMessageBuffer& buffer) const
{
    if (CVirtualArray* const list = GetList(object))
        Store(object, buffer.ReadListIndex(*list));
}

void CListPropertyABC::Preload(void* object) const
{
    CVirtualArray* const list = GetList(object);
    const int32_t index = GetIndex(object);
    if (IsInList(list, index) && !(m_ZeroMeansNone && index == 0))
        list->PreloadItem(index);
}

void CListPropertyABC::Visit(void* object, CObjectVisitor& visitor) const
{
    visitor.VisitListValue(GetIndex(object), *this, object);
}
