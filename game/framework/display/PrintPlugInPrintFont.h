#pragma once

#include "graphics/frames/colours/Color.h"
#include "game/framework/display/PrintPlugIn.h"

#include <cstdint>

class CFont;

// Prints the value as text in a font, centred on the point by default, optionally over a translucent box, and
// wrapped to a width when one is set.
class CPrintPlugInPrintFont : public CPrintPlugIn {
    TATTERLY_DECLARE_CLASS(CPrintPlugInPrintFont)

public:
    CPrintPlugInPrintFont();
    ~CPrintPlugInPrintFont() override { DestroyMembers(); }

    // Nothing without a font. The text's top sits half the font's size above the point (moved by "Offset").
    void Print(const CPrintRecord& record) override;

    // Null when the font list has no entry.
    CFont* GetFont() const;

    int32_t m_Font = 0;             // "Font", an entry of the font list
    int32_t m_Offset[2] = {0, 0};   // "Offset"
    int32_t m_Justification = 1;    // "Justification", centred
    bool m_DrawBackground = false;  // "Draw Background"
    CColor m_FillColor;             // "Fill Color"
    CColor m_OutlineColor;          // "Outline Color"
    uint32_t m_WrapWidth = 0;       // "Wrap Width", pixels; 0 for none
};
