#include "text/fonts/TextCut.h"

#include "text/fonts/Font.h"

#include <algorithm>

CJString CutTextToWidth(CFont& font, const CJString& text, const char* ending, int32_t room)
{
    // Measured once along the text rather than once for every character dropped: a text of 64 KiB is cut in one
    // pass.
    const int32_t length = text.GetLength();
    const int32_t left = room - font.GetTextWidth(ending);
    int32_t kept = 0;
    for (int32_t width = 0; kept < length - 1; ++kept) {
        width += font.GetCharAdvance(static_cast<uint32_t>(text.GetAt(kept)));
        if (width > left)
            break;
    }
    CJString cut = text.Left(std::max(kept, std::min(length - 1, 1)));
    cut += ending;
    return cut;
}

CJString FitTextToWidth(CFont& font, const CJString& text, const char* ending, int32_t room)
{
    return font.GetStringWidth(text) <= room ? text : CutTextToWidth(font, text, ending, room);
}
