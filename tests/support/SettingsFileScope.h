#pragma once

#include "core/settings/IniSection.h"

#include <string>

// For its life the process's settings file is the given one, or the one the game a test starts names for itself;
// the file named before it comes back at the end, however the test ends, so no later test reads or writes the
// settings this one made.
class SettingsFileScope {
public:
    SettingsFileScope() : m_Previous(GetIniSection().GetFileName()) {}
    explicit SettingsFileScope(const std::string& fileName) : SettingsFileScope()
    {
        GetIniSection().SetFileName(fileName.c_str());
    }
    ~SettingsFileScope() { GetIniSection().SetFileName(m_Previous.c_str()); }
    SettingsFileScope(const SettingsFileScope&) = delete;
    SettingsFileScope& operator=(const SettingsFileScope&) = delete;

private:
    std::string m_Previous;
};
