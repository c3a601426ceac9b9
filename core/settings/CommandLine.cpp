/*
 * Holds the command line as one process-wide text and searches it anew on each query. A name is
 * matched anywhere, even inside a longer word; HasCommandLineSwitch checks what follows the match,
 * while the value readers take the first occurrence as it stands.
 */
#include "core/settings/CommandLine.h"

#include "core/strings/JString.h"
#include "core/strings/StringRoutines.h"

#include <cstring>

namespace {

CJString& CommandLineText()
{
    static CJString text;
    return text;
}

} // namespace

void SetCommandLineText(const char* text)
{
    CommandLineText() = text ? text : "";
}

const char* GetCommandLineText()
{
    return CommandLineText().GetText();
}

bool HasCommandLineSwitch(const char* name)
{
    if (!name || !*name)
        return false;
    const size_t length = std::strlen(name);
    // Every occurrence counts: "/NoJPEGx /NoJPEG" still carries the switch.
    for (const char* found = FindNoCase(GetCommandLineText(), name); found; found = FindNoCase(found + 1, name)) {
        // The character after the name may be the terminator, which IsWhitespaceChar counts as
        // white space, so a switch that ends the line is found.
        if (IsWhitespaceChar(found[length]))
            return true;
    }
    return false;
}

bool GetCommandLineValue(const char* name, CJString& value)
{
    if (!name || !*name)
        return false;
    const char* found = FindNoCase(GetCommandLineText(), name);
    if (!found)
        return false;
    const char* start = SkipWhitespace(found + std::strlen(name));
    if (!*start)
        return false;
    const char* end = FindWhitespace(start);
    if (*start == '"') {
        ++start;
        // Without a closing quote the value still ends at the first white space.
        if (const char* closing = std::strchr(start, '"'))
            end = closing;
    }
    value.AssignN(start, static_cast<int>(end - start));
    return true;
}

int GetCommandLineInt(const char* name, int defaultValue)
{
    CJString value;
    return GetCommandLineValue(name, value) ? TextToInt(value.GetText()) : defaultValue;
}
