#pragma once

#include <string>

class CObject;

// The text form of an object as the writer makes it, and objects read back from text, for the tests.
std::string WriteText(CObject& object);
// A quiet memory read; null when the text holds no valid object.
CObject* ReadText(const std::string& text);
// A reporting read from a memory file, as content files are read; null on failure, its error text in `error`.
CObject* ReadContent(const std::string& text, std::string* error = nullptr);
