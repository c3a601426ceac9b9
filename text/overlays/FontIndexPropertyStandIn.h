#pragma once

#include "object/ListPropertyABC.h"

#include <cstdint>

class CVirtualArray;

// Stand-in until the font library is merged: the layouts' "Text Font" choice is made over whatever list is
// registered with the file lists under "Fonts". To be replaced by a CListProperty over the font library.
class CFontIndexPropertyStandIn : public CListPropertyABC {
public:
    using CListPropertyABC::CListPropertyABC;

    CVirtualArray* GetList(const void* object) const override;
    CProperty* Clone() const override;
};
