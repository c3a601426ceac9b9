#pragma once

#include "object/classes/Object.h"
#include "object/properties/PObjectProperty.h"

// The object of class T a profile carries in the dynamic property; a profile without one (or with one of another
// class) gets a new one reset to its defaults first. Null for a null profile.
template <class T>
T* GetOrMakeProfileObject(CObject* profile, const CPObjectProperty& property)
{
    if (!profile)
        return nullptr;
    if (CObject* const held = property.GetDynamicValue(profile))
        if (held->IsKindOf(T::SGetClassInfo()))
            return static_cast<T*>(held);
    auto* const made = new T;
    made->ResetToDefaults();
    property.SetDynamicObject(profile, made);
    return made;
}
