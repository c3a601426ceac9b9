/*
 * Closes the active micro-game, if there is one, and reports itself done in the same update either
 * way.
 */
#include "game/shop/microgames/CloseMicroGameSpritePlugIn.h"

#include "object/classes/ClassInfo.h"
#include "game/shop/microgames/MicroGame.h"

TATTERLY_IMPLEMENT_CLASS(CCloseMicroGameSpritePlugIn, CSpritePlugIn, 1.0f, nullptr)

void CCloseMicroGameSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    info.m_Done = true;
    if (CMicroGame* const game = GetActiveMicroGame())
        game->Close();
}
