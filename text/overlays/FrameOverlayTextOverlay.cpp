/*
 * Lays out a block of wrapped text in a box and draws it as it is, shrunk to the box, or cut at
 * the box's bottom. Draw chooses the font, substitutes the text and measures the block before it
 * decides between the three, then works out the corner to draw from and sends the block through a
 * scaling proxy, a clipping proxy or straight to the target. Measuring and drawing share the same
 * margins, spacing and justification, and the fit depends on that agreement. The record's
 * transform is wrapped around the whole, outside the editor.
 */
#include "text/overlays/FrameOverlayTextOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/proxies/ClippedProxyFrame.h"
#include "graphics/frames/proxies/OffsetRotateScaleProxyFrame.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontList.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayTransformScope.h"
#include "text/overlays/JustificationList.h"

#include <algorithm>
#include <limits>

namespace {

// Box sizes are unsigned in files; drawing works in signed pixels.
int32_t ToPixels(uint32_t value)
{
    // Without the limit, a value above 2147483647 would come out negative and turn a huge box or
    // margin inside out.
    return static_cast<int32_t>(std::min<uint32_t>(value, std::numeric_limits<int32_t>::max()));
}

// The offset and the size of the member come together from TATTERLY_MEMBER, which fills both
// parameters.
CUintProperty* NewPixelsProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, uint32_t defaultValue)
{
    return new CUintProperty(displayName, memberOffset, valueSize, kPropertyListed, defaultValue, nullptr, 0, 0);
}

void RegisterTextOverlay(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Text String", TATTERLY_MEMBER(CFrameOverlayTextOverlay, m_Text),
                                                kPropertyListed, "* Some cool message to show", nullptr, 3, true));
    auto* const font = new CListProperty("Text Font", TATTERLY_MEMBER(CFrameOverlayTextOverlay, m_Font),
                                         &GetFontList(), kPropertyListed, nullptr, nullptr);
    // An overlay with font 0 is drawn in the layout's default font; see Draw.
    font->SetZeroMeansNone(true);
    classInfo->AddProperty(font);
    auto* const hotSpot = new CPointProperty("Text Bounds Left", TATTERLY_MEMBER(CFrameOverlayTextOverlay, m_HotSpot),
                                             kPropertyListed, 0, 0, nullptr);
    hotSpot->SetAlternateName("Text HotSpot Coordinates");
    classInfo->AddProperty(hotSpot);
    auto* const width = new CUintProperty("Text Bounds Width", "pixels",
                                          TATTERLY_MEMBER(CFrameOverlayTextOverlay, m_Width), kPropertyListed, 350,
                                          nullptr, 0, 0);
    width->SetAlternateName("Text Wrapping Width");
    classInfo->AddProperty(width);
    auto* const height = new CUintProperty("Text Bounds Height", "pixels",
                                           TATTERLY_MEMBER(CFrameOverlayTextOverlay, m_Height), kPropertyListed, 0,
                                           nullptr, 1, 9999);
    // A height of 0 lies outside the range of 1 to 9999 and means no box height at all: Draw then
    // neither shrinks nor cuts the text.
    height->AddNamedValue(0, "Unlimited");
    classInfo->AddProperty(height);
    auto* const fit = new CBoolProperty("Scale Text To Fit Box", TATTERLY_MEMBER(CFrameOverlayTextOverlay, m_ScaleToFit),
                                        kPropertyListed, false, nullptr);
    fit->SetAlternateName("Scale Text To Fit Height");
    classInfo->AddProperty(fit);
    classInfo->AddProperty(NewPixelsProperty("Pixels Between Lines",
                                             TATTERLY_MEMBER(CFrameOverlayTextOverlay, m_LineSpacing), 2));
    classInfo->AddProperty(NewJustificationProperty(
        "Justification", TATTERLY_MEMBER(CFrameOverlayTextOverlay, m_Justification), "Justify Left"));
    auto* const center = new CBoolProperty("Center Vertically",
                                           TATTERLY_MEMBER(CFrameOverlayTextOverlay, m_CenterVertically),
                                           kPropertyListed, false, nullptr);
    center->SetAlternateName("m_CenterVertically");
    classInfo->AddProperty(center);
    classInfo->AddProperty(NewPixelsProperty("Margins and Folding/Initial Left Margin",
                                             TATTERLY_MEMBER(CFrameOverlayTextOverlay, m_InitialLeftMargin), 0));
    classInfo->AddProperty(NewPixelsProperty("Margins and Folding/Initial Right Margin",
                                             TATTERLY_MEMBER(CFrameOverlayTextOverlay, m_InitialRightMargin), 0));
    classInfo->AddProperty(NewPixelsProperty("Margins and Folding/Folded Left Margin",
                                             TATTERLY_MEMBER(CFrameOverlayTextOverlay, m_FoldedLeftMargin), 0));
    classInfo->AddProperty(NewPixelsProperty("Margins and Folding/Folded Right Margin",
                                             TATTERLY_MEMBER(CFrameOverlayTextOverlay, m_FoldedRightMargin), 0));
    classInfo->AddProperty(NewPixelsProperty("Margins and Folding/Bullet Margin",
                                             TATTERLY_MEMBER(CFrameOverlayTextOverlay, m_BulletMargin), 0));
}

