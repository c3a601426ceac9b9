#pragma once

#include "core/strings/JString.h"
#include "core/strings/StringRoutines.h"

// Whether two property names match without regard to case. Readers ask this for every name of a class on every
// line, and the first letters settle nearly every mismatch: they are compared before the whole names.
inline bool IsSamePropertyName(const CJString& a, const char* b)
{
    if (!a.IsWide() && FoldToLower(static_cast<unsigned char>(a.GetText()[0])) !=
                           FoldToLower(static_cast<unsigned char>(b[0])))
        return false;
    return a.CompareNoCase(b) == 0;
}

inline bool IsSamePropertyName(const CJString& a, const CJString& b)
{
    if (b.IsWide())
        return a.CompareNoCase(b) == 0;
    return IsSamePropertyName(a, b.GetText());
}
