#pragma once

#include "core/lists/List.h"

#include <cstdint>

class CJString;

// One localisable string of the program as the translation table sees it: the string that is translated in place,
// the note that tells translators where it appears (part of its key, so one English text may be translated
// differently by context), and whether the simulated translation leaves it alone.
struct CStringAnnotationPair {
    CJString* m_String = nullptr;
    // May be null.
    const char* m_Annotation = nullptr;
    int32_t m_NoSimulation = 0;
};

// Every localisable string of the program, in registration order. Strings register during static initialisation and
// stay registered for the life of the process, so each one must live as long.
CList<CStringAnnotationPair>& GetLocalizedStringList();

// Adds the string to the list; an empty string is not registered.
void RegisterLocalizedString(CJString& string, const char* annotation, int noSimulation);
