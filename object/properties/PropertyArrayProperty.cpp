#include "object/properties/PropertyArrayProperty.h"

#include "core/lists/VirtualArray.h"
#include "core/memory/SmallBlockPool.h"
#include "core/strings/StringRoutines.h"
#include "core/timing/PerformanceMonitor.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/Object.h"
#include "object/classes/PropertyName.h"
#include "object/forms/EditedBlock.h"
#include "object/forms/EditedLine.h"
#include "object/forms/NumberText.h"
#include "object/properties/LineValue.h"
#include "object/properties/PObjectProperty.h"
#include "object/streams/CurrentObjectFileNameScope.h"
#include "object/streams/MessageBuffer.h"
#include "object/streams/ObjectStream.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace {

CPerformanceMonitor g_SetCountMonitor("ArrayProperty_SetCount", 0, 0.0f);
CPerformanceMonitor g_SetCountReallocMonitor("ArrayProperty_SetCount_Realloc", 0, 0.0f);

static_assert(offsetof(CPropertyArray<int32_t>, m_Items) == offsetof(CPropertyArray<double>, m_Items));
static_assert(offsetof(CPropertyArray<int32_t>, m_Count) == offsetof(CPropertyArray<double>, m_Count));
static_assert(offsetof(CPropertyArray<int32_t>, m_Capacity) == offsetof(CPropertyArray<double>, m_Capacity));

constexpr int32_t kItemsOffset = offsetof(CPropertyArray<int32_t>, m_Items);
constexpr int32_t kCountOffset = offsetof(CPropertyArray<int32_t>, m_Count);
constexpr int32_t kCapacityOffset = offsetof(CPropertyArray<int32_t>, m_Capacity);

const char* SkipBlanks(const char* text)
{
    while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n')
        ++text;
    return text;
}

// The smallest line that can stand for one element: a one-letter name, "=" and a line end.
constexpr uint32_t kSmallestElementLine = 3;

} // namespace

CPropertyArrayProperty::CPropertyArrayProperty(const char* displayName, int32_t recordOffset, int32_t recordSize,
                                               const char* memberName, bool pooledStorage, CProperty* element,
                                               int32_t kind, CVirtualArray* itemNames)
    : CPropertyArrayProperty(displayName, recordOffset + kCountOffset, recordOffset + kCapacityOffset,
                             recordOffset + kItemsOffset, recordOffset, recordSize, memberName, pooledStorage,
                             element, kind, itemNames)
{
}

CPropertyArrayProperty::CPropertyArrayProperty(const char* displayName, int32_t countOffset, int32_t capacityOffset,
                                               int32_t storageOffset, int32_t recordOffset, int32_t recordSize,
                                               const char* memberName, bool pooledStorage, CProperty* element,
                                               int32_t kind, CVirtualArray* itemNames)
    : CProperty(displayName, nullptr, recordOffset, recordSize, kind), m_CountOffset(countOffset),
      m_CapacityOffset(capacityOffset), m_StorageOffset(storageOffset), m_Element(element),
      m_Stride(element->GetCopySize()), m_ItemNames(itemNames), m_PooledStorage(pooledStorage),
      m_AddElementRow(itemNames == nullptr)
{
    SetMemberName(memberName);
}

CPropertyArrayProperty::CPropertyArrayProperty(const CPropertyArrayProperty& other)
    : CProperty(other), m_CountOffset(other.m_CountOffset), m_CapacityOffset(other.m_CapacityOffset),
      m_StorageOffset(other.m_StorageOffset), m_Element(other.m_Element->Clone()), m_Stride(other.m_Stride),
      m_ItemNames(other.m_ItemNames), m_PooledStorage(other.m_PooledStorage), m_AddElementRow(other.m_AddElementRow),
      m_KeepsPlaces(other.m_KeepsPlaces)
{
}

CPropertyArrayProperty::~CPropertyArrayProperty()
{
    delete m_Element;
}

