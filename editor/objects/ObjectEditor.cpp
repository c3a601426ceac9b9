/*
 * Builds the window that edits one object, with a tabbed page for each property category and a
 * labelled row for each visible property. The constructor creates the rows, then their controls,
 * then the tabs, and picks up the tab and scroll position kept in a history shared by all editors.
 * That history also drives the Back button. Commands from controls go to custom editors first,
 * then to rows, then to the frame. A change in the set of rows is made by opening a new editor on
 * the same object, not by altering this one.
 */
#include "editor/objects/ObjectEditor.h"

#include "core/files/FileListList.h"
#include "core/input/MouseButton.h"
#include "core/input/TypedKey.h"
#include "core/strings/Utf8Text.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/Object.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/libraries/ObjectFileHooks.h"
#include "object/services/EditedObjectsService.h"
#include "object/properties/Property.h"
#include "text/fonts/Font.h"
#include "text/fonts/TextCut.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JScrollBar.h"
#include "ui/controls/JStatic.h"
#include "ui/controls/JTabControl.h"
#include "ui/menus/JMenuBar.h"
#include "ui/menus/JPullDownMenu.h"
#include "ui/menus/JTextMenuItem.h"
#include "ui/ModifierKeys.h"
#include "ui/ScreenWindow.h"
#include "editor/browsers/AssetDependencyBrowserWindow.h"
#include "editor/level/LevelEditor.h"
#include "editor/objects/CustomEditor.h"
#include "editor/objects/PropertyEditor.h"
#include "editor/objects/PropertyPane.h"
#include "editor/properties/PropertyRows.h"

#include <algorithm>
#include <utility>

namespace {

// The editor opened last. An editor that closes clears this only if it still points to itself, so
// a late close leaves its successor registered.
CObjectEditor* g_CurrentEditor = nullptr;

// Objects are deleted during the static destruction at exit too, possibly after the history is gone; from then on
// there is nothing to forget.
bool g_HistoryDestroyed = false;

// The destructor body runs before the vector is destroyed, so the flag is already set when the
// entries go. The flag is a plain bool and stays readable until the process ends.
struct CEditedObjectHistory {
    std::vector<CObjectEditor::CHistoryEntry> m_Entries;
    ~CEditedObjectHistory() { g_HistoryDestroyed = true; }
};

// The history is built on first use. Its last entry is the object on show, and the entries before
// it are the way back.
std::vector<CObjectEditor::CHistoryEntry>& History()
{
    static CEditedObjectHistory history;
    return history.m_Entries;
}

// The editor's side of the engine's notices of deleted objects.
class CEditedObjectsForEngine final : public CEditedObjectsService {
public:
    // The leading "::" picks the free function. Without it the call would find this method again
    // and recurse without end.
    void ForgetEditedObject(const CObject* object) override { ::ForgetEditedObject(object); }
};

// Room the game keeps below a page for the window's title, menu and tabs.
constexpr int32_t kPageHeightReserve = 140;
// Labels are cut to the width of this text.
constexpr const char* kWidestLabel = "Max Name Length 1234567890:";

// The row the next editor focuses once its rows exist, asked for before a rebuild.
struct CPendingFocus {
    // Both fields together identify a row, since the same property can occur in rows for different
    // data. Left null they match no row, because a row's property always has an address.
    const void* m_ObjectData = nullptr;
    const CProperty* m_Property = nullptr;
};
CPendingFocus g_PendingFocus;

// Rows without a category go to "General", the same default that GetCategory applies to an empty
// name.
CJString CategoryName(const CProperty& property)
{
    const CJString name(property.GetCategory());
    return name.IsEmpty() ? CJString("General") : name;
}

} // namespace

