/*
 * Sizes and paints a button from the theme's options. The options are read through the theme
 * pointer at each call, so the theme must outlive the skin. Painting goes from the border through
 * images and caption to the overlay, each over the last. A notification can drop the border, and
 * nothing here brings it back.
 */
#include "ui/themes/JWindowAlphaButtonSkin.h"

#include "object/properties/Property.h"
#include "graphics/frames/frame/Rect.h"
#include "text/fonts/Font.h"
#include "ui/controls/JButton.h"
#include "ui/themes/ButtonSkinSteps.h"
#include "ui/themes/JWindowAlphaTheme.h"
#include "ui/themes/SkinBorder.h"

#include <algorithm>

CJWindowAlphaButtonSkin::CJWindowAlphaButtonSkin(CJButton& button, CJWindowAlphaTheme& theme)
    : CButtonSkin(button), m_Theme(&theme)
{
    // Copied once: fitting and drawing measure from the button's bevel width, so a later change of
    // the option does not reach this button through the skin.
    button.SetBevelWidth(theme.m_Options.m_SpaceAroundText);
    button.SetOutlined(false);
}

CJButton& CJWindowAlphaButtonSkin::GetButton() const
{
    // The cast holds because the constructor accepts only a CJButton.
    return static_cast<CJButton&>(GetWindow());
}

void CJWindowAlphaButtonSkin::FitSize()
{
    CJButton& button = GetButton();
    CFont* const font = button.GetFont();
    if (!font)
        return;
    const int32_t bevels = 2 * button.GetBevelWidth() + 2;
    const CAlphaSkinData& options = m_Theme->m_Options;
    button.SetSize(std::max(font->GetMaxLineWidth(button.GetText()) + bevels, options.m_MinimumButtonWidth),
                   std::max(font->GetMultilineHeight(button.GetText(), 0) + bevels, options.m_MinimumButtonHeight));
}

void CJWindowAlphaButtonSkin::Draw(CFrameInterface& frame)
{
    CJButton& button = GetButton();
    const CAlphaSkinData& options = m_Theme->m_Options;
    const bool pushed = IsButtonPushed(button);
    // Only the normal image takes the place of the border; a button with just a pressed image
    // keeps it.
    if (!button.GetImage() && !m_BorderRemoved) {
        // The normal border is the fallback for both states. A pushed button whose theme has no
        // pressed border gets this one, not the hover border, even under the mouse.
        CSkinBorder* border = options.m_ButtonBorder;
        if (pushed && options.m_PressedButtonBorder)
            border = options.m_PressedButtonBorder;
        else if (!pushed && button.IsHovered() && button.IsEnabled() && !button.IsDimmed() &&
                 options.m_HoverButtonBorder)
            border = options.m_HoverButtonBorder;
        const CRect whole{0, 0, button.GetWidth(), button.GetHeight()};
        m_Theme->DrawBorder(border, button, frame, whole, false, false);
        m_Theme->DrawBorder(border, button, frame, whole, true, false);
    }
    DrawButtonImages(button, frame, pushed);
    DrawButtonCaption(button, frame, pushed && options.m_ApplyButtonTextOffsetWhenPressed ? 1 : 0);
    DrawButtonOverlay(button, frame, button.IsOverlayOnHover());
}

bool CJWindowAlphaButtonSkin::OnNotify(const CProperty& changed)
{
    // Names are compared without regard to case. False leaves any other property unhandled here.
    if (changed.GetNameString().CompareNoCase(GetRemoveButtonBorderProperty().GetNameString()) != 0)
        return false;
    m_BorderRemoved = true;
    GetButton().SetTransparentRecursive(true);
    return true;
}
