/*
 * Draws one layout and lets the designer select, move and open its overlays. Mouse events are
 * converted to content coordinates and hit-tested by drawing the overlays into a tiny probe frame,
 * and the result feeds the selection. Drags and arrow keys both end in MoveSelection, which shifts
 * the overlays and saves the layout. A double click only records the overlay, and the next Update
 * opens it. The layout is looked up by index at each use, so a changed index takes effect at once.
 */
#include "editor/overlays/FooEditControl.h"

#include "core/input/MouseButton.h"
#include "core/input/MouseState.h"
#include "core/input/TypedKey.h"
#include "object/libraries/ObjectFileHooks.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/overlays/FrameOverlay.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/ModifierKeys.h"
#include "editor/level/LevelEditor.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t kStartWidth = 400;
constexpr int32_t kStartHeight = 300;

// The texts a layout without preview values of its own is drawn with.
CTextSubstitutionList& NoSubstitutions()
{
    static CTextSubstitutionList none;
    return none;
}

} // namespace

CFooEditControl::CFooEditControl(CJWindow* parent) : CJWindow(parent, CJString("Foo Edit Control"))
{
    SetSize(kStartWidth, kStartHeight);
}

CFrameOverlayOptions* CFooEditControl::GetLayout() const
{
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    // The negative test has to precede the cast, which would turn -1 into a huge unsigned number.
    // The initial index of -1 therefore gives null.
    if (m_LayoutIndex < 0 || static_cast<uint32_t>(m_LayoutIndex) >= layouts.GetCount())
        return nullptr;
    return dynamic_cast<CFrameOverlayOptions*>(layouts.GetObjectAt(m_LayoutIndex));
}

bool CFooEditControl::IsSelected(const CFrameOverlay* overlay) const
{
    // Compares addresses and never follows them, so null and overlays of a layout shown earlier
    // can be asked about too.
    return std::find(m_Selection.begin(), m_Selection.end(), overlay) != m_Selection.end();
}

// Shared by Draw and HitTest, so that the editor's guides are on or off alike in what is seen and
// what can be hit.
void CFooEditControl::SetupDrawParams(CFrameOverlayDrawParams& params, CFrameInterface& target) const
{
    CFrameOverlayOptions* const layout = GetLayout();
    params.m_pTarget = &target;
    params.m_pSubstitutions = layout && layout->m_pPreviewSubstitutions ? layout->m_pPreviewSubstitutions
                                                                          : &NoSubstitutions();
    params.m_bEditor = m_Preview ? 0 : 1;
    params.m_Opacity = 1.0f;
    params.m_Scale = {1.0f, 1.0f};
}

void CFooEditControl::Draw(CFrameInterface* frame)
{
    CFrameOverlayOptions* const layout = GetLayout();
    if (frame && layout) {
        if (m_ShowBackground && layout->m_PreviewFrame != 0)
            if (CFrame* const background = GetFirstFrameOfSequence(layout->m_PreviewFrame))
                frame->BlitAt(*background, 0, 0, GetBlitTrans());
        CFrameOverlayDrawParams params;
        SetupDrawParams(params, *frame);
        int32_t x = 0;
        int32_t y = 0;
        GetMouseState().GetPosition(x, y);
        // The mouse state's position is converted to the same content coordinates that the layout
        // is drawn in.
        params.m_MousePoint = ToContentPoint(CPoint{x, y});
        layout->Draw(params);
    }
    CJWindow::Draw(frame);
}

CFrameOverlay* CFooEditControl::HitTest(const CPoint& point) const
{
    CFrameOverlayOptions* const layout = GetLayout();
    if (!layout)
        return nullptr;
    // The probe's first pixel is the tested point.
    CFrame probe;
    if (probe.Create(2, 2, 32) == 0)
        return nullptr;
    // Moves the probe's origin to the tested point, so overlays draw at their usual coordinates
    // and only the pixels around that point land in it.
    probe.SetCornerOffset(point.m_X, point.m_Y);
    CColor clear;
    clear.SetRGBA(0, 0, 0, 0);
    // Runs from the last overlay to the first, so that of several overlapping ones the last in the
    // layout wins.
    for (int32_t i = layout->GetOverlayCount() - 1; i >= 0; --i) {
        CFrameOverlay* const overlay = layout->GetOverlay(i);
        if (!overlay)
            continue;
        // Each overlay needs an empty probe, or pixels left by the one tested before would count
        // as its own.
        probe.Fill(clear);
        CFrameOverlayDrawParams params;
        SetupDrawParams(params, probe);
        params.m_pLayout = layout;
        // Replaces the full opacity from SetupDrawParams with the overlay's own, which is set here
        // because the overlay is drawn directly and not through its layout.
        params.m_Opacity = overlay->m_Opacity;
        overlay->Draw(params);
        // The shift leaves the pixel's top byte: 0 or 1 counts as a miss, 2 and above as a hit.
        // Transparent parts of an overlay therefore let the press through to those below.
        if ((probe.GetPixel(point.m_X, point.m_Y) >> 24) > 1)
            return overlay;
    }
    return nullptr;
}

