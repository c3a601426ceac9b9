#pragma once

#include <cstdint>

class CFont;
class CJString;

// The two measures of a font that window layout takes: the capital height (the toolkit's unit is a fifth of it)
// and the width of a text.
int32_t GetFontCapitalHeight(CFont& font);
int32_t GetFontTextWidth(CFont& font, const CJString& text);