CColor Opaque(uint8_t red, uint8_t green, uint8_t blue)
{
    CColor color;
    color.SetRGBA(red, green, blue, 255);
    return color;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameOverlayTextOverlay, CFrameOverlay, 0.0f, &RegisterTextOverlay)

CFrameOverlayTextOverlay::CFrameOverlayTextOverlay()
{
    ConstructMembers();
}

CFrameOverlayTextOverlay::~CFrameOverlayTextOverlay()
{
    DestroyMembers();
}

void CFrameOverlayTextOverlay::GetDescription(CJString& out, const char* remove)
{
    // Shows the source text, before translation and substitution.
    DescribeAs(out, remove, m_Text.GetSource());
}

int32_t CFrameOverlayTextOverlay::GetFirstLineWidth() const
{
    // A width of 350 with margins of 20 and 10 leaves 320. Margins wider than the box give a
    // negative result. Two margins at their limit would reach about -4294967294, hence the 64-bit
    // sum and the lower bound.
    const int64_t width = int64_t{ToPixels(m_Width)} - ToPixels(m_InitialLeftMargin) - ToPixels(m_InitialRightMargin);
    return static_cast<int32_t>(std::max<int64_t>(width, std::numeric_limits<int32_t>::min()));
}

void CFrameOverlayTextOverlay::Offset(int32_t dx, int32_t dy)
{
    m_HotSpot.m_X += dx;
    m_HotSpot.m_Y += dy;
}

int32_t CFrameOverlayTextOverlay::GetBlockHeight(CFont& font, const CJString& text, int32_t width)
{
    // The justification is passed twice, for the first line and for the folded ones. GetBlockWidth
    // and DrawBlock must pass the same settings, or the measured block would differ from the drawn
    // one.
    return font.GetTextBlockHeight(text, width, ToPixels(m_LineSpacing), m_Justification,
                                   ToPixels(m_InitialLeftMargin), ToPixels(m_InitialRightMargin), m_Justification,
                                   ToPixels(m_FoldedLeftMargin), ToPixels(m_FoldedRightMargin),
                                   ToPixels(m_BulletMargin));
}

int32_t CFrameOverlayTextOverlay::GetBlockWidth(CFont& font, const CJString& text, int32_t width)
{
    return font.GetTextBlockWidth(text, width, ToPixels(m_LineSpacing), m_Justification,
                                  ToPixels(m_InitialLeftMargin), ToPixels(m_InitialRightMargin), m_Justification,
                                  ToPixels(m_FoldedLeftMargin), ToPixels(m_FoldedRightMargin),
                                  ToPixels(m_BulletMargin));
}

void CFrameOverlayTextOverlay::DrawBlock(CFont& font, CFrameInterface& target, int32_t x, int32_t y,
                                         const CJString& text, int32_t width)
{
    font.DrawTextBlock(target, x, y, text, width, ToPixels(m_LineSpacing), m_Justification,
                       ToPixels(m_InitialLeftMargin), ToPixels(m_InitialRightMargin), m_Justification,
                       ToPixels(m_FoldedLeftMargin), ToPixels(m_FoldedRightMargin), ToPixels(m_BulletMargin));
}