void CFooEditControl::Press(const CPoint& point)
{
    CFrameOverlay* const hit = HitTest(point);
    if (IsCtrlHeld()) {
        // With Ctrl held, a press on nothing keeps the selection as it is.
        if (!hit)
            return;
        const auto found = std::find(m_Selection.begin(), m_Selection.end(), hit);
        if (found != m_Selection.end())
            m_Selection.erase(found);
        else
            m_Selection.push_back(hit);
        return;
    }
    // A press on a selected overlay keeps the selection, so that a group is dragged together.
    if (!IsSelected(hit))
        m_Selection.assign(1, hit);
}

bool CFooEditControl::OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor)
{
    if (CJWindow::OnMouse(point, delta, buttons, cursor))
        return true;
    if (!(buttons & MouseBitLeft))
        return false;
    // While the left button is not yet captured, the event is the press itself; later events with
    // it held are drag steps.
    if (!(GetCapturedButtons() & MouseBitLeft))
        Press(ToContentPoint(point));
    else if (delta.m_X != 0 || delta.m_Y != 0)
        MoveSelection(delta.m_X, delta.m_Y);
    return true;
}

bool CFooEditControl::OnDoubleClick(int32_t button, const CPoint& point, bool& handled)
{
    if (CJWindow::OnDoubleClick(button, point, handled))
        return true;
    if (button != MouseButtonLeft)
        return false;
    if (CFrameOverlay* const hit = HitTest(ToContentPoint(point)))
        m_OverlayToOpen = hit;
    handled = true;
    return true;
}

bool CFooEditControl::Update(float dt)
{
    // The exchange clears the request before the object editor opens, so one double click opens it
    // once.
    if (CFrameOverlay* const overlay = std::exchange(m_OverlayToOpen, nullptr))
        // The layout owns the file, so the object editor saves the layout when it closes.
        CLevelEditor::EditObject(overlay, GetLayout());
    return CJWindow::Update(dt);
}

bool CFooEditControl::OnKey(int32_t key)
{
    if (CJWindow::OnKey(key))
        return true;
    switch (key) {
    case 'A':
    case 'a':
    case TypedCtrlA:
        SelectAll();
        return true;
    case TypedArrowUp:
        MoveSelection(0, -1);
        return true;
    case TypedArrowDown:
        MoveSelection(0, 1);
        return true;
    case TypedArrowLeft:
        MoveSelection(-1, 0);
        return true;
    case TypedArrowRight:
        MoveSelection(1, 0);
        return true;
    default:
        return false;
    }
}

void CFooEditControl::SelectAll()
{
    // Starts afresh, which also drops null entries and overlays of another layout.
    m_Selection.clear();
    if (CFrameOverlayOptions* const layout = GetLayout())
        for (int32_t i = 0; i < layout->GetOverlayCount(); ++i)
            if (CFrameOverlay* const overlay = layout->GetOverlay(i))
                m_Selection.push_back(overlay);
}

void CFooEditControl::MoveSelection(int32_t dx, int32_t dy)
{
    CFrameOverlayOptions* const layout = GetLayout();
    if (!layout)
        return;
    // Walks the layout's own overlays rather than the selection, so selected entries that belong
    // to another layout are neither moved nor dereferenced.
    for (int32_t i = 0; i < layout->GetOverlayCount(); ++i) {
        CFrameOverlay* const overlay = layout->GetOverlay(i);
        if (overlay && (m_Selection.empty() || IsSelected(overlay)))
            overlay->Offset(dx, dy);
    }
    SaveObjectFileReportingFailure(layout);
}
