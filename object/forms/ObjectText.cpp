// The text form of CObject: the writer, the reader and the file operations built on them.
#include "object/classes/Object.h"

#include "core/files/CurrentObjectFile.h"
#include "core/files/DataPath.h"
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
#include "object/forms/NumberText.h"
#include "object/forms/ObjectFile.h"
#include "object/pointers/GenericTypedCObjectPointer.h"
#include "object/properties/LineValue.h"
#include "object/properties/Property.h"
#include "object/streams/CurrentObjectFileNameScope.h"
#include "object/streams/ObjectReferenceTracker.h"
#include "object/streams/ObjectStream.h"

#include <string_view>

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
    const int equals = wide.Find('=');
    if (equals < 0) {
        eightBit = wide.GetEightBitForm();
    } else {
        eightBit = wide.Left(equals).GetEightBitForm();
        eightBit.AppendChar('=');
        eightBit.Append(wide.Mid(equals + 1).GetEightBitForm());
    }
    return {eightBit.GetText(), static_cast<size_t>(eightBit.GetLength())};
}

bool IsSeparatorLine(std::string_view text)
{
    return text.starts_with("----------");
}

// The next line that holds something, from its first character; false at the end of the data.
bool ReadNonBlankLine(CObjectStream& stream, CJString& storage, std::string_view& text)
{
    std::string_view line;
    while (stream.ReadLineView(line, storage)) {
        text = SkipLineStart(line);
        if (!text.empty())
            return true;
    }
    return false;
}

// The unknown property's value is ignored; a block that follows it (after a class-name line or directly) is
// skipped whole. Anything else after it is read normally.
void SkipUnknownBlock(CObjectStream& stream)
{
    const int32_t start = stream.GetPosition();
    CJString line;
    if (!stream.ReadLine(line)) {
        stream.ReturnTo(start);
        return;
    }
    std::string_view text = SkipLineStart(line.GetText());
    if (text.starts_with('C') && text.find('=') == std::string_view::npos) {
        if (!stream.ReadLine(line)) {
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
        if (m_Claimant && name == std::string_view(m_ClaimedName.GetText()))
            return m_Claimant;
        if (const CProperty* const property = m_ClassInfo.FindProperty(name))
            return property;
        const CJString named(name.data(), static_cast<int>(name.size()));
        const CProperty* const claimant = m_ClassInfo.FindPropertyAcceptingName(named);
        if (claimant) {
            m_Claimant = claimant;
            m_ClaimedName = named;
        }
        return claimant;
    }

private:
    const CClassInfo& m_ClassInfo;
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
    CPerformanceMonitorScope scope(g_ReadMonitor);
    NotifyLoadProgress();
    const CClassInfo* const classInfo = GetClassInfo();
    const CObjectNestingScope nesting(stream);
    if (nesting.IsTooDeep()) {
        CJString report;
        report.Format("Found objects nested more than %d deep while parsing class \"%s\" in file \"%s\".",
                      CObjectStream::kDeepestNesting, classInfo->GetName(),
                      GetCurrentObjectFileName().GetEightBitForm().GetText());
        return ReportDamagedStructure(stream, report);
    }
    // Lines are read as views of the stream's bytes: nothing is copied until a property keeps a value.
    CJString lineStorage;
    std::string_view text;

    if (!inlineMode) {
        // A line that opens no block belongs to whoever reads on: a nested object written without its block keeps
        // its defaults and the owner's next property is still read.
        int32_t beforeLine = stream.GetPosition();
        if (!ReadNonBlankLine(stream, lineStorage, text))
            return false;
        if (text[0] != '{') {
            const CClassInfo* const named = GetClassInfoList().Find(text);
            if (!named || !classInfo->IsDerivedFrom(named)) {
                stream.ReturnTo(beforeLine);
                return false;
            }
            beforeLine = stream.GetPosition();
            if (!ReadNonBlankLine(stream, lineStorage, text) || text[0] != '{') {
                stream.ReturnTo(beforeLine);
                return false;
            }
        }
    }

    // "Object ID" counts only as the block's first line, or right after the table location line.
    bool firstLine = true;
    const CProperty* firstInlineProperty = nullptr;
    // The value as a string, for a property that needs one: kept across lines so that its block is reused; a reader
    // that keeps a value shares its block, and the next line then gets a block of its own.
    CJString value;
    // Only a file of UTF-16 text gives lines that 8-bit text cannot hold.
    const bool utf16 = stream.IsUtf16Text();
    CJString eightBitLine;
    CLinePropertyFinder finder(*classInfo);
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
        if (text.empty() || IsSeparatorLine(text))
            continue;
        if (text[0] == '}') {
            if (inlineMode) {
                stream.ReturnTo(position);
                return true;
            }
            // A closing line with anything after the brace is damage, read as an end of the data.
            if (text.size() == 1)
                return true;
            break;
        }
        if (text[0] == '{') {
            CJString report;
            report.Format("Found unexpected '{' while parsing class \"%s\" in file \"%s\".  ReadCustomProperties was "
                          "likely overridden without calling through to the base class for unhandled properties.",
                          classInfo->GetName(), GetCurrentObjectFileName().GetEightBitForm().GetText());
            return ReportDamagedStructure(stream, report);
        }
        const size_t equals = FindEquals(text);
        if (equals == std::string_view::npos)
            continue;
        const std::string_view lineName = text.substr(0, equals);
        const std::string_view valueText = text.substr(equals + 1);
        bool carryFirstLine = false;

        if (firstLine && IsSamePropertyName(lineName, "Object ID")) {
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
            property->ReadLine(this, &lineName, CLineValue(valueText, value), &stream, position);
            // A reader that took nothing and went back to its own line (an inline element that does not know the
            // line) would be handed the same line for ever: the line is skipped instead.
            if (stream.GetPosition() <= position)
                stream.ReturnTo(next);
        } else {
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
        firstLine = carryFirstLine;
    }

    // A file cut short (a disk that filled, a copy that stopped) still holds what was written before the cut; a
    // reader that reads past what it does not know keeps that much.
    if (textEnded && stream.ReadsPastUnknownNames()) {
        stream.NoteLeftOut(CObjectStream::ELeftOut::End, CJString(classInfo->GetName()));
        return true;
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
    if (!ReadAsciiNoReset(stream, false))
        return false;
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

void CObject::ReadCustomProperties(const CJString& name, const CJString& value, CObjectStream& stream)
{
    if (const CProperty* const property = GetDynamicPropertyRegistry()->Find(name)) {
        if (value.IsNotEmpty() && value.Compare("0") != 0)
            property->FromText(EnsureDynamicValues().GetOrAdd(property), value, &stream);
        return;
    }
    if (stream.ReadsPastUnknownNames())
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
