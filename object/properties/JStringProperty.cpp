#include "object/properties/JStringProperty.h"

#include "core/localisation/LocalizationTable.h"
#include "core/localisation/LocalizedString.h"
#include "core/strings/StringRoutines.h"
#include "core/strings/Utf8Text.h"
#include "object/classes/Object.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/forms/EditedLine.h"
#include "object/properties/LineValue.h"
#include "object/streams/CurrentObjectFileNameScope.h"
#include "object/streams/MessageBuffer.h"
#include "object/streams/ObjectStream.h"

#include <new>
#include <string>

namespace {

const char kMultiLineMarker[] = "multi-line";
const char kUnicodeHexPrefix[] = "UNICODE-HEX<";

// The text as one encoded section: four hexadecimal digits per character, its bytes little-endian.
CJString EncodeAsUnicodeHex(const CJString& text)
{
    return text.GetUnicodeHexForm();
}

// A value the reader would not give back as itself when written on its own line.
bool IsAmbiguousOneLineValue(const CJString& text)
{
    return text.CompareNoCase(kMultiLineMarker) == 0 || text.FindString(kUnicodeHexPrefix) >= 0 ||
           text.Find('\r') >= 0;
}

// A line of a multi-line value that the reader would not give back as itself: an empty first line, a line whose
// first character after its blanks and tabs is a brace, and one holding an encoded section's start or a carriage
// return. The same rule for 8-bit and UTF-16 lines.
template <class Unit>
bool IsAmbiguousBlockLine(const Unit* units, int length, bool first)
{
    if (first && length == 0)
        return true;
    int start = 0;
    while (start < length && (units[start] == ' ' || units[start] == '\t'))
        ++start;
    if (start < length && (units[start] == '{' || units[start] == '}'))
        return true;
    constexpr int kPrefixLength = static_cast<int>(sizeof(kUnicodeHexPrefix) - 1);
    const auto startsSection = [units](int at) {
        for (int k = 0; k < kPrefixLength; ++k)
            if (units[at + k] != static_cast<Unit>(kUnicodeHexPrefix[k]))
                return false;
        return true;
    };
    for (int i = 0; i < length; ++i)
        if (units[i] == '\r' || (i + kPrefixLength <= length && startsSection(i)))
            return true;
    return false;
}

void AppendWritten(std::string& to, const CJString& written)
{
    to.append(written.GetText(), static_cast<size_t>(written.GetLength()));
}

// An 8-bit line that needs no encoding is copied as it stands, without a string of its own.
void AppendBlockLine(std::string& to, const char* units, int length, bool ambiguous)
{
    if (ambiguous)
        AppendWritten(to, EncodeAsUnicodeHex(CJString(units, length)));
    else
        to.append(units, static_cast<size_t>(length));
}

void AppendBlockLine(std::string& to, const unsigned short* units, int length, bool ambiguous)
{
    const CJString line(units, length);
    AppendWritten(to, ambiguous ? EncodeAsUnicodeHex(line) : line.GetEightBitForm());
}

// The block's text with its ambiguous lines encoded, lines keeping their line feeds, written in pieces of about
// kPieceBytes as they are made: a value of millions of lines writes in one pass over the text, in time in proportion
// to its length, and never holds a second copy of the whole value.
void WriteEscapedBlockText(CFile& file, const CJString& text)
{
    constexpr size_t kPieceBytes = 64 * 1024;
    std::string piece;
    piece.reserve(kPieceBytes + 1024);
    const auto writePiece = [&file, &piece] {
        if (!piece.empty())
            file.WriteText(CJString(piece.data(), static_cast<int>(piece.size())));
        piece.clear();
    };
    const auto escape = [&piece, &writePiece](const auto* units, int length) {
        int start = 0;
        for (bool first = true;; first = false) {
            int end = start;
            while (end < length && units[end] != '\n')
                ++end;
            if (!first)
                piece += '\n';
            const int count = end - start;
            AppendBlockLine(piece, units + start, count, IsAmbiguousBlockLine(units + start, count, first));
            if (piece.size() >= kPieceBytes)
                writePiece();
            if (end >= length)
                return;
            start = end + 1;
        }
    };
    if (text.IsWide())
        escape(text.GetWideText(), text.GetLength());
    else
        escape(text.GetText(), text.GetLength());
    writePiece();
}

// The lines of a multi-line value joined by line feeds, gathered apart and made a string once: a value of millions of
// lines reads in time in proportion to its length. 8-bit until a line of UTF-16 text comes.
class CBlockLines {
public:
    void Add(const CJString& line)
    {
        if (m_Started)
            AddUnits("\n", false, 1);
        m_Started = true;
        if (line.IsWide())
            AddUnits(line.GetWideText(), true, line.GetLength());
        else
            AddUnits(line.GetText(), false, line.GetLength());
    }

    // Characters gathered so far, line feeds included.
    size_t GetLength() const { return m_Wide ? m_WideText.size() : m_Text.size(); }

