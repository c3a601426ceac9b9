/*
 * Takes edited text lines apart by trimming blanks, splitting at the "=" and removing a block's
 * opening brace from the end of a value. The resulting views point into the caller's characters,
 * so the line must stay alive and unchanged while they are in use.
 */
#include "object/forms/EditedLine.h"

#include "core/strings/JString.h"
#include "object/properties/Property.h"
#include "object/streams/CurrentObjectFileNameScope.h"
#include "object/streams/ObjectStream.h"

std::string_view TrimLineEnd(std::string_view text)
{
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    return text.substr(0, end);
}

bool ReadLinePastBlankLines(CObjectStream& stream, CJString& line)
{
    bool read = stream.ReadLine(line);
    // Only a tolerant stream skips; any other gets a blank line back as it stands.
    while (read && stream.ReadsWhatItCan() && TrimLineEnd(line.GetText()).empty())
        read = stream.ReadLine(line);
    return read;
}

std::string_view ValueWithoutBlanksAfterIt(CObjectStream& stream, const CProperty& property, std::string_view value,
                                           int32_t lineStart)
{
    const std::string_view trimmed = TrimLineEnd(value);
    // Blanks after a number or another value that is not text are dropped without a note.
    if (trimmed.size() != value.size() && property.IsText()) {
        const auto scope = CCurrentObjectFileNameScope::Extending(property.GetNameString());
        stream.NoteLeftOutAt(CObjectStream::ELeftOut::Blanks, CJString(trimmed.data(), static_cast<int>(trimmed.size())),
                             lineStart);
    }
    return trimmed;
}

void SplitEditedLine(std::string_view text, size_t equals, std::string_view& name, std::string_view& value)
{
    const std::string_view written = text.substr(0, equals);
    name = TrimLineEnd(written);
    value = text.substr(equals + 1);
    // "Name = Value" gives "Name" and "Value", while "Name= Value" keeps the value " Value".
    if (name.size() != written.size() && !value.empty() && (value[0] == ' ' || value[0] == '\t'))
        value.remove_prefix(1);
}

bool TakeOpeningBraceAtItsEnd(std::string_view& value)
{
    const std::string_view trimmed = TrimLineEnd(value);
    if (trimmed.size() < 2 || trimmed.back() != '{')
        return false;
    // "CPlayerStats {" becomes "CPlayerStats"; a brace with only blanks before it passes the size
    // test and is turned down here.
    const std::string_view before = TrimLineEnd(trimmed.substr(0, trimmed.size() - 1));
    if (before.empty())
        return false;
    value = before;
    return true;
}

bool TakeOpeningBraceOfItsBlock(const CProperty& property, std::string_view& value)
{
    return !property.IsText() && TakeOpeningBraceAtItsEnd(value);
}
