#pragma once

#include "core/strings/JString.h"
#include "core/strings/StringRoutines.h"

#include <string_view>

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

// A name read as a view of a line, which holds no zero byte.
inline bool IsSamePropertyName(std::string_view a, const char* b)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldToLower(static_cast<unsigned char>(a[i])) != FoldToLower(static_cast<unsigned char>(b[i])))
            return false;
    return b[a.size()] == 0;
}

inline bool IsSamePropertyName(std::string_view a, const CJString& b)
{
    if (b.IsWide())
        return b.CompareNoCase(CJString(a.data(), static_cast<int>(a.size()))) == 0;
    return IsSamePropertyName(a, b.GetText());
}
