// How a list box draws its rows, icons and tree lines, and the tips of its cut-off cells.
#include "ui/controls/JListBox.h"

#include "core/lists/VirtualArray.h"
#include "core/lists/VirtualTree.h"
#include "core/system/SystemServices.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/fonts/Font.h"
#include "ui/controls/JHeader.h"
#include "ui/controls/JScrollBar.h"
#include "ui/DimmedDrawingScope.h"
#include "ui/themes/Bevel.h"
#include "ui/WindowDrawingTarget.h"

#include "platform/system/Clock.h"

#include <algorithm>

namespace {

// DrawList highlights the typed search for this long after m_SearchTime, then drops it.
constexpr uint32_t kSearchShownMs = 2000;
constexpr float kUnselectableOpacity = 0.5f;

// An icon of the default frame list by name; null when the content has none.
CFrame* FindIcon(const char* name)
{
    // The fallback of -1 marks a missing name and becomes null, which DrawIconCentred and
    // GetIconWidth both accept.
    const int32_t index = GetDefaultFrameList().Find(name, -1);
    return index >= 0 ? GetFirstFrameOfSequence(index) : nullptr;
}

// Taking off the icon's own left and top offsets centres its extent rather than its origin: an
// icon 16 wide with a left of -3, asked for at x 20, is blitted at 20 - 8 + 3 = 15.
void DrawIconCentred(CFrameInterface& frame, const CFrame* icon, int32_t x, int32_t y)
{
    if (icon)
        frame.BlitAt(*icon, x - icon->GetWidth() / 2 - icon->GetLeft(), y - icon->GetHeight() / 2 - icon->GetTop(),
                     GetBlitTrans());
}

// Rows whose items cannot be chosen draw at half opacity; the blit types are shared, so they are put back.
class CHalfOpacityScope {
public:
    // The opacities are read only when active, and the destructor tests the same flag, so the
    // defaults of 1.0 are never written back.
    explicit CHalfOpacityScope(bool active) : m_Active(active)
    {
        if (!active)
            return;
        m_Normal = GetBlitNormal().GetOpacity();
        m_Trans = GetBlitTrans().GetOpacity();
        GetBlitNormal().SetOpacity(kUnselectableOpacity);
        GetBlitTrans().SetOpacity(kUnselectableOpacity);
    }
    ~CHalfOpacityScope()
    {
        if (!m_Active)
            return;
        GetBlitNormal().SetOpacity(m_Normal);
        GetBlitTrans().SetOpacity(m_Trans);
    }
    CHalfOpacityScope(const CHalfOpacityScope&) = delete;
    CHalfOpacityScope& operator=(const CHalfOpacityScope&) = delete;

private:
    bool m_Active;
    float m_Normal = 1.0f;
    float m_Trans = 1.0f;
};

// Clips drawing to a rectangle within the clip already set, and puts the clip back.
class CClipScope {
public:
    // Without an offset clip in the frame nothing is clipped and IsEmpty() stays false, so the
    // caller still draws.
    CClipScope(CFrameInterface* frame, const CRect& rect) : m_Clip(FindOffsetClip(frame))
    {
        if (!m_Clip)
            return;
        m_Saved = m_Clip->GetClipRect();
        CRect limited;
        // Where the two rectangles do not meet, the clip becomes empty and IsEmpty() tells the
        // caller to skip its drawing.
        m_Empty = !limited.Intersect(rect, m_Saved);
        m_Clip->SetClipRect(m_Empty ? CRect{} : limited);
    }
    ~CClipScope()
    {
        if (m_Clip)
            m_Clip->SetClipRect(m_Saved);
    }
    CClipScope(const CClipScope&) = delete;
    CClipScope& operator=(const CClipScope&) = delete;
    bool IsEmpty() const { return m_Empty; }

private:
    COffsetClippedProxyFrame* m_Clip;
    CRect m_Saved;
    bool m_Empty = false;
};

} // namespace

void CJListBox::Draw(CFrameInterface* frame)
{
    DrawList(frame, false);
}

// The widest of the three icons sets the column, so text at one depth starts at the same x
// whichever icon its row shows.
int32_t CJListBox::GetIconWidth()
{
    int32_t width = 0;
    for (const char* name : {"Folder Open Icon", "Folder Closed Icon", "File Icon"})
        if (const CFrame* const icon = FindIcon(name))
            width = std::max(width, icon->GetWidth());
    return width;
}

// This must agree with the x that DrawList hands to DrawRow, since OnHover places its tip by it.
// With a border of 2, a depth of 2, a first line level of 0, an indent of 16 and icons 18 wide,
// the text starts at 2 + 1 + 32 + 18 = 53.
int32_t CJListBox::GetTextX(int32_t row)
{
    if (m_CaretMode || m_ComboMode)
        return GetBorder() + 1;
    const int32_t icon = m_HasFolders ? GetIconWidth() : 0;
    return GetBorder() + 1 + (GetRow(row).m_Depth + m_FirstLineLevel) * GetIndentWidth() + icon;
}