// The object must not be null, as its class name becomes the first title. With Shift held, the
// file check-out is not attempted at all and the rows are editable anyway.
CObjectEditor::CObjectEditor(CJWindow* parent, CObject* object, CObject* owner, bool keepHistory)
    : CJFrameWindow(parent, CJString(object->GetClassInfo()->GetName())), m_Object(object), m_Owner(owner)
{
    std::vector<CHistoryEntry>& history = History();
    if (!keepHistory)
        history.clear();
    // The same object on top of the history means a rebuild or a step back, so its place is taken
    // over and no second entry is added. After a clear the history is empty, and the object always
    // gets a new entry.
    if (keepHistory && !history.empty() && history.back().m_Object == object) {
        m_KeptTab = history.back().m_TabIndex;
        m_KeptScroll = history.back().m_ScrollY;
    } else {
        // The oldest entry makes room, so the history never grows beyond kHistoryLength.
        if (history.size() >= kHistoryLength)
            history.erase(history.begin());
        history.push_back(CHistoryEntry{object, owner, 0, 0});
    }

    SetTransparentRecursive(false);
    LoadPlacement("Property Window", true);
    CreateCloseButton();
    CreateTransparencyButton();
    CreateResizeHandle();
    g_CurrentEditor = this;

    // A held Shift opens an object that may not be checked out for editing.
    m_Editable = IsShiftHeld() || CheckOutObjectFile(owner);

    const int32_t spacing = 2 * GetUnit();
    SetMargin(static_cast<uint8_t>(spacing));
    SetHorizontalSpacing(spacing);
    SetVerticalSpacing(spacing);

    BuildMenuBar();
    m_TabControl = new CJTabControl(this);
    BuildRows();
    LimitPaneHeights();
    // Without pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (m_TabControl->GetPageCount() > 0) {
        // The object may have fewer pages than when the tab was stored: a kept tab of 3 with two
        // pages left selects page 1.
        m_TabControl->SelectPage(std::clamp(m_KeptTab, 0, m_TabControl->GetPageCount() - 1));
        if (CJWindow* const page = m_TabControl->GetPage(m_TabControl->GetCurrentPage()))
            page->SetScrollY(m_KeptScroll);
    }
    AddChild(m_TabControl, PlaceBelow, m_MenuBar);
    GrowToFit(m_TabControl, kDefaultOffset);

    // One entry is this object itself, so there is somewhere to go back to only from the second
    // entry on.
    if (history.size() > 1) {
        // "&", a left-pointing triangle and " Back": the arrow key goes back.
        m_BackButton = new CJButton(this, JStringFromUtf8("&\xE2\x97\x84 Back"));
        m_BackButton->SetHotKeyChar(TypedArrowLeft);
        AddChildOnTop(m_BackButton, PlaceAtOffsets, nullptr, 2, 2, LayoutPixelOffsets);
        // Back sits where the menu bar begins: the menus move right of it, so that they stay within reach.
        m_MenuBar->SetX(m_BackButton->GetRect().m_Right + GetHorizontalSpacing());
    }
    Show(true, true);
    BringChildToFront(m_TabControl);
    // The object's buttons go in a bar below the tabs, so the tab control must already be in
    // place.
    m_Object->AddEditorButtons(this);
    SetTitleFromOwner();
    // A window of few rows (a sprite's AI) would cut its title under the title-bar buttons.
    WidenToTitle();
    // The rectangle stays the same. The call is for the layout in SetRect, which fits the menu
    // bar, tabs and buttons to the size reached by now.
    SetRect(GetRect());
    KeepOnScreen();
    // Noted after all fitting is done, so that the destructor can take any other size as one set
    // by hand.
    m_OpenedWidth = GetWidth();
    m_OpenedHeight = GetHeight();
    // The request is taken and cleared in one step, so it serves this editor only and cannot move
    // the focus in a later one.
    const CPendingFocus focus = std::exchange(g_PendingFocus, CPendingFocus{});
    if (CPropertyEditor* const row = FindPropertyEditor(focus.m_ObjectData, focus.m_Property, 0))
        FocusPropertyEditor(*row);
}

