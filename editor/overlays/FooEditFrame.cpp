/*
 * Hosts the layout editor's window: a pop-up of layouts, a properties button and two check boxes
 * above the edit area. Commands from these children arrive in OnChildCommand, which passes them on
 * to the edit control or the object editor. The chosen layout's name is kept in the editor
 * settings file and looked up again when the window is next built. A global pointer to the open
 * window, set by the constructor and cleared by the destructor, lets Open reuse it.
 */
#include "editor/overlays/FooEditFrame.h"

#include "core/lists/DirectoryTree.h"
#include "core/services/DataProblemReports.h"
#include "core/settings/IniSection.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "ui/JWindowDefaults.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JCheckBox.h"
#include "ui/controls/JComboBox.h"
#include "editor/level/LevelEditor.h"
#include "editor/overlays/FooEditControl.h"

namespace {

constexpr const char* kTitle = "Foo Edit";
constexpr const char* kSelectedKey = "Selected Foo";
// The longest layout name the settings give back.
constexpr unsigned kSelectedNameLength = 300;
constexpr int32_t kPopUpColumns = 40;
// The edit area follows a resize only to sizes above this.
constexpr int32_t kSmallestEditArea = 10;

CFooEditFrame* g_OpenFooEditFrame = nullptr;

} // namespace

CFooEditFrame::CFooEditFrame(CJWindow* parent) : CJFrameWindow(parent, CJString(kTitle))
{
    g_OpenFooEditFrame = this;
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    m_LayoutPopUp = new CJComboBox(this, layouts.GetDirectoryTree(), kPopUpColumns, nullptr);
    AddChild(m_LayoutPopUp, PlaceTopLeft);
    m_PropertiesButton = new CJButton(this, "Properties");
    AddChild(m_PropertiesButton, PlaceRightOfPrevious);
    m_ShowBackgroundBox = new CJCheckBox(this, "Show Background");
    m_ShowBackgroundBox->SetChecked(1);
    AddChild(m_ShowBackgroundBox, PlaceRightOfPrevious);
    m_PreviewBox = new CJCheckBox(this, "Preview");
    AddChild(m_PreviewBox, PlaceRightOfPrevious);

    m_Control = new CFooEditControl(this);
    AddChild(m_Control, PlaceBelow, m_LayoutPopUp);
    CreateResizeHandle();
    CreateCloseButton();
    GrowToFit(m_Control, kDefaultOffset);
    LoadPlacement(nullptr, true);
    // Until this is set, SetRect leaves the edit area alone, so placing the window above does not
    // resize a half-built layout. The call that follows then fits the area to the final size.
    m_LayoutReady = 1;
    SetRect(GetRect());

    // One character more than the longest name, for the terminating zero.
    char chosen[kSelectedNameLength + 1] = {};
    GetIniString(GetJWindowDefaults().m_EditorSettingsFile.GetText(), kTitle, kSelectedKey, chosen, sizeof chosen);
    // The settings hold a name rather than an index, so the choice survives a reordered list. With
    // no name stored the index stays -1 and the control shows no layout.
    const int32_t index = chosen[0] ? layouts.Find(chosen, -1) : -1;
    if (index >= 0) {
        m_LayoutPopUp->SelectItemByData(index, true);
        // Goes to the control directly, because ChooseLayout would write the name just read back
        // to the settings.
        m_Control->SetLayoutIndex(index);
    }
    BringChildToFront(m_Control);
}

CFooEditFrame::~CFooEditFrame()
{
    // Clears the pointer only if it still names this window, so a newer one stays registered.
    if (g_OpenFooEditFrame == this)
        g_OpenFooEditFrame = nullptr;
}

CFooEditFrame* CFooEditFrame::GetOpen()
{
    return g_OpenFooEditFrame;
}

CFooEditFrame* CFooEditFrame::Open(CJWindow* parent)
{
    // An open window is raised within its present parent, and the parent passed in is ignored.
    if (g_OpenFooEditFrame) {
        if (CJWindow* const holder = g_OpenFooEditFrame->GetParent())
            holder->BringChildToFront(g_OpenFooEditFrame);
        return g_OpenFooEditFrame;
    }
    if (!parent)
        return nullptr;
    auto* const frame = new CFooEditFrame(parent);
    // Opened by a press, it opens in front of the editor's other windows.
    parent->AddChildOnTop(frame, PlaceCentred);
    frame->Show(true, true);
    return frame;
}

void CFooEditFrame::ChooseLayout(int32_t index)
{
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    // Guards against a pop-up without a valid selection; the layout shown and the stored name then
    // both stay.
    if (index < 0 || static_cast<uint32_t>(index) >= layouts.GetCount())
        return;
    m_Control->SetLayoutIndex(index);
    const char* const settings = GetJWindowDefaults().m_EditorSettingsFile.GetText();
    // The layout has already changed by now, so a failed write costs only the remembered choice.
    if (!WriteIniString(settings, kTitle, kSelectedKey, layouts.GetItemName(index)))
        ReportSaveFailureOf("the chosen layout in", settings);
}

int32_t CFooEditFrame::OnChildCommand(CJWindow* child, int32_t code)
{
    if (child == m_LayoutPopUp && code == ChildChanged) {
        ChooseLayout(m_LayoutPopUp->GetSelectedItem());
        return code;
    }
    if (code == ChildActivated) {
        if (child == m_PropertiesButton) {
            // The layout is passed as its own owner, so closing the object editor saves the
            // layout's file. Without a layout the press is still consumed.
            if (CFrameOverlayOptions* const layout = m_Control->GetLayout())
                CLevelEditor::EditObject(layout, layout);
            return code;
        }
        if (child == m_ShowBackgroundBox) {
            m_Control->SetShowBackground(m_ShowBackgroundBox->IsChecked() != 0);
            return code;
        }
        if (child == m_PreviewBox) {
            m_Control->SetPreview(m_PreviewBox->IsChecked() != 0);
            return code;
        }
    }
    return CJFrameWindow::OnChildCommand(child, code);
}

bool CFooEditFrame::OnKey(int32_t key)
{
    // The base class sees the key first, so Escape closes the window only when nothing in it has
    // used the key.
    return CJFrameWindow::OnKey(key) || CloseOnEscape(key);
}

void CFooEditFrame::SetRect(const CRect& rect)
{
    CJFrameWindow::SetRect(rect);
    if (!m_LayoutReady || !m_Control)
        return;
    // The area keeps its top edge, and one margin stays free below it and on either side. With a
    // client area of 500 by 400, a top of 40 and a margin of 8, it becomes 484 wide and 352 high.
    const int32_t top = m_Control->GetRect().m_Top;
    const int32_t width = GetClientWidth() - 2 * GetMargin();
    const int32_t height = GetClientHeight() - top - GetMargin();
    // Width and height are tested separately, so a window squeezed in one direction still follows
    // the other, and the squeezed side keeps its last size.
    if (width > kSmallestEditArea)
        m_Control->SetWidth(width);
    if (height > kSmallestEditArea)
        m_Control->SetHeight(height);
}