void CPropertyArrayProperty::SetItemNames(CVirtualArray* itemNames)
{
    m_ItemNames = itemNames;
    m_AddElementRow = false;
}

int32_t& CPropertyArrayProperty::CountOf(void* object) const
{
    return *reinterpret_cast<int32_t*>(static_cast<char*>(object) + m_CountOffset);
}

int32_t CPropertyArrayProperty::CountOf(const void* object) const
{
    return *reinterpret_cast<const int32_t*>(static_cast<const char*>(object) + m_CountOffset);
}

int32_t CPropertyArrayProperty::CapacityOf(const void* object) const
{
    if (m_CapacityOffset < 0)
        return CountOf(object);
    return *reinterpret_cast<const int32_t*>(static_cast<const char*>(object) + m_CapacityOffset);
}

void CPropertyArrayProperty::SetCapacity(void* object, int32_t capacity) const
{
    if (m_CapacityOffset >= 0)
        *reinterpret_cast<int32_t*>(static_cast<char*>(object) + m_CapacityOffset) = capacity;
}

char*& CPropertyArrayProperty::StorageOf(void* object) const
{
    return *reinterpret_cast<char**>(static_cast<char*>(object) + m_StorageOffset);
}

char* CPropertyArrayProperty::StorageOf(const void* object) const
{
    return *reinterpret_cast<char* const*>(static_cast<const char*>(object) + m_StorageOffset);
}

int32_t CPropertyArrayProperty::GetCount(const void* object) const
{
    return CountOf(object);
}

void* CPropertyArrayProperty::GetElement(void* object, int32_t index) const
{
    return StorageOf(object) + static_cast<ptrdiff_t>(index) * m_Stride;
}

const void* CPropertyArrayProperty::GetElement(const void* object, int32_t index) const
{
    return StorageOf(object) + static_cast<ptrdiff_t>(index) * m_Stride;
}

int32_t CPropertyArrayProperty::GetElementLimit() const
{
    // Room for the doubled capacity of the largest count, in bytes that a 32-bit size can state.
    return INT32_MAX / 2 / std::max(m_Stride, 1);
}

char* CPropertyArrayProperty::AllocStorage(int32_t capacity) const
{
    if (capacity <= 0)
        return nullptr;
    if (!m_PooledStorage)
        return static_cast<char*>(m_Element->AllocArray(capacity));
    return static_cast<char*>(GetSmallBlockPool().Alloc(static_cast<size_t>(capacity) * m_Stride));
}

void CPropertyArrayProperty::FreeStorage(char* storage, int32_t capacity) const
{
    if (!storage)
        return;
    if (!m_PooledStorage)
        m_Element->FreeArray(storage, capacity);
    else
        GetSmallBlockPool().Free(storage, static_cast<size_t>(capacity) * m_Stride);
}

void CPropertyArrayProperty::BuildElement(char* element) const
{
    m_Element->Construct(element);
    m_Element->Reset(element);
}

