/*
 * Reads and writes typed settings through the platform's profile functions, both as free functions
 * that take a file and section and as a class that holds the two. Section and key get the same
 * clean-up for reads and writes, so both reach the same entry. Numbers and booleans travel as
 * text. A string read takes its default from the caller's own buffer or string, which the result
 * then replaces.
 */
#include "core/settings/IniSection.h"

#include "core/services/DataProblemReports.h"
#include "core/strings/StringRoutines.h"

#include "platform/system/ProfileFile.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char kCodeOne = '\x01';

std::string TextOrEmpty(const char* text)
{
    return text ? std::string(text) : std::string();
}

bool HasCodeOne(const char* text)
{
    return text && std::strchr(text, kCodeOne) != nullptr;
}

// A null text gives an empty string, so callers pass their pointers on unchecked.
std::string WithoutCodeOnes(const char* text)
{
    std::string result = TextOrEmpty(text);
    std::erase(result, kCodeOne);
    return result;
}

// The section and key as they are looked up in the file.
struct SIniNames {
    std::string section;
    std::string key;
};

SIniNames PrepareNames(const char* section, const char* key)
{
    const std::string cleanSection = WithoutCodeOnes(section);
    // Code-1 characters go first, so that a blank standing behind one is still skipped as leading
    // white space.
    return {SkipWhitespace(cleanSection.c_str()), WithoutCodeOnes(key)};
}

// The profile write clears a read-only attribute itself, so a settings file the user made read-only is still updated.
bool WriteIniText(const char* file, const char* section, const char* key, const std::string& value)
{
    const SIniNames names = PrepareNames(section, key);
    return platform::WriteProfileString(TextOrEmpty(file), names.section, names.key, WithoutCodeOnes(value.c_str()));
}

// A value read with its default, and whether the default carried code-1 characters, which the value then takes too.
struct SIniText {
    std::string value;
    bool markedWithCodeOnes = false;
};

SIniText ReadIniText(const char* file, const char* section, const char* key, const char* defaultText)
{
    const SIniNames names = PrepareNames(section, key);
    SIniText result;
    // Taken from the raw default, since the read below strips the very characters that decide it.
    result.markedWithCodeOnes = HasCodeOne(defaultText);
    result.value =
        platform::ReadProfileString(TextOrEmpty(file), names.section, names.key, WithoutCodeOnes(defaultText));
    return result;
}

// The value as the caller sees it, at most `room` characters long: each character, preceded by a code 1 when the
// default carried any; a character never goes in without its code 1.
std::string MarkedText(const SIniText& text, size_t room)
{
    if (!text.markedWithCodeOnes)
        return text.value.substr(0, room);
    std::string result;
    for (const char ch : text.value) {
        // With a room of 5, "abc" gives two pairs, four characters in all; the fifth place stays
        // unused rather than hold a code 1 alone.
        if (result.size() + 2 > room)
            break;
        result += kCodeOne;
        result += ch;
    }
    return result;
}

// "%g" keeps six significant digits, so 0.1234567 is stored as "0.123457" and reads back slightly
// changed.
std::string FormatFloatSetting(float value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    return text;
}

} // namespace

int GetIniInt(const char* file, const char* section, const char* key, int defaultValue)
{
    const SIniNames names = PrepareNames(section, key);
    return platform::ReadProfileInt(TextOrEmpty(file), names.section, names.key, defaultValue);
}

bool GetIniBool(const char* file, const char* section, const char* key, bool defaultValue)
{
    // Any number other than 0 in the file reads as true, though a write stores just 1 or 0.
    return GetIniInt(file, section, key, defaultValue ? 1 : 0) != 0;
}

float GetIniFloat(const char* file, const char* section, const char* key, float defaultValue)
{
    const SIniNames names = PrepareNames(section, key);
    const std::string text = platform::ReadProfileString(TextOrEmpty(file), names.section, names.key,
                                                         FormatFloatSetting(defaultValue));
    return TextToFloat(text.c_str());
}

