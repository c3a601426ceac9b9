/*
 * Swaps two ASCII marks in a text, in place, for single Unicode characters.
 */
#include "game/framework/game/TextMarks.h"

#include "core/strings/JString.h"

namespace {

// Made once: every localised text passes through the hook.
const CJString& TrademarkSign()
{
    // 8482 is U+2122; the zero ends the string.
    static const unsigned short units[] = {8482, 0};
    static const CJString sign(units);
    return sign;
}

const CJString& Bullet()
{
    // 8226 is U+2022.
    static const unsigned short units[] = {8226, 0};
    static const CJString bullet(units);
    return bullet;
}

} // namespace

void ReplaceTextMarks(CJString& text)
{
    text.Replace("(TM)", TrademarkSign());
    text.Replace("(*)", Bullet());
}
