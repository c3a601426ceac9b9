// The text form of CObject: the writer, the reader and the file operations built on them.
#include "object/classes/Object.h"

#include "core/files/CurrentObjectFile.h"
#include "core/files/DataPath.h"
#include "core/files/EditedText.h"
#include "core/files/FileBuf.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/system/FatalReport.h"
#include "core/timing/PerformanceMonitor.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/ClassThatCanNotBeConstructedOrDerivedFrom.h"
#include "object/classes/PropertyName.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/dynamic/DynamicPropertyValues.h"
#include "object/forms/EditedBlock.h"
#include "object/forms/EditedLine.h"
#include "object/forms/NumberText.h"
#include "object/forms/ObjectFile.h"
#include "object/pointers/GenericTypedCObjectPointer.h"
#include "object/properties/LineValue.h"
#include "object/properties/Property.h"
#include "object/properties/PropertyArrayProperty.h"
#include "object/streams/CurrentObjectFileNameScope.h"
#include "object/streams/ObjectReferenceTracker.h"
#include "object/streams/ObjectStream.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

CPerformanceMonitor g_ReadMonitor("Object_ReadAsciiNoReset", 0, 0.0f);

const char kLocationName[] = "Referenced Object List Location";

// Blanks, tabs and line ends before a line's first character do not count. Built into every caller: each line
// passes here.
[[gnu::always_inline]] inline std::string_view SkipLineStart(std::string_view text)
{
    size_t first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t' || text[first] == '\r' ||
                                   text[first] == '\n'))
        ++first;
    return text.substr(first);
}

// Where a line's name ends: names are a few characters long, so a plain scan costs less than a call.
size_t FindEquals(std::string_view text)
{
    for (size_t at = 0; at < text.size(); ++at)
        if (text[at] == '=')
            return at;
    return std::string_view::npos;
}

// A line of UTF-16 text with characters beyond 8 bits comes as its string alone, which no view of 8-bit text holds:
// its name and its value are handed on in the 8-bit form a file of 8-bit text gives them (an encoded section where a
// character does not fit 8 bits), which the property's string path decodes.
std::string_view GetEightBitLine(const CJString& wide, CJString& eightBit)
{
    eightBit = GetEightBitFormOfLine(wide);
    return {eightBit.GetText(), static_cast<size_t>(eightBit.GetLength())};
}

bool IsSeparatorLine(std::string_view text)
{
    return text.starts_with("----------");
}

// The next line that holds something, from its first character (to its last for a stream that reads what it can),
// where it starts, and how deep it stands when asked; false at the end of the data.
bool ReadNonBlankLine(CObjectStream& stream, CJString& storage, std::string_view& text, int32_t& start,
                      size_t* indent = nullptr)
{
    std::string_view line;
    int32_t next = 0;
    while (stream.ReadLineView(line, storage, start, next)) {
        text = SkipLineStart(line);
        if (indent)
            *indent = line.size() - text.size();
        if (stream.ReadsWhatItCan())
            text = TrimLineEnd(text);
        if (!text.empty())
            return true;
    }
    return false;
}

bool ReadNonBlankLine(CObjectStream& stream, CJString& storage, std::string_view& text)
{
    int32_t start = 0;
    return ReadNonBlankLine(stream, storage, text, start);
}

// The unknown property's value is ignored; a block that follows it (after a class-name line or directly) is
// skipped whole. Anything else after it is read normally.
void SkipUnknownBlock(CObjectStream& stream)
{
    const int32_t start = stream.GetPosition();
    CJString line;
    // A stream that reads what it can passes over blank lines before the block, as everywhere.
    if (!ReadLinePastBlankLines(stream, line)) {
        stream.ReturnTo(start);
        return;
    }
    std::string_view text = SkipLineStart(line.GetText());
    if (text.starts_with('C') && text.find('=') == std::string_view::npos) {
        if (!ReadLinePastBlankLines(stream, line)) {
            stream.ReturnTo(start);
            return;
        }
        text = SkipLineStart(line.GetText());
    }
    if (!text.starts_with('{')) {
        stream.ReturnTo(start);
        return;
    }
    for (int32_t depth = 1; depth > 0 && stream.ReadLine(line);) {
        text = SkipLineStart(line.GetText());
        if (text.starts_with('{'))
            ++depth;
        else if (text.starts_with('}'))
            --depth;
    }
}

