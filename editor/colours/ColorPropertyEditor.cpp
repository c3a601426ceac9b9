/*
 * Builds the row that edits one colour member and keeps the spins, the spot and an optional picker
 * window in step with it. Edits by spin or picker both end in StoreFromSpins, which writes the
 * spins' numbers to the member; Refresh goes the other way, from member to spins. A picked colour
 * is therefore shown in the spins first and then stored from them. The spins exist only after
 * CreateControls, so Refresh and both change handlers test the first spin before touching the row.
 */
#include "editor/colours/ColorPropertyEditor.h"

#include "core/strings/JString.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/colours/ColorProperty.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JSpin.h"
#include "ui/controls/JStatic.h"
#include "ui/menus/CloseNotification.h"
#include "editor/colours/ColorPickerWindow.h"
#include "editor/colours/ColorSpot.h"
#include "object/history/EditHistory.h"
#include "editor/objects/ObjectEditor.h"

namespace {

// Spin edits and picker edits ask for their undo step under this same name.
constexpr const char* kCheckpoint = "ColorPropertyCheckpoint";

// A spin's window text is its name; the number is its edit's.
int32_t ChannelOf(CJSpin& spin)
{
    return spin.GetText().ToInt();
}

void ShowChannel(CJSpin& spin, int32_t value)
{
    CJString text;
    text.Format("%d", value);
    spin.SetText(text);
}

} // namespace

CColorPropertyEditor::CColorPropertyEditor(const CColorProperty& property, const CProperty& root,
                                           CObjectEditor& editor, void* object)
    : CPropertyEditor(property, root, editor, object), m_Color(property)
{
}

CColorPropertyEditor::~CColorPropertyEditor()
{
    // The picker's commands were given a plain pointer to this editor, so the picker must not
    // outlive it. The pointer is emptied before the delete, so that nothing running while the
    // picker goes down can reach it through GetPicker.
    if (CJWindow* const picker = m_Picker.Get()) {
        m_Picker.Set(nullptr);
        delete picker;
    }
}

CColorPickerWindow* CColorPropertyEditor::GetPicker() const
{
    // The cast holds because OpenPicker is the only place that sets a window here, and it sets a
    // CColorPickerWindow.
    return static_cast<CColorPickerWindow*>(m_Picker.Get());
}

void CColorPropertyEditor::CreateControls(bool enabled)
{
    CJWindow* const pane = GetWindow();
    const char* const names[4] = {"R:", "G:", "B:", "A:"};
    // With three channels the fourth spin stays null, which the other methods read as "no alpha".
    const int32_t channels = m_Color.HasAlpha() ? 4 : 3;
    for (int32_t i = 0; i < channels; ++i) {
        pane->AddChild(new CJStatic(pane, CJString(names[i])), CJWindow::PlaceRightOfPrevious, nullptr, 1);
        auto* const spin = new CJSpin(pane, CJString(names[i]), CJString("2558"));
        spin->m_Minimum = 0.0f;
        spin->m_Maximum = 255.0f;
        spin->m_Step = 1.0f;
        spin->GetEdit()->m_Minimum = 0.0f;
        spin->GetEdit()->m_Maximum = 255.0f;
        spin->SetEnabled(enabled);
        pane->AddChild(spin, CJWindow::PlaceRightOfPrevious, nullptr, -1);
        m_Spins[i] = spin;
    }
    CCommand* const open =
        enabled ? new CObjectFunctionCommand<CColorPropertyEditor>(this, &CColorPropertyEditor::OpenPicker) : nullptr;
    // The spot keeps a reference to the colour, not a copy, so it draws what the member holds now
    // and Refresh need not tell it. The member has to stay in place as long as the spot lives.
    m_Spot = new CColorSpot(pane, m_Color.MemberAs<CColor>(GetObjectData()), open);
    pane->AddChild(m_Spot, CJWindow::PlaceRightOfPrevious);
    Refresh();
}

