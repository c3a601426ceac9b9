/*
 * Paints the back of a classic frame window and reports how tall its title bar is. DrawBack lays
 * the window texture first, then the bevel, then the title tile, caption and separator lines, each
 * over what came before. The bar's height is worked out both there and in GetTitleHeight from the
 * same capital height and unit, so the two must change together.
 */
#include "ui/themes/JWindowClassicFrameWindowSkin.h"

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Rect.h"
#include "text/fonts/Font.h"
#include "ui/JFrameWindow.h"
#include "ui/JWindow.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/Bevel.h"
#include "ui/themes/JWindowClassicTheme.h"
#include "ui/themes/SkinDrawing.h"

namespace {

int32_t CapitalHeightOf(CJWindow& window)
{
    CFont* const font = window.GetFont();
    // Without a font the height counts as 0, so the bar shrinks to the units alone.
    return font ? font->GetCapitalHeight() : 0;
}

} // namespace

CJWindowClassicFrameWindowSkin::CJWindowClassicFrameWindowSkin(CJFrameWindow& frameWindow, CJWindowClassicTheme& theme)
    : CFrameWindowSkin(frameWindow), m_Theme(&theme)
{
}

void CJWindowClassicFrameWindowSkin::DrawBack(CFrameInterface& frame)
{
    CJWindow& window = GetWindow();
    const int32_t width = window.GetWidth();
    const CRect whole{0, 0, width, window.GetHeight()};
    if (!window.IsTransparent())
        if (const CFrame* const texture = window.GetBackgroundTexture())
            TileTexture(frame, *texture, whole, 0, 0);
    DrawBevel(window.GetFont(), frame, whole, true, BevelAllSides, false);
    // An untitled window is finished here; GetTitleHeight answers 0 for it by the same test.
    if (window.GetText().IsEmpty())
        return;
    const CJWindowDefaults& defaults = GetJWindowDefaults();
    const int32_t unit = window.GetUnit();
    // With a capital height of 9 and a unit of 2 the bar ends at 17, and GetTitleHeight answers 9
    // + 8 + 2 = 19.
    const int32_t barBottom = CapitalHeightOf(window) + 4 * unit;
    const CFrame* const tile = window.IsOwnerActive() ? defaults.m_WindowTitleTile : defaults.m_InactiveWindowTitleTile;
    // The active tile decides for both states: without it an inactive window shows no tile either,
    // even if it has its own.
    if (defaults.m_WindowTitleTile && tile && !window.IsTransparent())
        TileTexture(frame, *tile, CRect{3, 3, width - 3, barBottom}, 3, 3);
    if (CFont* const font = window.GetFont())
        font->DrawText(frame, width / 2, 2 * unit + 1, window.GetText(), JustifyCenter);
    CColor dark;
    dark.Set(0, 0, 0, 128);
    CColor light;
    light.Set(255, 255, 255, 24);
    FillSkinRect(frame, CRect{1, barBottom + 1, width, barBottom + 2}, dark);
    FillSkinRect(frame, CRect{1, barBottom + 2, width, barBottom + 3}, light);
}

void CJWindowClassicFrameWindowSkin::DrawFront(CFrameInterface&) {}

int32_t CJWindowClassicFrameWindowSkin::GetTitleHeight()
{
    CJWindow& window = GetWindow();
    return window.GetText().IsEmpty() ? 0 : CapitalHeightOf(window) + 4 * window.GetUnit() + 2;
}
