/*
 * Spells one line of text with pictures, found by counting on from the picture of an A. Draw
 * substitutes the text first, works out the line's width from the character count and the width of
 * the A, closes up the spacing until the line fits or a limit is reached, and then places the
 * start by the justification. The A's width is the step for the whole line, whatever the width of
 * the other pictures.
 */
#include "text/overlays/FrameOverlayTextMadeOfImagesOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/IntProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/fonts/Font.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/JustificationList.h"

#include <algorithm>
#include <limits>

namespace {

void RegisterTextMadeOfImages(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Picture Of An A",
                                             TATTERLY_MEMBER(CFrameOverlayTextMadeOfImagesOverlay, m_LetterA),
                                             &GetDefaultFrameList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CIntProperty("Space Between Letters", "Pixels",
                                            TATTERLY_MEMBER(CFrameOverlayTextMadeOfImagesOverlay, m_Spacing),
                                            kPropertyListed, 2, nullptr, 0, 0));
    classInfo->AddProperty(new CPointProperty("Text Bounds Left",
                                              TATTERLY_MEMBER(CFrameOverlayTextMadeOfImagesOverlay, m_HotSpot),
                                              kPropertyListed, 0, 0, nullptr));
    classInfo->AddProperty(new CUintProperty("Text Bounds Width",
                                             TATTERLY_MEMBER(CFrameOverlayTextMadeOfImagesOverlay, m_Width),
                                             kPropertyListed, 350, nullptr, 0, 0));
    classInfo->AddProperty(NewJustificationProperty(
        "Justification", TATTERLY_MEMBER(CFrameOverlayTextMadeOfImagesOverlay, m_Justification), "Justify Left"));
    classInfo->AddProperty(new CJStringProperty("Text String",
                                                TATTERLY_MEMBER(CFrameOverlayTextMadeOfImagesOverlay, m_Text),
                                                kPropertyListed, "* Some cool message to put in the slideshow!",
                                                nullptr, 1, true));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameOverlayTextMadeOfImagesOverlay, CFrameOverlay, 0.0f, &RegisterTextMadeOfImages)

CFrameOverlayTextMadeOfImagesOverlay::CFrameOverlayTextMadeOfImagesOverlay()
{
    ConstructMembers();
}

CFrameOverlayTextMadeOfImagesOverlay::~CFrameOverlayTextMadeOfImagesOverlay()
{
    DestroyMembers();
}

void CFrameOverlayTextMadeOfImagesOverlay::GetDescription(CJString& out, const char* remove)
{
    DescribeAs(out, remove, CJString());
}

void CFrameOverlayTextMadeOfImagesOverlay::Offset(int32_t dx, int32_t dy)
{
    m_HotSpot.m_X += dx;
    m_HotSpot.m_Y += dy;
}

void CFrameOverlayTextMadeOfImagesOverlay::Draw(CFrameOverlayDrawParams& params)
{
    const CFrame* const letterA = FindOverlayImage(m_LetterA);
    if (!letterA || !params.m_pTarget)
        return;
    CFrameInterface& target = *params.m_pTarget;
    const int32_t x = m_HotSpot.m_X;
    const int32_t y = m_HotSpot.m_Y;
    // Widths above 2147483647 are cut to that value, and the sums below run in 64 bits, so a huge
    // box or a long text does not overflow them.
    const int64_t width = std::min<uint32_t>(m_Width, std::numeric_limits<int32_t>::max());
    // The editor marks the left and right edges of the box with lines as tall as the A.
    if (params.m_bEditor) {
        CColor white;
        white.SetRGBA(255, 255, 255, 255);
        target.DrawLine(x, y, x, y + letterA->GetHeight(), white);
        target.DrawLine(static_cast<int32_t>(x + width), y, static_cast<int32_t>(x + width), y + letterA->GetHeight(),
                        white);
    }

    const CJString text = SubstituteOverlayText(m_Text.GetTranslated(), params.m_pSubstitutions);
    const int64_t count = text.GetLength();
    const int64_t letterWidth = letterA->GetWidth();
    // The letters move closer one pixel at a time while the line is too wide, a bounded number of times.
    int64_t spacing = m_Spacing;
    // One gap fewer than there are characters: ten characters of 40 pixels with a spacing of 2
    // make 400 + 18 = 418.
    int64_t total = spacing * (count - 1) + letterWidth * count;
    // Each step takes one pixel from each gap. In a box of 350 the 418 above loses 9 a step and
    // stops after 8 steps at 346, with a spacing of -6. The limit is the distance between letters,
    // so they can at most end up on top of each other and the pen does not run backwards. It also
    // ends the loop for a single letter, which has no gap to shrink.
    for (int64_t steps = letterWidth + spacing; total > width && steps > 0; --steps) {
        --spacing;
        total -= count - 1;
    }
    int64_t pen = x;
    // With 346 of 350 pixels used, centring moves the start by 2 and right justification by 4. A
    // line still too wide gives a negative shift and starts left of the box.
    if (m_Justification == JustifyCenter)
        pen += (width - total) / 2;
    else if (m_Justification == JustifyRight)
        pen += width - total;

    for (int32_t i = 0; i < count; ++i) {
        int32_t c = text.GetAt(i);
        // Small letters share the pictures of the capitals, so both c and C use the entry two
        // after the A.
        if (c >= 'a' && c <= 'z')
            c -= 'a' - 'A';
        if (c >= 'A' && c <= 'Z') {
            // The entries must follow the alphabet without gaps. A letter whose picture is not
            // found leaves an empty place.
            if (const CFrame* const letter = FindOverlayImage(m_LetterA + (c - 'A')))
                target.BlitAt(*letter, static_cast<int32_t>(pen), y, GetBlitTrans());
            // The picture of a Q holds its U: the U that follows takes no place of its own.
            if (c == 'Q')
                ++i;
        }
        // Also reached for spaces, digits and punctuation, which draw nothing but take up a full
        // letter's place.
        pen += letterWidth + spacing;
    }
}