// Searches by halving for a scale between 0.0001 and 1 at which the block fits the box's height.
// The result is the largest scale tried that fitted, so it errs on the small side, by up to about
// 1/64 where a larger one would do. If none fits, 0.0001 comes back, not zero, so that the caller
// can divide by it.
float CFrameOverlayTextOverlay::FindFitScale(const CJString& text, CFont& font)
{
    const float width = static_cast<float>(ToPixels(m_Width));
    const float height = static_cast<float>(ToPixels(m_Height));
    float low = 0.0001f;
    float high = 1.0f;
    float scale = (low + high) / 2.0f;
    for (int step = 0; step < 6; ++step) {
        // Smaller text may wrap later and still fill the box: at a scale near 0.5 a box of 350
        // wraps at about 700. If that block is 160 high, it shows as 80, which fits a box of 100,
        // and the search goes on near 0.75.
        const int32_t wrap = RoundFloatToInt(width / scale);
        if (static_cast<float>(GetBlockHeight(font, text, wrap)) * scale <= height)
            low = scale;
        else
            high = scale;
        scale = (low + high) / 2.0f;
    }
    // Returns the lower bound rather than the midpoint, since the midpoint has not been tested and
    // might be too tall.
    return low;
}

void CFrameOverlayTextOverlay::DrawGuides(CFont& font, CFrameInterface& target)
{
    const int32_t x = m_HotSpot.m_X;
    const int32_t y = m_HotSpot.m_Y;
    const int32_t width = ToPixels(m_Width);
    const int32_t height = ToPixels(m_Height);
    const CColor red = Opaque(255, 0, 0);
    if (height > 0) {
        target.DrawRectOutlineCoords(x, y, x + width, y + height, red);
    } else {
        // The wrapping width, one line high.
        target.SetPixel(x, y, red);
        target.DrawLine(x + width, y, x + width, y + font.GetLineHeight(), red);
    }
    // With no box height this line falls on y itself, which is where Draw then centres the block.
    if (m_CenterVertically)
        target.DrawLine(x, y + height / 2, x + width, y + height / 2, Opaque(0, 255, 0));
}