void CColorPropertyEditor::Refresh()
{
    if (!m_Spins[0])
        return;
    const CColor& color = m_Color.MemberAs<CColor>(GetObjectData());
    ShowChannel(*m_Spins[0], color.m_Red);
    ShowChannel(*m_Spins[1], color.m_Green);
    ShowChannel(*m_Spins[2], color.m_Blue);
    if (m_Spins[3])
        ShowChannel(*m_Spins[3], color.m_Alpha);
}

void CColorPropertyEditor::StoreFromSpins()
{
    // Works on a copy, so the member itself changes only in StoreColor.
    CColor color = m_Color.MemberAs<CColor>(GetObjectData());
    // Without an alpha spin the colour is stored opaque.
    color.SetRGBA(ChannelOf(*m_Spins[0]), ChannelOf(*m_Spins[1]), ChannelOf(*m_Spins[2]),
                  m_Spins[3] ? ChannelOf(*m_Spins[3]) : 255);
    // The store comes before the notification, so that whoever is told finds the new colour in the
    // member.
    m_Color.StoreColor(GetObjectData(), color);
    NotifyObject();
    SetEditBaseline();
}

bool CColorPropertyEditor::OnControlCommand(CJWindow* window, int32_t code)
{
    if (code != CJWindow::ChildChanged || !window || !m_Spins[0])
        return false;
    for (CJSpin* const spin : m_Spins)
        if (spin && window == spin) {
            // The spin already shows the new number but the member still holds the old colour, so
            // the checkpoint must come before the store.
            MakeUndoCheckpoint(kCheckpoint, GetProperty().GetName());
            StoreFromSpins();
            return true;
        }
    return false;
}

void CColorPropertyEditor::OpenPicker()
{
    // One picker at a time: a further press on the spot brings the open one to the front.
    if (CJWindow* const open = m_Picker.Get()) {
        if (CJWindow* const parent = open->GetParent())
            parent->BringChildToFront(open);
        return;
    }
    CObjectEditor& editor = GetObjectEditor();
    auto* const picker = new CColorPickerWindow(&editor);
    picker->SetCommand(new CObjectFunctionCommand<CColorPropertyEditor>(this, &CColorPropertyEditor::PickerChanged));
    editor.AddChildOnTop(picker, CJWindow::PlaceCentred);
    // Tells this editor when the picker closes, so that the next press on the spot opens a new
    // one.
    picker->AddChild(new CCloseNotification(
        new CObjectFunctionCommand<CColorPropertyEditor>(this, &CColorPropertyEditor::ForgetPicker)));
    m_Picker.Set(picker);
}

void CColorPropertyEditor::ForgetPicker()
{
    m_Picker.Set(nullptr);
}

void CColorPropertyEditor::PickerChanged()
{
    CColorPickerWindow* const picker = GetPicker();
    if (!picker || !m_Spins[0])
        return;
    MakeUndoCheckpoint(kCheckpoint, GetProperty().GetName());
    // Unpacks 0xAARRGGBB: 0xFF336699 gives red 0x33 = 51, green 0x66 = 102 and blue 0x99 = 153.
    const uint32_t word = picker->GetColor();
    ShowChannel(*m_Spins[0], static_cast<int32_t>((word >> 16) & 0xFF));
    ShowChannel(*m_Spins[1], static_cast<int32_t>((word >> 8) & 0xFF));
    ShowChannel(*m_Spins[2], static_cast<int32_t>(word & 0xFF));
    // The picker's word is always opaque, so alpha comes from the member; taking it from the word
    // would turn a half-clear colour solid.
    if (m_Spins[3])
        ShowChannel(*m_Spins[3], m_Color.MemberAs<CColor>(GetObjectData()).m_Alpha);
    StoreFromSpins();
}

void CColorPropertyEditor::SetEnabled(bool enabled)
{
    for (CJSpin* const spin : m_Spins)
        if (spin)
            spin->SetEnabled(enabled);
}