// Passes over the block of a line above the object's start: the block its line opened, or the one that follows it.
void PassOverBlockAfter(CObjectStream& stream, bool openedOnItsLine)
{
    if (!openedOnItsLine) {
        SkipUnknownBlock(stream);
        return;
    }
    CJString line;
    for (int32_t depth = 1; depth > 0 && stream.ReadLine(line);) {
        const std::string_view text = SkipLineStart(line.GetText());
        if (text.starts_with('{'))
            ++depth;
        else if (text.starts_with('}'))
            --depth;
    }
}

// For a stream that reads what it can: passes over the lines before the object's class name or block, noting each
// but, when `linesAbove` is given, lines of the object's own, whose places it gives there; false when the text holds
// neither.
bool FindStartOfObject(CObjectStream& stream, const CObject& object, std::vector<int32_t>* linesAbove)
{
    CJString lineStorage;
    std::string_view text;
    for (;;) {
        int32_t start = 0;
        if (!ReadNonBlankLine(stream, lineStorage, text, start))
            return false;
        const int32_t next = stream.GetPosition();
        // Kept apart from the storage, which the look at the next line may take.
        const CJString line(text.data(), static_cast<int>(text.size()));
        bool opens = text[0] == '{';
        std::string_view className = text;
        if (!opens && TakeOpeningBraceAtItsEnd(className) && GetClassInfoList().Find(className)) {
            // A formatter may open the block at the end of the class's line.
            opens = true;
        } else if (!opens && GetClassInfoList().Find(text)) {
            // A class's name counts where its block follows.
            std::string_view following;
            opens = ReadNonBlankLine(stream, lineStorage, following) && following[0] == '{';
        }
        if (opens) {
            stream.ReturnTo(start);
            return true;
        }
        // A line of the object's own, with its block, is read into it once its start is found.
        const size_t equals = FindEquals(line.GetText());
        if (linesAbove && equals != std::string_view::npos) {
            std::string_view name;
            std::string_view value;
            SplitEditedLine(line.GetText(), equals, name, value);
            if (!name.empty() && object.KnowsAsciiLine(name)) {
                linesAbove->push_back(start);
                PassOverBlockAfter(stream, TakeOpeningBraceAtItsEnd(value));
                continue;
            }
        }
        stream.NoteLeftOutAt(CObjectStream::ELeftOut::Line, line, start);
        stream.ReturnTo(next);
    }
}

// Damage in the text's structure: a quiet read (text from outside the content) only fails, any other read ends the
// program with the fatal report.
bool ReportDamagedStructure(CObjectStream& stream, const CJString& report)
{
    if (!stream.IsQuiet())
        ExitWithFatalError("Fatal Error", report);
    stream.SetErrorText(report);
    return false;
}

// By name (or alternate name), else the property that claims lines of that name. Claimed lines (elements listed
// one a line in the object's body) come in runs of one name, so the last claim is kept for the next line. The
// class's properties do not change during a read, so a kept claim is what the search would find again.
class CLinePropertyFinder {
public:
    explicit CLinePropertyFinder(const CClassInfo& classInfo) : m_ClassInfo(classInfo) {}

    const CProperty* Find(std::string_view name)
    {
        // The claimed name is 8-bit text made from an earlier line, so it matches byte for byte.
        if (m_Claimant && name == std::string_view(m_ClaimedName.GetText())) {
            m_LastFoundByName = false;
            return m_Claimant;
        }
        if (const CProperty* const property = m_ClassInfo.FindProperty(name)) {
            m_LastFoundByName = true;
            return property;
        }
        m_LastFoundByName = false;
        const CJString named(name.data(), static_cast<int>(name.size()));
        const CProperty* const claimant = m_ClassInfo.FindPropertyAcceptingName(named);
        if (claimant) {
            m_Claimant = claimant;
            m_ClaimedName = named;
        }
        return claimant;
    }
    // Whether the last property found was found by its own name, not as one that claims lines of another name
    // (the elements of a list written one a line, which come many times by nature).
    bool LastFoundByName() const { return m_LastFoundByName; }

private:
    const CClassInfo& m_ClassInfo;
    bool m_LastFoundByName = false;
    const CProperty* m_Claimant = nullptr;
    CJString m_ClaimedName;
};

} // namespace

