/*
 * A menu window takes another window's place under the same parent and holds it hidden until its
 * own destructor puts it back or destroys it. ReplaceWith makes the swap, SetReplacedWindow
 * records the rectangle to return to, and DiscardReplacedWindow cancels the return. Keys go to the
 * frame window first and then to tab stops and buttons.
 */
#include "ui/MenuWindow.h"

#include "core/input/TypedKey.h"
#include "ui/controls/JButton.h"

CMenuWindow::CMenuWindow(CJWindow* parent) : CJFrameWindow(parent)
{
    ConstructMenu();
}

CMenuWindow::CMenuWindow(CJWindow* parent, const CJString& title) : CJFrameWindow(parent, title)
{
    ConstructMenu();
}

void CMenuWindow::ConstructMenu()
{
    SetMovable(false);
}

CMenuWindow::~CMenuWindow()
{
    CJWindow* const replaced = m_ReplacedWindow;
    m_ReplacedWindow = nullptr;
    if (!replaced)
        return;
    CJWindow* const parent = GetParent();
    if (!parent) {
        replaced->Destroy();
        return;
    }
    // PlaceKeepRect does no placing, so the rectangle saved at the swap is set explicitly before
    // the window is shown.
    parent->AddChildOnTop(replaced, CJWindow::PlaceKeepRect);
    replaced->SetRect(m_ReplacedRect);
    replaced->Show(true, false);
}

void CMenuWindow::SetReplacedWindow(CJWindow* window)
{
    // Passing the window already held does not destroy it; its rectangle is just recorded again.
    // Null destroys the held window and leaves nothing to restore.
    if (m_ReplacedWindow && m_ReplacedWindow != window)
        m_ReplacedWindow->Destroy();
    m_ReplacedWindow = window;
    if (!window)
        return;
    m_ReplacedRect = window->GetRect();
    window->Show(false, false);
}

void CMenuWindow::DiscardReplacedWindow()
{
    if (!m_ReplacedWindow)
        return;
    // Goes down the chain first: a replaced window that is itself a menu window would otherwise
    // bring back its own replaced window when destroyed.
    m_ReplacedWindow->DiscardReplacedWindow();
    CJWindow* const replaced = m_ReplacedWindow;
    m_ReplacedWindow = nullptr;
    replaced->Destroy();
}

bool CMenuWindow::IsMenuWindow() const
{
    return true;
}

bool CMenuWindow::OnKey(int32_t key)
{
    if (CJFrameWindow::OnKey(key))
        return true;
    CJWindow* const front = GetFrontChild();
    switch (key) {
    case TypedArrowUp:
    case TypedArrowLeft:
    case TypedArrowDown:
    case TypedArrowRight: {
        const bool forward = key == TypedArrowDown || key == TypedArrowRight;
        CJWindow* const target = front ? (forward ? front->NextTabStop() : front->PreviousTabStop()) : nullptr;
        if (target) {
            BringChildToFront(target);
            NoteFocusChosenByPlayer();
        }
        return target != nullptr;
    }
    case TypedReturn:
        // Taken only when a button acted, so an Enter nothing here wants goes on to the game.
        if (!front)
            return false;
        return front->OnHotKey() || (m_DefaultButton && m_DefaultButton->OnHotKey());
    case kPressDefaultButtonKey:
        if (!m_DefaultButton)
            return false;
        // The key counts as handled even if the button does not act, unlike Return.
        m_DefaultButton->OnHotKey();
        return true;
    case TypedEscape:
        if (m_CancelButton)
            m_CancelButton->OnHotKey();
        return true;
    default:
        return false;
    }
}

void CJWindow::ReplaceWith(CMenuWindow* menuWindow, bool centred)
{
    CJWindow* const parent = GetParent();
    // Without a parent there is no place to take over; the caller keeps both windows.
    if (!menuWindow || !parent)
        return;
    menuWindow->SetModal(IsModal());
    // The parent was fetched beforehand because this window is leaving it; SetReplacedWindow then
    // takes over ownership and hides it.
    parent->RemoveChild(this);
    parent->AddChildOnTop(menuWindow, centred ? CJWindow::PlaceCentred : CJWindow::PlaceKeepRect);
    menuWindow->SetReplacedWindow(this);
}
