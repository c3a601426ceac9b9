#include "game/shop/level/CurrentLevel.h"

#include "game/shop/level/LevelOptions.h"
#include "game/shop/services/LevelSetService.h"

CCurrentLevelHolder::CCurrentLevelHolder() = default;

CCurrentLevelHolder::~CCurrentLevelHolder() = default;

void CCurrentLevelHolder::Hold(CLevelOptions* level)
{
    m_Level.reset(level);
}

CCurrentLevelHolder& GetCurrentLevelHolder()
{
    static CCurrentLevelHolder holder;
    return holder;
}

CLevelOptions* GetCurrentLevel()
{
    if (CLevelOptions* const held = GetCurrentLevelHolder().GetLevel())
        return held;
    return GetLevelSetService().Get().GetCurrentEntry();
}

CLevelOptions* HoldLevelClone(CCurrentLevelHolder& holder, const CLevelOptions& level)
{
    // Cloned before the held level goes, since a restart clones the very level that is held.
    auto* const clone = static_cast<CLevelOptions*>(level.Clone());
    holder.Hold(nullptr);
    if (!clone)
        return nullptr;
    clone->ResetRunningValues();
    clone->ClonePlayfield();
    holder.Hold(clone);
    return clone;
}