void CPropertyArrayProperty::SetCount(void* object, int32_t count, int32_t position, bool exact) const
{
    CPerformanceMonitorScope scope(g_SetCountMonitor);
    // The limit's division is paid only by counts that may pass it.
    if (int64_t{count} * std::max(m_Stride, 1) > INT32_MAX / 2)
        count = GetElementLimit();
    count = std::max(count, 0);
    const int32_t oldCount = CountOf(object);
    const int32_t oldCapacity = CapacityOf(object);
    if (count == oldCount)
        return;
    const bool growing = count > oldCount;
    const int32_t run = growing ? count - oldCount : oldCount - count;
    // Where the run starts: elements are removed from, or inserted at, this index.
    const int32_t at = position < 0 ? (growing ? oldCount : count) : std::min(position, growing ? oldCount : count);

    int32_t capacity = count;
    if (m_CapacityOffset >= 0 && !exact) {
        capacity = oldCapacity;
        if (count < oldCapacity / 16 && oldCapacity > 20)
            capacity = count + count / 16;
        if (count > oldCapacity)
            capacity = static_cast<int32_t>(std::min<int64_t>(int64_t{count} * 2, INT32_MAX));
    }

    char* const storage = StorageOf(object);
    const auto element = [this](char* base, int32_t index) { return base + static_cast<ptrdiff_t>(index) * m_Stride; };
    if (capacity == oldCapacity) {
        if (growing) {
            m_Element->CopyBytes(element(storage, at + run), element(storage, at), oldCount - at);
            for (int32_t i = at; i < at + run; ++i)
                BuildElement(element(storage, i));
        } else {
            for (int32_t i = at; i < at + run; ++i)
                m_Element->Destroy(element(storage, i));
            m_Element->CopyBytes(element(storage, at), element(storage, at + run), oldCount - at - run);
        }
    } else {
        CPerformanceMonitorScope reallocScope(g_SetCountReallocMonitor);
        char* const moved = AllocStorage(capacity);
        if (growing) {
            m_Element->CopyBytes(moved, storage, at);
            m_Element->CopyBytes(element(moved, at + run), element(storage, at), oldCount - at);
            for (int32_t i = at; i < at + run; ++i)
                BuildElement(element(moved, i));
        } else {
            for (int32_t i = at; i < at + run; ++i)
                m_Element->Destroy(element(storage, i));
            m_Element->CopyBytes(moved, storage, at);
            m_Element->CopyBytes(element(moved, at), element(storage, at + run), oldCount - at - run);
        }
        FreeStorage(storage, oldCapacity);
        StorageOf(object) = moved;
    }
    CountOf(object) = count;
    SetCapacity(object, capacity);
}

void CPropertyArrayProperty::SetCountFromText(void* object, const CJString& text) const
{
    SetCount(object, ParseInt32(text.GetEightBitForm().GetText(), nullptr, 10));
}

CProperty* CPropertyArrayProperty::Clone() const
{
    return new CPropertyArrayProperty(*this);
}

bool CPropertyArrayProperty::IsPlainValue() const
{
    return false;
}

void CPropertyArrayProperty::Copy(void* destination, const void* source, const CProperty& sourceProperty) const
{
    const CPropertyArrayProperty& from = static_cast<const CPropertyArrayProperty&>(sourceProperty);
    if (destination == source && &from == this)
        return;
    const int32_t count = from.GetCount(source);
    SetCount(destination, count);
    for (int32_t i = 0; i < count; ++i)
        m_Element->Copy(GetElement(destination, i), from.GetElement(source, i), *from.m_Element);
}

bool CPropertyArrayProperty::Compare(const void* a, const void* b, const CProperty& propertyOfB) const
{
    const CPropertyArrayProperty& other = static_cast<const CPropertyArrayProperty&>(propertyOfB);
    const int32_t count = GetCount(a);
    if (count != other.GetCount(b))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!m_Element->Compare(GetElement(a, i), other.GetElement(b, i), *other.m_Element))
            return false;
    return true;
}

void CPropertyArrayProperty::Construct(void* object) const
{
    StorageOf(object) = nullptr;
    CountOf(object) = 0;
    SetCapacity(object, 0);
}

void CPropertyArrayProperty::Destroy(void* object) const
{
    char* const storage = StorageOf(object);
    const int32_t count = CountOf(object);
    const int32_t capacity = CapacityOf(object);
    for (int32_t i = 0; i < count; ++i)
        m_Element->Destroy(storage + static_cast<ptrdiff_t>(i) * m_Stride);
    Construct(object);
    FreeStorage(storage, capacity);
}

void CPropertyArrayProperty::Reset(void* object) const
{
    SetCount(object, 0);
    if (m_ItemNames)
        SetCount(object, static_cast<int32_t>(m_ItemNames->GetCount()));
}