void CObject::WriteAscii(CObjectStream& stream, bool withHeader)
{
    BeforeWrite();
    const bool skippedDefaults = stream.GetSkipDefaults();
    if (SkipDefaults())
        stream.SetSkipDefaults(true);
    const CClassInfo* const classInfo = GetClassInfo();
    if (withHeader) {
        stream.WriteLine(classInfo->GetName());
        stream.WriteLine("{");
        stream.Indent();
    }
    if (stream.IsTrackingReferences()) {
        CObjectReferenceTracker& tracker = stream.GetReferenceTracker();
        tracker.WriteTextPlaceholder();
        CJString line;
        line.Format("%s=0x%08X", "Object ID", tracker.RecordSaved(this));
        stream.WriteLine(line);
    }
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i) {
        const CProperty* const property = classInfo->GetProperty(i);
        if (!property->IsWrittenToText(this, stream))
            continue;
        property->WriteName(this, stream);
        property->WriteText(this, stream);
    }
    WriteCustomProperties(stream);
    if (withHeader) {
        stream.Unindent();
        stream.WriteLine("}");
    }
    stream.SetSkipDefaults(skippedDefaults);
}

bool CObject::ReadAsciiNoReset(CObjectStream& stream, bool inlineMode)
{
    return ReadAsciiBlock(stream, inlineMode ? EAsciiBlock::Inline : EAsciiBlock::Braced);
}

bool CObject::KnowsAsciiLine(std::string_view name) const
{
    const CClassInfo& classInfo = *GetClassInfo();
    return classInfo.FindProperty(name) ||
           classInfo.FindPropertyAcceptingName(CJString(name.data(), static_cast<int>(name.size())));
}

bool CObject::ReadAsciiOnAfterStrayBrace(CObjectStream& stream, std::string_view name, int32_t lineStart)
{
    if (!KnowsAsciiLine(name))
        return false;
    // A property it has read already starts another object whose first lines are lost: the brace was its own.
    if (const CProperty* const property = GetClassInfo()->FindProperty(name)) {
        const std::vector<const CProperty*> read = stream.GetReadByName(this);
        if (std::find(read.begin(), read.end(), property) != read.end())
            return false;
    }
    {
        // Noted as met inside the object.
        const CObjectNestingScope inside(stream, this);
        stream.NoteLeftOutAt(CObjectStream::ELeftOut::StrayBrace, CJString(GetClassInfo()->GetName()),
                             stream.GetLastClosedAt());
    }
    stream.ReturnTo(lineStart);
    (void)ReadAsciiBlock(stream, EAsciiBlock::ReadOn);
    if (!stream.HasFailed())
        stream.SetLastClosed(this);
    return true;
}

bool CObject::ReadAsciiBody(CObjectStream& stream)
{
    return ReadAsciiBlock(stream, EAsciiBlock::Body);
}

