#pragma once

#include "object/classes/ClassInfo.h"
#include "object/properties/Property.h"

#include <cstdint>
#include <string>
#include <vector>

// The display names of the properties a class adds to its parent's, in registration order, each with its category
// in front ("Layers/Head") as the editor and the content files show it.
inline std::vector<std::string> OwnPropertyNames(const CClassInfo& classInfo)
{
    std::vector<std::string> names;
    for (int32_t i = classInfo.GetInheritedCount(); i < classInfo.GetPropertyCount(); ++i) {
        const CProperty& property = *classInfo.GetProperty(i);
        const std::string category = property.GetCategory();
        names.push_back(category.empty() ? property.GetName() : category + "/" + property.GetName());
    }
    return names;
}