int32_t CJListBox::GetRowTextRoom(int32_t row)
{
    return GetRowRight() - GetBorder() - 1 - GetTextX(row);
}

// Paints from back to front: bevel, selection bar, search highlight, then each visible row with
// its icon and tree lines. The bar and the highlight must come before the rows, or they would
// cover the text.
void CJListBox::DrawList(CFrameInterface* frame, bool raised)
{
    const CDimmedDrawingScope dimming(!IsEnabled() || IsDimmed());
    const CRect whole{0, 0, GetWidth(), GetHeight()};
    if (m_DrawBackground)
        DrawBevel(GetFont(), *frame, whole, raised, BevelAllSides, false);
    CFont* const font = GetFont();
    const int32_t border = GetBorder();
    const int32_t height = GetRowHeight();
    // Caret and combo modes show a tree flat: indent and icon width become 0, and the icons and
    // lines are skipped.
    const bool plain = m_CaretMode || m_ComboMode;
    const int32_t icon = m_HasFolders && !plain ? GetIconWidth() : 0;
    const int32_t indent = plain ? 0 : GetIndentWidth();
    const int32_t count = GetRowCount();

    if (m_Selection >= 0 && m_Selection < count && height > 0) {
        // The same formula places the rows below, so the bar lies under its row: with a border of
        // 2, rows 20 high and a scroll of 30, row 3 starts at 2 + 60 - 30 + 1 = 33.
        const int32_t y = border + m_Selection * height - m_Scroll + 1;
        // A list that shows a single row gets a bar only when that row is the only one it has.
        if (m_VisibleRows > 1 || count == 1)
            DrawSelectionBar(frame, y);
        // The unsigned subtraction stays right when the tick counter wraps round to 0 between the
        // two times.
        const uint32_t age = platform::GetTicks32() - m_SearchTime;
        const int32_t x0 = border + 1 + GetRow(m_Selection).m_Depth * indent + icon;
        CJString text;
        GetRowText(text, m_Selection);
        if (!m_SearchText.IsEmpty() && age < kSearchShownMs && font) {
            const int32_t start = font->GetStringWidth(text, m_MatchOffset);
            // The search may be longer than what is left of the row, so its end stops at the
            // text's: an offset of 4 and 5 typed characters in a text of 7 give 7, not 9.
            const int32_t covered = std::min(m_MatchOffset + m_SearchText.GetLength(), text.GetLength());
            const int32_t end = font->GetStringWidth(text, covered);
            frame->FillRect(CRect{x0 + start, y, x0 + end, y + height}, GetHighlightColor());
            // Testing one bit of the tick count makes the caret blink, on for 256 ticks and off
            // for the next 256.
            if (m_CaretMode && IsActive() && IsEnabled() && m_VisibleRows == 1 && (GetTickCount24() & 0x100))
                frame->DrawLine(x0 + end, 1, x0 + end, GetHeight() - 2, GetHighlightColor());
        } else if (age >= kSearchShownMs) {
            // This expiry runs only while drawing and with a valid selection.
            m_SearchText = CJString();
        }
    }

    if (height > 0) {
        // Rows at depth 0 hang from nothing, so lines start at level 1 at the earliest, and that
        // level takes the leftmost indent column.
        const int32_t firstLevel = m_FirstLineLevel == 0 ? 1 : m_FirstLineLevel;
        // Drawing starts at the row that crosses the top edge, even if it is partly scrolled out:
        // a scroll of 30 with rows 20 high starts at row 1. A negative scroll starts at row 0.
        for (int32_t row = std::max(m_Scroll / height, 0); row < count; ++row) {
            const int32_t y = border + row * height - m_Scroll + 1;
            if (y >= GetHeight())
                break;
            // A combo box shows its chosen row alone: with nothing chosen (an optional choice left unset) it
            // shows nothing, not the row its scroll happens to stand on.
            if (m_ComboMode && row != m_Selection)
                continue;
            const SRow& shown = GetRow(row);
            DrawRow(frame, row, border + 1 + (shown.m_Depth + m_FirstLineLevel) * indent + icon, y);
            if (!m_HasFolders || plain)
                continue;
            const int32_t iconX = border + 1 + (shown.m_Depth + m_FirstLineLevel) * indent + icon / 2;
            const int32_t iconY = y + height / 2;
            if (shown.m_HasChildren && shown.m_Expanded)
                DrawOpenFolderIcon(frame, iconX, iconY);
            else if (shown.m_HasChildren)
                DrawClosedFolderIcon(frame, iconX, iconY);
            else
                DrawFileIcon(frame, iconX, iconY);
            // Levels above the row's own carry its ancestors' branches past it, and the last level
            // joins the row itself. A row at depth 3 may get vertical lines at levels 1 and 2 and
            // a corner or tee at level 3.
            for (int32_t level = firstLevel; level <= shown.m_Depth; ++level) {
                const int32_t x = border + 1 + (level - firstLevel) * indent;
                // A set bit means the branch of that level goes no further down. Shifting by 32 or
                // more is undefined, so levels deeper than 31 share the last bit.
                const bool ends = (shown.m_LineMask & (1u << std::min(level, 31))) != 0;
                if (level == shown.m_Depth) {
                    // The end of a branch is tested first, so an only child gets the corner even
                    // when m_FirstChildCorner is set.
                    if (ends)
                        DrawCornerLine(frame, x, y);
                    else if (m_FirstChildCorner && row > 0 && GetRow(row - 1).m_Depth < shown.m_Depth)
                        DrawFirstChildLine(frame, x, y);
                    else
                        DrawTeeLine(frame, x, y);
                } else if (!ends) {
                    DrawVerticalLine(frame, x, y);
                }
            }
        }
    }
    // The base class draws after the rows, so whatever it adds lies over them. The scroll is
    // stepped last, so one draw uses the same m_Scroll throughout.
    CJWindow::Draw(frame);
    StepSmoothScroll();
}

