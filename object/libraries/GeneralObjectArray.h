#pragma once

#include "object/libraries/ObjectArrayTemplate.h"

class CObject;

template <>
struct CObjectFileTraits<CObject> {
    static constexpr CObjectFileKind kKind{"Object.txt"};
};

// The library of general objects: every "Object.txt" file under "Resources", whatever its class. Empty until the
// game opens it as "General Objects".
CObjectArrayTemplate<CObject>* GetGeneralObjectArray();
