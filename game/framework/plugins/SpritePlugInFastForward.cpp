/*
 * Speeds up a set of simultaneous plug-ins by running the base class's update several times within
 * one call. The step length in info is not changed: at speed 60, a dt of 1/60 s advances the
 * children by one second per update.
 */
#include "game/framework/plugins/SpritePlugInFastForward.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/UintProperty.h"
#include "game/framework/sprites/Sprite.h"

#include <algorithm>

namespace {

void RegisterSpritePlugInFastForward(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CUintProperty("Speed", "times nomral speed",
                                             TATTERLY_MEMBER(CSpritePlugInFastForward, m_Speed), kPropertyListed, 60,
                                             nullptr, 0, CSpritePlugInFastForward::kMostSteps));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInFastForward, CSpritePlugInSimultaneous, 1.0f, &RegisterSpritePlugInFastForward)

void CSpritePlugInFastForward::Update(CPlugInUpdateInfo& info)
{
    // A speed of 0 still runs one step, and 5000 is cut to 3600.
    const uint32_t steps = std::clamp(m_Speed, 1u, kMostSteps);
    for (uint32_t i = 0; i < steps && !info.m_Done; ++i) {
        // Tested before each step, because the previous one may have deleted the sprite.
        if (GetSprite() && GetSprite()->HasFlags(SpriteDeleted)) {
            info.m_Done = true;
            break;
        }
        CSpritePlugInSimultaneous::Update(info);
    }
}