    CJString Take() const
    {
        if (m_Wide)
            return CJString(reinterpret_cast<const unsigned short*>(m_WideText.data()),
                            static_cast<int>(m_WideText.size()));
        return CJString(m_Text.data(), static_cast<int>(m_Text.size()));
    }

private:
    void AddUnits(const void* units, bool wide, int n)
    {
        if (wide && !m_Wide) {
            const auto* const bytes = reinterpret_cast<const unsigned char*>(m_Text.data());
            m_WideText.assign(bytes, bytes + m_Text.size());
            m_Text.clear();
            m_Wide = true;
        }
        if (!m_Wide) {
            m_Text.append(static_cast<const char*>(units), static_cast<size_t>(n));
        } else if (wide) {
            const auto* const from = static_cast<const unsigned short*>(units);
            m_WideText.append(from, from + n);
        } else {
            const auto* const from = static_cast<const unsigned char*>(units);
            m_WideText.append(from, from + n);
        }
    }

    std::string m_Text;
    std::u16string m_WideText;
    bool m_Wide = false;
    bool m_Started = false;
};

// Trimmed of blanks, tabs and line ends on both sides, the line is exactly "}". Every line of a block comes here, so
// a line without a brace is answered before any copy is made.
bool IsBlockEnd(const CJString& line)
{
    if (line.Find('}') < 0)
        return false;
    CJString trimmed(line);
    trimmed.TrimLeft();
    trimmed.TrimRight();
    return trimmed.Compare("}") == 0;
}

} // namespace

CJStringProperty::CJStringProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                                   const char* defaultText, ChangeCallback callback, int32_t maximumLines,
                                   bool localized)
    : CPlainValueProperty(displayName, nullptr, memberOffset, valueSize, kind), m_Localized(localized),
      m_Default(defaultText ? defaultText : ""), m_MaximumLines(maximumLines), m_MultiLine(maximumLines > 1),
      m_Callback(callback)
{
}

const CJString& CJStringProperty::GetText(const void* object) const
{
    return m_Localized ? MemberAs<CLocalizedString>(object).GetSource() : MemberAs<CJString>(object);
}

void CJStringProperty::Translate(void* object) const
{
    if (m_Localized)
        MemberAs<CLocalizedString>(object).Register();
}

void CJStringProperty::Store(void* object, const CJString& text) const
{
    if (m_Localized)
        MemberAs<CLocalizedString>(object).SetSource(text);
    else
        MemberAs<CJString>(object) = text;
    Translate(object);
}

void CJStringProperty::StoreRead(void* object, const CJString& text, CObjectStream* stream) const
{
    if (!m_Localized || !stream || !stream->IsQuiet()) {
        Store(object, text);
        return;
    }
    // Text from outside the content (a paste) with a damaged token fails the read rather than open the
    // translation's error box; the box belongs to the game's own files.
    CJString error;
    CLocalizationTable& table = GetLocalizationTable();
    CJString* const previous = table.SetQuietReports(&error);
    Store(object, text);
    table.SetQuietReports(previous);
    if (error.IsNotEmpty())
        stream->SetErrorText(error);
}

void CJStringProperty::SetValue(void* object, const CJString& text) const
{
    if (!m_Callback) {
        Store(object, text);
        return;
    }
    (AsObject(object)->*m_Callback)(text);
    Translate(object);
}

CJString CJStringProperty::GetStringValue(const CObject* object) const
{
    if (const void* const block = object->GetDynamicValueOffset(this))
        return GetText(block);
    return m_Default;
}

CProperty* CJStringProperty::Clone() const
{
    return new CJStringProperty(*this);
}

void CJStringProperty::Copy(void* destination, const void* source, const CProperty& sourceProperty) const
{
    SetValue(destination, static_cast<const CJStringProperty&>(sourceProperty).GetText(source));
}

bool CJStringProperty::Compare(const void* a, const void* b, const CProperty& propertyOfB) const
{
    return GetText(a).Compare(static_cast<const CJStringProperty&>(propertyOfB).GetText(b)) == 0;
}

void CJStringProperty::Construct(void* object) const
{
    if (m_Localized)
        ::new (MemberOf(object)) CLocalizedString();
    else
        ::new (MemberOf(object)) CJString();
}

void CJStringProperty::Destroy(void* object) const
{
    if (m_Localized)
        MemberAs<CLocalizedString>(object).~CLocalizedString();
    else
        MemberAs<CJString>(object).~CJString();
}

void CJStringProperty::Reset(void* object) const
{
    Store(object, m_Default);
}

void CJStringProperty::ToText(const void* object, CJString& out) const
{
    out = GetText(object);
}

bool CJStringProperty::IsPastLongestRead(size_t characters) const
{
    return m_LongestRead > 0 && characters > static_cast<size_t>(m_LongestRead);
}

void CJStringProperty::RefuseLongValue(CObjectStream& stream, bool inBlock) const
{
    // A stream that reads what it can leaves the text out alone, and the rest of its block with it.
    if (stream.ReadsWhatItCan()) {
        const auto scope = CCurrentObjectFileNameScope::Extending(GetNameString());
        stream.NoteLeftOut(CObjectStream::ELeftOut::TooLong, GetNameString());
        CJString line;
        while (inBlock && stream.ReadLine(line) && !IsBlockEnd(line)) {
        }
        return;
    }
    CJString error;
    error.Format("Found a \"%s\" of more than %d characters", GetName(), m_LongestRead);
    stream.SetErrorText(error);
}

