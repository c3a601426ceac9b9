/*
 * Shows, for one chosen library element, the elements that refer to it and the ones it refers to,
 * in two lists under column headers. Choosing an element refills both result sets and hands their
 * rows to the lists. Activating a result makes that result the new target, which runs the same
 * refill, so the user can walk along a chain of dependencies. The constructor records distances
 * from the bottom edge that the layout needs on each later resize.
 */
#include "editor/browsers/AssetDependencyBrowserWindow.h"

#include "core/files/FileListList.h"
#include "core/input/TypedKey.h"
#include "object/classes/Object.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JHeader.h"
#include "ui/controls/JListBox.h"

#include <initializer_list>

namespace {

constexpr int32_t kResultWidth = 500;
constexpr int32_t kResultRows = 9;
constexpr int32_t kDependencyElementRows = 7;
constexpr int32_t kListColumns = 60;
constexpr int32_t kNarrowestResults = 10;
constexpr int32_t kShortestReferences = 29;

struct SResultColumn {
    const char* m_Caption;
    int32_t m_Width;
};

constexpr SResultColumn kResultColumns[] = {{"Type", 120}, {"Name", 120}, {"Property", 90}, {"Path", 190}};

} // namespace

CAssetDependencyBrowserWindow::CAssetDependencyBrowserWindow(CJWindow* parent)
    : CLibraryBrowserWindow(parent, "Asset Dependency Browser")
{
    m_ReferrersHeader = AddResultHeader(nullptr);
    m_ReferrersList = AddResultList(*m_ReferrersHeader, m_Referrers.GetRows());
    AddLibraryControls(m_ReferrersList, kDependencyElementRows);
    m_ReferencesHeader = AddResultHeader(GetElementList());
    m_ReferencesList = AddResultList(*m_ReferencesHeader, m_References.GetRows());
    AddEditButton(m_ReferencesList);
    // Both distances are measured on the arrangement as first built. LayOut subtracts them from
    // the current height, so the button and the lower list's bottom edge follow the window's
    // bottom edge.
    m_ButtonRowOffset = GetHeight() - GetEditButton()->GetRect().m_Top;
    m_ListBottomOffset = GetHeight() - m_ReferencesList->GetRect().m_Bottom;
    FinishConstruction();
    m_ReferrersHeader->LoadColumnWidths();
    m_ReferencesHeader->LoadColumnWidths();
}

CAssetDependencyBrowserWindow::~CAssetDependencyBrowserWindow()
{
    m_ReferrersHeader->SaveColumnWidths();
}

CJHeader* CAssetDependencyBrowserWindow::AddResultHeader(CJWindow* below)
{
    auto* const header = new CJHeader(this);
    header->SetWidth(kResultWidth);
    for (const SResultColumn& column : kResultColumns)
        header->AddColumn(CJString(column.m_Caption), column.m_Width, nullptr, 0, 1, 0);
    AddChild(header, below ? PlaceBelow : PlaceTopLeft, below);
    return header;
}

CJListBox* CAssetDependencyBrowserWindow::AddResultList(CJHeader& header, CDynamicList& rows)
{
    auto* const list = new CJListBox(this, &rows, nullptr, kListColumns, true);
    list->SetHeader(&header);
    list->SetWidth(kResultWidth);
    list->SetVisibleRows(kResultRows);
    AddChild(list, PlaceBelow, &header);
    return list;
}

void CAssetDependencyBrowserWindow::SetTarget(int32_t library, int32_t element)
{
    ChooseLibrary(library);
    GetElementList()->SelectItemByData(element, true);
    OnElementChosen();
}

// Both results are cleared first, so without a library or a chosen element the lists end up empty.
// Referrers come from a search by library and element number; references are gathered by passing
// m_References through the element's own object, which is done only for object file lists.
void CAssetDependencyBrowserWindow::OnElementChosen()
{
    CFileBackedList* const list = GetLibraryList();
    const int32_t element = GetChosenElement();
    m_Referrers.Clear();
    m_References.Clear();
    if (list && element >= 0) {
        m_Referrers.Search(GetLibrary(), element);
        if (list->IsObjectFileList())
            if (CObject* const object = list->GetItemObject(element))
                object->Visit(m_References);
    }
    m_ReferrersList->SetList(&m_Referrers.GetRows(), nullptr);
    m_ReferencesList->SetList(&m_References.GetRows(), nullptr);
}

void CAssetDependencyBrowserWindow::FollowResult(CJListBox& list, CAssetDependencyRows& results)
{
    // The rows may be sorted: a row's value names its result.
    const int32_t row = list.GetSelectedItem();
    const CAssetDependencyRows::SResult* const result =
        row >= 0 ? results.GetResult(static_cast<int32_t>(results.GetRows().GetItemData(row))) : nullptr;
    // SetTarget takes both numbers by value, which matters because it clears the results that this
    // pointer leads into.
    if (result)
        SetTarget(result->m_Library, result->m_Element);
}

int32_t CAssetDependencyBrowserWindow::OnChildCommand(CJWindow* child, int32_t code)
{
    if (code == ChildActivated && child == m_ReferrersList) {
        FollowResult(*m_ReferrersList, m_Referrers);
        return 1;
    }
    if (code == ChildActivated && child == m_ReferencesList) {
        FollowResult(*m_ReferencesList, m_References);
        return 1;
    }
    // Other commands from the result lists and headers end here, so the base class never handles
    // them as its own controls'.
    if (child == m_ReferrersList || child == m_ReferencesList || child == m_ReferrersHeader ||
        child == m_ReferencesHeader)
        return 1;
    return CLibraryBrowserWindow::OnChildCommand(child, code);
}

bool CAssetDependencyBrowserWindow::OnKey(int32_t key)
{
    // Return edits the element chosen in the library's list, not the result row selected below or
    // above it.
    if (key == TypedReturn) {
        EditChosenElement();
        return true;
    }
    return CLibraryBrowserWindow::OnKey(key);
}

void CAssetDependencyBrowserWindow::LayOut()
{
    CLibraryBrowserWindow::LayOut();
    const int32_t width = GetClientWidth() - 2 * GetMargin();
    if (width > kNarrowestResults)
        for (CJWindow* const control : std::initializer_list<CJWindow*>{m_ReferrersHeader, m_ReferrersList,
                                                                         m_ReferencesHeader, m_ReferencesList})
            control->SetWidth(width);
    for (CJHeader* const header : {m_ReferrersHeader, m_ReferencesHeader}) {
        // This must follow the width change above, since the columns are fitted to the header's
        // new width.
        header->SetFillWidth(header->GetWidth());
        header->RecomputeColumnOffsets();
    }
    // The list's top stays put and its height takes up the change: with a window height of 700, a
    // bottom distance of 40 and a top at 400, it becomes 260. At 29 or less the old height is
    // kept.
    const int32_t listHeight = GetHeight() - m_ListBottomOffset - m_ReferencesList->GetRect().m_Top;
    if (listHeight > kShortestReferences)
        m_ReferencesList->SetHeight(listHeight);
    GetEditButton()->SetPosition(GetEditButton()->GetRect().m_Left, GetHeight() - m_ButtonRowOffset);
}
