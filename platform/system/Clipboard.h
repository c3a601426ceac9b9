#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The clipboard holds one thing at a time, as every copy empties it first: 8-bit text (codes 0 to 255), or the bytes
// of a format that this program names. Text lives on the system clipboard when a real window runs (in UTF-8 there),
// so it travels to and from other programs; the named formats, which only this program reads, live in a store of the
// process, valid while the system clipboard still holds what the copy left on it. Without a real window everything
// lives in the store. Main thread only.
namespace platform {

bool SetClipboardText(const std::string& text);
// False when the clipboard holds no text. Characters beyond 255 come as "?".
bool GetClipboardText(std::string& text);

// Names are compared without case.
bool SetClipboardFormat(const std::string& name, const void* bytes, size_t size);
bool GetClipboardFormat(const std::string& name, std::vector<uint8_t>& bytes);

} // namespace platform
