#pragma once

// What the plays of the store share: the road into it, and where a player presses to choose one of its places.
#include "ui/JWindow.h"
#include "game/framework/sprites/Sprite.h"
#include "game/progression/state/GameState.h"
#include "game/progression/store/ShoppingUpgradeButton.h"
#include "graphics/frames/frame/Rect.h"

#include "FirstLevelSteps.h"

#include <cstdint>
#include <string>
#include <vector>

// The day the store opens over: its floor is the whole shop's.
inline constexpr const char* kStoreDay = "Masked Parade";

// The day, then the cheat words fill the purse and open the store over the level's floor.
inline std::vector<CScenario::CStep> IntoTheStore()
{
    std::vector<CScenario::CStep> steps = IntoTheDay(kStoreDay);
    steps.push_back([] { QueueTypedText("pimraVont"); });
    steps.push_back([] {
        StepExpect(CGameState::Get().m_SpendableMoney == 1000.0f, "the money word did not add 1000 to spend");
        QueueTypedText("velkoMuth");
    });
    steps.push_back([] {});
    return steps;
}

// The sprite's bounds (relative to its position, as sprites measure them) on the screen: the store's floor shares the
// screen's coordinates.
inline CRect OnTheScreen(const CSprite& sprite, CRect bounds)
{
    const CFPoint position = sprite.GetPosition();
    bounds.Offset(static_cast<int32_t>(position.m_X), static_cast<int32_t>(position.m_Y));
    return bounds;
}

inline CJWindow::CPoint MiddleOf(const CRect& box)
{
    return {(box.m_Left + box.m_Right) / 2, (box.m_Top + box.m_Bottom) / 2};
}

// The middle of the place's drawn station, on the screen.
inline CJWindow::CPoint MiddleOfPlace(CShoppingUpgradeButton& button)
{
    return MiddleOf(OnTheScreen(*button.GetOwner(), button.GetSpriteBounds()));
}

// The store's button on the station of that scripting name; a step without one fails.
inline CShoppingUpgradeButton& PlaceButtonOn(const char* name)
{
    auto* const button = dynamic_cast<CShoppingUpgradeButton*>(FloorSprite(name).GetAI());
    if (!button)
        Finish(std::string("the store put no button on ") + name + "\n");
    return *button;
}

// The middle of the station's drawn picture, on the screen (the floor shares the screen's coordinates).
inline CJWindow::CPoint MiddleOfRect(const char* name)
{
    return MiddleOfPlace(PlaceButtonOn(name));
}

inline void PressStation(const char* name)
{
    g_StepClick = MiddleOfRect(name);
    QueuePress(g_StepClick);
}

// Whether a "Sell" button stands under the station: its left edge at the station's drawn left plus the slot's
// offset.
inline bool HasSellButtonUnder(const char* name)
{
    const int32_t left = static_cast<int32_t>(FloorSprite(name).GetPosition().m_X) +
                         PlaceButtonOn(name).GetSpriteBounds().m_Left + 15;
    for (CJWindow* child = StepFront()->GetFrontChild(); child; child = child->GetNextSibling())
        if (child->GetText().Compare("Sell") == 0 && child->GetScreenRect().m_Left == left)
            return true;
    return false;
}