void CJListBox::DrawSelectionBar(CFrameInterface* frame, int32_t y)
{
    const int32_t border = GetBorder();
    // The bar ends at the inner border or at the row's right edge, whichever comes first, and is
    // skipped when no width is left.
    const CRect bar{border + 1, y, std::min(GetWidth() - border - 1, GetRowRight()), y + GetRowHeight()};
    if (!bar.IsEmpty())
        frame->FillRect(bar, GetSelectColor());
}

void CJListBox::DrawRow(CFrameInterface* frame, int32_t row, int32_t x, int32_t y)
{
    // The scope ends with this method, so only the text fades; DrawList draws the icon and the
    // lines afterwards at full opacity.
    const CHalfOpacityScope dimming(!m_Source->IsItemEnabled(GetRow(row).m_Item));
    // Half the row spacing goes above the text: a spacing of 5 puts it 2 pixels down.
    DrawRowText(frame, row, x, y + m_RowSpacing / 2);
}

void CJListBox::DrawRowText(CFrameInterface* frame, int32_t row, int32_t x, int32_t y)
{
    CFont* const font = GetFont();
    if (!font)
        return;
    CJString text;
    GetRowText(text, row);
    // With fewer than two columns the text is drawn whole, cut at the row's right edge. Otherwise
    // GetColumnText splits it and DrawCell clips each piece to its own column.
    if (!m_Header || m_Header->GetColumnCount() < 2) {
        const CClipScope clip(frame, CRect{0, 0, GetRowRight(), GetHeight()});
        if (!clip.IsEmpty())
            font->DrawText(*frame, x, y, text);
        return;
    }
    for (int32_t column = 0; column < m_Header->GetColumnCount(); ++column)
        DrawCell(frame, GetColumnText(text, column), column, x, y);
}

void CJListBox::DrawCell(CFrameInterface* frame, const CJString& text, int32_t column, int32_t x, int32_t y)
{
    CJHeader::SColumn* const cell = m_Header ? m_Header->GetColumn(column) : nullptr;
    CFont* const font = GetFont();
    if (!cell || !font)
        return;
    // Only the first column is shifted by the tree's indent; the others start at their own left
    // edge, so they line up whatever the row's depth.
    const int32_t left = cell->m_Left + (column == 0 ? x : 0);
    const int32_t right = std::min(cell->m_Left + cell->m_Width, GetRowRight());
    const CClipScope clip(frame, CRect{cell->m_Left, 0, right, GetHeight()});
    if (clip.IsEmpty())
        return;
    const int32_t inset = m_Header->GetTextInset();
    // The pen position depends on the justification: for a cell from 100 to 180 with an inset of 4
    // it is 140 when centred (1), 176 when right-aligned (2) and 104 otherwise.
    const int32_t at = cell->m_Justification == 1   ? (left + right) / 2
                       : cell->m_Justification == 2 ? right - inset
                                                    : left + inset;
    font->DrawText(*frame, at, y, text, cell->m_Justification, cell->m_FixedCells ? '8' : 0);
}

