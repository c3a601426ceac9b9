#pragma once

// The days of the game's campaign as plays ask for them: found by the names they show, wherever the level set puts
// them, and played with or without the station games.
#include "object/libraries/ObjectArrayTemplate.h"
#include "game/framework/Game.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/progression/levels/LevelSet.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/shop/stations/StationType.h"

#include <cstdint>
#include <limits>

// The index of the level shown by the name, or -1 if the level set has none.
inline int32_t LevelIndexNamed(const char* name)
{
    const CLevelSet& levels = GetLevelSet();
    for (int32_t i = 0; i < levels.GetCount(); ++i)
        if (const CLevelOptions* const level = levels.GetLevel(i); level && level->m_DisplayName.Compare(name) == 0)
            return i;
    return -1;
}

// Every station game begins past the last day, as on the days before the games come in, so that a play walks the
// shop's road without them. Only for the forked child of a play: it changes the station types the child has read.
inline void TurnStationGamesOff()
{
    CObjectArrayTemplate<CStationType>& types = *GetStationTypeArray();
    for (uint32_t i = 0; i < types.GetCount(); ++i)
        if (CStationType* const type = types.GetAt(static_cast<int32_t>(i)); type && type->m_MicroGame)
            type->m_MicroGame->m_MinimumLevel = std::numeric_limits<uint32_t>::max();
}

// Begins the day of the name as the world map's button does once the menu has gone: its starting state chosen, then
// the level begun. Returns false if the level set has no such day.
inline bool StartLevelNamed(const char* name)
{
    const int32_t index = LevelIndexNamed(name);
    if (index < 0)
        return false;
    GetLevelFlowService().Get().SetCurrentLevelIndex(index);
    GetGame()->ChooseStartingGameState(false);
    GetGame()->BeginLevel();
    return true;
}
