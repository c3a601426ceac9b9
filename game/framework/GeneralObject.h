#pragma once

#include <cstdint>

class CClassInfo;
class CObject;

// The general object of that name ("Object.txt" files under "Resources"), which must be of the class given. The
// index is looked up once and kept in `index` (-1 until then), and found again when the entry there has another
// name (the editor may list the library again). A name the library lacks is its missing-entry report, and an
// object of another class is the library's invalid-class report: game code can rely on what it gets.
CObject& FindGeneralObject(const char* name, const CClassInfo& classInfo, int32_t& index);

template <class T>
T& FindGeneralObject(const char* name, int32_t& index)
{
    return static_cast<T&>(FindGeneralObject(name, *T::SGetClassInfo(), index));
}
