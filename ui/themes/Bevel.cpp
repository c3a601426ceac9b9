/*
 * Draws the raised or sunken edge as nested one-pixel rings, working inwards from the border of
 * the rectangle. The window defaults supply two pairs of colours; strength picks the pair, and
 * swapping its two colours turns raised into sunken.
 */
#include "ui/themes/Bevel.h"

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Rect.h"
#include "text/fonts/Font.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/SkinDrawing.h"

void DrawBevel(CFont* font, CFrameInterface& frame, const CRect& rect, bool raised, int32_t sides, bool strong)
{
    if (!font)
        return;
    CJWindowDefaults& defaults = GetJWindowDefaults();
    defaults.PrepareTextures();
    const CColor& white = strong ? defaults.m_BevelLighter : defaults.m_BevelLight;
    const CColor& black = strong ? defaults.m_BevelDarkShadow : defaults.m_BevelShadow;
    const CColor& light = raised ? white : black;
    const CColor& dark = raised ? black : white;
    // Integer division: a capital height of 14 gives 2 rings, and one below 5 gives none.
    const int32_t unit = font->GetCapitalHeight() / 5;
    const int32_t left = rect.m_Left;
    const int32_t top = rect.m_Top;
    const int32_t bottom = rect.m_Bottom;
    int32_t right = rect.m_Right;
    // The right edge moves in along with i, so for a rectangle from 0 to 20 the second ring spans
    // 1 to 19.
    for (int32_t i = 0; i < unit; ++i, --right) {
        if (right - (left + i) < 4 || (bottom - i) - (top + i) < 4)
            break;
        if (sides & BevelTop)
            FillSkinRect(frame, CRect{left + i, top + i, right, top + i + 1}, light);
        if (sides & BevelLeft)
            FillSkinRect(frame, CRect{left + i, top + i, left + i + 1, bottom - i}, light);
        // Starts below the top line and ends above the bottom one, so neither of those corners is
        // filled twice.
        if (sides & BevelRight)
            FillSkinRect(frame, CRect{right - 1, top + i + 1, right, bottom - i - 1}, dark);
        if (sides & BevelBottom)
            FillSkinRect(frame, CRect{left + i + 1, bottom - i - 1, right, bottom - i}, dark);
    }
}
