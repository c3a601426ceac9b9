/*
 * Supplies two small overlay kinds for tests and the helpers that turn layouts into objects and
 * back to text. The class registration at start-up makes both kinds known by name, so layout text
 * can create them like any other. A shift overlay changes the shared draw record, lets its
 * children draw with it and puts it back; a spot notes the record it receives in a static list and
 * draws a square through the resulting transform. Tests read that list afterwards and must clear
 * it before drawing.
 */
#include "OverlayTestKinds.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/forms/ObjectFile.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayTransformScope.h"

#include "support/TestClasses.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The key is "Position" here but "Positon" for the shift overlay below; layout text has to use the
// spelling registered for its kind.
void RegisterSpot(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPointProperty("Position", TATTERLY_MEMBER(CTestSpotOverlay, m_Position),
                                              kPropertyListed, 0, 0, nullptr));
}

void RegisterShift(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPointProperty("Positon", TATTERLY_MEMBER(CTestShiftOverlay, m_Position),
                                              kPropertyListed, 0, 0, nullptr));
    classInfo->AddProperty(new CFPointProperty("Shift", TATTERLY_MEMBER(CTestShiftOverlay, m_Shift), kPropertyListed,
                                               0.0f, 0.0f, nullptr));
    classInfo->AddProperty(new CFloatProperty("Scale", TATTERLY_MEMBER(CTestShiftOverlay, m_Scale), kPropertyListed,
                                              1.0f, nullptr, 0.0f, 0.0f, 0.1f));
    classInfo->AddProperty(new CFloatProperty("Rotate", TATTERLY_MEMBER(CTestShiftOverlay, m_Rotate),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFloatProperty("Fade", TATTERLY_MEMBER(CTestShiftOverlay, m_Fade), kPropertyListed,
                                              1.0f, nullptr, 0.0f, 1.0f, 0.1f));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Children", TATTERLY_MEMBER(CTestShiftOverlay, m_Children), "m_Children", true,
        new CPObjectProperty("Child", 0, static_cast<int32_t>(sizeof(CFrameOverlay*)),
                             CFrameOverlay::SGetClassInfo(), kPropertyListed, nullptr, nullptr),
        kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTestSpotOverlay, CFrameOverlay, 0.0f, &RegisterSpot)
TATTERLY_IMPLEMENT_CLASS(CTestShiftOverlay, CFrameOverlay, 0.0f, &RegisterShift)

namespace {

// Defined for the side effect of its initialiser, which registers both classes during static
// initialisation.
const bool g_TestClassesRegistered =
    RegisterTestClasses({&CTestSpotOverlay::SGetClassInfo, &CTestShiftOverlay::SGetClassInfo});

} // namespace

std::vector<CSpotDraw> CTestSpotOverlay::s_Draws;

void CTestSpotOverlay::Draw(CFrameOverlayDrawParams& params)
{
    // Noted before the transform scope is built, so the entry shows the record as the parent
    // passed it on.
    s_Draws.push_back({m_ID.GetText(), params.m_Opacity, params.m_bAnimating, params.m_bEditor, params.m_MousePoint,
                       params.m_pLayout});
    const CFrameInterface::CFloatPoint center{static_cast<float>(m_Position.m_X),
                                              static_cast<float>(m_Position.m_Y)};
    // The scope must stay alive until the blit is done, and the blit must go through the record's
    // target, or the square would miss the transform and the fade.
    const CFrameOverlayTransformScope transform(params, center, CFrameOverlayTransformScope::EOpacity::kThroughFade);
    CFrame square;
    ASSERT_TRUE(square.Create(4, 4, 32));
    CColor white;
    white.SetRGBA(255, 255, 255, 255);
    square.Fill(white);
    params.m_pTarget->BlitAt(square, m_Position.m_X, m_Position.m_Y, GetBlitTrans());
}

void CTestSpotOverlay::Offset(int32_t dx, int32_t dy)
{
    m_Position.m_X += dx;
    m_Position.m_Y += dy;
}

void CTestShiftOverlay::Draw(CFrameOverlayDrawParams& params)
{
    // Children draw with the same record, so the original is copied first. Offset is added and
    // scale and opacity multiply with what came in, so a fade of 0.5 under a parent at 0.5 gives
    // 0.25; the rotation replaces the incoming one.
    const CFrameOverlayDrawParams saved = params;
    params.m_Offset.m_X += m_Shift.m_X;
    params.m_Offset.m_Y += m_Shift.m_Y;
    params.m_Scale.m_X *= m_Scale;
    params.m_Scale.m_Y *= m_Scale;
    params.m_Rotation = m_Rotate;
    params.m_Opacity *= m_Fade;
    for (int32_t i = 0; i < m_Children.GetCount(); ++i)
        if (CFrameOverlay* const child = m_Children[i])
            child->Draw(params);
    // Only the four changed fields are put back, not the whole record, so anything else the
    // children left in it still reaches the caller. The animating flag is set last and stays set
    // for the same reason.
    params.m_Offset = saved.m_Offset;
    params.m_Scale = saved.m_Scale;
    params.m_Rotation = saved.m_Rotation;
    params.m_Opacity = saved.m_Opacity;
    params.m_bAnimating = 1;
}

void CTestShiftOverlay::Offset(int32_t dx, int32_t dy)
{
    // Moves the children themselves; the overlay's own position stays as it is.
    for (int32_t i = 0; i < m_Children.GetCount(); ++i)
        if (CFrameOverlay* const child = m_Children[i])
            child->Offset(dx, dy);
}

// Searches the children before itself. With position (3, 4) and an incoming offset of (10, 20) the
// children see (13, 24), and a hit returns with that sum kept. Without a hit the position is
// subtracted again, so a match on its own name reports (10, 20).
CFrameOverlay* CTestShiftOverlay::FindByName(const char* name, const CTextSubstitutionList* substitutions,
                                             CRect::CPoint* offset)
{
    if (offset) {
        offset->m_X += m_Position.m_X;
        offset->m_Y += m_Position.m_Y;
    }
    for (int32_t i = 0; i < m_Children.GetCount(); ++i)
        if (CFrameOverlay* const child = m_Children[i])
            if (CFrameOverlay* const found = child->FindByName(name, substitutions, offset))
                return found;
    if (offset) {
        offset->m_X -= m_Position.m_X;
        offset->m_Y -= m_Position.m_Y;
    }
    return CFrameOverlay::FindByName(name, substitutions, offset);
}

// The caller owns the layout returned. An object of another class is freed here on the way out.
CFrameOverlayOptions* ReadLayout(const std::string& text)
{
    std::unique_ptr<CObject> object(ReadObjectFromMemory(text.data(), static_cast<uint32_t>(text.size())));
    EXPECT_TRUE(object && object->IsKindOf(CFrameOverlayOptions::SGetClassInfo())) << text;
    // EXPECT_TRUE only records the failure and goes on, so the condition is tested again before
    // the cast.
    if (!object || !object->IsKindOf(CFrameOverlayOptions::SGetClassInfo()))
        return nullptr;
    return static_cast<CFrameOverlayOptions*>(object.release());
}

std::string WriteObjectText(CObject& object)
{
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> bytes = object.WriteToMemory(size);
    // The bytes are copied with their size, so the text need not end in a zero.
    return std::string(reinterpret_cast<const char*>(bytes.get()), size);
}