bool CObject::ReadAsciiBlock(CObjectStream& stream, EAsciiBlock block)
{
    CPerformanceMonitorScope scope(g_ReadMonitor);
    NotifyLoadProgress();
    const CClassInfo* const classInfo = GetClassInfo();
    const CObjectNestingScope nesting(stream, this);
    if (nesting.IsTooDeep()) {
        CJString report;
        report.Format("Found objects nested more than %d deep while parsing class \"%s\" in file \"%s\".",
                      CObjectStream::kDeepestNesting, classInfo->GetName(),
                      GetCurrentObjectFileName().GetEightBitForm().GetText());
        return ReportDamagedStructure(stream, report);
    }
    const bool inlineMode = block == EAsciiBlock::Inline;
    // A stream that reads what it can passes over what it cannot place, with a note, where others stop or ignore it.
    const bool lenient = stream.ReadsWhatItCan();
    // Lines are read as views of the stream's bytes: nothing is copied until a property keeps a value.
    CJString lineStorage;
    std::string_view text;
    // How deep the block's opening brace stands, where the block has one of its own line.
    size_t openIndent = CEditedBlock::kNoIndent;

    if (block == EAsciiBlock::Braced) {
        // A line that opens no block belongs to whoever reads on: a nested object written without its block keeps
        // its defaults and the owner's next property is still read.
        int32_t beforeLine = stream.GetPosition();
        int32_t start = 0;
        if (!ReadNonBlankLine(stream, lineStorage, text, start, lenient ? &openIndent : nullptr))
            return false;
        bool opened = text[0] == '{';
        if (!opened) {
            // A formatter may open the block at the end of the class's line.
            std::string_view className = text;
            opened = lenient && TakeOpeningBraceAtItsEnd(className);
            const CClassInfo* const named = GetClassInfoList().Find(className);
            if (!named || !classInfo->IsDerivedFrom(named)) {
                stream.ReturnTo(beforeLine);
                return false;
            }
            openIndent = CEditedBlock::kNoIndent;
        }
        if (!opened) {
            beforeLine = stream.GetPosition();
            if (!ReadNonBlankLine(stream, lineStorage, text, start, lenient ? &openIndent : nullptr) || text[0] != '{') {
                stream.ReturnTo(beforeLine);
                return false;
            }
        }
        // Words after the opening brace are passed over.
        if (lenient && text[0] == '{' && text.size() > 1)
            stream.NoteLeftOut(CObjectStream::ELeftOut::Line, CJString(text.data(), static_cast<int>(text.size())));
    }

    CEditedBlock edited(stream, CEditedBlock::EHolder::Object, openIndent);
    // "Object ID" counts only as the block's first line, or right after the table location line.
    bool firstLine = block != EAsciiBlock::ReadOn;
    const CProperty* firstInlineProperty = nullptr;
    // The value as a string, for a property that needs one: kept across lines so that its block is reused; a reader
    // that keeps a value shares its block, and the next line then gets a block of its own.
    CJString value;
    // Only a file of UTF-16 text gives lines that 8-bit text cannot hold.
    const bool utf16 = stream.IsUtf16Text();
    CJString eightBitLine;
    CLinePropertyFinder finder(*classInfo);
    // The properties read by their own names so far, for a stream that notes one given twice; an object read on
    // after a closing brace too many goes on from those it read before it.
    std::vector<const CProperty*> readByName;
    if (lenient && block == EAsciiBlock::ReadOn)
        readByName = stream.GetReadByName(this);
    // Where the block ends, a stream that reads what it can keeps what it read for a line after its end.
    const auto ended = [&stream, &readByName, this, lenient] {
        if (lenient) [[unlikely]]
            stream.SetReadByName(this, std::move(readByName));
        return true;
    };
    bool textEnded = false;
    for (;;) {
        std::string_view line;
        int32_t position = 0;
        int32_t next = 0;
        if (!stream.ReadLineView(line, lineStorage, position, next)) {
            textEnded = true;
            break;
        }
        if (utf16 && lineStorage.IsWide())
            line = GetEightBitLine(lineStorage, eightBitLine);
        text = SkipLineStart(line);
        // The line as its structure reads it; a value keeps its blanks until its property is known.
        const std::string_view shape = lenient ? TrimLineEnd(text) : text;
        if (shape.empty() || IsSeparatorLine(shape))
            continue;
        CObject* const justClosed = lenient ? stream.TakeLastClosed() : nullptr;
        if (shape[0] == '}') {
            if (inlineMode) {
                stream.ReturnTo(position);
                return true;
            }
            // A closing line with anything after the brace is damage, read as an end of the data; a stream that reads
            // what it can takes the brace and passes over the rest.
            if (lenient && shape.size() > 1)
                stream.NoteLeftOutAt(CObjectStream::ELeftOut::Line,
                                     CJString(shape.data(), static_cast<int>(shape.size())), position);
            if (lenient && edited.ClosesWhatNothingOpened(line.size() - text.size()))
                continue;
            if (shape.size() == 1 || lenient)
                return ended();
            break;
        }
        if (shape[0] == '{') {
            if (lenient) {
                // A brace that no property opens: passed over, and the lines after it read as the object's own.
                if (shape.size() > 1)
                    stream.NoteLeftOutAt(CObjectStream::ELeftOut::Line,
                                         CJString(shape.data(), static_cast<int>(shape.size())), position);
                stream.NoteLeftOutAt(CObjectStream::ELeftOut::OpeningBrace, CJString(classInfo->GetName()), position);
                edited.PassOverOpeningBrace(line.size() - text.size());
                continue;
            }
            CJString report;
            report.Format("Found unexpected '{' while parsing class \"%s\" in file \"%s\".  ReadCustomProperties was "
                          "likely overridden without calling through to the base class for unhandled properties.",
                          classInfo->GetName(), GetCurrentObjectFileName().GetEightBitForm().GetText());
            return ReportDamagedStructure(stream, report);
        }
        const size_t equals = FindEquals(text);
        std::string_view lineName;
        std::string_view valueText;
        if (equals != std::string_view::npos) {
            if (lenient) {
                SplitEditedLine(text, equals, lineName, valueText);
            } else {
                lineName = text.substr(0, equals);
                valueText = text.substr(equals + 1);
            }
        }
        // A line of no name and value (a note, a hand merge's marks) has no place in any object.
        if (equals == std::string_view::npos || (lenient && lineName.empty())) {
            if (lenient)
                stream.NoteLeftOutAt(CObjectStream::ELeftOut::Line,
                                     CJString(shape.data(), static_cast<int>(shape.size())), position);
            if (block == EAsciiBlock::OneLine)
                return true;
            continue;
        }
        const size_t indent = line.size() - text.size();
        bool carryFirstLine = false;

        if (justClosed && !classInfo->FindProperty(lineName) &&
            justClosed->ReadAsciiOnAfterStrayBrace(stream, lineName, position)) {
            // The object closed by a brace too many read on: its own lines come before any this object claims.
        } else if (firstLine && IsSamePropertyName(lineName, "Object ID")) {
            value.AssignN(valueText.data(), static_cast<int>(valueText.size()));
            // An untracked stream keeps no identities; references to this one then stay as the file has them.
            (void)stream.GetReferenceTracker().RegisterLoaded(
                static_cast<uint32_t>(ParseInt32(value.GetText(), nullptr, 0)), this);
        } else if (const CProperty* const property = finder.Find(lineName)) {
            if (inlineMode) {
                if (!firstInlineProperty) {
                    firstInlineProperty = property;
                } else if (property == firstInlineProperty) {
                    stream.ReturnTo(position);
                    return true;
                }
            }
            // A formatter may open the value's block at the end of its line ("Player=CPlayerStats {").
            bool opensBlock = false;
            if (lenient) {
                valueText = ValueWithoutBlanksAfterIt(stream, *property, valueText, position);
                opensBlock = TakeOpeningBraceOfItsBlock(*property, valueText);
                if (!inlineMode && finder.LastFoundByName()) {
                    if (std::find(readByName.begin(), readByName.end(), property) != readByName.end()) {
                        stream.NoteLeftOutAt(CObjectStream::ELeftOut::Repeated,
                                             CJString(lineName.data(), static_cast<int>(lineName.size())), position);
                        // The later value is read in place of the first: a list given again starts empty, where a
                        // list keeps entries that stood outside its block.
                        if (dynamic_cast<const CPropertyArrayProperty*>(property))
                            property->Reset(this);
                    } else {
                        readByName.push_back(property);
                    }
                }
            }
            property->ReadLine(this, &lineName, CLineValue(valueText, value, opensBlock), &stream, position);
            // A reader that took nothing and went back to its own line (an inline element that does not know the
            // line) would be handed the same line for ever: the line is skipped instead.
            if (stream.GetPosition() <= position)
                stream.ReturnTo(next);
        } else if (lenient && !inlineMode && edited.EndsBefore(lineName, indent)) {
            // The block's closing brace is missing: it ends before the line, which an object around it reads. Where
            // an opening brace of nothing was passed over, the braces are one out by that, which its note names.
            if (!edited.MetOpeningBraceOfNothing())
                stream.NoteLeftOutAt(CObjectStream::ELeftOut::MissingBrace, CJString(classInfo->GetName()), position);
            stream.ReturnTo(position);
            return ended();
        } else {
            if (lenient) {
                const CProperty* const dynamic = GetDynamicPropertyRegistry()->Find(
                    CJString(lineName.data(), static_cast<int>(lineName.size())));
                valueText = dynamic ? ValueWithoutBlanksAfterIt(stream, *dynamic, valueText, position)
                                    : TrimLineEnd(valueText);
            }
            value.AssignN(valueText.data(), static_cast<int>(valueText.size()));
            const CJString name(lineName.data(), static_cast<int>(lineName.size()));
            CJString bareName = name;
            const int colons = name.FindString("::");
            const CProperty* qualified = nullptr;
            if (colons >= 0) {
                bareName = name.Mid(colons + 2);
                qualified = classInfo->FindProperty(bareName);
                if (qualified)
                    qualified->FromText(this, value, &stream);
            }
            if (qualified) {
                // Set by its qualified name.
            } else if (bareName.CompareNoCase(kLocationName) == 0) {
                stream.GetReferenceTracker().ReadTextTable(value);
                carryFirstLine = firstLine;
            } else if (inlineMode) {
                stream.ReturnTo(position);
                return true;
            } else {
                ReadCustomProperties(bareName, value, stream);
            }
        }
        if (stream.HasFailed())
            return false;
        if (block == EAsciiBlock::OneLine)
            return true;
        firstLine = carryFirstLine;
    }

    // A file cut short (a disk that filled, a copy that stopped) still holds what was written before the cut; a
    // reader that reads what it can keeps that much.
    if (textEnded && lenient) {
        stream.NoteLeftOut(CObjectStream::ELeftOut::End, CJString(classInfo->GetName()));
        return ended();
    }
    CJString error("Corrupt file missing closing '}' in ");
    error.Append(classInfo->GetName());
    stream.SetErrorText(error);
    return false;
}

