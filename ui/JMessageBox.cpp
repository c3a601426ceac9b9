#include "ui/JMessageBox.h"

#include "core/input/TypedKey.h"
#include "core/localisation/LocalizableText.h"
#include "object/commands/MultipleCommands.h"
#include "text/fonts/Font.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JStatic.h"
#include "ui/JWindowFunctionCommand.h"

namespace {

CLocalizableText g_OkCaption("OK");

} // namespace

CJMessageBox::CJMessageBox(CJWindow* parent, const CJString& title, const CJString& text,
                           const CJString* buttonCaption, CCommand* command, bool closeAfterCommand, int32_t width)
    : CJFrameWindow(parent, title)
{
    SetModal(true);
    CJString shown = text;
    if (CFont* const font = GetFont(); font && font->GetMaxLineWidth(text) > width)
        font->WrapText(shown, text, width);
    // A message is shown as it stands: an ampersand in it marks no hot key.
    auto* const message = new CJStatic(this);
    message->SetParseAmpersands(false);
    message->SetText(shown);
    AddChild(message, PlaceTopLeft);

    m_FirstButton = new CJButton(this, buttonCaption ? *buttonCaption : g_OkCaption.GetString());
    m_DefaultButton = m_FirstButton;
    if (command)
        m_FirstButton->SetCommand(closeAfterCommand ? ThenClose(command) : command);
    AddChild(m_FirstButton, PlaceBelowCentredPrevious);
    // Enter is the first button's hot key.
    m_FirstButton->SetHotKeyChar(TypedReturn);
}

CCommand* CJMessageBox::ThenClose(CCommand* command)
{
    auto* const both = new CMultipleCommands(command);
    both->Add(new CJWindowFunctionCommand(this, &CJWindow::RequestClose));
    return both;
}

CJButton* CJMessageBox::AddButton(const CJString& caption, CCommand* command)
{
    auto* const button = new CJButton(this, caption);
    if (command)
        button->SetCommand(ThenClose(command));
    AddChild(button, PlaceTopLeft);
    LayoutRow(m_FirstButton, button, 0, true, m_EqualizeWidths, kDefaultRowSpacing, true);
    return button;
}

int32_t CJMessageBox::OnChildCommand(CJWindow* child, int32_t code)
{
    if (code == ChildActivated && child) {
        // The button is still inside its click: the box goes at the next update, not under the button's feet.
        RequestClose();
        return code;
    }
    return CJFrameWindow::OnChildCommand(child, code);
}

bool CJMessageBox::OnKey(int32_t key)
{
    if (CJFrameWindow::OnKey(key) || CJFrameWindow::OnHotKeyChar(key))
        return true;
    switch (key) {
    case TypedArrowLeft:
        FocusPrevious();
        return true;
    case TypedArrowRight:
        FocusNext();
        return true;
    case TypedReturn:
    // Esc confirms as Enter does: every box of the system puts its harmless choice first.
    case TypedEscape:
        if (m_DefaultButton)
            m_DefaultButton->OnHotKey();
        return true;
    default:
        return false;
    }
}
