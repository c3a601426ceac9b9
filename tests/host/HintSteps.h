#pragma once

// What the plays share of the hints a player meets: the tutorial pop-ups standing on a playfield, the day's HUD that
// draws the day's tip, and the current player's history of the hints she has seen.
#include "core/lists/VirtualArray.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/hud/HUD.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialHistory.h"
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"

#include "PlaySteps.h"

#include <string>
#include <vector>

// The hints standing on the playfield (none for null), by their tutorials' names.
inline std::vector<std::string> HintsStandingOn(const CPlayfield* playfield)
{
    std::vector<std::string> names;
    if (!playfield)
        return names;
    playfield->FindSpriteIf([&names](const CSprite& sprite) {
        if (const auto* const popUp = dynamic_cast<const CTutorialPopUpSpriteAI*>(sprite.GetAI());
            popUp && !sprite.HasFlags(SpriteDeleted))
            names.push_back(GetTutorialArray()->GetItemName(popUp->m_Tutorial));
        return false;
    });
    return names;
}

// The HUD layer of the day's floor.
inline CHUD& FloorHud()
{
    CPlayfield& floor = *CLevelOptions::GetCurrent()->GetPlayfield();
    for (int32_t layer = 0; layer < floor.GetLayerCount(); ++layer)
        if (auto* const hud = dynamic_cast<CHUD*>(floor.GetLayer(layer)))
            return *hud;
    FailGame("the day's floor has no HUD");
}

// Whether the current player's history holds the tutorial of that name.
inline bool HasSeenHint(const char* tutorial)
{
    const int32_t index = GetTutorialArray()->Find(tutorial, -1);
    if (index <= 0)
        FailGame(std::string("the content lacks the tutorial ") + tutorial);
    return CTutorialHistory::ForPlayer(CStats::Get().GetCurrentPlayer())->HasBeenDisplayed(index);
}