void CPropertyArrayProperty::AfterRead(void* object, bool withHandle) const
{
    for (int32_t i = 0; i < GetCount(object); ++i)
        m_Element->AfterRead(GetElement(object, i), withHandle);
}

void CPropertyArrayProperty::Preload(void* object) const
{
    for (int32_t i = 0; i < GetCount(object); ++i)
        m_Element->Preload(GetElement(object, i));
}

void CPropertyArrayProperty::Visit(void* object, CObjectVisitor& visitor) const
{
    for (int32_t i = 0; i < GetCount(object); ++i)
        m_Element->Visit(GetElement(object, i), visitor);
}

void CPropertyArrayProperty::ToText(const void* object, CJString& out) const
{
    out.Format("%d", static_cast<int>(GetCount(object)));
}

void CPropertyArrayProperty::FromText(void* object, const CJString& text, CObjectStream* stream) const
{
    ReadLine(object, nullptr, CLineValue(text), stream, -1);
}

void CPropertyArrayProperty::ReadLine(void* object, const std::string_view* lineName, const CLineValue& value,
                                      CObjectStream* stream, int32_t position) const
{
    if (!stream) {
        SetCountFromText(object, value.GetString());
        return;
    }
    if ((!lineName || HasName(*lineName)) && value.IsSameNoCase("Array")) {
        // A formatter may open the block at the end of the list's line ("Array {").
        ReadBlock(object, *stream, value.OpensBlock(), position);
        return;
    }
    // A line of one element written in the object's own body (found through AcceptsName). Named elements are
    // exactly one per item name: such a line sets the element it names.
    if (m_ItemNames) {
        const int32_t index =
            lineName ? m_ItemNames->Find(CJString(lineName->data(), static_cast<int>(lineName->size())), -1) : -1;
        if (index >= 0 && index < GetCount(object))
            m_Element->ReadLine(GetElement(object, index), lineName, value, stream, position);
        return;
    }
    const int32_t index = GetCount(object);
    SetCount(object, index + 1);
    if (GetCount(object) <= index)
        return;
    const uint32_t noted = stream->GetLeftOutCount();
    void* const element = GetElement(object, index);
    m_Element->ReadLine(element, lineName, value, stream, position);
    // A line that made no element takes no place, even in a list that keeps the places of elements left out.
    const auto* const pointer =
        stream->ReadsWhatItCan() ? dynamic_cast<const CPObjectProperty*>(m_Element) : nullptr;
    const bool madeNothing = pointer && !pointer->GetObject(element);
    if (madeNothing || IsElementLeftOut(element, *stream, noted))
        SetCount(object, index);
}

bool CPropertyArrayProperty::IsElementLeftOut(const void* element, const CObjectStream& stream,
                                              uint32_t notedBefore) const
{
    if (stream.GetLeftOutCount() == notedBefore || m_KeepsPlaces || m_ItemNames)
        return false;
    if (m_Element->IsPlainValue())
        return true;
    const auto* const pointer = dynamic_cast<const CPObjectProperty*>(m_Element);
    return pointer && !pointer->GetObject(element);
}

bool CPropertyArrayProperty::ReadEntryWithoutItsStart(void* object, int32_t index, CObjectStream& stream,
                                                      std::string_view name, int32_t lineStart) const
{
    const auto* const pointer = dynamic_cast<const CPObjectProperty*>(m_Element);
    if (!pointer || !pointer->IsLineOfItsClass(name))
        return false;
    if (GetCount(object) <= index)
        SetCount(object, index + 1);
    if (GetCount(object) <= index)
        return false;
    if (!pointer->ReadWithoutItsStart(GetElement(object, index), stream, lineStart)) {
        SetCount(object, index);
        return false;
    }
    return true;
}

