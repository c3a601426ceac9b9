#pragma once

// What the plays of the store share: where a player presses to choose one of its places.
#include "ui/JWindow.h"
#include "game/framework/sprites/Sprite.h"
#include "game/progression/store/ShoppingUpgradeButton.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>

// The middle of the place's drawn station, on the screen (the store's floor shares the screen's coordinates).
inline CJWindow::CPoint MiddleOfPlace(CShoppingUpgradeButton& button)
{
    const CRect bounds = button.GetSpriteBounds();
    const CFPoint position = button.GetOwner()->GetPosition();
    return {static_cast<int32_t>(position.m_X) + (bounds.m_Left + bounds.m_Right) / 2,
            static_cast<int32_t>(position.m_Y) + (bounds.m_Top + bounds.m_Bottom) / 2};
}
