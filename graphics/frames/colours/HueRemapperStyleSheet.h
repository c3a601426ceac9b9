#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class CHueRemapData;

// A colour variant of characters and map pieces: rules applied one after another to every pixel.
class CHueRemapperStyleSheet : public CObject {
    TATTERLY_DECLARE_CLASS(CHueRemapperStyleSheet)

public:
    CHueRemapperStyleSheet() { ConstructMembers(); }
    ~CHueRemapperStyleSheet() override { DestroyMembers(); }

    // Owned rules; an entry may be null in a damaged file.
    CPropertyArray<CHueRemapData*> m_HueRemapperDataArray;
    bool m_CanBeUsedForPlayerColors = true;
};

template <>
struct CObjectFileTraits<CHueRemapperStyleSheet> {
    static constexpr CObjectFileKind kKind{"HueRemap.txt"};
};

// "Hue Remapper Style Sheets": every "HueRemap.txt" file under "Resources", listed on first use.
CObjectArrayTemplate<CHueRemapperStyleSheet>* GetHueRemapperStyleSheetArray();
