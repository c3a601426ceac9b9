/*
 * Draws a row of column titles and turns mouse input on it into width changes and sort choices.
 * OnMouse decides at the press whether a border is being dragged or a title held; drags then run
 * through ResizeColumn, while the sort changes on release in OnMouseUp. A column's left edge is
 * derived from the widths before it, so code that changes a width must run RecomputeColumnOffsets
 * before the next drawing or hit test. The parent and the optional commands hear of a change after
 * it is stored, so they can read the new state back.
 */
#include "ui/controls/JHeader.h"

#include "core/input/MouseButton.h"
#include "core/services/DataProblemReports.h"
#include "core/settings/IniSection.h"
#include "object/commands/Command.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "text/fonts/Font.h"
#include "ui/JWindowDefaults.h"
#include "ui/WindowDrawingTarget.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kNarrowestColumn = 4;
// Compared with a strict less-than, so a border answers up to 3 pixels to either side.
constexpr int32_t kBorderReach = 4;
constexpr int32_t kCanMoveXCursor = 7;
constexpr int32_t kMovingXCursor = 8;
constexpr int32_t kDefaultWidth = 100;

// Built on first use, so the text is ready even for a header created during static initialisation.
const CJString& HeaderWindowText()
{
    static const CJString text("~CJHeader");
    return text;
}

} // namespace

CJHeader::CJHeader(CJWindow* parent) : CJWindow(parent, HeaderWindowText())
{
    m_LineColor.Set(175, 146, 54, 255);
    CFont* const font = GetFont();
    // The point size rounded up plus one row, for example 11.5 gives 13; Draw puts the bottom line
    // in the last row.
    const int32_t height = font ? static_cast<int32_t>(std::ceil(font->GetPointSize())) + 1 : 1;
    SetSize(kDefaultWidth, height);
}

// Defined here because the unique_ptr members need the complete CCommand and CFrame, which the
// header file only declares.
CJHeader::~CJHeader() = default;

// The new column starts where the previous one ends: after widths 50 and 30 it starts at 80. A
// fill width is not applied here; it takes effect at the next RecomputeColumnOffsets.
void CJHeader::AddColumn(const CJString& caption, int32_t width, CFont* font, int32_t justification,
                         int32_t textSort, int32_t sortDirection)
{
    auto column = std::make_unique<SColumn>();
    const SColumn* const previous = m_Columns.empty() ? nullptr : m_Columns.back().get();
    column->m_Left = previous ? previous->m_Left + previous->m_Width : 0;
    column->m_Width = width;
    column->m_WidthFraction = GetWidth() > 0 ? static_cast<float>(width) / static_cast<float>(GetWidth()) : 0.0f;
    column->m_Caption = caption;
    // A null font is resolved now, so the column keeps the font the header had when it was added.
    column->m_Font = font ? font : GetFont();
    column->m_Justification = justification;
    column->m_TextSort = textSort;
    column->m_SortDirection = sortDirection;
    m_Columns.push_back(std::move(column));
}

// The bounds check that the accessors taking an index rely on. Columns are held by unique_ptr, so
// a returned pointer stays good when further columns are added.
CJHeader::SColumn* CJHeader::GetColumn(int32_t index)
{
    return index >= 0 && index < GetColumnCount() ? m_Columns[static_cast<size_t>(index)].get() : nullptr;
}

void CJHeader::SetColumnResizable(int32_t index, bool resizable)
{
    if (SColumn* const column = GetColumn(index))
        column->m_Resizable = resizable;
}

int32_t CJHeader::GetSortDirection(int32_t index)
{
    const SColumn* const column = GetColumn(index);
    return column ? column->m_SortDirection : 0;
}

void CJHeader::SetSortDirection(int32_t index, int32_t direction)
{
    if (SColumn* const column = GetColumn(index))
        column->m_SortDirection = direction;
}

bool CJHeader::IsNumericColumn(int32_t index)
{
    const SColumn* const column = GetColumn(index);
    return column && column->m_TextSort == 0;
}

int32_t CJHeader::GetColumnWidth(int32_t index)
{
    const SColumn* const column = GetColumn(index);
    return column ? column->m_Width : 0;
}

int32_t CJHeader::GetColumnsWidth() const
{
    return m_Columns.empty() ? 0 : m_Columns.back()->m_Left + m_Columns.back()->m_Width;
}

CJString CJHeader::GetColumnCaption(int32_t index)
{
    const SColumn* const column = GetColumn(index);
    return column ? column->m_Caption : CJString();
}

// The header owns the command from here on; null leaves a click without one.
void CJHeader::SetCommand(CCommand* command)
{
    m_SortCommand.reset(command);
}

