#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

class CCreditLine;

// The lines of the credits in the order they scroll: a general object, "Credits".
class CCreditsData : public CObject {
    TATTERLY_DECLARE_CLASS(CCreditsData)

public:
    CCreditsData();
    ~CCreditsData() override;

    // Owned; entries may be null in a damaged file.
    CPropertyArray<CCreditLine*> m_Lines;
};
