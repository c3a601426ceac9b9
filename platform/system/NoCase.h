#pragma once

#include <string_view>

// Names on disk and in settings files compare the way the system's own file system compares them: letters without
// case, in the C locale (bytes outside ASCII compare as they are).
namespace platform {

char ToLowerAscii(char c);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Orders without case first and by bytes among names that differ only by case, so listings are stable.
bool LessNoCase(std::string_view a, std::string_view b);

} // namespace platform
