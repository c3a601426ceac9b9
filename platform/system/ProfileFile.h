#pragma once

#include <string>

// Settings files with private-profile semantics: "[Section]" headers and "Key=Value" lines; sections and keys are
// found without case (the first section and the first key of a name count), values are trimmed of surrounding blanks
// and of one pair of surrounding double quotes, and a missing file, section or key gives the default. Lines read end
// in CR, LF or CR LF. A write changes or adds one line (ended by CR LF; a new key at the end of its section, a new
// section at the end of the file) and keeps every other line of the file as it was, comments included; it clears the
// read-only attribute of the file, goes through a temporary file and a rename, and answers false when the file cannot
// be read or written, when a name or the value holds a line break (which would turn into lines of its own) or when
// the key holds a "=".
// A file name without any folder (no "/" or "\\") lives in the per-user settings folder, as such names lived in the
// system's settings folder; any other name is a path ("\\" accepted, resolved without case).
namespace platform {

std::string ReadProfileString(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& defaultValue);

// The leading decimal integer of the value (an optional sign, then digits; saturating at the 32-bit limits), the
// default when the key is absent or its value empty, 0 when the value holds no digits.
int ReadProfileInt(const std::string& file, const std::string& section, const std::string& key, int defaultValue);

[[nodiscard]] bool WriteProfileString(const std::string& file, const std::string& section, const std::string& key,
                                      const std::string& value);

// The per-user folder that takes the place of the system's settings folder: $XDG_CONFIG_HOME/tatterly, or
// ~/.config/tatterly; made when missing.
std::string GetUserSettingsFolder();

} // namespace platform