void CJStringProperty::NoteCharacterNotDrawn(CObjectStream& stream, const CJString& value) const
{
    // The text is kept as written, so that it is saved back the same; where it shows, that character cannot.
    const uint32_t code = FindCharacterBeyondTheFonts(value);
    if (code == 0)
        return;
    const auto scope = CCurrentObjectFileNameScope::Extending(GetNameString());
    CJString readAs;
    readAs.Format("U+%04X", code);
    stream.NoteValueChanged(value, readAs, CObjectStream::ELeftOut::CharacterNotDrawn);
}

void CJStringProperty::FromText(void* object, const CJString& text, CObjectStream* stream) const
{
    CJString value;
    if (!stream || text.CompareNoCase(kMultiLineMarker) != 0) {
        if (stream && IsPastLongestRead(static_cast<size_t>(text.GetLength()))) {
            RefuseLongValue(*stream, false);
            return;
        }
        value = text;
    } else {
        CJString line;
        // The "{" line; at the end of the data the loop below reads nothing either. A stream that reads what it can
        // passes over blank lines before it.
        (void)ReadLinePastBlankLines(*stream, line);
        CBlockLines lines;
        while (stream->ReadLine(line) && !IsBlockEnd(line)) {
            lines.Add(line);
            // Refused as soon as it passes the limit: the rest of a block of millions of lines is never gathered,
            // nor even read, since the failed stream ends the read.
            if (IsPastLongestRead(lines.GetLength())) {
                RefuseLongValue(*stream, true);
                return;
            }
        }
        value = lines.Take();
    }
    value.DecodeUnicodeHex(CJString::EDecodedText::kNarrowWhenEightBit);
    if (value.IsWide() && value.IsEightBit())
        value.MakeNarrow();
    if (stream && stream->ReadsWhatItCan())
        NoteCharacterNotDrawn(*stream, value);
    StoreRead(object, value, stream);
}

void CJStringProperty::ReadLine(void* object, const std::string_view* lineName, const CLineValue& value,
                                CObjectStream* stream, int32_t position) const
{
    // Most values are one plain line: they go from the line's bytes straight into the member, whose own block is
    // written over where it holds one alone. Only a block, an encoded section or a text to translate takes the
    // string path, which gives a plain line the same text.
    std::string_view text;
    if (!m_Localized && value.GetView(text) && text.find(kUnicodeHexPrefix) == std::string_view::npos &&
        (!stream || (!value.IsSameNoCase(kMultiLineMarker) && !IsPastLongestRead(text.size())))) {
        MemberAs<CJString>(object).AssignN(text.data(), static_cast<int>(text.size()));
        return;
    }
    CProperty::ReadLine(object, lineName, value, stream, position);
}

bool CJStringProperty::ShouldWrite(const void* object) const
{
    return GetWriteWhenEmpty() || GetText(object).IsNotEmpty();
}

bool CJStringProperty::IsDefault(const void* object) const
{
    return GetText(object).Compare(m_Default) == 0;
}

void CJStringProperty::WriteText(const void* object, CFile& file) const
{
    const CJString& text = GetText(object);
    if (text.Find('\n') < 0) {
        file.WriteLine(IsAmbiguousOneLineValue(text) ? EncodeAsUnicodeHex(text) : text);
        return;
    }
    // The block's text starts at the left margin, so the marker line and the "{" end without indentation; the
    // closing brace is indented like the object's other lines.
    const bool indenting = file.IsIndenting();
    file.SetIndenting(false);
    file.WriteLine(kMultiLineMarker);
    file.WriteLine("{");
    file.SetIndenting(indenting);
    WriteEscapedBlockText(file, text);
    file.WriteLine("");
    file.WriteLine("}");
}

void CJStringProperty::WriteBin(const void* object, CObjectStream& stream) const
{
    stream.WriteString(GetText(object).GetEightBitForm().GetText());
}

void CJStringProperty::WriteDelta(const void* object, CMessageBuffer& buffer, const void*) const
{
    buffer.WriteString(GetText(object));
}

void CJStringProperty::ReadDelta(void* object, CMessageBuffer& buffer) const
{
    CJString text;
    if (buffer.ReadString(text))
        Store(object, text);
}

bool CJStringProperty::ReadBin(void* object, CObjectStream& stream) const
{
    CJString text = GetText(object);
    if (!ReadLengthPrefixedString(stream, text))
        return false;
    Store(object, text);
    return true;
}

const CJStringProperty& GetCommentProperty()
{
    static const CJStringProperty* const property = [] {
        auto* const made = new CJStringProperty("Comment", 0, static_cast<int32_t>(sizeof(CJString)),
                                                kPropertyListed, nullptr, nullptr, 1);
        RegisterDynamicProperty(made, CObject::SGetClassInfo(), kDynamicPropertyInsertable, nullptr);
        return made;
    }();
    return *property;
}
