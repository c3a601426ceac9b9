/*
 * Draws and describes a named rectangle whose position and size are edited as properties. Drawing
 * does two separate jobs: it first offers the tool tip to the record when the mouse lies inside,
 * in the game and in the editor alike, and then, in the editor alone, paints a grey box with a
 * label. Both jobs take the rectangle from the same position and size, so moving the marker moves
 * them together.
 */
#include "text/overlays/FrameOverlayPositionMarker.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/PointProperty.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "text/fonts/Font.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayOptions.h"

namespace {

// The label's share of the title, and the width below which it stands on one centred line.
constexpr int32_t kLabelTitleLength = 10;
constexpr int32_t kNarrowMarker = 30;

// The defaults 300, 300 and 10, 10 equal the initial values in the header; keep the two in step.
void RegisterPositionMarker(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Title", TATTERLY_MEMBER(CFrameOverlayPositionMarker, m_Title),
                                                kPropertyListed, nullptr, nullptr, 2, true));
    classInfo->AddProperty(new CPointProperty("Position", TATTERLY_MEMBER(CFrameOverlayPositionMarker, m_Position),
                                              kPropertyListed, 300, 300, nullptr));
    classInfo->AddProperty(new CPointProperty("Size", TATTERLY_MEMBER(CFrameOverlayPositionMarker, m_Size),
                                              kPropertyListed, 10, 10, nullptr));
    classInfo->AddProperty(new CJStringProperty("Tool Tip", TATTERLY_MEMBER(CFrameOverlayPositionMarker, m_ToolTip),
                                                kPropertyListed, nullptr, nullptr, 1, true));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameOverlayPositionMarker, CFrameOverlay, 0.0f, &RegisterPositionMarker)

CFrameOverlayPositionMarker::CFrameOverlayPositionMarker()
{
    ConstructMembers();
}

CFrameOverlayPositionMarker::~CFrameOverlayPositionMarker()
{
    DestroyMembers();
}

void CFrameOverlayPositionMarker::GetDescription(CJString& out, const char* remove)
{
    CJString content = m_ID;
    // Takes the source title, not the translated one. The identifier Ok with the title "Continue
    // game" gives "Ok: Continue g".
    if (m_Title.GetSource().IsNotEmpty()) {
        content.Append(": ");
        content.Append(m_Title.GetSource().Left(kLabelTitleLength));
    }
    DescribeAs(out, remove, content);
}

void CFrameOverlayPositionMarker::Offset(int32_t dx, int32_t dy)
{
    m_Position.m_X += dx;
    m_Position.m_Y += dy;
}

CRect CFrameOverlayPositionMarker::GetRect() const
{
    return CRect::FromCorner(m_Position.m_X, m_Position.m_Y, m_Size.m_X, m_Size.m_Y);
}

bool CFrameOverlayPositionMarker::Contains(const CRect::CPoint& point) const
{
    return GetRect().Contains(point);
}

void CFrameOverlayPositionMarker::Draw(CFrameOverlayDrawParams& params)
{
    // Stands before the editor check because the game needs the tool tip too. It replaces whatever
    // an earlier overlay left in the record, so where overlays overlap the last one drawn wins.
    if (m_ToolTip.GetTranslated().IsNotEmpty() && params.HasMousePoint() && Contains(params.m_MousePoint))
        params.m_ToolTip = SubstituteOverlayText(m_ToolTip.GetTranslated(), params.m_pSubstitutions);
    if (!params.m_bEditor || !params.m_pTarget)
        return;
    CFrameInterface& target = *params.m_pTarget;
    CColor grey;
    grey.SetRGBA(127, 127, 127, 255);
    target.FillRect(GetRect(), grey);
    CFont* const font = params.m_pLayout ? FindOverlayFont(params.m_pLayout->m_TextFont) : nullptr;
    if (!font)
        return;
    // A title equal to the identifier is left out, so that the label does not say the same thing
    // twice.
    CJString label = m_ID;
    if (m_Title.GetSource().Compare(m_ID) != 0)
        label.AppendWithSeparator(": ", m_Title.GetSource().Left(kLabelTitleLength));
    // At the default position and size the label is centred on x 305, and with a font size of 20
    // its y is 300 + (10 - 20) / 2 = 295. The sums run in 64 bits and saturate, so a position near
    // the int32_t limit cannot wrap round.
    if (m_Size.m_X < kNarrowMarker)
        font->DrawText(target, SaturateToInt32(static_cast<int64_t>(m_Position.m_X) + m_Size.m_X / 2),
                       SaturateToInt32(static_cast<int64_t>(m_Position.m_Y) +
                                       (static_cast<int64_t>(m_Size.m_Y) - font->GetSize()) / 2),
                       label, JustifyCenter);
    else
        font->DrawWrappedText(&target, m_Position.m_X, m_Position.m_Y, label, m_Size.m_X, 2, JustifyLeft);
}
