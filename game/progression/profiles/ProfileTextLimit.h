#pragma once

#include <cstdint>

// The longest text a profile's string may take in the file (a block's lines with their line feeds, as written).
// The game writes names of 13 characters, its channel's name and a day's few scrapbook lines; a text that runs past
// this is damage, and the profile is refused as soon as the text passes it, so that a text of millions of lines is
// neither gathered nor read to its end.
inline constexpr int32_t kLongestProfileTextRead = 64 * 1024;