void CJHeader::SetWidthCommand(CCommand* command)
{
    m_WidthCommand.reset(command);
}

// With widths 60, 50 and 40 and a fill width of 200, the left edges become 0, 60 and 110 and the
// last width 90. The last column shrinks as well as grows to fit, but keeps its width once its
// left edge reaches the fill width.
void CJHeader::RecomputeColumnOffsets()
{
    int32_t left = 0;
    for (const auto& column : m_Columns) {
        column->m_Left = left;
        left += column->m_Width;
    }
    if (m_FillWidth && !m_Columns.empty()) {
        SColumn& last = *m_Columns.back();
        if (last.m_Left < m_FillWidth)
            last.m_Width = m_FillWidth - last.m_Left;
    }
}

void CJHeader::ResizeColumn(int32_t index, int32_t width, bool clamp)
{
    SColumn* const column = GetColumn(index);
    if (!column)
        return;
    const int32_t last = GetColumnCount() - 1;
    if (clamp) {
        width = std::max(width, kNarrowestColumn);
        // The last column is left out because its width is derived from the others. With a fill
        // width of 200 and the other columns before the last taking 100, this one may be at most
        // 96, which leaves the last its 4.
        if (m_FillWidth && last > 0 && index != last) {
            int32_t others = 0;
            for (int32_t i = 0; i < last; ++i)
                if (i != index)
                    others += m_Columns[static_cast<size_t>(i)]->m_Width;
            width = std::min(width, m_FillWidth - kNarrowestColumn - others);
        }
    }
    column->m_Width = width;
    RecomputeColumnOffsets();
    // Twice, as the list and the editors that hold headers count on.
    NotifyParent(ChildChanged);
    if (CJWindow* const parent = GetParent())
        parent->OnChildCommand(this, ChildChanged);
    if (m_WidthCommand)
        m_WidthCommand->Execute();
}

void CJHeader::ResizeColumnBy(int32_t index, int32_t delta, bool clamp)
{
    if (const SColumn* const column = GetColumn(index))
        ResizeColumn(index, column->m_Width + delta, clamp);
}

// The border is the column's last pixel: a column at 0 of width 50 has it at 49 and answers for 46
// to 52. Where two borders are close, the left column wins.
int32_t CJHeader::BorderAt(int32_t x) const
{
    for (int32_t i = 0; i < static_cast<int32_t>(m_Columns.size()); ++i) {
        const SColumn& column = *m_Columns[static_cast<size_t>(i)];
        if (column.m_Resizable && std::abs(x - (column.m_Left + column.m_Width - 1)) < kBorderReach)
            return i;
    }
    return -1;
}

// Sums the widths instead of reading m_Left, so the answer does not depend on the offsets being
// current.
int32_t CJHeader::ColumnAt(int32_t x) const
{
    int32_t right = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(m_Columns.size()); ++i) {
        right += m_Columns[static_cast<size_t>(i)]->m_Width;
        if (right >= x)
            return i;
    }
    return -1;
}

bool CJHeader::OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor)
{
    if (!(buttons & MouseBitLeft) || m_Fixed)
        return false;
    const int32_t x = ToContentPoint(point).m_X;
    // The target is chosen only while the left button is not yet captured. Later movements keep
    // it, so a drag holds its column even when the pointer leaves the border. Borders are tried
    // before titles, so a press near one does not sort.
    if (!(GetCapturedButtons() & MouseBitLeft)) {
        m_DraggedColumn = BorderAt(x);
        if (m_DraggedColumn < 0) {
            m_PressedColumn = ColumnAt(x);
            m_Pressed = m_PressedColumn >= 0;
        }
    }
    if (m_DraggedColumn >= 0) {
        cursor = kMovingXCursor;
        // Only a movement changes a width, and only a changed width is announced.
        if (delta.m_X != 0)
            ResizeColumnBy(m_DraggedColumn, delta.m_X, true);
        return true;
    }
    if (m_Pressed) {
        // Refreshed on each movement: sliding off the title and releasing cancels the click,
        // sliding back restores it.
        m_StillOverPressed = ColumnAt(x) == m_PressedColumn;
        return true;
    }
    return false;
}