// Runs from the row's top to its middle and then right, leaving the lower half empty because no
// sibling follows. With an indent of 16 and x at 3, the upright stands at 11 and the branch ends
// at 19 rounded down to the even 18.
void CJListBox::DrawCornerLine(CFrameInterface* frame, int32_t x, int32_t y)
{
    const int32_t c = GetIndentWidth();
    const int32_t r = GetRowHeight();
    frame->DrawLine(x + c / 2, y, x + c / 2, y + r / 2, GetFaceColor());
    frame->DrawLine(x + c / 2, y + r / 2, (x + c) & ~1, y + r / 2, GetFaceColor());
}

// Starts at the row's middle and runs down, so nothing joins it to the row above.
void CJListBox::DrawFirstChildLine(CFrameInterface* frame, int32_t x, int32_t y)
{
    const int32_t c = GetIndentWidth();
    const int32_t r = GetRowHeight();
    frame->DrawLine(x + c / 2, y + r / 2, x + c / 2, (y + r) & ~1, GetFaceColor());
    frame->DrawLine(x + c / 2, y + r / 2, (x + c) & ~1, y + r / 2, GetFaceColor());
}

void CJListBox::DrawTeeLine(CFrameInterface* frame, int32_t x, int32_t y)
{
    const int32_t c = GetIndentWidth();
    const int32_t r = GetRowHeight();
    frame->DrawLine(x + c / 2, y, x + c / 2, (y + r) & ~1, GetFaceColor());
    frame->DrawLine(x + c / 2, y + r / 2, (x + c) & ~1, y + r / 2, GetFaceColor());
}

void CJListBox::DrawVerticalLine(CFrameInterface* frame, int32_t x, int32_t y)
{
    const int32_t c = GetIndentWidth();
    frame->DrawLine(x + c / 2, y, x + c / 2, y + GetRowHeight(), GetFaceColor());
}

void CJListBox::DrawOpenFolderIcon(CFrameInterface* frame, int32_t x, int32_t y)
{
    DrawIconCentred(*frame, FindIcon("Folder Open Icon"), x, y);
}

void CJListBox::DrawClosedFolderIcon(CFrameInterface* frame, int32_t x, int32_t y)
{
    DrawIconCentred(*frame, FindIcon("Folder Closed Icon"), x, y);
}

void CJListBox::DrawFileIcon(CFrameInterface* frame, int32_t x, int32_t y)
{
    DrawIconCentred(*frame, FindIcon(m_LeavesAsOpenFolders ? "Folder Open Icon" : "File Icon"), x, y);
}

// Tries the cell's own tip, then the item's description, then the text itself if it is cut off;
// when none applies, the base class decides.
bool CJListBox::OnHover(const CPoint& point)
{
    CFont* const font = GetFont();
    if (!m_ToolTips || !font || !m_Source)
        return CJWindow::OnHover(point);
    const CPoint local = ToContentPoint(point);
    // A combo box draws its chosen row alone, so that row is meant wherever the pointer is. With
    // nothing chosen, the range test below catches the negative index.
    const int32_t row = m_ComboMode ? m_Selection : RowAtY(local.m_Y - GetScrollY());
    if (row < 0 || row >= GetRowCount())
        return CJWindow::OnHover(point);
    const bool columns = m_Header && m_Header->GetColumnCount() >= 2;
    const int32_t column = columns ? std::max(m_Header->ColumnAt(local.m_X), 0) : 0;

    CJString tip;
    if (!GetCellToolTip(tip, row, column).IsEmpty()) {
        ShowToolTip(0, tip, -1, -1);
        return true;
    }
    const CVirtualArray* const list = m_Source->GetSource();
    const int32_t item = GetRow(row).m_Item;
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (list && item >= 0 && static_cast<uint32_t>(item) < list->GetCount() &&
        !list->GetItemDescription(item).IsEmpty()) {
        ShowToolTip(0, list->GetItemDescription(item), -1, -1);
        return true;
    }
    CJString text;
    GetRowText(text, row);
    const CJString cell = columns ? GetColumnText(text, column) : text;
    // A column 80 wide with a border of 2 leaves 74 pixels: text of 74 gets no tip, text of 75
    // does.
    const int32_t room = (columns ? m_Header->GetColumnWidth(column) : GetRowRight()) - 2 * (GetBorder() + 1);
    if (font->GetStringWidth(cell) <= room)
        return CJWindow::OnHover(point);
    // Exactly over the cut-off text, so the whole of it reads in place.
    const int32_t textX = columns ? m_Header->GetColumn(column)->m_Left + m_Header->GetTextInset() : GetTextX(row);
    // Repeats the row and spacing offsets of DrawList and DrawRowText; a change there must be made
    // here too.
    const int32_t textY = GetBorder() + row * GetRowHeight() - m_Scroll + 1 + m_RowSpacing / 2;
    const CRect& screen = GetScreenRect();
    ShowToolTip(1, cell, screen.m_Left + textX - GetScrollX(), screen.m_Top + textY - GetScrollY() + 2);
    return true;
}
