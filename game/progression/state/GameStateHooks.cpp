/*
 * Keeps one set of hooks for the whole program and answers zeroed level figures when no level is
 * current.
 */
#include "game/progression/state/GameStateHooks.h"

namespace {

CGameStateHooks& Hooks()
{
    static CGameStateHooks hooks;
    return hooks;
}

} // namespace

const CGameStateHooks& GetGameStateHooks()
{
    return Hooks();
}

void SetGameStateHooks(const CGameStateHooks& hooks)
{
    Hooks() = hooks;
}

CLevelFigures GetCurrentLevelFigures()
{
    CLevelFigures figures;
    // A failing hook may have filled some fields already.
    if (Hooks().m_GetLevelFigures && !Hooks().m_GetLevelFigures(figures))
        figures = CLevelFigures();
    return figures;
}
