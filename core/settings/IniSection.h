#pragma once

#include "core/strings/JString.h"

// Settings files: "[Section]" and "Key=Value" lines, found without case; a missing file or key gives the default, and
// nothing is cached, so every read goes to the file.
//
// A file name with no folder in it (the "%sCD.INI" form) lives in the per-user settings folder; any other name is a
// path (".\\Tatterly.CFG" is the file in the working folder). Section names are used without their leading white
// space. Every write first makes a read-only settings file writable, and answers whether the file was written.
//
// Texts may carry characters of code 1, which never reach the file: a write removes them from the section, the key
// and the value; a read removes them from the section, the key and the default, and when the default carried any,
// puts a code 1 before every character of the value read.

int GetIniInt(const char* file, const char* section, const char* key, int defaultValue);
bool GetIniBool(const char* file, const char* section, const char* key, bool defaultValue);
// The default goes through its "%g" text, as a value read from the file would.
float GetIniFloat(const char* file, const char* section, const char* key, float defaultValue);
// The buffer's text is the default. The value read replaces it, cut to fit the buffer with its terminator; a
// character and the code 1 before it go in together or not at all. A size of 0 leaves the buffer alone.
void GetIniString(const char* file, const char* section, const char* key, char* buffer, unsigned size);

// For a write's answer: a setting that could not be kept is reported ("Could not save the setting \"Full Screen\"")
// with the file layer's reason. The value still holds for the rest of the run.
void ReportIfSettingNotSaved(bool saved, const char* key);

[[nodiscard]] bool WriteIniInt(const char* file, const char* section, const char* key, int value);
[[nodiscard]] bool WriteIniBool(const char* file, const char* section, const char* key, bool value);
[[nodiscard]] bool WriteIniFloat(const char* file, const char* section, const char* key, float value);
[[nodiscard]] bool WriteIniString(const char* file, const char* section, const char* key, const char* value);

// ".\\Config.INI", the settings file until the game names its own.
CJString GetDefaultIniFileName();
// The settings file of a game named `name` (letters, digits and blanks): the file ".\\\\<name>.CFG" in the working
// folder when that folder is writable, else "<name>CD.INI" in the per-user settings folder.
CJString BuildSettingsFileName(const char* name, bool writable);

// A file and a section, read and written together.
class CIniSection {
public:
    // The default settings file and the section "Options".
    CIniSection();
    CIniSection(const char* fileName, const char* sectionName);

    void SetFileName(const char* fileName);
    const char* GetFileName() const { return m_FileName.GetText(); }
    const char* GetSectionName() const { return m_SectionName.GetText(); }

    int GetInt(const char* key, int defaultValue) const;
    bool GetBool(const char* key, bool defaultValue) const;
    float GetFloat(const char* key, float defaultValue) const;
    // The value's text, in its 8-bit form, is the default. Wide texts are stored in their "UNICODE-HEX<...>" form and
    // come back wide.
    void GetString(const char* key, CJString& value) const;

    [[nodiscard]] bool WriteInt(const char* key, int value) const;
    [[nodiscard]] bool WriteBool(const char* key, bool value) const;
    [[nodiscard]] bool WriteFloat(const char* key, float value) const;

private:
    CJString m_FileName;
    CJString m_SectionName;
};

// The process-wide record of the game's settings: the file the game base names, the section "Options".
CIniSection& GetIniSection();
