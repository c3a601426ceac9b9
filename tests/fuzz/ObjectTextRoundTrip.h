#pragma once

#include <string>

class CObject;

// The object in the text form, as a file would hold it.
std::string WriteObjectTextOf(CObject& object);

// Whatever a reader made must write a text that reads back as the same text; the process ends when it does not.
// Answers the text.
std::string RequireTextReadsBack(CObject& object);
