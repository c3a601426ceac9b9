/*
 * Works out how many pixels one occurrence of a token may take in a text overlay's line, then cuts
 * the value to that width. The room is the line's width less that of the remaining text, shared
 * equally among the occurrences.
 */
#include "text/overlays/TextBoxFit.h"

#include "text/fonts/Font.h"
#include "text/fonts/TextCut.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/TextSubstitutionList.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// How often the token stands in the text, matched as the substitutions match it (ASCII letters without case).
int32_t CountToken(const CJString& text, const char* token)
{
    const int32_t length = static_cast<int32_t>(std::strlen(token));
    int32_t count = 0;
    if (length == 0)
        return 0;
    // Resuming after the match counts overlapping occurrences once: "aa" stands once in "aaa". An
    // empty token has already returned, since stepping by zero would never advance.
    for (int32_t at = text.FindNoCase(token); at >= 0; at = text.FindNoCase(token, at + length))
        ++count;
    return count;
}

} // namespace

CJString FitValueToTextBox(CFrameOverlayOptions& layout, const char* overlayId, const char* token,
                           const CJString& value, const CTextSubstitutionList& substitutions)
{
    auto* const text = dynamic_cast<CFrameOverlayTextOverlay*>(layout.FindOverlay(overlayId, &substitutions, nullptr));
    CFont* const font = text ? FindOverlayFont(text->m_Font != 0 ? text->m_Font : layout.m_TextFont) : nullptr;
    if (!font)
        return value;
    const CJString source = text->m_Text.GetTranslated();
    const int32_t count = CountToken(source, token);
    if (count == 0)
        return value;
    // Blanking the token first leaves only the surrounding text to be measured, with the other
    // substitutions filled in.
    CTextSubstitutionList without;
    without.AddString(token, CJString(), 0);
    const int32_t rest = font->GetStringWidth(substitutions.Apply(without.Apply(source)));
    // A line fits while its width stays below the line's.
    const int64_t room = (int64_t{text->GetFirstLineWidth()} - 1 - rest) / count;
    // With a line of 100, a rest of 39 and two tokens, each gets (100 - 1 - 39) / 2 = 30, making
    // 99 in all. The room is negative when the rest alone is too wide.
    return FitTextToWidth(*font, value, "...",
                          static_cast<int32_t>(std::clamp<int64_t>(room, std::numeric_limits<int32_t>::min(),
                                                                   std::numeric_limits<int32_t>::max())));
}