// Saves the owner's file on each close, a rebuild included. The object hears of the closing only
// when no rebuild is under way, since it then stays open in the next window.
CObjectEditor::~CObjectEditor()
{
    if (!m_Rebuilding)
        m_Object->OnEditorClosed();
    SaveObjectFileReportingFailure(m_Owner);
    // A replaced editor stored its place in CloseForReplacement. Storing again here could
    // overwrite what its successor has written for the same object.
    if (!m_Replaced)
        StorePlaceInHistory();
    // Every object opens in one placement. Its size is the one the game maker gave the window by hand; the size the
    // window grew to for this object's rows stays with this object, or a large object's window would make every
    // later one as large.
    if (GetWidth() == m_OpenedWidth && GetHeight() == m_OpenedHeight)
        SetPlacementWithSize(false);
    // The lists are emptied from the newest entry to the oldest, rows first, then categories, then
    // custom editors, while the window itself still exists.
    while (!m_PropertyEditors.empty())
        m_PropertyEditors.pop_back();
    while (!m_Categories.empty())
        m_Categories.pop_back();
    while (!m_CustomEditors.empty())
        m_CustomEditors.pop_back();
    if (g_CurrentEditor == this)
        g_CurrentEditor = nullptr;
}

CObjectEditor* CObjectEditor::GetCurrent()
{
    return g_CurrentEditor;
}

const std::vector<CObjectEditor::CHistoryEntry>& CObjectEditor::GetHistory()
{
    return History();
}

// BuildRows asks here both whether a property gets a row and whether that row can be edited, so
// the two decisions rest on one value.
int32_t CObjectEditor::GetEffectiveVisibility(const CProperty& property)
{
    return property.GetVisibility();
}

// Must run before BuildRows, and again for each new editor: the insert menu reflects the dynamic
// values that the object has at this moment.
void CObjectEditor::BuildMenuBar()
{
    m_MenuBar = new CJMenuBar(this);
    auto* const edit = new CJTextMenuItem(m_MenuBar, CJString("Edit"), nullptr, 0);
    auto* const menu = new CJPullDownMenu(m_MenuBar);
    auto* const browse = new CJTextMenuItem(
        menu, CJString("Brows Asset Dependencies"),
        new CObjectFunctionCommand<CObjectEditor>(this, &CObjectEditor::BrowseAssetDependencies), 0);
    int32_t library = -1;
    int32_t element = -1;
    // The item works only for an object found in the file lists; the indices found here are not
    // kept, and the command looks them up again.
    browse->SetEnabled(GetFileListList().FindItemForWindow(m_Object, library, element));
    menu->AddItem(browse);
    auto* const insert = new CJTextMenuItem(menu, CJString("Insert Property   "), nullptr, 0);
    auto* const dynamics = new CJPullDownMenu(menu);
    if (const CDynamicPropertyRegistry* const registry = m_Object->GetDynamicPropertyRegistry()) {
        for (uint32_t i = 0; i < registry->GetCount(); ++i) {
            const int32_t kind = registry->GetRegistryKind(static_cast<int32_t>(i));
            const CProperty* const property = registry->GetProperty(static_cast<int32_t>(i));
            // Left out are properties of other kinds and those that already have a value on this
            // object. Properties set by code are listed but disabled.
            if ((kind != kDynamicPropertyInsertable && kind != kDynamicPropertySetByCode) ||
                m_Object->HasDynamicValue(property))
                continue;
            // The command carries the registry index, not the place in the menu. If entry 1 of 0,
            // 1 and 2 is skipped, the second item still passes 2.
            auto* const item = new CJTextMenuItem(
                dynamics, CJString(property->GetName()),
                new CObjectFunctionLParamCommand<CObjectEditor, uint32_t>(this, i,
                                                                          &CObjectEditor::InsertDynamicProperty),
                0);
            item->SetEnabled(kind == kDynamicPropertyInsertable);
            dynamics->AddItem(item);
        }
    }
    insert->SetSubMenu(dynamics, true);
    menu->AddItem(insert);
    edit->SetSubMenu(menu, false);
    m_MenuBar->AddItem(edit);
    AddChild(m_MenuBar, PlaceTopLeft);
}

// The browser becomes a child of this window's parent, so it does not depend on the editor staying
// open.
void CObjectEditor::BrowseAssetDependencies()
{
    int32_t library = -1;
    int32_t element = -1;
    CJWindow* const parent = GetParent();
    if (!parent || !GetFileListList().FindItemForWindow(m_Object, library, element))
        return;
    auto* const browser = new CAssetDependencyBrowserWindow(parent);
    parent->AddChildOnTop(browser, PlaceCentred);
    browser->SetTarget(library, element);
}

