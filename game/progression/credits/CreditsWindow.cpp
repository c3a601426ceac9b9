#include "game/progression/credits/CreditsWindow.h"

#include "core/localisation/LocalizableText.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "ui/controls/JButton.h"
#include "ui/JWindowDefaults.h"
#include "ui/ThemeSpecifier.h"
#include "game/progression/credits/JCreditsControl.h"
#include "game/progression/menus/MenuScreen.h"

namespace {

CCreditsWindow* g_CreditsWindow = nullptr;
CLocalizableText g_CreditsTitle("Credits");

constexpr int32_t kCreditsHeightTrim = 5;

} // namespace

CCreditsWindow* GetCreditsWindow()
{
    return g_CreditsWindow;
}

CCreditsWindow::CCreditsWindow(const char* themeName, const char* generalObjectName)
    : CMenuWindow(CThemeSpecifier(nullptr, themeName).Lend(), g_CreditsTitle.GetString())
{
    // Built under its theme, the window wears the theme's frame and title as well as its type.
    g_CreditsWindow = this;
    m_Control = new CJCreditsControl(this, true, generalObjectName);
    AddChild(m_Control, PlaceTopLeft);
    // No focus frame until the player uses the keyboard.
    GetJWindowDefaults().m_ShowFocusFrames = false;
    // The game's own button, as the other windows of the menus have.
    CJButton* const close = &CreateMenuButton("Menu Window Buttons", "Close");
    close->SetCommand(new CObjectFunctionCommand<CJWindow>(this, &CJWindow::RequestClose));
    AddChild(close, PlaceBelowCentredPrevious);
    BringChildToFront(close);
    SetDefaultButton(close);
    SetCancelButton(close);
    SetSize(GetWidth(), GetHeight() - kCreditsHeightTrim);
}

CCreditsWindow::~CCreditsWindow()
{
    if (g_CreditsWindow == this)
        g_CreditsWindow = nullptr;
}
