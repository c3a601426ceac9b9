#pragma once

#include "object/properties/Property.h"

#include <cstdint>

// The base of kinds whose member is a value C++ already gives a lifetime: numbers, flags, points, strings. The class
// that declares such a member initialises and releases it, so the property leaves object members alone; raw
// storage (value blocks, array elements) it brings into a valid state itself, numbers as zeros.
class CPlainValueProperty : public CProperty {
public:
    using CProperty::CProperty;

    bool IsPlainValue() const override;
    void Construct(void* object) const override;
    void ConstructMember(void* object) const override;
    void DestroyMember(void* object) const override;
};
