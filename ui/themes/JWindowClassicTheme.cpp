/*
 * Supplies the classic look by making a new skin for a button, static text or frame window that
 * asks, and by passing a parent's font to its child. The skins are given a pointer to this theme,
 * so it must stay alive as long as they do.
 */
#include "ui/themes/JWindowClassicTheme.h"

#include "ui/controls/JButton.h"
#include "ui/JFrameWindow.h"
#include "ui/JWindow.h"
#include "ui/themes/JWindowClassicButtonSkin.h"
#include "ui/themes/JWindowClassicFrameWindowSkin.h"
#include "ui/themes/JWindowClassicStaticSkin.h"

TATTERLY_IMPLEMENT_CLASS(CJWindowClassicTheme, CSkinTheme, 1.0f, nullptr)

CJWindowClassicTheme::CJWindowClassicTheme()
{
    ConstructMembers();
}

CJWindowClassicTheme::~CJWindowClassicTheme()
{
    DestroyMembers();
}

void CJWindowClassicTheme::ApplyToWindow(CJWindow& window, CJWindow* parent)
{
    // A window without a parent keeps the font it already has.
    if (parent)
        window.SetFont(parent->GetFont());
}

CButtonSkin* CJWindowClassicTheme::CreateButtonSkin(CJWindow& button)
{
    // A window that is not a CJButton gets no skin: the cast gives null, and so does the creator.
    CJButton* const asButton = dynamic_cast<CJButton*>(&button);
    return asButton ? new CJWindowClassicButtonSkin(*asButton, *this) : nullptr;
}

CStaticTextSkin* CJWindowClassicTheme::CreateStaticTextSkin(CJWindow& staticText)
{
    return new CJWindowClassicStaticSkin(staticText, *this);
}

CFrameWindowSkin* CJWindowClassicTheme::CreateFrameWindowSkin(CJFrameWindow& frameWindow)
{
    return new CJWindowClassicFrameWindowSkin(frameWindow, *this);
}

CJWindowClassicTheme* GetClassicTheme()
{
    static CJWindowClassicTheme theme;
    return &theme;
}