bool CObject::ReadAscii(CObjectStream& stream)
{
    BeforeRead();
    ResetToDefaults();
    if (stream.ReadsWhatItCan()) {
        std::vector<int32_t> linesAbove;
        if (!FindAsciiStart(stream, linesAbove))
            return false;
        // Lines of the object above its first line (a block a merge pasted there, or a tool moved) are read into it
        // first, where what its block gives later comes in place of them, or, for a list, after them.
        const int32_t start = stream.GetPosition();
        for (const int32_t above : linesAbove) {
            stream.ReturnTo(above);
            if (!ReadAsciiBlock(stream, EAsciiBlock::OneLine) || stream.HasFailed())
                return false;
        }
        stream.ForgetLastClosed();
        stream.ReturnTo(start);
    }
    if (!ReadAsciiNoReset(stream, false))
        return false;
    if (stream.ReadsWhatItCan())
        ReadAsciiAfterItsEnd(stream);
    if (stream.IsTrackingReferences()) {
        AfterRead(nullptr);
    } else {
        // No slot holds a top-level object, so the handle accepts no replacement.
        CClassThatCanNotBeConstructedOrDerivedFrom* slot = nullptr;
        CTypedCObjectPointer<CClassThatCanNotBeConstructedOrDerivedFrom> handle(&slot);
        AfterRead(&handle);
    }
    return true;
}