// Works in two passes: the first creates the rows and their labels, the second adds the controls.
// Between them the labels of each page are made equally wide, so that the controls can line up in
// a column beside them.
void CObjectEditor::BuildRows()
{
    CClassInfo* const classInfo = m_Object->GetClassInfo();
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i) {
        const CProperty& property = *classInfo->GetProperty(i);
        if (GetEffectiveVisibility(property) == kPropertyHidden)
            continue;
        CreatePropertyEditor(*this, property, m_Object, property, CJString(property.GetName()));
    }
    for (const auto& category : m_Categories)
        if (category->m_FirstLabel)
            category->m_Pane->EqualizeWidths(category->m_FirstLabel, category->m_LastLabel);
    AssignHotKeys();
    for (const auto& row : m_PropertyEditors) {
        const bool enabled = m_Editable && GetEffectiveVisibility(row->GetProperty()) != kPropertyReadOnly;
        CJWindow* const pane = GetCategoryPane(*row);
        if (CJWindow* const label = row->GetLabel()) {
            // Moving the label to the end of the pane's children puts the controls added next
            // right behind it. FocusPropertyEditor and GetCurrentRow rely on this order of label,
            // then its controls.
            pane->SendChildToBack(label);
            label->SetEnabled(enabled);
        } else if (row->GetProperty().IsInlineRow()) {
            auto* const name = new CJStatic(pane, CJString(row->GetProperty().GetName()));
            pane->AddChild(name, PlaceRightOfPrevious);
        }
        // No row may join m_PropertyEditors during this call, since growing the vector would
        // invalidate the loop over it.
        row->CreateControls(enabled);
    }
    AssignHotKeys();
    // Custom editors come last because AddCustomEditor hands them the category's last label, which
    // is known only once all rows exist.
    m_Object->AddCustomEditors(this);
}

// Caps each page at the screen height less the reserve: a screen 1080 high allows 940, and with no
// screen window 768 is assumed, which allows 628. Only here do pages become tabs, so each category
// must exist by now.
void CObjectEditor::LimitPaneHeights()
{
    CScreenWindow* const root = CScreenWindow::Get();
    const int32_t limit = (root ? root->GetHeight() : 768) - kPageHeightReserve;
    for (const auto& category : m_Categories) {
        CPropertyPane* const pane = category->m_Pane;
        // Every page scrolls the rows it holds now: whatever height the window later gives it, its scroll bar
        // reaches its last row and no further.
        pane->SetContentSize(pane->GetWidth(), pane->GetHeight());
        pane->EnableScrollBars(true);
        if (pane->GetHeight() > limit)
            pane->SetHeight(limit);
        m_TabControl->AddPage(pane);
    }
    // The tabs take the largest page, and are wide enough that no tab lies over another while the screen has room.
    int32_t width = 0;
    // Width and height are taken separately: pages of 300 by 200 and 250 by 400 give 300 by 400,
    // plus the tabs' own height.
    int32_t height = 0;
    for (const auto& category : m_Categories) {
        width = std::max(width, category->m_Pane->GetWidth());
        height = std::max(height, category->m_Pane->GetHeight());
    }
    width = std::max(width, std::min(m_TabControl->GetTabsWidth(), GetPageRoom()));
    m_TabControl->SetSize(width, height + m_TabControl->GetTabHeight());
}

// On a screen from 0 to 768, a window at 500 and 400 high rises to 368. One 900 high would need
// -132, stops at 0 and is then cut by 132 to 768.
void CObjectEditor::KeepOnScreen()
{
    const CScreenWindow* const root = CScreenWindow::Get();
    if (!root)
        return;
    const CRect& screen = root->GetScreenRect();
    const CRect& rect = GetScreenRect();
    // It rises until its bottom is on the screen, but never past the screen's top, where its title bar would go.
    const int32_t top = std::max(std::min(rect.m_Top, screen.m_Bottom - rect.GetHeight()), screen.m_Top);
    // The positions compared are on the screen, while SetY takes one within the parent, so only
    // the difference is applied.
    if (top != rect.m_Top)
        SetY(GetRect().m_Top + top - rect.m_Top);
    // Taller than the screen (a size stored from a larger one), it is cut to it, and its pages scroll the rest.
    const int32_t overhang = GetScreenRect().m_Bottom - screen.m_Bottom;
    if (overhang > 0)
        SetHeight(GetHeight() - overhang);
}