void GetIniString(const char* file, const char* section, const char* key, char* buffer, unsigned size)
{
    if (!buffer || size == 0)
        return;
    // One place is kept for the terminator. The text read is a separate string, so the buffer that
    // supplied the default can be overwritten afterwards.
    const std::string text = MarkedText(ReadIniText(file, section, key, buffer), size - 1);
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = 0;
}

void ReportIfSettingNotSaved(bool saved, const char* key)
{
    // Takes the answer of a write function directly; a true answer does nothing.
    if (!saved)
        ReportSaveFailureOf("the setting", key);
}

bool WriteIniInt(const char* file, const char* section, const char* key, int value)
{
    return WriteIniText(file, section, key, std::to_string(value));
}

bool WriteIniBool(const char* file, const char* section, const char* key, bool value)
{
    return WriteIniInt(file, section, key, value ? 1 : 0);
}

bool WriteIniFloat(const char* file, const char* section, const char* key, float value)
{
    // Uses the same text form as the default in GetIniFloat, so a stored value and a default lose
    // the same digits.
    return WriteIniText(file, section, key, FormatFloatSetting(value));
}

bool WriteIniString(const char* file, const char* section, const char* key, const char* value)
{
    return WriteIniText(file, section, key, TextOrEmpty(value));
}

CJString GetDefaultIniFileName()
{
    return CJString(".\\Config.INI");
}

CJString BuildSettingsFileName(const char* name, bool writable)
{
    CJString fileName;
    // The escapes leave two backslashes in the text itself, so the name "Hat" gives .\\Hat.CFG.
    // The other form, HatCD.INI, has no folder part, and that is what places it in the per-user
    // folder.
    if (writable)
        fileName.Format(".\\\\%s.CFG", name ? name : "");
    else
        fileName.Format("%sCD.INI", name ? name : "");
    return fileName;
}

CIniSection::CIniSection() : m_FileName(GetDefaultIniFileName()), m_SectionName("Options") {}

CIniSection::CIniSection(const char* fileName, const char* sectionName)
    : m_FileName(fileName ? fileName : ""), m_SectionName(sectionName ? sectionName : "")
{
}

void CIniSection::SetFileName(const char* fileName)
{
    // Takes effect at the next read or write, as nothing read earlier is kept; the section stays
    // as it was.
    m_FileName = fileName ? fileName : "";
}

int CIniSection::GetInt(const char* key, int defaultValue) const
{
    return GetIniInt(GetFileName(), GetSectionName(), key, defaultValue);
}

bool CIniSection::GetBool(const char* key, bool defaultValue) const
{
    return GetIniBool(GetFileName(), GetSectionName(), key, defaultValue);
}

float CIniSection::GetFloat(const char* key, float defaultValue) const
{
    return GetIniFloat(GetFileName(), GetSectionName(), key, defaultValue);
}

void CIniSection::GetString(const char* key, CJString& value) const
{
    // The profile functions take 8-bit text, so a wide default travels in its hex form. If the key
    // is absent that form comes back, and the decoding below restores the wide text.
    const CJString defaultText = value.GetEightBitForm();
    // No limit on the length here, unlike the fixed buffer of GetIniString.
    const std::string text = MarkedText(ReadIniText(GetFileName(), GetSectionName(), key, defaultText.GetText()),
                                        std::string::npos);
    value.AssignN(text.data(), static_cast<int>(text.size()));
    value.DecodeUnicodeHex();
}

bool CIniSection::WriteInt(const char* key, int value) const
{
    return WriteIniInt(GetFileName(), GetSectionName(), key, value);
}

bool CIniSection::WriteBool(const char* key, bool value) const
{
    return WriteIniBool(GetFileName(), GetSectionName(), key, value);
}

bool CIniSection::WriteFloat(const char* key, float value) const
{
    return WriteIniFloat(GetFileName(), GetSectionName(), key, value);
}

// Starts out on the default file; SetFileName on this one object changes the file for everybody
// who uses it.
CIniSection& GetIniSection()
{
    // Never destroyed: settings may still be read by static destructors at exit.
    static CIniSection* const section = new CIniSection();
    return *section;
}