void CPropertyArrayProperty::PutEntriesFromOutsideLast(void* object, int32_t outside, int32_t count,
                                                       CObjectStream& stream, int32_t listLine) const
{
    char* const storage = StorageOf(object);
    // Elements move as their bytes: a turn of the run moves each whole.
    std::rotate(storage, storage + static_cast<ptrdiff_t>(outside) * m_Stride,
                storage + static_cast<ptrdiff_t>(count) * m_Stride);
    const auto* const pointer = dynamic_cast<const CPObjectProperty*>(m_Element);
    const auto scope = CCurrentObjectFileNameScope::Extending(GetNameString());
    for (int32_t i = count - outside; i < count; ++i) {
        // Noted as met inside the entry, which its note then names.
        const CObject* const entry = pointer ? pointer->GetObject(GetElement(object, i)) : nullptr;
        const CObjectNestingScope inside(stream, entry);
        stream.NoteLeftOutAt(CObjectStream::ELeftOut::EntryOutsideItsList, GetNameString(), listLine);
    }
}

void CPropertyArrayProperty::ReadBlock(void* object, CObjectStream& stream, bool openedOnItsLine,
                                       int32_t listLine) const
{
    // A stream that reads what it can passes over blank lines and blanks at a line's end, notes each line of the
    // block it passes over, where others end the block at a blank line and pass such lines by, and ends the block
    // where a brace is missing or is one too many by the rule of every block (CEditedBlock).
    const bool lenient = stream.ReadsWhatItCan();
    // Entries such a stream read before the block, from lines of the list outside it (a player's block pasted above
    // the list's line), are kept after those of the block, whose places its count and every index into it count.
    const int32_t outside = lenient && !m_ItemNames ? GetCount(object) : 0;
    if (!m_ItemNames && !lenient)
        SetCount(object, 0);
    CJString line;
    size_t openIndent = CEditedBlock::kNoIndent;
    // The "{" line; at the end of the data the loop below reads nothing either.
    if (!openedOnItsLine && ReadLinePastBlankLines(stream, line))
        openIndent = static_cast<size_t>(SkipBlanks(line.GetText()) - line.GetText());
    CEditedBlock edited(stream, CEditedBlock::EHolder::Property, openIndent);
    int32_t depth = 0;
    int32_t read = outside;
    // Reused line after line (an element that keeps a value shares its block, and the next line gets its own).
    CJString name;
    CJString value;
    const auto passOver = [&stream](const CJString& text, int32_t lineStart) {
        stream.NoteLeftOutAt(CObjectStream::ELeftOut::Line, text, lineStart);
    };
    // A block after a line passed over, or after an element left out for its name, is passed over whole with it,
    // without a note of its own; `passing` counts how deep in it the reader stands.
    bool passedOver = false;
    int32_t passing = 0;
    // For a stream that reads what it can: the count the block gives, and how many entries it holds, since an entry
    // given twice or taken out moves every later one to another place.
    int32_t declared = -1;
    int32_t entries = 0;
    for (;;) {
        const int32_t lineStart = stream.GetPosition();
        if (stream.HasFailed() || !stream.ReadLine(line))
            break;
        if (line.IsEmpty() && !lenient)
            break;
        const char* const text = SkipBlanks(line.GetText());
        // How much of the line its structure reads, for a stream that reads what it can: it passes over blanks at a
        // line's end, and over blank lines.
        const size_t shape = lenient ? TrimLineEnd(text).size() : 0;
        if (lenient && shape == 0)
            continue;
        const auto shapeText = [text, shape] { return CJString(text, static_cast<int>(shape)); };
        CObject* const justClosed = lenient ? stream.TakeLastClosed() : nullptr;
        const bool afterPassedOver = std::exchange(passedOver, false);
        if (passing > 0) {
            passing += *text == '{' ? 1 : *text == '}' ? -1 : 0;
            continue;
        }
        if (*text == '{') {
            if (!lenient) {
                ++depth;
            } else if (afterPassedOver) {
                passing = 1;
            } else {
                // A brace that opens nothing: passed over, and the lines after it read as the list's own.
                if (shape > 1)
                    passOver(shapeText(), lineStart);
                stream.NoteLeftOutAt(CObjectStream::ELeftOut::OpeningBrace, GetNameString(), lineStart);
                edited.PassOverOpeningBrace(static_cast<size_t>(text - line.GetText()));
            }
            continue;
        }
        if (*text == '}') {
            if (lenient) {
                if (shape > 1)
                    passOver(shapeText(), lineStart);
                if (edited.ClosesWhatNothingOpened(static_cast<size_t>(text - line.GetText())))
                    continue;
                break;
            }
            if (depth == 0)
                break;
            --depth;
            continue;
        }
        const char* const equals = std::strchr(text, '=');
        if (!equals) {
            if (lenient) {
                passOver(shapeText(), lineStart);
                passedOver = true;
            }
            continue;
        }
        const size_t indent = static_cast<size_t>(text - line.GetText());
        bool elementOpensBlock = false;
        if (lenient) {
            std::string_view nameView;
            std::string_view valueView;
            SplitEditedLine(text, static_cast<size_t>(equals - text), nameView, valueView);
            name.AssignN(nameView.data(), static_cast<int>(nameView.size()));
            valueView = ValueWithoutBlanksAfterIt(stream, *m_Element, valueView, lineStart);
            // A formatter may open an element's block at the end of its line ("Player=CPlayerStats {").
            elementOpensBlock = TakeOpeningBraceOfItsBlock(*m_Element, valueView);
            value.AssignN(valueView.data(), static_cast<int>(valueView.size()));
        } else {
            name.AssignN(text, static_cast<int>(equals - text));
            value = equals + 1;
        }
        if (IsSamePropertyName(name, "Item Count") || IsSamePropertyName(name, "Array Count")) {
            // Named elements are one per item name, whatever the data says.
            if (m_ItemNames)
                continue;
            // Only a count the rest of the data could fill is made ahead; elements beyond it grow the array. A
            // stream that reads what it can never cuts the entries read already for a count after them.
            declared = ParseInt32(value.GetText(), nullptr, 10);
            const int64_t possible = stream.GetBytesLeft() / kSmallestElementLine + 1;
            const int32_t ahead = static_cast<int32_t>(std::min<int64_t>(std::max(declared, 0), possible));
            SetCount(object, lenient ? std::max(read, outside + ahead) : ahead);
        } else if (m_ItemNames) {
            const int32_t index = m_ItemNames->Find(name, -1);
            if (index >= 0 && index < GetCount(object)) {
                m_Element->FromText(GetElement(object, index), value, &stream);
            } else if (lenient) {
                // An element under a name the list lacks is passed over, with its block.
                const auto scope = CCurrentObjectFileNameScope::Extending(GetNameString());
                stream.NoteLeftOut(CObjectStream::ELeftOut::Entry, name);
                passedOver = true;
            }
        } else if (m_Element->HasName(name)) {
            ++entries;
            if (GetCount(object) <= read)
                SetCount(object, read + 1);
            if (GetCount(object) > read) {
                const uint32_t noted = stream.GetLeftOutCount();
                void* const element = GetElement(object, read);
                if (elementOpensBlock) {
                    const std::string_view elementName(name.GetText());
                    m_Element->ReadLine(element, &elementName, CLineValue(value, true), &stream, lineStart);
                } else {
                    m_Element->FromText(element, value, &stream);
                }
                // A left-out element's place takes the next one.
                if (!IsElementLeftOut(element, stream, noted))
                    ++read;
                else
                    stream.ForgetLastClosed();
            }
        } else if (!lenient) {
            // Not an element of this list.
        } else if (justClosed &&
                   justClosed->ReadAsciiOnAfterStrayBrace(stream, std::string_view(name.GetText()), lineStart)) {
            // The element closed by a brace too many read on.
        } else if (edited.EndsBefore(std::string_view(name.GetText()), indent)) {
            // The block's closing brace is missing: it ends before the line, which an object around it reads.
            if (!edited.MetOpeningBraceOfNothing())
                stream.NoteLeftOutAt(CObjectStream::ELeftOut::MissingBrace, GetNameString(), lineStart);
            stream.ReturnTo(lineStart);
            break;
        } else if (ReadEntryWithoutItsStart(object, read, stream, std::string_view(name.GetText()), lineStart)) {
            // An entry whose first lines a merge lost.
            ++entries;
            ++read;
        } else {
            passOver(shapeText(), lineStart);
            passedOver = true;
        }
    }
    if (!m_ItemNames && read < GetCount(object))
        SetCount(object, read);
    if (outside > 0)
        PutEntriesFromOutsideLast(object, outside, GetCount(object), stream, listLine);
    // A list the text ends inside is told as a cut, not as a count.
    if (lenient && !m_ItemNames && declared >= 0 && entries != declared && !stream.HasFailed() &&
        stream.GetBytesLeft() > 0) {
        const auto scope = CCurrentObjectFileNameScope::Extending(GetNameString());
        CJString held;
        held.AppendInt(entries);
        CJString said;
        said.AppendInt(declared);
        stream.NoteValueChanged(held, said, CObjectStream::ELeftOut::CountDiffers);
    }
}

