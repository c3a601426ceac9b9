/*
 * Handles an object's whole set of dynamic values as a single property whose member is an owned
 * pointer to a record, null when there is none. Text, binary and delta forms each have a writer
 * and a matching reader; the readers look names or values up through the owner's registry and fill
 * the record. Destroy is the shared way to drop a record, and Copy, Reset and the full readers
 * start with it. The text reader is the most involved, since it also copes with hand-edited blocks
 * when the stream reads what it can.
 */
#include "object/dynamic/DynamicPropertyProperty.h"

#include "core/strings/StringRoutines.h"
#include "object/classes/Object.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/dynamic/DynamicPropertyValues.h"
#include "object/forms/EditedBlock.h"
#include "object/forms/EditedLine.h"
#include "object/properties/LineValue.h"
#include "object/streams/MessageBuffer.h"
#include "object/streams/ObjectStream.h"

#include <cstring>
#include <string_view>

CDynamicPropertyProperty::CDynamicPropertyProperty(const char* displayName, int32_t memberOffset, int32_t valueSize,
                                                   int32_t kind)
    : CProperty(displayName, nullptr, memberOffset, valueSize, kind)
{
}

CProperty* CDynamicPropertyProperty::Clone() const
{
    return new CDynamicPropertyProperty(*this);
}

bool CDynamicPropertyProperty::IsPlainValue() const
{
    // The member is a pointer to an owned record, so its bytes alone do not make up the value.
    return false;
}

int32_t CDynamicPropertyProperty::CountValues(const CDynamicPropertyValues* values)
{
    return values ? values->GetCount() : 0;
}

void CDynamicPropertyProperty::Copy(void* destination, const void* source, const CProperty& sourceProperty) const
{
    const CDynamicPropertyValues* const from = sourceProperty.MemberAs<CDynamicPropertyValues*>(source);
    // The old record goes first, so a source without one leaves the destination null. Source and
    // destination must be different members, since the source's record is read after this.
    Destroy(destination);
    if (!from)
        return;
    CDynamicPropertyValues* const copy = new CDynamicPropertyValues;
    copy->CopyFrom(*from);
    SetValues(destination, copy);
}

bool CDynamicPropertyProperty::Compare(const void* a, const void* b, const CProperty& propertyOfB) const
{
    const CDynamicPropertyValues* const mine = GetValues(a);
    const CDynamicPropertyValues* const theirs = propertyOfB.MemberAs<CDynamicPropertyValues*>(b);
    // Null and an empty record both count as 0, so IsEqual is reached only with two real records.
    // Counts 0 and 0 give true, 0 and 2 give false.
    if (CountValues(mine) == 0 || CountValues(theirs) == 0)
        return CountValues(mine) == CountValues(theirs);
    return mine->IsEqual(*theirs);
}

void CDynamicPropertyProperty::Construct(void* object) const
{
    // Stores null without deleting anything: the memory holds no record yet, and Destroy would
    // take whatever is there for a pointer.
    SetValues(object, nullptr);
}

void CDynamicPropertyProperty::Destroy(void* object) const
{
    CDynamicPropertyValues* const values = GetValues(object);
    // Cleared before the delete, so the object never points to a record that is being destroyed.
    SetValues(object, nullptr);
    delete values;
}

void CDynamicPropertyProperty::Reset(void* object) const
{
    Destroy(object);
}

void CDynamicPropertyProperty::AfterRead(void* object, bool withHandle) const
{
    if (const CDynamicPropertyValues* const values = GetValues(object))
        values->AfterRead(withHandle);
}

void CDynamicPropertyProperty::ToText(const void* object, CJString& out) const
{
    const int32_t count = CountValues(GetValues(object));
    if (count == 0)
        out.Empty();
    else
        out.Format("%d", static_cast<int>(count));
}

void CDynamicPropertyProperty::FromText(void* object, const CJString& text, CObjectStream* stream) const
{
    ReadValues(object, text, stream, false);
}

void CDynamicPropertyProperty::ReadLine(void* object, const std::string_view*, const CLineValue& value,
                                        CObjectStream* stream, int32_t) const
{
    // A formatter may open the block at the end of the count's line ("Dynamic Properties=2 {").
    ReadValues(object, value.GetString(), stream, value.OpensBlock());
}