void CFrameOverlayTextOverlay::Draw(CFrameOverlayDrawParams& params)
{
    CFont* font = params.m_pLayout ? FindOverlayFont(params.m_pLayout->m_TextFont) : nullptr;
    // The overlay's own font replaces the layout's outright: if it cannot be found, nothing is
    // drawn, even when the layout has a font.
    if (m_Font != 0)
        font = FindOverlayFont(m_Font);
    if (!font || !params.m_pTarget)
        return;
    // Substituted before any measuring, because live values change the length of the text and so
    // its wrapping.
    const CJString text = SubstituteOverlayText(m_Text.GetTranslated(), params.m_pSubstitutions);
    const int32_t x = m_HotSpot.m_X;
    const int32_t y = m_HotSpot.m_Y;
    const int32_t width = ToPixels(m_Width);
    const int32_t height = ToPixels(m_Height);
    if (params.m_bEditor)
        DrawGuides(*font, *params.m_pTarget);

    // The height at full size and at the box's own width; whether to shrink or cut depends on it.
    const int32_t blockHeight = GetBlockHeight(*font, text, width);
    // The record turns and scales the block about its middle; a block taller than its box turns about the box's.
    CFrameInterface::CFloatPoint center;
    // The editor shows the text at rest, where its guides are.
    const bool transformed = !params.m_bEditor && !params.IsIdentity();
    if (transformed) {
        const int32_t widest = GetBlockWidth(*font, text, width);
        const int32_t shownHeight = height > 0 ? std::min(blockHeight, height) : blockHeight;
        // The middle of the text, not of the box. With x 100, a box of 350 and a widest line of
        // 200, the centre is 200 for left, 275 for centred and 350 for right justification.
        const int32_t centerX = m_Justification == JustifyCenter  ? x + width / 2
                                : m_Justification == JustifyRight ? x + width - widest / 2
                                                                  : x + widest / 2;
        center = {static_cast<float>(centerX),
                  static_cast<float>(m_CenterVertically ? y : y + shownHeight / 2)};
    }
    // Kept until the method returns, so that the drawing at the end still falls within it.
    const CFrameOverlayTransformScope transform(params, center, CFrameOverlayTransformScope::EOpacity::kAsColor,
                                                transformed);

    // A transformed text fits and is cut as the still one is, so that it does not change its wrapping as it moves.
    const bool fit = height > 0 && m_ScaleToFit && blockHeight > height;
    // Fit and clip exclude each other. A block of 160 in a box of 100 is shrunk if the overlay
    // asks for that and cut otherwise; a height of 0 leaves both false.
    const bool clip = height > 0 && blockHeight > height && !fit;
    float scale = 1.0f;
    int32_t wrap = width;
    if (fit) {
        scale = FindFitScale(text, *font);
        wrap = RoundFloatToInt(static_cast<float>(width) / scale);
    }
    // Measured again for a fitted text, since the wider wrapping usually needs fewer lines than
    // the first measurement found.
    const int32_t wrappedHeight = fit ? GetBlockHeight(*font, text, wrap) : blockHeight;

    int32_t left = x;
    int32_t top = y;
    // The point that stays put when the fitted text shrinks. At x, it needs no case for right
    // justification: a wrap of 700 at a scale of 0.5 ends at x + 350, the box's right edge.
    CFrameInterface::CFloatPoint fitCenter{static_cast<float>(x), static_cast<float>(y)};
    if (m_Justification == JustifyCenter) {
        // The block is widened equally on both sides: a wrap of 700 in a box of 350 starts at x -
        // 175, and shrinking by half about x + 175 brings that edge back to x. Unfitted text has a
        // wrap equal to the width and stays at x.
        left = x - RoundFloatToInt(static_cast<float>(wrap - width) / 2.0f);
        fitCenter.m_X = static_cast<float>(x) + static_cast<float>(width) / 2.0f;
    }
    if (m_CenterVertically) {
        if (height > 0) {
            // A box at y 50 with a height of 100 has its middle at 100, so a block of 40 starts at
            // 80. A fitted block of 160 starts at 20 before scaling, and at a scale of 0.6 about
            // the same middle it shows from 52 to 148.
            fitCenter.m_Y = static_cast<float>(y) + static_cast<float>(height) / 2.0f;
            // A block too tall to centre starts at the box's top and is cut at its bottom, as an uncentred one is:
            // centred, it would run out over the top while the cut blanked the box's lower part.
            if (!clip)
                top = RoundFloatToInt(fitCenter.m_Y - static_cast<float>(wrappedHeight) / 2.0f);
        } else {
            // Without a box height, y is the middle of the text: a block of 60 at y 200 starts at
            // 170. The scale is 1 here, since fitting needs a height.
            top = RoundFloatToInt(static_cast<float>(y) - scale * static_cast<float>(wrappedHeight) / 2.0f);
        }
    }

    // Read from the record after the transform scope is set up, so that a target the scope puts
    // there is the one drawn to.
    CFrameInterface& target = *params.m_pTarget;
    if (fit) {
        // The block is drawn at full size with its wide wrapping, and the proxy shrinks it about
        // the fixed point on its way to the target. Centre and scale must be set before drawing.
        COffsetRotateScaleProxyFrame fitted;
        fitted.SetTarget(&target);
        fitted.SetCenter(fitCenter);
        fitted.SetScale(scale);
        DrawBlock(*font, fitted, left, top, text, wrap);
    } else if (clip) {
        // Only the box's bottom cuts: a text that runs over starts at the box's top, and is never cut at its sides.
        CClippedProxyFrame clipped(&target);
        clipped.SetClipRect(CRect{-999, -999, 9999, y + height});
        DrawBlock(*font, clipped, left, top, text, wrap);
    } else {
        DrawBlock(*font, target, left, top, text, wrap);
    }
}
