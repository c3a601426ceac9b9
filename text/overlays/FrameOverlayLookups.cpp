/*
 * Turns the indices and texts that overlays store into pictures, sequences, fonts, layouts and
 * numbers. Each index is checked against its list before the list is asked, so a bad one gives
 * null or an empty text. Texts pass through the substitutions before they are read as numbers.
 */
#include "text/overlays/FrameOverlayLookups.h"

#include "core/files/PathRoutines.h"
#include "core/lists/VirtualArray.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontList.h"
#include "text/overlays/FrameOverlayControlsService.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/TextSubstitutionList.h"

namespace {

// The libraries answer an index past their end with entry 0; an overlay must draw nothing for it instead.
template <class List>
bool Names(List& list, int32_t index)
{
    // A list of 3 entries accepts 0, 1 and 2; an empty list accepts nothing. The casts let lists
    // with signed and unsigned counts share this test.
    return index >= 0 && static_cast<uint32_t>(index) < static_cast<uint32_t>(list.GetCount());
}

} // namespace

CFrame* FindOverlayImage(int32_t index)
{
    return Names(GetSequenceList(), index) ? GetFirstFrameOfSequence(index) : nullptr;
}

CSequence* FindOverlaySequence(int32_t index)
{
    CSequenceList& sequences = GetSequenceList();
    return Names(sequences, index) ? sequences.GetAt(index) : nullptr;
}

CFont* FindOverlayFont(int32_t index)
{
    CFontList& fonts = GetFontList();
    // Index 0 is refused even when the list has an entry there, because a stored 0 means that no
    // font was chosen.
    return index != 0 && Names(fonts, index) ? fonts.GetAt(index) : nullptr;
}

CFrameOverlayOptions* FindOverlayLayout(int32_t index)
{
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    return Names(layouts, index) ? layouts.GetAt(index) : nullptr;
}

CJString DescribeListEntry(const CVirtualArray& list, int32_t index)
{
    if (index < 0 || static_cast<uint32_t>(index) >= list.GetCount())
        return CJString();
    return CJString(GetFileNamePart(list.GetItemName(index)));
}

CJString SubstituteOverlayText(const CJString& text, const CTextSubstitutionList* substitutions)
{
    return substitutions ? substitutions->Apply(text) : text;
}

float ReadOverlayNumber(const CJString& text, const CTextSubstitutionList* substitutions)
{
    CJString digits = SubstituteOverlayText(text, substitutions);
    // Works on a copy, so the caller's text is unchanged. "1,250 pts" becomes "1250"; a minus sign
    // is dropped as well, so "-5" reads as 5.
    digits.KeepOnlyChars("0123456789.");
    return digits.ToFloat();
}

bool IsLevelEditorOpenForOverlays()
{
    return GetFrameOverlayControlsService().Get().IsLevelEditorOpen();
}