// The widest page that still fits the screen once the window's frame and both margins are taken
// off. With 1024, a frame of 8 and margins of 6 that is 1004.
int32_t CObjectEditor::GetPageRoom() const
{
    const CScreenWindow* const root = CScreenWindow::Get();
    return (root ? root->GetWidth() : 1024) - (GetWidth() - GetClientWidth()) - 2 * GetMargin();
}

// Turns "Enemies/Bat.txt" into "Bat : " and the class name, and "Bat/-Walk/Properties.txt" into
// "Walk : " and the class name. Without an owner or a file name the title stays the plain class
// name from the constructor.
void CObjectEditor::SetTitleFromOwner()
{
    CJString path;
    if (!m_Owner || !GetObjectFileName(m_Owner, path))
        return;
    const char* const text = path.GetText();
    const char* slash = nullptr;
    for (const char* c = text; *c; ++c)
        if (*c == '/' || *c == '\\')
            slash = c;
    const std::string folder(text, slash ? static_cast<size_t>(slash - text) : 0);
    std::string name(slash ? slash + 1 : text);
    // The ".txt" of an object file goes; a file of a kind of its own (a window theme's ".JWindowSkin", a layout's
    // ".FOO") keeps its whole name rather than lose its last four letters.
    if (name.size() >= 4 && CJString(name.c_str() + name.size() - 4).CompareNoCase(".txt") == 0)
        name.erase(name.size() - 4);
    // A sequence keeps its properties in a file of that name inside its folder.
    if (CJString(name.c_str()).CompareNoCase("Properties") == 0) {
        // The folder has no trailing slash, so what follows its last slash is the innermost
        // folder's name. A folder without any slash is used whole.
        const size_t cut = folder.find_last_of("/\\");
        name = cut == std::string::npos ? folder : folder.substr(cut + 1);
        if (!name.empty() && name[0] == '-')
            name.erase(0, 1);
    }
    CJString title;
    title.Format("%s : %s", name.c_str(), m_Object->GetClassInfo()->GetName());
    SetText(title);
}

// Finds the category without regard to case, or creates it with an empty pane. Categories are held
// by pointer, so the returned reference stays valid when more are added.
CObjectEditorCatagory& CObjectEditor::GetCategory(const CJString& name)
{
    const CJString shown = name.IsEmpty() ? CJString("General") : name;
    for (const auto& category : m_Categories)
        if (category->m_Name.CompareNoCase(shown) == 0)
            return *category;
    auto category = std::make_unique<CObjectEditorCatagory>();
    category->m_Name = shown;
    category->m_Pane = new CPropertyPane(*this, shown);
    category->m_Pane->SetMargin(GetMargin());
    category->m_Pane->SetHorizontalSpacing(GetHorizontalSpacing());
    category->m_Pane->SetVerticalSpacing(GetVerticalSpacing());
    m_Categories.push_back(std::move(category));
    return *m_Categories.back();
}

// Goes by the root property, so a row nested in a structure or list lands on the page of the
// property it belongs to.
CPropertyPane* CObjectEditor::GetCategoryPane(const CPropertyEditor& editor)
{
    return GetCategory(CategoryName(editor.GetRootProperty())).m_Pane;
}