bool CPropertyArrayProperty::ShouldWrite(const void* object) const
{
    return GetCount(object) != 0 || GetWriteWhenEmpty();
}

bool CPropertyArrayProperty::IsDefault(const void* object) const
{
    return GetCount(object) == 0;
}

void CPropertyArrayProperty::WriteText(const void* object, CFile& file) const
{
    const int32_t count = GetCount(object);
    file.WriteLine("Array");
    file.WriteLine("{");
    file.Indent();
    if (!m_ItemNames) {
        if (count > 1) {
            CJString line;
            line.Format("%s=%d", "Item Count", static_cast<int>(count));
            file.WriteLine(line);
        }
        for (int32_t i = 0; i < count; ++i) {
            m_Element->WriteName(GetElement(object, i), file);
            m_Element->WriteText(GetElement(object, i), file);
        }
    } else {
        const CObjectStream* const stream = dynamic_cast<const CObjectStream*>(&file);
        const bool tracking = stream && stream->IsTrackingReferences();
        const int32_t named = std::min(count, static_cast<int32_t>(m_ItemNames->GetCount()));
        CJString name;
        for (int32_t i = 0; i < named; ++i) {
            if (tracking && m_Element->IsDefault(GetElement(object, i)))
                continue;
            file.WriteText(m_ItemNames->GetItemNameString(name, i));
            file.WriteText("=");
            m_Element->WriteText(GetElement(object, i), file);
        }
    }
    file.Unindent();
    file.WriteLine("}");
}

