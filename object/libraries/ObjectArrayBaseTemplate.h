#pragma once

#include "object/libraries/ObjectFileLibrary.h"

#include <cstdint>

// The resource library of element class T: a CObjectFileLibrary whose kinds and class are T's, and whose objects
// come back as T.
template <class T>
class CObjectArrayBaseTemplate : public CObjectFileLibrary {
public:
    CObjectArrayBaseTemplate() : CObjectFileLibrary(&T::SGetClassInfo, CObjectFileTraits<T>::kKind) {}
    CObjectArrayBaseTemplate(const char* displayName, const char* folder)
        : CObjectFileLibrary(&T::SGetClassInfo, CObjectFileTraits<T>::kKind, displayName, folder)
    {
    }

    T* GetAt(int32_t index) { return static_cast<T*>(GetObjectAt(index)); }
};
