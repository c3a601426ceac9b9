#include "ui/JWindowFontMetrics.h"

// Stand-in until the font class lands: a font measures nothing.
int32_t GetFontCapitalHeight(CFont&)
{
    return 0;
}

int32_t GetFontTextWidth(CFont&, const CJString&)
{
    return 0;
}
