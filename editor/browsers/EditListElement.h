#pragma once

#include <cstdint>

class CJWindow;
class CVirtualArray;

// Opens the list's element in the property window, as the browsers' Edit and double click do. An element the
// property window cannot open (a sound of the sound list, which is a file and not an object) is not passed over in
// silence: a box over `asker` names it and says why.
void EditListElement(CJWindow& asker, CVirtualArray& list, int32_t element);
