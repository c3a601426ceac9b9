#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "graphics/frames/colours/Palette.h"

// Carries a frame's own palette as a dynamic value of the frame, so that only frames that have one pay for it.
class CPaletteHolder : public CObject {
    TATTERLY_DECLARE_CLASS(CPaletteHolder)

public:
    CPaletteHolder() { ConstructMembers(); }
    ~CPaletteHolder() override { DestroyMembers(); }

    CPalette& GetPalette() { return m_Palette; }
    const CPalette& GetPalette() const { return m_Palette; }

private:
    CPalette m_Palette;
};
