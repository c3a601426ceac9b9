/*
 * Carries the options to windows in three ways: it copies general settings into each window it is
 * applied to, makes the skins for buttons, static texts and frame windows, and draws borders on
 * behalf of those skins. The skins keep a pointer to this theme and read its options while
 * drawing, so the theme must outlive them. Copied settings, by contrast, change only when the
 * theme is applied again.
 */
#include "ui/themes/JWindowAlphaTheme.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ObjectProperty.h"
#include "ui/controls/JButton.h"
#include "ui/JFrameWindow.h"
#include "ui/JWindow.h"
#include "ui/themes/JWindowAlphaButtonSkin.h"
#include "ui/themes/JWindowAlphaFrameWindowSkin.h"
#include "ui/themes/JWindowAlphaStaticTextSkin.h"
#include "ui/themes/SkinBorder.h"
#include "ui/themes/SkinDrawing.h"

#include <algorithm>

namespace {

void RegisterJWindowAlphaThemeProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CObjectProperty("Options", TATTERLY_MEMBER(CJWindowAlphaTheme, m_Options),
                                               kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CJWindowAlphaTheme, CSkinTheme, 1.0f, &RegisterJWindowAlphaThemeProperties)

CJWindowAlphaTheme::CJWindowAlphaTheme()
{
    ConstructMembers();
}

CJWindowAlphaTheme::~CJWindowAlphaTheme()
{
    DestroyMembers();
}

void CJWindowAlphaTheme::ApplyToWindow(CJWindow& window, CJWindow*)
{
    // The parent is ignored, so nothing is inherited from it here.
    window.SetFont(m_Options.GetGeneralFont());
    window.SetHighlightColor(m_Options.m_ShortcutKeyHighlightColor);
    window.SetBackgroundColor(m_Options.m_BackgroundColor);
    const CColor& select = m_Options.m_SelectColor;
    // Only red, green and blue are passed on; the alpha of the option has no effect here.
    window.SetSelectRGB(select.m_Red, select.m_Green, select.m_Blue);
    window.SetHorizontalSpacing(m_Options.m_HorizontalSpaceBetweenControls);
    window.SetVerticalSpacing(m_Options.m_VerticalSpaceBetweenControls);
    // The window keeps its margin in a byte whose 255 means "not set yet".
    window.SetMargin(static_cast<uint8_t>(std::clamp(m_Options.m_Margin, 0, 254)));
}

CFrame* CJWindowAlphaTheme::GetBackgroundTexture(const CJWindow&) const
{
    const CSkinBorder* const border = m_Options.m_WindowBorder;
    // The border may be missing, so callers must be ready for null.
    return border ? GetSkinFrame(border->m_BackgroundTexture) : nullptr;
}

CButtonSkin* CJWindowAlphaTheme::CreateButtonSkin(CJWindow& button)
{
    CJButton* const asButton = dynamic_cast<CJButton*>(&button);
    // A window that is not a CJButton gets null instead of a skin, so the caller has to check.
    return asButton ? new CJWindowAlphaButtonSkin(*asButton, *this) : nullptr;
}

CStaticTextSkin* CJWindowAlphaTheme::CreateStaticTextSkin(CJWindow& staticText)
{
    return new CJWindowAlphaStaticTextSkin(staticText, *this);
}

CFrameWindowSkin* CJWindowAlphaTheme::CreateFrameWindowSkin(CJFrameWindow& frameWindow)
{
    return new CJWindowAlphaFrameWindowSkin(frameWindow, *this);
}

void CJWindowAlphaTheme::DrawBorder(CSkinBorder* border, CJWindow& window, CFrameInterface& frame, const CRect& rect,
                                    bool front, bool hasCloseButton)
{
    // Lets skins pass an option's border without checking it. For a missing border the window's
    // hook is skipped as well.
    if (!border)
        return;
    // The front part returns before the hook, so a full back and front pair runs the hook once,
    // between the two. The close button matters to the front part only.
    if (front) {
        border->DrawFront(&window, frame, rect, this, hasCloseButton);
        return;
    }
    border->DrawBack(&window, frame, rect, this);
    window.ReservedHookA(&frame);
}
