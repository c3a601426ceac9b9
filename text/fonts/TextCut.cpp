#include "text/fonts/TextCut.h"

#include "text/fonts/Font.h"

CJString CutTextToWidth(CFont& font, const CJString& text, const char* ending, int32_t room)
{
    CJString cut = text;
    CJString tried;
    do {
        cut = cut.Left(cut.GetLength() - 1);
        tried = cut;
        tried += ending;
    } while (cut.GetLength() > 1 && font.GetStringWidth(tried) > room);
    return tried;
}