// Places the label below the previous one on its category's page and records it as the last. An
// empty text becomes a single blank without a colon. A height of 0 leaves the label its natural
// height.
CJStatic* CObjectEditor::AddLabel(const CJString& text, const CJString& category, const CJString& help,
                                  int32_t height)
{
    CJString shown = text;
    shown += text.IsEmpty() ? " " : ":";
    auto* const label = new CJStatic(this, shown);
    label->SetJustification(JustifyRight);
    label->SetEnabled(m_Editable);
    if (help.IsNotEmpty())
        label->SetToolTip(help, 1, 0);
    if (CFont* const font = GetFont()) {
        const int32_t widest = font->GetStringWidth(kWidestLabel);
        if (label->GetWidth() > widest) {
            // Cut right-justified, a long label would lose its first words, which say what the row is ("Min" or
            // "Max ..."): it keeps them and ends in "..." instead, and its tool tip tells it whole.
            // The caption stands a bevel and a pixel in from the right edge and draws from the bevel on the left.
            label->SetText(CutTextToWidth(*font, text, "...:", widest - 2 * label->GetBevelWidth() - 1));
            if (help.IsEmpty())
                label->SetToolTip(shown, 1, 0);
            label->SetAutoSize(false);
            label->SetWidth(widest);
        }
    }
    if (height != 0) {
        label->SetAutoSize(false);
        label->SetHeight(height);
    }
    CObjectEditorCatagory& record = GetCategory(category);
    record.m_Pane->AddChild(label, record.m_FirstLabel ? PlaceBelowPrevious : PlaceTopLeft);
    if (m_PendingGap != 0) {
        // The gap moves this label only and is then used up. Labels after it are placed below it
        // and so move down as well.
        label->SetY(label->GetRect().m_Top + m_PendingGap);
        m_PendingGap = 0;
    }
    record.m_LastLabel = label;
    if (!record.m_FirstLabel)
        record.m_FirstLabel = label;
    return label;
}

// Takes ownership of the row. An inline row gets no label here; BuildRows places its name to the
// right of the previous control instead.
void CObjectEditor::AddPropertyEditor(CPropertyEditor* editor, const char* label)
{
    m_PropertyEditors.emplace_back(editor);
    if (!label || editor->GetProperty().IsInlineRow())
        return;
    editor->SetLabel(AddLabel(CJString(label), CategoryName(editor->GetRootProperty()),
                              editor->GetProperty().GetHelp(), editor->LabelHeight()));
}

// Takes ownership. The last label passed on is null when the category has no rows, and the custom
// editor must cope with that.
void CObjectEditor::AddCustomEditor(CCustomEditor* editor)
{
    m_CustomEditors.emplace_back(editor);
    CObjectEditorCatagory& category = GetCategory(editor->GetCategory());
    editor->CreateControls(category.m_Pane, category.m_LastLabel, m_Object, m_Owner);
}

CJButton* CObjectEditor::AddEditorButton(const char* caption, CCommand* command)
{
    // The bar is created with the first button, so SetRect reserves no height for it in editors
    // without buttons.
    if (!m_ButtonBar) {
        m_ButtonBar = new CJWindow(this);
        AddChild(m_ButtonBar, PlaceBelow, m_TabControl);
    }
    auto* const button = new CJButton(m_ButtonBar, caption);
    button->SetCommand(command);
    m_ButtonBar->AddChild(button, m_ButtonBar->HasChildren() ? PlaceRightOfPrevious : PlaceTopLeft);
    GrowToFit(m_ButtonBar, kDefaultOffset);
    return button;
}

// Writes only while this object is on top of the history. After GoBack has removed its entry, the
// top belongs to another object, whose place must stay as it is.
void CObjectEditor::StorePlaceInHistory()
{
    std::vector<CHistoryEntry>& history = History();
    if (history.empty() || history.back().m_Object != m_Object || m_TabControl->GetPageCount() == 0)
        return;
    history.back().m_TabIndex = m_TabControl->GetCurrentPage();
    if (CJWindow* const page = m_TabControl->GetPage(m_TabControl->GetCurrentPage()))
        history.back().m_ScrollY = page->GetScrollY();
}

// Later calls do nothing, so the first one decides whether this counts as a rebuild. The place is
// stored at once, not left to the destructor, so that the next editor can read it.
void CObjectEditor::CloseForReplacement(bool rebuilding)
{
    if (m_Replaced)
        return;
    m_Rebuilding = rebuilding;
    m_Replaced = true;
    StorePlaceInHistory();
    Show(false, false);
    RequestClose();
    if (g_CurrentEditor == this)
        g_CurrentEditor = nullptr;
}

// Asks the level editor to open the same object again with the same owner; the rows of this window
// are not touched.
void CObjectEditor::Rebuild()
{
    CLevelEditor::EditObjectWithOwner(m_Object, m_Owner);
}