void CPropertyArrayProperty::WriteXml(const void* object, CFile& file) const
{
    // The elements stand in the owner's element one after another, without a wrapper of their own.
    const int32_t count = GetCount(object);
    for (int32_t i = 0; i < count; ++i)
        m_Element->WriteXml(GetElement(object, i), file);
}

void CPropertyArrayProperty::WriteBin(const void* object, CObjectStream& stream) const
{
    int32_t count = GetCount(object);
    if (m_ItemNames)
        count = std::min(count, static_cast<int32_t>(m_ItemNames->GetCount()));
    stream.WriteInt(count);
    CJString name;
    for (int32_t i = 0; i < count; ++i) {
        if (m_ItemNames)
            stream.WriteString(m_ItemNames->GetItemNameString(name, i).GetEightBitForm().GetText());
        m_Element->WriteBin(GetElement(object, i), stream);
    }
}

bool CPropertyArrayProperty::ReadBin(void* object, CObjectStream& stream) const
{
    SetCount(object, 0);
    int32_t stored = 0;
    if (!stream.ReadInt(stored) || stored < 0)
        return false;
    if (m_ItemNames) {
        SetCount(object, static_cast<int32_t>(m_ItemNames->GetCount()), -1, true);
        for (int32_t i = 0; i < stored; ++i) {
            CJString name;
            if (!ReadLengthPrefixedString(stream, name))
                return false;
            const int32_t index = m_ItemNames->Find(name, -1);
            if (index < 0 || index >= GetCount(object) || !m_Element->ReadBin(GetElement(object, index), stream))
                return false;
        }
        return true;
    }
    // Every element takes at least one byte, so a count beyond the bytes present is damage.
    if (static_cast<uint32_t>(stored) > stream.GetBytesLeft())
        return false;
    SetCount(object, stored, -1, true);
    if (GetCount(object) != stored)
        return false;
    for (int32_t i = 0; i < stored; ++i)
        if (!m_Element->ReadBin(GetElement(object, i), stream))
            return false;
    return true;
}

