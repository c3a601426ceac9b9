#include "object/properties/PObjectProperty.h"

#include "core/files/MemFileBuf.h"
#include "object/classes/ClassCheck.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/Object.h"
#include "object/dynamic/DynamicPropertyValues.h"
#include "object/forms/EditedLine.h"
#include "object/forms/NestedObjectText.h"
#include "object/forms/ObjectFile.h"
#include "object/pointers/GenericTypedCObjectPointer.h"
#include "object/properties/LineValue.h"
#include "object/streams/CurrentObjectFileNameScope.h"
#include "object/streams/MessageBuffer.h"
#include "object/streams/ObjectStream.h"
#include "object/services/EditedObjectsService.h"


namespace {

const char* SkipBlanks(const char* text)
{
    while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n')
        ++text;
    return text;
}

// The block of an object that could not be made: skipped whole when the next line opens one (or the object's line
// did), else left unread.
void SkipObjectBlock(CObjectStream& stream, bool openedOnItsLine)
{
    const int32_t start = stream.GetPosition();
    CJString line;
    // A stream that reads what it can passes over blank lines before the block, as everywhere.
    if (!openedOnItsLine && (!ReadLinePastBlankLines(stream, line) || *SkipBlanks(line.GetText()) != '{')) {
        stream.ReturnTo(start);
        return;
    }
    for (int32_t depth = 1; depth > 0 && stream.ReadLine(line);) {
        const char first = *SkipBlanks(line.GetText());
        if (first == '{')
            ++depth;
        else if (first == '}')
            --depth;
    }
}

} // namespace

CPObjectProperty::CPObjectProperty(const char* displayName, int32_t memberOffset, int32_t valueSize,
                                   CClassInfo* requiredClass, int32_t kind, CClassInfo* defaultClass,
                                   ChangeCallback callback)
    : CProperty(displayName, nullptr, memberOffset, valueSize, kind), m_RequiredClass(requiredClass),
      m_DefaultClass(defaultClass), m_Callback(callback)
{
}

CPObjectProperty::CPObjectProperty(const CPObjectProperty& other)
    : CProperty(other), m_RequiredClass(other.m_RequiredClass), m_DefaultClass(other.m_DefaultClass),
      m_Callback(other.m_Callback), m_EditorOption1(other.m_EditorOption1), m_EditorOption2(other.m_EditorOption2),
      m_DefaultEditsInline(other.m_DefaultEditsInline), m_ExpandMode(other.m_ExpandMode)
{
    if (!other.m_DefaultText)
        return;
    CObject* const defaultObject = other.CreateDefaultObject();
    SetDefaultObject(defaultObject);
    delete defaultObject;
}

CPObjectProperty::~CPObjectProperty() = default;

void CPObjectProperty::SetDefaultClass(CClassInfo* classInfo)
{
    m_DefaultText.reset();
    m_DefaultClass = classInfo;
}

void CPObjectProperty::SetDefaultObject(CObject* object)
{
    int32_t option = 0;
    m_DefaultEditsInline = object && object->CanEditInline(&option);
    m_DefaultClass = nullptr;
    m_DefaultText.reset();
    if (object)
        m_DefaultText = WriteObjectToMemoryFile(*object);
}

CObject* CPObjectProperty::CreateDefaultObject() const
{
    if (m_DefaultClass) {
        CObject* const object = m_DefaultClass->Create(GetCreationArgumentA(), GetCreationArgumentB());
        if (object)
            object->ResetToDefaults();
        return object;
    }
    if (m_DefaultText && m_DefaultText->GetSize() != 0)
        return LoadObjectFromMemoryFile(*m_DefaultText, 0, nullptr, false, true, nullptr);
    return nullptr;
}

bool CPObjectProperty::ShouldExpand(CObject* object) const
{
    switch (m_ExpandMode) {
    case 1:
        return true;
    case 2: {
        int32_t option = 0;
        return object && object->CanEditInline(&option);
    }
    default:
        return false;
    }
}

void CPObjectProperty::Release(void* object) const
{
    CObject*& member = MemberAs<CObject*>(object);
    CObject* const held = member;
    member = nullptr;
    ForgetEditedObjectBeforeDeleting(held);
    delete held;
}

void CPObjectProperty::Replace(void* object, CObject* value) const
{
    if (m_Callback) {
        (AsObject(object)->*m_Callback)(value);
        return;
    }
    if (MemberAs<CObject*>(object) == value)
        return;
    Release(object);
    MemberAs<CObject*>(object) = value;
}