void CObjectEditor::RebuildFocusing(const void* objectData, const CProperty* property)
{
    // Must be set before the rebuild, because the new editor's constructor reads it.
    g_PendingFocus = CPendingFocus{objectData, property};
    Rebuild();
}

// Gives the object a default value for the property and rebuilds, which adds the row and drops the
// property from the insert menu. An index outside the registry is ignored.
void CObjectEditor::InsertDynamicProperty(uint32_t index)
{
    const CDynamicPropertyRegistry* const registry = m_Object->GetDynamicPropertyRegistry();
    if (!registry || index >= registry->GetCount())
        return;
    registry->GetProperty(static_cast<int32_t>(index))->AddDefaultDynamicValue(m_Object);
    Rebuild();
}

// Counts matches from 0, as one property can have several rows for the same data. The count drops
// only on a match: with n at 1, the first match lowers it to 0 and the second is returned.
CPropertyEditor* CObjectEditor::FindPropertyEditor(const void* objectData, const CProperty* property, int32_t n) const
{
    for (const auto& row : m_PropertyEditors)
        if (row->GetObjectData() == objectData && &row->GetProperty() == property && n-- == 0)
            return row.get();
    return nullptr;
}

// Selects the row's page, then brings forward the first tab stop behind its label. The search runs
// on past the next label, so a row without a tab stop yields to a later one. A row without a label
// only has its page shown.
void CObjectEditor::FocusPropertyEditor(CPropertyEditor& editor)
{
    CPropertyPane* const pane = GetCategoryPane(editor);
    m_TabControl->SelectPageWindow(pane);
    if (CJWindow* const label = editor.GetLabel())
        for (CJWindow* next = label->GetNextSibling(); next; next = next->GetNextSibling())
            if (next->IsTabStop()) {
                pane->BringChildToFront(next);
                return;
            }
}

// Finds the row with the focus through the order of the children. From label 1, control 1, label
// 2, control 2, focusing control 2 gives control 2, label 1, control 1, label 2, and the last
// label names row 2. Controls of an inline row lead to the labelled row before them.
CPropertyEditor* CObjectEditor::GetCurrentRow()
{
    if (m_TabControl->GetPageCount() == 0)
        return nullptr;
    CJWindow* const page = m_TabControl->GetPage(m_TabControl->GetCurrentPage());
    if (!page)
        return nullptr;
    // Bringing a control to the front rotates the ring of children, so walking back from the last child meets the
    // focused control's label first.
    for (CJWindow* child = page->GetBackChild(); child; child = child->GetPreviousSibling())
        for (const auto& row : m_PropertyEditors)
            if (row->GetLabel() == child)
                return row.get();
    return nullptr;
}

// Drops the current object's entry, so there is no way forward again. A hidden window, such as one
// already replaced, ignores the request.
void CObjectEditor::GoBack()
{
    std::vector<CHistoryEntry>& history = History();
    if (history.size() <= 1 || !IsVisible())
        return;
    history.pop_back();
    // A copy, not a reference, because opening an editor changes the history it would point into.
    const CHistoryEntry entry = history.back();
    CLevelEditor::EditObject(entry.m_Object, entry.m_Owner);
}

// Custom editors are updated before the frame, since no member may be touched once the frame
// reports that the window has closed.
bool CObjectEditor::Update(float dt)
{
    for (const auto& custom : m_CustomEditors)
        custom->Update(dt);
    // A window that closed in its update is gone.
    if (CJFrameWindow::Update(dt))
        return true;
    CPropertyEditor* const current = GetCurrentRow();
    if (current != m_LastCurrentRow) {
        m_LastCurrentRow = current;
        // Rows and custom editors hear of a change of focused row as a command from the editor
        // window itself, and can then refresh what depends on it.
        for (const auto& row : m_PropertyEditors)
            row->OnControlCommand(this, ChildChanged);
        for (const auto& custom : m_CustomEditors)
            custom->OnCommand(this, ChildChanged);
    }
    return false;
}

