/*
 * Shows the kept scraps in a list and moves them to and from the clipboard. The constructor reads
 * the file into m_Data, builds the controls and fills the list; the destructor writes m_Data back.
 * OnAdd and OnDelete change m_Data and then call RebuildRows, which keeps row number and scrap
 * index equal, so a selected row can index the scraps directly. g_ScrapBook holds the one open
 * window from constructor to destructor.
 */
#include "editor/scrapbook/ScrapBookWindow.h"

#include "core/input/TypedKey.h"
#include "core/services/DataProblemReports.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "object/streams/ObjectClipboard.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JHeader.h"
#include "ui/controls/JListBox.h"
#include "text/fonts/Font.h"
#include "editor/scrapbook/ClipboardLine.h"
#include "editor/scrapbook/ScrapBookData.h"
#include "editor/selection/SelectedObjects.h"

#include <string>

namespace {

CScrapBookWindow* g_ScrapBook = nullptr;

constexpr int32_t kScrapBookWidth = 200, kScrapBookHeight = 43, kScrapBookLeft = 200, kScrapBookBottom = 480;
constexpr int32_t kVisibleRows = 5;

// Makes a button whose command runs a member function on the window, so the window must outlive
// the button.
CJButton* MakeButton(CScrapBookWindow* window, const char* caption, const char* tip,
                     void (CScrapBookWindow::*command)())
{
    auto* const button = new CJButton(window, caption);
    button->SetToolTip(CJString(tip), 0);
    button->SetCommand(new CObjectFunctionCommand<CScrapBookWindow>(window, command));
    return button;
}

} // namespace

void CScrapBookWindow::Open(CJWindow& over)
{
    if (g_ScrapBook)
        return;
    auto* const window = new CScrapBookWindow(over);
    over.AddChildOnTop(window);
}

bool CScrapBookWindow::IsOpen()
{
    return g_ScrapBook != nullptr;
}

CScrapBookWindow* CScrapBookWindow::Get()
{
    return g_ScrapBook;
}

CScrapBookWindow::CScrapBookWindow(CJWindow& over)
    : CJFrameWindow(&over, CJString("Scrap Book")), m_Data(std::make_unique<CScrapBookData>())
{
    g_ScrapBook = this;
    // Defaults go in first, so that a load that reads nothing leaves a defined, empty book.
    m_Data->ResetToDefaults();
    // A missing file is an empty scrap book; a damaged one is reported by the reader and read no further.
    (void)m_Data->LoadFromFile(CScrapBookData::kFileName, 0);
    SetRectXYWH(kScrapBookLeft, kScrapBookBottom - kScrapBookHeight, kScrapBookWidth, kScrapBookHeight);
    CreateCloseButton();
    CreateTransparencyButton();
    CreateResizeHandle();
    CJButton* const add = MakeButton(this, "Add", "Add the current contents of the clipboard to the scrap book",
                                     &CScrapBookWindow::OnAdd);
    AddChild(add, PlaceTopLeft);
    m_Line = new CClipboardLine(this);
    AddChild(m_Line, PlaceRightOfPrevious);
    m_Header = new CJHeader(this);
    m_Header->AddColumn(CJString("#"), 20, nullptr, JustifyRight, 0, 0);
    m_Header->AddColumn(CJString("Contents"), 120, nullptr, JustifyLeft, 0, 0);
    m_Header->AddColumn(CJString("Comment"), 120, nullptr, JustifyLeft, 0, 0);
    m_Header->SetWidth(m_Header->GetColumnsWidth());
    // Placed below the Add button by name, since the previous control is the clipboard line to its
    // right.
    AddChild(m_Header, PlaceBelow, add);
    m_List = new CJListBox(this, &m_Rows, nullptr, 1, false);
    m_List->SetHeader(m_Header);
    m_List->SetVisibleRows(kVisibleRows);
    AddChild(m_List, PlaceBelowPrevious);
    m_List->SetWidth(m_Header->GetWidth());
    // Needs m_List, so it cannot run earlier.
    RebuildRows();
    CJButton* const remove =
        MakeButton(this, "Delete", "Delete the selected item from the scrap book", &CScrapBookWindow::OnDelete);
    AddChild(remove, PlaceBelowPrevious);
    CJButton* const copy =
        MakeButton(this, "Copy", "Copy the selected scrap to the clipboard (or just double click on item)",
                   &CScrapBookWindow::OnCopy);
    copy->SetHotKeyChar(TypedReturn);
    AddChild(copy, PlaceRightOfPrevious);
    LoadPlacement("Scrap Book Window", true);
}

CScrapBookWindow::~CScrapBookWindow()
{
    // The window goes whatever the outcome; a failed save is reported, since the scraps would be lost silently.
    if (!m_Data->SaveToFile(CScrapBookData::kFileName, 0)) {
        CJString text("Could not save the scrap book \"");
        text += CScrapBookData::kFileName;
        text += "\"";
        ReportSaveFailure(text);
    }
    g_ScrapBook = nullptr;
}

void CScrapBookWindow::RebuildRows()
{
    m_Rows.Clear();
    for (int32_t i = 0; i < m_Data->GetCount(); ++i) {
        CObject* const scrap = m_Data->GetScrap(i);
        // Tabs part the columns: the second scrap reads "2", tab, description, tab, comment. An
        // empty slot keeps its number, so later rows still match their scraps.
        CJString row(std::to_string(i + 1).c_str());
        row.Append("\t");
        if (scrap) {
            CJString description;
            scrap->GetDescription(description, nullptr);
            row.Append(description);
            row.Append("\t");
            row.Append(GetObjectComment(*scrap));
        }
        // The entry's data is the scrap's index from 0, one less than the number shown.
        m_Rows.AddEntry(row, static_cast<uint32_t>(i));
    }
    m_List->SetList(&m_Rows, nullptr);
}

void CScrapBookWindow::OnAdd()
{
    // The pasted object is owned here until AddNewest takes it; null means there was nothing to
    // add.
    CObject* const scrap = GetObjectClipboard().Paste(true);
    if (!scrap)
        return;
    m_Data->AddNewest(scrap);
    RebuildRows();
    // The new scrap went in at index 0, so its row carries data 0.
    m_List->SelectItemByData(0, false);
}

void CScrapBookWindow::OnDelete()
{
    const int32_t row = m_List->GetSelection();
    // Covers a negative row, which means no selection, as well as a row past the end.
    if (row < 0 || row >= m_Data->GetCount())
        return;
    m_Data->Remove(row);
    RebuildRows();
}

void CScrapBookWindow::OnCopy()
{
    const int32_t row = m_List->GetSelection();
    // An empty slot has a row but nothing to copy.
    if (row >= 0 && row < m_Data->GetCount() && m_Data->GetScrap(row))
        GetObjectClipboard().CopyObject(m_Data->GetScrap(row));
}

bool CScrapBookWindow::OnDoubleClick(int32_t button, const CPoint& point, bool& handled)
{
    // Copies only for button 0 inside the list's visible part with a row selected; the rest goes
    // to the frame window.
    if (button == 0 && m_List->GetScreenClipRect().Contains(point) && m_List->GetSelection() >= 0) {
        handled = true;
        OnCopy();
        return true;
    }
    return CJFrameWindow::OnDoubleClick(button, point, handled);
}
