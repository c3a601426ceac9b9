/*
 * Turns a category's page into pressable rows, each a band worked out from its label's rectangle.
 * A press that the base window leaves is matched against those bands, and Draw shades the band of
 * the editor's current row. The editor's row list spans its categories, so both check that a
 * label's parent is this pane.
 */
#include "editor/objects/PropertyPane.h"

#include "graphics/frames/frame/FrameInterface.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/objects/PropertyEditor.h"

namespace {

// The rows reach to the right of everything the pane can hold.
constexpr int32_t kRowRight = 99999;

} // namespace

CPropertyPane::CPropertyPane(CObjectEditor& editor, const CJString& category)
    : CJSolidWindow(&editor, category), m_Editor(editor)
{
}

CPropertyPane::~CPropertyPane() = default;

CRect CPropertyPane::GetRowRect(const CJWindow& label) const
{
    const CRect& rect = const_cast<CJWindow&>(label).GetRect();
    // Half the spacing goes to each side: with a spacing of 8, a label from 20 to 36 gives a band
    // from 16 to 40.
    const int32_t half = GetVerticalSpacing() / 2;
    return CRect{0, rect.m_Top - half, kRowRight, rect.m_Bottom + half};
}

bool CPropertyPane::OnMouseDown(int32_t button, const CPoint& point)
{
    if (CJSolidWindow::OnMouseDown(button, point))
        return true;
    if (button != 0)
        return false;
    // Presses come in screen coordinates, the rows' bands are in the pane's scrolled content.
    const CPoint inContent = ToContentPoint(point);
    for (const auto& row : m_Editor.GetPropertyEditors()) {
        CJWindow* const label = row->GetLabel();
        if (!label || label->GetParent() != this || !GetRowRect(*label).Contains(inContent))
            continue;
        // Relies on a row's controls being later siblings of its label; hidden ones and those
        // without a tab stop are passed over.
        for (CJWindow* next = label->GetNextSibling(); next; next = next->GetNextSibling())
            if (next->IsTabStop() && next->IsVisible()) {
                BringChildToFront(next);
                return true;
            }
        return true;
    }
    return false;
}

void CPropertyPane::Draw(CFrameInterface* frame)
{
    if (IsActive()) {
        CPropertyEditor* const row = m_Editor.GetCurrentRow();
        CJWindow* const label = row ? row->GetLabel() : nullptr;
        if (label && label->GetParent() == this) {
            CRect band = GetRowRect(*label);
            band.m_Left = 2;
            band.m_Right = GetClientWidth() - 2;
            CColor shade;
            shade.SetRGBA(0, 0, 0, 48);
            frame->FillRect(band, shade);
        }
    }
    // The shade is filled first, so what the base class draws lands on top of it.
    CJSolidWindow::Draw(frame);
}