bool CObject::FindAsciiStart(CObjectStream& stream, std::vector<int32_t>& linesAbove)
{
    const int32_t first = stream.GetPosition();
    if (FindStartOfObject(stream, *this, &linesAbove))
        return true;
    if (linesAbove.empty())
        return false;
    // A block passed over with a line of the object's own held the start (its braces do not pair): the lines above
    // are read as any other line before the start.
    linesAbove.clear();
    stream.ReturnTo(first);
    return FindStartOfObject(stream, *this, nullptr);
}

void CObject::ReadAsciiAfterItsEnd(CObjectStream& stream)
{
    CJString lineStorage;
    std::string_view text;
    stream.SetLastClosed(this);
    for (;;) {
        int32_t start = 0;
        if (!ReadNonBlankLine(stream, lineStorage, text, start))
            return;
        CObject* const justClosed = stream.TakeLastClosed();
        const size_t equals = FindEquals(text);
        if (equals != std::string_view::npos && justClosed &&
            justClosed->ReadAsciiOnAfterStrayBrace(stream, TrimLineEnd(text.substr(0, equals)), start)) {
            if (stream.HasFailed())
                return;
            continue;
        }
        // Whatever follows (a second copy appended by a sync tool, say) is not read: it is named once, from its line.
        stream.NoteLeftOutAt(CObjectStream::ELeftOut::AfterEnd, CJString(text.data(), static_cast<int>(text.size())),
                             start);
        return;
    }
}

