#pragma once

#include <cstddef>
#include <cstdint>

// Whether an object text could make an object whose defaults name an entry of a list the fuzz process leaves empty (a
// font's "!default.ttf" in the TrueType files, a style sheet in a content library). Resetting such an object is the
// fatal report by design: content that lacks what its classes default to is broken content, not outside data. So could
// a class whose constructor asks for a game object the process lacks (the rules), found by making each class once in a
// child process. The input could when it names such a class (by a whole word, as the reader finds classes: without
// case, without the leading "C", or by an alias) or such a dynamic property, in 8-bit or UTF-16 text, or in the text of
// a compressed block the input begins with.
bool MayReachMissingContent(const uint8_t* data, size_t size);

// Makes the classes once each to find those that need content (a child process each, some seconds in all): called
// before the first input, so that its time is not taken for the input's.
void PrepareMissingContentScan();