void CDynamicPropertyProperty::ReadValues(void* object, const CJString& text, CObjectStream* stream,
                                          bool openedOnItsLine) const
{
    // Earlier values go whatever the text says: reading replaces them and never merges.
    Destroy(object);
    // The count matters only as zero or not zero. After a count of 2, a block of three lines is
    // read in full, because the closing brace ends it and not the number.
    if (text.ToInt() == 0)
        return;
    CDynamicPropertyValues* const values = new CDynamicPropertyValues;
    SetValues(object, values);
    // Without a stream there is no block to read, and the object keeps an empty record, which
    // Compare treats like none.
    if (!stream)
        return;
    CObject* const owner = AsObject(object);
    const CDynamicPropertyRegistry* const registry = owner->GetDynamicPropertyRegistry();
    // A stream that reads what it can passes over blank lines and the blanks after a line, notes each line it cannot
    // place, and ends the block where a brace is missing or is one too many by the rule of every block
    // (CEditedBlock).
    const bool lenient = stream->ReadsWhatItCan();
    CJString line;
    size_t openIndent = CEditedBlock::kNoIndent;
    // The "{" line; at the end of the data the loop below reads nothing either.
    if (!openedOnItsLine && ReadLinePastBlankLines(*stream, line))
        openIndent = static_cast<size_t>(SkipWhitespace(line.GetText()) - line.GetText());
    // For an opening line of four blanks and a brace, openIndent is 4; when the count's own line
    // opened the block it stays kNoIndent. The indents of later lines are given to this helper to
    // judge where the block ends.
    CEditedBlock edited(*stream, CEditedBlock::EHolder::Property, openIndent);
    for (;;) {
        // Taken before the read, so that notes can name the start of the line and ReturnTo can
        // hand the whole line back.
        const int32_t lineStart = stream->GetPosition();
        if (stream->HasFailed() || !stream->ReadLine(line))
            break;
        const char* const start = SkipWhitespace(line.GetText());
        const std::string_view shape = lenient ? TrimLineEnd(start) : std::string_view(start);
        if (lenient && shape.empty())
            continue;
        CObject* const justClosed = lenient ? stream->TakeLastClosed() : nullptr;
        const size_t indent = static_cast<size_t>(start - line.GetText());
        if (lenient && *start == '{') {
            // A brace that opens nothing: passed over, and the lines after it read as the block's own.
            if (shape.size() > 1)
                stream->NoteLeftOutAt(CObjectStream::ELeftOut::Line,
                                      CJString(shape.data(), static_cast<int>(shape.size())), lineStart);
            stream->NoteLeftOutAt(CObjectStream::ELeftOut::OpeningBrace, GetNameString(), lineStart);
            edited.PassOverOpeningBrace(indent);
            continue;
        }
        if (*start == '}') {
            if (lenient && shape.size() > 1)
                stream->NoteLeftOutAt(CObjectStream::ELeftOut::Line,
                                      CJString(shape.data(), static_cast<int>(shape.size())), lineStart);
            // A strict stream ends the block at the first closing brace. A lenient one first asks
            // whether that brace belongs to nothing opened, and if so reads on.
            if (lenient && edited.ClosesWhatNothingOpened(indent))
                continue;
            break;
        }
        const char* const equals = std::strchr(start, '=');
        // A line such as "=5" has an empty name; only lenient reading turns it away. A line
        // without an equals sign is skipped in both modes, but noted only in the lenient one.
        if (!equals || (lenient && equals == start)) {
            if (lenient)
                stream->NoteLeftOutAt(CObjectStream::ELeftOut::Line,
                                      CJString(shape.data(), static_cast<int>(shape.size())), lineStart);
            continue;
        }
        // The strict split keeps blanks: "A = 5" gives the name "A " and the value " 5". Lenient
        // reading lets SplitEditedLine set both views anew.
        std::string_view nameText(start, static_cast<size_t>(equals - start));
        std::string_view valueText(equals + 1);
        if (lenient)
            SplitEditedLine(start, static_cast<size_t>(equals - start), nameText, valueText);
        const CJString name(nameText.data(), static_cast<int>(nameText.size()));
        // With no registry every name is unknown, and its line ends up with the owner's
        // ReadCustomProperties unless a lenient check below takes it first.
        CProperty* const property = registry ? registry->Find(name) : nullptr;
        if (lenient) {
            // A name the registry lacks is offered first to the object that TakeLastClosed gave;
            // if that object takes the line, this block simply goes on.
            if (!property && justClosed && justClosed->ReadAsciiOnAfterStrayBrace(*stream, nameText, lineStart))
                continue;
            if (!property && edited.EndsBefore(nameText, indent)) {
                // The block's closing brace is missing: it ends before the line, which an object around it reads.
                if (!edited.MetOpeningBraceOfNothing())
                    stream->NoteLeftOutAt(CObjectStream::ELeftOut::MissingBrace, GetNameString(), lineStart);
                // Goes back to the start of the line, so that whoever reads next gets it complete.
                stream->ReturnTo(lineStart);
                break;
            }
            valueText = property ? ValueWithoutBlanksAfterIt(*stream, *property, valueText, lineStart)
                                 : TrimLineEnd(valueText);
        }
        // A formatter may open the value's block at the end of its line.
        const bool opensBlock = lenient && property && TakeOpeningBraceOfItsBlock(*property, valueText);
        const CJString value(valueText.data(), static_cast<int>(valueText.size()));
        // GetOrAdd is called only once the property is known, so an unknown name adds nothing to
        // the record.
        if (opensBlock)
            property->ReadLine(values->GetOrAdd(property), &nameText, CLineValue(value, true), stream, lineStart);
        else if (property)
            property->FromText(values->GetOrAdd(property), value, stream);
        else
            owner->ReadCustomProperties(name, value, *stream);
    }
}