void CPObjectProperty::SetValue(void* object, CObject* value) const
{
    Replace(object, value);
}

CObject* CPObjectProperty::GetDynamicValue(const CObject* object) const
{
    const void* const block = object->GetDynamicValueOffset(this);
    return block ? GetObject(block) : nullptr;
}

void CPObjectProperty::SetDynamicObject(CObject* object, CObject* value) const
{
    // Value blocks have no callback: the block's owner is not an object of the registering class.
    void* const block = AddDynamicValue(object);
    if (GetObject(block) == value)
        return;
    Release(block);
    MemberAs<CObject*>(block) = value;
}

CProperty* CPObjectProperty::Clone() const
{
    return new CPObjectProperty(*this);
}

bool CPObjectProperty::IsPlainValue() const
{
    return false;
}

void CPObjectProperty::Copy(void* destination, const void* source, const CProperty& sourceProperty) const
{
    const CObject* const from = sourceProperty.MemberAs<CObject*>(source);
    CObject* const to = GetObject(destination);
    if (to && from && to->GetClassInfo() == from->GetClassInfo()) {
        to->CopyFrom(*from);
        return;
    }
    Release(destination);
    if (from)
        Replace(destination, from->Clone(GetCreationArgumentA(), GetCreationArgumentB()));
}

bool CPObjectProperty::Compare(const void* a, const void* b, const CProperty& propertyOfB) const
{
    const CObject* const mine = GetObject(a);
    const CObject* const theirs = propertyOfB.MemberAs<CObject*>(b);
    if (!mine || !theirs)
        return !mine && !theirs;
    return mine->IsEqual(*theirs);
}

void CPObjectProperty::Construct(void* object) const
{
    MemberAs<CObject*>(object) = nullptr;
}

void CPObjectProperty::Destroy(void* object) const
{
    Release(object);
}

// Construct and Destroy are final, so these call them without going through the table again.
void CPObjectProperty::ConstructMember(void* object) const
{
    Construct(object);
}

void CPObjectProperty::DestroyMember(void* object) const
{
    Destroy(object);
}

void CPObjectProperty::Reset(void* object) const
{
    // Without a default object nor a callback, an empty member is at its default already: nothing is made.
    if (!m_Callback && !m_DefaultClass && !m_DefaultText && !MemberAs<CObject*>(object))
        return;
    Replace(object, CreateDefaultObject());
}

void CPObjectProperty::AfterRead(void* object, bool withHandle) const
{
    CObject** const slot = &MemberAs<CObject*>(object);
    if (!*slot)
        return;
    CUntypedCObjectPointer handle(slot, m_RequiredClass);
    (*slot)->AfterRead(withHandle ? &handle : nullptr);
}

void CPObjectProperty::ToText(const void* object, CJString& out) const
{
    if (const CObject* const held = GetObject(object))
        out = held->GetClassInfo()->GetName();
    else
        out.Empty();
}

void CPObjectProperty::FromText(void* object, const CJString& text, CObjectStream* stream) const
{
    ReadLine(object, nullptr, CLineValue(text), stream, stream ? stream->GetPosition() : 0);
}

CObject* CPObjectProperty::CreateNamed(const CLineValue& className, CObjectStream* stream) const
{
    std::string_view view;
    CClassInfo* const found =
        className.GetView(view) ? GetClassInfoList().Find(view) : GetClassInfoList().Find(className.GetString());
    // The check refuses a class that cannot be made, so the record found makes the object itself. Only a report
    // quotes the name, and only one that no class answers.
    if (!CheckClassForProperty(found ? CJString() : className.GetString(), found, *m_RequiredClass, *this, true,
                               false, stream)) {
        // A class another program wrote, read as the class this place holds: its block keeps what that class knows.
        if (!found && stream && stream->ReadsWhatItCan() && !m_RequiredClass->IsAbstract())
            return m_RequiredClass->Create(GetCreationArgumentA(), GetCreationArgumentB());
        return nullptr;
    }
    return found->Create(GetCreationArgumentA(), GetCreationArgumentB());
}

bool CPObjectProperty::IsLineOfItsClass(std::string_view name) const
{
    return !m_RequiredClass->IsAbstract() &&
           (m_RequiredClass->FindProperty(name) ||
            m_RequiredClass->FindPropertyAcceptingName(CJString(name.data(), static_cast<int>(name.size()))));
}

