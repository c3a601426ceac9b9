#pragma once

#include "object/properties/ListPropertyABC.h"

#include <cstdint>

// A list property whose list is fixed when the class registers it; the list outlives the class records.
class CListProperty : public CListPropertyABC {
public:
    CListProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, CVirtualArray* list,
                  int32_t kind, const char* defaultName, ChangeCallback callback);

    CVirtualArray* GetList(const void* object) const override;
    CProperty* Clone() const override;

private:
    CVirtualArray* m_List;
};