int32_t CObjectEditor::OnChildCommand(CJWindow* child, int32_t code)
{
    // The test for a null child matters: without Back, m_BackButton is null too and the two would
    // compare equal.
    if (child && child == m_BackButton && code == ChildActivated) {
        GoBack();
        return code;
    }
    // The first handler to accept the command ends the search, so a custom editor can keep a
    // command from the rows.
    for (const auto& custom : m_CustomEditors)
        if (custom->OnCommand(child, code))
            return code;
    for (const auto& row : m_PropertyEditors)
        if (row->OnControlCommand(child, code))
            return code;
    return CJFrameWindow::OnChildCommand(child, code);
}

bool CObjectEditor::OnKey(int32_t key)
{
    // Escape closes the window only if the frame has not used the key first.
    return CJFrameWindow::OnKey(key) || CloseOnEscape(key);
}

bool CObjectEditor::OnMouseDown(int32_t button, const CPoint& point)
{
    // The extra mouse button is consumed even when there is nothing to go back to.
    if (button == MouseButtonX1) {
        GoBack();
        return true;
    }
    return CJFrameWindow::OnMouseDown(button, point);
}

// The frame gets the first chance, then the focused row. Rows take the flag in the opposite sense,
// so it is inverted on the way; Copy, Paste and Delete work the same way.
bool CObjectEditor::Cut(bool doIt)
{
    if (CJFrameWindow::Cut(doIt))
        return true;
    CPropertyEditor* const row = GetCurrentRow();
    return row && row->Cut(!doIt);
}

bool CObjectEditor::Copy(bool doIt)
{
    if (CJFrameWindow::Copy(doIt))
        return true;
    CPropertyEditor* const row = GetCurrentRow();
    return row && row->Copy(!doIt);
}

bool CObjectEditor::Paste(bool doIt)
{
    if (CJFrameWindow::Paste(doIt))
        return true;
    CPropertyEditor* const row = GetCurrentRow();
    return row && row->Paste(!doIt);
}

bool CObjectEditor::Delete(bool doIt)
{
    if (CJFrameWindow::Delete(doIt))
        return true;
    CPropertyEditor* const row = GetCurrentRow();
    return row && row->Delete(!doIt);
}

// Gives the tabs whatever height the button bar and margin leave. At a height of 400, with tabs
// from 40, a margin of 6, and a bar of 20 with spacing 6, they get 328.
void CObjectEditor::SetRect(const CRect& rect)
{
    CJFrameWindow::SetRect(rect);
    // The rectangle is also set during construction, before these children exist.
    if (!m_MenuBar || !m_TabControl)
        return;
    const int32_t width = GetClientWidth() - 2 * GetMargin();
    // Measured from the menu bar's own left edge, which lies further right when there is a Back
    // button.
    m_MenuBar->SetWidth(std::max(0, GetClientWidth() - GetMargin() - m_MenuBar->GetRect().m_Left));
    const int32_t bar = m_ButtonBar ? m_ButtonBar->GetHeight() + GetVerticalSpacing() : 0;
    m_TabControl->SetSize(width, std::max(0, GetHeight() - m_TabControl->GetRect().m_Top - GetMargin() - bar));
    if (m_ButtonBar)
        m_ButtonBar->SetY(m_TabControl->GetRect().m_Bottom + GetVerticalSpacing());
}

void ForgetEditedObject(const CObject* object)
{
    if (!object || g_HistoryDestroyed)
        return;
    std::vector<CObjectEditor::CHistoryEntry>& history = History();
    for (const CObjectEditor::CHistoryEntry& entry : history)
        if (entry.m_Object == object) {
            // One match empties the whole history, not just that entry. Returning at once is
            // necessary, as clearing invalidates the loop's iterators.
            history.clear();
            return;
        }
}

// Unlike ForgetEditedObject, this clears without looking for an object, but it too must leave the
// history alone once that is destroyed.
void ForgetAllEditedObjects()
{
    if (!g_HistoryDestroyed)
        History().clear();
}

// One instance, created on first use, serves all callers; it holds no data, as the history lives
// elsewhere.
CEditedObjectsService& GetEditedObjectsForEngine()
{
    static CEditedObjectsForEngine editor;
    return editor;
}

// Null when no editor is registered, which is also so between a replaced editor's closing and the
// next one's opening.
CObject* GetEditedObject()
{
    return g_CurrentEditor ? g_CurrentEditor->GetEditedObject() : nullptr;
}