bool CPObjectProperty::ReadWithoutItsStart(void* object, CObjectStream& stream, int32_t lineStart) const
{
    Release(object);
    CObject* const made = m_RequiredClass->Create(GetCreationArgumentA(), GetCreationArgumentB());
    if (!made)
        return false;
    MemberAs<CObject*>(object) = made;
    made->BeforeRead();
    made->ResetToDefaults();
    {
        const auto scope = CCurrentObjectFileNameScope::Extending(GetNameString());
        {
            // Noted as met inside the object, which its note then names.
            const CObjectNestingScope inside(stream, made);
            stream.NoteLeftOutAt(CObjectStream::ELeftOut::EntryWithoutItsStart,
                                 CJString(m_RequiredClass->GetName()), lineStart);
        }
        stream.ReturnTo(lineStart);
        (void)made->ReadAsciiBody(stream);
    }
    // An object whose name for what it stands for is unknown is left out, as any other.
    if (stream.TakeObjectLeftOut()) {
        stream.ForgetLastClosed();
        Release(object);
        return true;
    }
    if (stream.HasFailed())
        return true;
    AfterRead(object, !stream.IsTrackingReferences());
    stream.SetLastClosed(made);
    return true;
}

void CPObjectProperty::ReadLine(void* object, const std::string_view* lineName, const CLineValue& value,
                                CObjectStream* stream, int32_t position) const
{
    // The reader reached this property through AcceptsName: the line is the first one of an object written
    // without a block of its own.
    const bool inlineMode = lineName && !HasName(*lineName);
    // A formatter may open the object's block at the end of its line ("Player=CPlayerStats {").
    const bool openedOnItsLine = value.OpensBlock();
    CObject*& member = MemberAs<CObject*>(object);
    bool standsInForUnknownClass = false;
    if (!inlineMode && value.IsEmpty()) {
        Release(object);
        return;
    }
    bool madeHere = false;
    if (inlineMode) {
        if (!member) {
            CObject* const created = m_RequiredClass->Create(GetCreationArgumentA(), GetCreationArgumentB());
            if (!created)
                return;
            created->ResetToDefaults();
            member = created;
            madeHere = true;
        }
    } else if (!member || !value.IsSameNoCase(member->GetClassInfo()->GetName())) {
        Release(object);
        member = CreateNamed(value, stream);
        if (!member) {
            if (stream && !stream->HasFailed())
                SkipObjectBlock(*stream, openedOnItsLine);
            return;
        }
        // An object made for a class this program lacks stands in for what its block holds; without a block there
        // is nothing of it to keep.
        standsInForUnknownClass = stream && stream->ReadsWhatItCan() &&
                                  !value.IsSameNoCase(member->GetClassInfo()->GetName());
    }
    if (!stream) {
        member->ResetToDefaults();
        return;
    }

    CObject* const held = member;
    bool readItsBlock = false;
    held->BeforeRead();
    held->ResetToDefaults();
    {
        const auto scope = CCurrentObjectFileNameScope::Extending(GetNameString());
        if (inlineMode) {
            stream->ReturnTo(position);
            // A damaged block is reported by the reader and fails the stream, which the file's reader answers for.
            (void)held->ReadAsciiNoReset(*stream, true);
            // A stream that reads what it can makes no object of a line that is none of its lines: the line is
            // passed over.
            if (madeHere && stream->ReadsWhatItCan() && stream->GetPosition() <= position) {
                CJString line(lineName->data(), static_cast<int>(lineName->size()));
                line.AppendChar('=');
                line.Append(value.GetString());
                stream->NoteLeftOutAt(CObjectStream::ELeftOut::Line, line, position);
                Release(object);
                return;
            }
        } else {
            readItsBlock = openedOnItsLine ? held->ReadAsciiBody(*stream) : held->ReadAsciiNoReset(*stream, false);
        }
    }
    if (stream->TakeObjectLeftOut() || (standsInForUnknownClass && !readItsBlock && !stream->HasFailed())) {
        stream->ForgetLastClosed();
        Release(object);
        return;
    }
    if (stream->HasFailed())
        return;
    AfterRead(object, !stream->IsTrackingReferences());
    // A closing brace too many may have ended the block early: the holder's reader reads on into the object kept.
    if (readItsBlock && stream->ReadsWhatItCan())
        stream->SetLastClosed(MemberAs<CObject*>(object));
}

