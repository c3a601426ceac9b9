/*
 * Copies the source edit's text into a larger multi-line edit and works on that copy. The source
 * changes only when DONE reports its command, after which the window asks to close.
 */
#include "ui/controls/TextEditZoomWindow.h"

#include "core/input/TypedKey.h"
#include "text/fonts/Font.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JEdit.h"

namespace {

constexpr int32_t kEditWidth = 600;
constexpr int32_t kEditLines = 25;

} // namespace

CTextEditZoomWindow::CTextEditZoomWindow(CJWindow* parent, CJEdit& sourceEdit)
    : CJFrameWindow(parent, CJString("Text Editor")), m_SourceEdit(&sourceEdit)
{
    m_Edit = new CJEdit(this, sourceEdit.GetText());
    m_Edit->m_MultiLine = true;
    m_Edit->m_SelectAllOnFocus = false;
    m_Edit->SetEnterInsertsLineBreak(sourceEdit.EntersLineBreaks());
    const int32_t lineHeight = m_Edit->GetFont() ? m_Edit->GetFont()->GetLineHeight() : 0;
    // Two extra pixels per line plus both bevels: a line height of 14 and a bevel of 2 give (14 +
    // 2) * 25 + 4 = 404.
    m_Edit->SetSize(kEditWidth, (lineHeight + 2) * kEditLines + 2 * m_Edit->GetBevelWidth());
    AddChild(m_Edit, PlaceTopLeft);
    m_DoneButton = new CJButton(this, "DONE");
    // Escape is the hot key of DONE, so it hands the text back rather than discarding it.
    m_DoneButton->SetHotKeyChar(TypedEscape);
    AddChild(m_DoneButton, PlaceBelowCentredPrevious);
    SetModal(true);
}

CTextEditZoomWindow::~CTextEditZoomWindow() = default;

int32_t CTextEditZoomWindow::OnChildCommand(CJWindow* child, int32_t code)
{
    if (child && child == m_DoneButton) {
        // The cast holds because the constructor sets this pointer from a CJEdit.
        if (auto* const source = static_cast<CJEdit*>(m_SourceEdit.Get()))
            source->SetTextValidated(m_Edit->GetText());
        RequestClose();
        return code;
    }
    return CJFrameWindow::OnChildCommand(child, code);
}
