#pragma once

#include "object/properties/ListPropertyABC.h"

#include <cstdint>

// A choice of the toolkit's skin themes, for the overlays that build or picture toolkit windows. The theme list
// belongs to the toolkit, a floor above the layouts, so the property finds it through the controls service when it
// needs it; without a toolkit there is no list, and a name reads as none.
class CSkinThemeListProperty : public CListPropertyABC {
public:
    CSkinThemeListProperty(const char* displayName, int32_t memberOffset, int32_t valueSize);

    CVirtualArray* GetList(const void* object) const override;
    CProperty* Clone() const override;
};