void CObject::ReadCustomProperties(const CJString& name, const CJString& value, CObjectStream& stream)
{
    if (const CProperty* const property = GetDynamicPropertyRegistry()->Find(name)) {
        if (value.IsNotEmpty() && value.Compare("0") != 0)
            property->FromText(EnsureDynamicValues().GetOrAdd(property), value, &stream);
        return;
    }
    if (stream.ReadsWhatItCan())
        stream.NoteLeftOut(CObjectStream::ELeftOut::Property, name);
    SkipUnknownBlock(stream);
}

bool CObject::LoadFromFile(const char* path, uint32_t flags)
{
    CObjectStream stream;
    if (!stream.Open(path, flags | kOpenRead, true)) {
        ResetToDefaults();
        return false;
    }
    bool read = false;
    {
        const CCurrentObjectFileNameScope scope{CJString(path)};
        read = ReadAscii(stream);
    }
    stream.CloseAfterReading();
    return read;
}

bool CObject::SaveToFile(const char* path, uint32_t flags)
{
    flags |= GetSaveFlags();
    // kOpenMakeFolders makes the folders the file needs, so the file can be written where none exists yet.
    if (!(flags & kOpenMakeFolders) && !CanWriteFile(path, flags))
        return false;
    const uint32_t writeFlags = (flags & ~(kOpenRead | kOpenInMemory | kOpenAppend)) | kOpenCreate | kOpenWrite;
    const bool tracked = UsesReferenceTable();

    if (flags & kOpenCompressed) {
        if (tracked)
            return false;
        CObjectStream stream;
        if (!stream.Open(path, writeFlags, true))
            return false;
        stream.SetIndenting(UseIndentation());
        WriteAscii(stream, true);
        return stream.Close();
    }

    CObjectStream memory;
    if (!memory.OpenMemory(std::make_unique<CMemFileBuf>(), writeFlags, !tracked))
        return false;
    memory.SetIndenting(UseIndentation());
    WriteAscii(memory, true);
    memory.FinishReferences();
    if (!tracked) {
        // A file that already holds these bytes is left alone: not rewritten, not given a new time.
        CFile existing;
        const uint32_t readFlags =
            (flags & ~(kOpenCreate | kOpenWrite | kOpenAppend | kOpenMakeFolders | kOpenCompressed)) | kOpenRead;
        if (existing.Open(path, readFlags) && existing.ContentEquals(memory))
            return true;
    }
    CFile target;
    if (!target.Open(path, writeFlags))
        return false;
    // A write that comes up short makes the close keep the old file.
    const bool copied = memory.CopyTo(target);
    return target.Close() && copied;
}

std::unique_ptr<uint8_t[]> CObject::WriteToMemory(uint32_t& size)
{
    CObjectStream memory;
    if (!memory.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, !UsesReferenceTable()))
        return nullptr;
    memory.SetIndenting(UseIndentation());
    WriteAscii(memory, true);
    memory.FinishReferences();
    size = 0;
    std::unique_ptr<CFileBuf> buffer = memory.DetachBuffer();
    return buffer ? buffer->DetachData(&size) : nullptr;
}
