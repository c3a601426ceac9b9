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
    while (read && stream.ReadsWhatItCan() && TrimLineEnd(line.GetText()).empty())
        read = stream.ReadLine(line);
    return read;
}

std::string_view ValueWithoutBlanksAfterIt(CObjectStream& stream, const CProperty& property, std::string_view value,
                                           int32_t lineStart)
{
    const std::string_view trimmed = TrimLineEnd(value);
    if (trimmed.size() != value.size() && property.IsText()) {
        const auto scope = CCurrentObjectFileNameScope::Extending(property.GetNameString());
        stream.NoteLeftOutAt(CObjectStream::ELeftOut::Blanks, CJString(trimmed.data(), static_cast<int>(trimmed.size())),
                             lineStart);
    }
    return trimmed;
}