bool CJHeader::OnMouseUp(int32_t button, const CPoint& point)
{
    if (button == MouseButtonLeft) {
        m_DraggedColumn = -1;
        if (m_Pressed) {
            m_Pressed = false;
            if (m_StillOverPressed) {
                // Only a click on the current sort column flips its direction; a newly chosen
                // column keeps the direction it has stored. With column 0 sorted, a first click on
                // column 2 selects it and a second one turns its 0 into 1.
                if (m_PressedColumn == m_SortColumn)
                    if (SColumn* const column = GetColumn(m_SortColumn))
                        column->m_SortDirection = column->m_SortDirection == 1 ? 0 : 1;
                // Set before the parent and the command are told, since both may ask for the sort
                // column.
                m_SortColumn = m_PressedColumn;
                m_PressedColumn = -1;
                if (CJWindow* const parent = GetParent())
                    parent->OnChildCommand(this, ChildActivated);
                if (m_SortCommand)
                    m_SortCommand->Execute();
            }
        }
    }
    return CJWindow::OnMouseUp(button, point);
}

// A fixed header offers no resize cursor, matching OnMouse, which ignores presses on it.
int32_t CJHeader::GetCursor(const CPoint& point) const
{
    if (!m_Fixed && BorderAt(point.m_X) >= 0)
        return kCanMoveXCursor;
    return CJWindow::GetCursor(point);
}

// The parent's own text stands in when it has no placement section; without a parent the section
// is empty.
CJString CJHeader::GetSettingsSection()
{
    CJWindow* const parent = GetParent();
    if (!parent)
        return CJString();
    const CJString& section = parent->GetPlacementSection();
    return section.IsEmpty() ? parent->GetText() : section;
}

void CJHeader::SaveColumnWidths()
{
    const CJString section = GetSettingsSection();
    const char* const file = GetJWindowDefaults().m_EditorSettingsFile.GetText();
    // The caption makes the key, so columns with the same caption share one stored width, and
    // changing a caption leaves the old entry behind. A failed write is reported and the remaining
    // columns are still tried.
    for (const auto& column : m_Columns) {
        CJString key = column->m_Caption;
        key.Append(" Column Width");
        if (!WriteIniInt(file, section.GetText(), key.GetText(), column->m_Width))
            ReportSaveFailureOf("the column width", key.GetText());
    }
}

void CJHeader::LoadColumnWidths()
{
    const CJString section = GetSettingsSection();
    const char* const file = GetJWindowDefaults().m_EditorSettingsFile.GetText();
    for (const auto& column : m_Columns) {
        CJString key = column->m_Caption;
        key.Append(" Column Width");
        // The present width is handed in as the fallback for a missing entry.
        column->m_Width = GetIniInt(file, section.GetText(), key.GetText(), column->m_Width);
    }
    // Runs after the whole loop because each left edge needs the widths before it. It also fits
    // the last column to a fill width again, whatever was stored for it. Neither the parent nor
    // the width command is told.
    RecomputeColumnOffsets();
}

void CJHeader::Draw(CFrameInterface* frame)
{
    const int32_t height = GetHeight();
    COffsetClippedProxyFrame* const clip = FindOffsetClip(frame);
    // Kept so that each caption can narrow the clip to its own column and then put it back;
    // otherwise the following titles and lines would be cut off.
    const CRect savedClip = clip ? clip->GetClipRect() : CRect{};
    for (const auto& column : m_Columns) {
        const CRect area{column->m_Left, 0, column->m_Left + column->m_Width, height};
        if (column->m_Image) {
            const CFrame& image = *column->m_Image;
            // Centres the picture and takes off its own left and top offsets, so a frame whose
            // pixels do not start at 0 still lands in the middle.
            const int32_t x = area.m_Left + (column->m_Width - image.GetWidth()) / 2 - image.GetLeft();
            const int32_t y = (height - image.GetHeight()) / 2 - image.GetTop();
            frame->BlitAt(image, x, y, GetBlitNormal());
        } else if (CFont* const font = column->m_Font) {
            const int32_t align = column->m_AlignmentMode == kUseJustification ? column->m_Justification
                                                                                : column->m_AlignmentMode;
            if (align >= 0 && align <= 2) {
                if (clip && column->m_Clip) {
                    CRect limited;
                    if (limited.Intersect(area, savedClip))
                        clip->SetClipRect(limited);
                }
                // For a column from 100 to 180 with an inset of 3, the anchor is 103, 140 or 177
                // for left, centred and right.
                const int32_t x = align == 0 ? area.m_Left + m_TextInset
                                  : align == 1 ? area.m_Left + column->m_Width / 2
                                               : area.m_Right - m_TextInset;
                font->DrawText(*frame, x, (height - font->GetCapitalHeight()) / 2, column->m_Caption, align);
                if (clip)
                    clip->SetClipRect(savedClip);
            }
        }
        if (column->m_Resizable)
            frame->DrawLine(area.m_Right - 1, 0, area.m_Right - 1, height - 1, m_LineColor);
    }
    frame->DrawLine(0, height - 1, GetWidth(), height - 1, m_LineColor);
    CJWindow::Draw(frame);
}
