/*
 * Builds a small player for a sequence and steers it from its buttons. CreateControls lays out the
 * boxes, the size text, the buttons and the preview, whose browser item does the actual playing.
 * OnCommand then translates each control's activation into a call on that item. The item's playing
 * state and the Play and Pause buttons are separate, so code that changes one must also see to the
 * other.
 */
#include "editor/custom/SequenceEditor.h"

#include "core/input/TypedKey.h"
#include "core/strings/JString.h"
#include "core/strings/Utf8Text.h"
#include "object/properties/PObjectProperty.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceBrowserItem.h"
#include "ui/controls/JCheckBox.h"
#include "ui/controls/JRadioButton.h"
#include "ui/controls/JStatic.h"
#include "editor/browsers/WindowedBrowsableImage.h"

namespace {

// A right-pointing triangle, in UTF-8: the caption is made wide, so the font draws the one character and not its
// three bytes as letters.
constexpr const char* kPlayCaption = "\xE2\x96\xBA";

CJButton* AddButton(CJWindow& pane, CJButton* button, const char* toolTip)
{
    button->SetToolTip(CJString(toolTip), 0);
    pane.AddChild(button, CJWindow::PlaceRightOfPrevious);
    return button;
}

} // namespace

void CSequenceEditor::CreateControls(CJWindow* pane, CJWindow* lastLabel, CObject* object, CObject*)
{
    m_Sequence = dynamic_cast<CSequence*>(object);
    if (!pane || !m_Sequence)
        return;
    AddPreviewLabel(*pane, lastLabel);
    m_ShowHotSpot = new CJCheckBox(pane, "Show Hot Spot");
    pane->AddChild(m_ShowHotSpot, CJWindow::PlaceRightOfPrevious);
    // Without the coordinates property the box is not made and its pointer stays null, which
    // OnCommand allows for.
    if (m_Sequence->HasDynamicValue(&GetCoordinatesProperty())) {
        m_ShowCoordinates = new CJCheckBox(pane, "Show Coordinates");
        pane->AddChild(m_ShowCoordinates, CJWindow::PlaceRightOfPrevious);
    }

    CRect bounds;
    m_Sequence->GetBounds(bounds);
    CJString size;
    // Width, height and number of frames: 12 frames within 64 by 48 read "64 X 48 X 12".
    size.Format("%d X %d X %d", static_cast<int>(bounds.GetWidth()), static_cast<int>(bounds.GetHeight()),
                static_cast<int>(m_Sequence->GetCount()));
    m_SizeText = new CJStatic(pane, size);
    pane->AddChild(m_SizeText, CJWindow::PlaceBelow, m_ShowHotSpot);

    m_Play = new CJRadioButton(pane, JStringFromUtf8(kPlayCaption));
    m_Play->SetToolTip(CJString("Play"), 0);
    // Agrees with the item, which is set playing below.
    m_Play->SetChecked(1);
    pane->AddChild(m_Play, CJWindow::PlaceBelow, m_SizeText);
    // AddButton returns the very button it was given, so the cast back to a radio button holds.
    m_Pause = static_cast<CJRadioButton*>(AddButton(*pane, new CJRadioButton(pane, "||", m_Play), "Pause"));
    m_Previous = AddButton(*pane, new CJButton(pane, "|<"), "Previous");
    m_Previous->SetHotKeyChar(TypedArrowLeft);
    m_Next = AddButton(*pane, new CJButton(pane, ">|"), "Next");
    m_Next->SetHotKeyChar(TypedArrowRight);

    m_Preview = new CWindowedBrowsableImage(pane);
    // The preview window owns the item; m_Item is only a way to reach it and is good as long as
    // that window lives.
    m_Item = new CSequenceBrowserItem(m_Sequence);
    m_Item->SetPlaying(true);
    m_Item->SetPosition(0.0f);
    m_Preview->SetItem(m_Item);
    pane->AddChild(m_Preview, CJWindow::PlaceBelow, m_Play);
}

// Used by the step buttons. No press on Pause has happened then, so both radio buttons are set by
// hand to match the stopped item.
void CSequenceEditor::Pause()
{
    m_Item->SetPlaying(false);
    m_Pause->SetChecked(1);
    m_Play->SetChecked(0);
}

bool CSequenceEditor::OnCommand(CJWindow* window, int32_t code)
{
    // The item is made last but for its placing, so a missing item means the controls were never
    // built.
    if (code != CJWindow::ChildActivated || !window || !m_Item)
        return false;
    if (window == m_ShowHotSpot) {
        m_Item->SetShowHotSpot(m_ShowHotSpot->IsChecked() != 0);
    } else if (m_ShowCoordinates && window == m_ShowCoordinates) {
        m_Item->SetShowCoordinates(m_ShowCoordinates->IsChecked() != 0);
    } else if (window == m_Play) {
        m_Item->SetPlaying(true);
    } else if (window == m_Pause) {
        m_Item->SetPlaying(false);
    } else if (window == m_Previous) {
        // Playing stops before the step, so that the animation does not run on from the frame
        // stepped to.
        Pause();
        m_Item->StepBack();
    } else if (window == m_Next) {
        Pause();
        m_Item->StepForward();
    } else {
        // Not one of this editor's controls, so the command is left for others.
        return false;
    }
    return true;
}