bool CPObjectProperty::ShouldWrite(const void* object) const
{
    return GetWriteWhenEmpty() || GetObject(object) != nullptr;
}

bool CPObjectProperty::IsDefault(const void* object) const
{
    return !m_DefaultClass && !m_DefaultText && !GetObject(object);
}

void CPObjectProperty::WriteText(const void* object, CFile& file) const
{
    CObject* const held = GetObject(object);
    if (!held) {
        file.WriteLine("");
        return;
    }
    WriteNestedObjectText(*held, file);
}

void CPObjectProperty::WriteBin(const void* object, CObjectStream& stream) const
{
    CObject* const held = GetObject(object);
    stream.WriteString(held ? held->GetClassInfo()->GetName() : "");
    if (held)
        held->WriteBin(stream);
}

bool CPObjectProperty::ReadBin(void* object, CObjectStream& stream) const
{
    CJString className;
    if (!ReadLengthPrefixedString(stream, className))
        return false;
    Release(object);
    if (className.IsEmpty())
        return true;
    // Binary data never ends the program: a class that may not be here fails the read.
    const bool quiet = stream.IsQuiet();
    stream.SetQuiet(true);
    CObject* const created = CreateNamed(CLineValue(className), &stream);
    stream.SetQuiet(quiet);
    if (!created)
        return false;
    MemberAs<CObject*>(object) = created;
    created->ResetToDefaults();
    return created->ReadBin(stream);
}

void CPObjectProperty::WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const
{
    CObject* const held = GetObject(object);
    buffer.WriteBit(held != nullptr);
    if (!held)
        return;
    const CObject* referenceObject = reference ? GetObject(reference) : nullptr;
    const bool sameClass = referenceObject && referenceObject->GetClassInfo() == held->GetClassInfo();
    buffer.WriteBit(sameClass);
    if (!sameClass) {
        const bool requiredClass = held->GetClassInfo() == m_RequiredClass;
        buffer.WriteBit(requiredClass);
        if (!requiredClass)
            buffer.WriteListIndex(GetClassInfoList().IndexOf(held->GetClassInfo()), GetClassInfoList());
        referenceObject = nullptr;
    }
    held->WriteDelta(buffer, referenceObject);
}

void CPObjectProperty::ReadDelta(void* object, CMessageBuffer& buffer) const
{
    if (!buffer.ReadBit()) {
        Release(object);
        return;
    }
    CObject* held = GetObject(object);
    if (buffer.ReadBit()) {
        // The sender compared against an object this side does not hold.
        if (!held) {
            buffer.SetFailed();
            return;
        }
    } else {
        CClassInfo* classInfo = m_RequiredClass;
        if (!buffer.ReadBit())
            classInfo = GetClassInfoList().GetAt(buffer.ReadListIndex(GetClassInfoList()));
        // The sender names the class: only one that the member may hold is made.
        if (buffer.HasFailed() || !classInfo || !classInfo->IsDerivedFrom(m_RequiredClass) || classInfo->IsAbstract()) {
            buffer.SetFailed();
            return;
        }
        Release(object);
        held = classInfo->Create(GetCreationArgumentA(), GetCreationArgumentB());
        if (!held) {
            buffer.SetFailed();
            return;
        }
        held->ResetToDefaults();
        MemberAs<CObject*>(object) = held;
    }
    (void)held->ReadDelta(buffer); // a short delta fails the buffer, which its reader asks
}

void CPObjectProperty::WriteXmlValue(const void* object, CFile& file) const
{
    if (CObject* const held = GetObject(object))
        held->WriteXml(file);
}

bool CPObjectProperty::AcceptsName(const CJString& name) const
{
    // The first property after the inherited "Dynamic Properties" opens an object written without its block.
    return m_RequiredClass->GetPropertyCount() >= 2 &&
           name.CompareNoCase(m_RequiredClass->GetProperty(1)->GetNameString()) == 0;
}

void CPObjectProperty::Preload(void* object) const
{
    if (CObject* const held = GetObject(object))
        held->Preload();
}

void CPObjectProperty::Visit(void* object, CObjectVisitor& visitor) const
{
    if (CObject* const held = GetObject(object))
        held->Visit(visitor);
}