void CPropertyArrayProperty::WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const
{
    const int32_t count = GetCount(object);
    const int32_t referenceCount = reference ? GetCount(reference) : 0;
    const bool sameCount = reference && count == referenceCount;
    buffer.WriteBit(sameCount);
    if (!sameCount) {
        buffer.WriteBits(static_cast<uint32_t>(count), 32);
        // Whether elements were compared at all: a receiver cannot tell an object sent without a reference from
        // one sent against a reference of another count, and reads the elements' bits only in the second case.
        buffer.WriteBit(reference != nullptr);
    }
    for (int32_t i = 0; i < count; ++i) {
        const void* const element = GetElement(object, i);
        if (i >= referenceCount) {
            m_Element->WriteDelta(element, buffer, nullptr);
            continue;
        }
        const void* const referenceElement = GetElement(reference, i);
        const bool same = m_Element->Compare(element, referenceElement, *m_Element);
        buffer.WriteBit(same);
        if (!same)
            m_Element->WriteDelta(element, buffer, referenceElement);
    }
}

void CPropertyArrayProperty::ReadDelta(void* object, CMessageBuffer& buffer) const
{
    // The receiver's own elements are the reference the sender compared against, when it had one.
    int32_t referenceCount = GetCount(object);
    int32_t count = referenceCount;
    if (!buffer.ReadBit()) {
        count = static_cast<int32_t>(buffer.ReadBits(32));
        if (!buffer.ReadBit())
            referenceCount = 0;
        // Each element costs the sender a bit at least (but indices into lists of one item, which are never sent
        // in such numbers), so a count beyond the bits left is damage.
        if (buffer.HasFailed() || count < 0 || count > GetElementLimit() || count > buffer.GetBitsLeft()) {
            buffer.SetFailed();
            return;
        }
        SetCount(object, count);
    }
    for (int32_t i = 0; i < count && !buffer.HasFailed(); ++i) {
        if (i >= referenceCount || !buffer.ReadBit())
            m_Element->ReadDelta(GetElement(object, i), buffer);
    }
}

bool CPropertyArrayProperty::CheckRegistration(CClassInfo* classInfo)
{
    m_Element->SetCreationArguments(GetCreationArgumentA(), GetCreationArgumentB());
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i)
        if (classInfo->GetProperty(i) == m_Element)
            return false;
    return true;
}

bool CPropertyArrayProperty::AcceptsName(const CJString& name) const
{
    if (m_ItemNames)
        return m_ItemNames->Find(name, -1) >= 0;
    return IsSamePropertyName(name, m_Element->GetNameString());
}

void* CPropertyArrayProperty::AllocArray(int32_t) const
{
    assert(!"an array property is never an element");
    return nullptr;
}

void CPropertyArrayProperty::FreeArray(void*, int32_t) const {}
