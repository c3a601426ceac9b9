#include "object/properties/JStringProperty.h"

#include "core/localisation/LocalizationTable.h"
#include "core/localisation/LocalizedString.h"
#include "core/strings/StringRoutines.h"
#include "object/classes/Object.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/streams/MessageBuffer.h"
#include "object/streams/ObjectStream.h"

#include <new>

namespace {

const char kMultiLineMarker[] = "multi-line";
const char kUnicodeHexPrefix[] = "UNICODE-HEX<";

// The text as one encoded section: four hexadecimal digits per character, its bytes little-endian.
CJString EncodeAsUnicodeHex(const CJString& text)
{
    CJString encoded(kUnicodeHexPrefix);
    const int length = text.GetLength();
    char digits[5];
    for (int i = 0; i < length; ++i) {
        const int unit = text.GetAt(i);
        const unsigned char bytes[2] = {static_cast<unsigned char>(unit & 0xFF),
                                        static_cast<unsigned char>((unit >> 8) & 0xFF)};
        HexEncode(digits, bytes, 2);
        encoded.AppendN(digits, 4);
    }
    encoded.AppendChar('>');
    return encoded;
}

int FirstNonBlank(const CJString& text)
{
    int i = 0;
    while (text.GetAt(i) == ' ' || text.GetAt(i) == '\t')
        ++i;
    return i;
}

// A value the reader would not give back as itself when written on its own line.
bool IsAmbiguousOneLineValue(const CJString& text)
{
    return text.CompareNoCase(kMultiLineMarker) == 0 || text.FindString(kUnicodeHexPrefix) >= 0 ||
           text.Find('\r') >= 0;
}

bool IsAmbiguousBlockLine(const CJString& line, bool first)
{
    if (first && line.IsEmpty())
        return true;
    const int start = line.GetAt(FirstNonBlank(line));
    return start == '{' || start == '}' || line.FindString(kUnicodeHexPrefix) >= 0 || line.Find('\r') >= 0;
}

// The block's text with its ambiguous lines encoded; lines keep their line feeds.
CJString EscapeBlockText(const CJString& text)
{
    CJString escaped;
    int start = 0;
    for (bool first = true;; first = false) {
        const int end = text.Find('\n', start);
        const CJString line = end < 0 ? text.Mid(start) : text.Mid(start, end - start);
        if (!first)
            escaped.AppendChar('\n');
        escaped.Append(IsAmbiguousBlockLine(line, first) ? EncodeAsUnicodeHex(line) : line.GetEightBitForm());
        if (end < 0)
            return escaped;
        start = end + 1;
    }
}

// Trimmed of blanks, tabs and line ends on both sides, the line is exactly "}".
bool IsBlockEnd(const CJString& line)
{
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

void CJStringProperty::FromText(void* object, const CJString& text, CObjectStream* stream) const
{
    CJString value;
    if (!stream || text.CompareNoCase(kMultiLineMarker) != 0) {
        value = text;
    } else {
        CJString line;
        // The "{" line.
        stream->ReadLine(line);
        bool first = true;
        while (stream->ReadLine(line) && !IsBlockEnd(line)) {
            if (!first)
                value.AppendChar('\n');
            value.Append(line);
            first = false;
        }
    }
    value.DecodeUnicodeHex();
    if (value.IsWide() && value.IsEightBit())
        value.MakeNarrow();
    StoreRead(object, value, stream);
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
    file.WriteLine(EscapeBlockText(text));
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