// Goes by the count and not by the pointer, so an empty record left behind by a read is not
// written.
bool CDynamicPropertyProperty::ShouldWrite(const void* object) const
{
    return CountValues(GetValues(object)) != 0;
}

bool CDynamicPropertyProperty::IsDefault(const void* object) const
{
    return CountValues(GetValues(object)) == 0;
}

void CDynamicPropertyProperty::WriteText(const void* object, CFile& file) const
{
    const CDynamicPropertyValues* const values = GetValues(object);
    CJString count;
    // Counts all values, including those the loop below leaves out, so the number can be larger
    // than the lines that follow. The reader allows for this, as it only tests for zero.
    count.Format("%d", static_cast<int>(CountValues(values)));
    file.WriteLine(count);
    // A count of 0 is read without a block, so none may follow it.
    if (CountValues(values) == 0)
        return;
    file.WriteLine("{");
    file.Indent();
    // Only object streams carry the selection rules; a plain file gets every value.
    const CObjectStream* const stream = dynamic_cast<const CObjectStream*>(&file);
    for (int32_t i = 0; i < CountValues(values); ++i) {
        const CProperty* const property = values->GetProperty(i);
        const void* const block = values->GetBlockAt(i);
        if (stream ? !property->IsWrittenToText(block, *stream) : property->GetNameString().IsEmpty())
            continue;
        property->WriteName(block, file);
        property->WriteText(block, file);
    }
    file.Unindent();
    file.WriteLine("}");
}

void CDynamicPropertyProperty::WriteBin(const void* object, CObjectStream& stream) const
{
    const CDynamicPropertyValues* const values = GetValues(object);
    // Unlike the text form, this one leaves nothing out: ReadBin expects exactly this many pairs
    // of name and value.
    stream.WriteInt(CountValues(values));
    for (int32_t i = 0; i < CountValues(values); ++i) {
        const CProperty* const property = values->GetProperty(i);
        stream.WriteString(property->GetName());
        property->WriteBin(values->GetBlockAt(i), stream);
    }
}

bool CDynamicPropertyProperty::ReadBin(void* object, CObjectStream& stream) const
{
    Destroy(object);
    int32_t count = 0;
    // A negative count fails the read after the old values are gone, leaving the member null.
    if (!stream.ReadInt(count) || count < 0)
        return false;
    if (count == 0)
        return true;
    CDynamicPropertyValues* const values = new CDynamicPropertyValues;
    // Attached before the values are read, so the object owns the record even when a later value
    // fails; it then holds what was read up to that point.
    SetValues(object, values);
    const CDynamicPropertyRegistry* const registry = AsObject(object)->GetDynamicPropertyRegistry();
    for (int32_t i = 0; i < count; ++i) {
        CJString name;
        if (!ReadLengthPrefixedString(stream, name))
            return false;
        CProperty* const property = registry ? registry->Find(name) : nullptr;
        // An unknown name has to end the read: no length is stored with a value, so there is no
        // way to step over it to the next name.
        if (!property || !property->ReadBin(values->GetOrAdd(property), stream))
            return false;
    }
    return true;
}

void CDynamicPropertyProperty::WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const
{
    const CDynamicPropertyValues* const values = GetValues(object);
    // The bit tells a record from null, not filled from empty: an empty record still writes a set
    // bit and its delta form, and ReadDelta relies on the same meaning.
    buffer.WriteBit(values != nullptr);
    // The reference given on is null both when there is no reference object and when that object
    // has no record.
    if (values)
        values->WriteDelta(buffer, reference ? GetValues(reference) : nullptr);
}

void CDynamicPropertyProperty::ReadDelta(void* object, CMessageBuffer& buffer) const
{
    // A clear bit means the sender had no record, so the local one is dropped and nothing more is
    // read.
    if (!buffer.ReadBit()) {
        Destroy(object);
        return;
    }
    const CDynamicPropertyRegistry* const registry = AsObject(object)->GetDynamicPropertyRegistry();
    // The delta that follows cannot be read without the registry, so the buffer is marked as
    // failed instead of being read on from the wrong place.
    if (!registry) {
        buffer.SetFailed();
        return;
    }
    CDynamicPropertyValues* values = GetValues(object);
    // An existing record is kept, where ReadBin would start afresh, because the delta is written
    // against a reference and is applied to the values already held.
    if (!values) {
        values = new CDynamicPropertyValues;
        SetValues(object, values);
    }
    values->ReadDelta(buffer, *registry);
}

void CDynamicPropertyProperty::Preload(void* object) const
{
    if (const CDynamicPropertyValues* const values = GetValues(object))
        values->Preload();
}

void CDynamicPropertyProperty::Visit(void* object, CObjectVisitor& visitor) const
{
    // An object without a record offers the visitor nothing.
    if (const CDynamicPropertyValues* const values = GetValues(object))
        values->Visit(visitor);
}
