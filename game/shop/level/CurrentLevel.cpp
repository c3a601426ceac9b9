#include "game/shop/level/CurrentLevel.h"

#include "game/shop/level/LevelOptions.h"
#include "game/shop/services/LevelSetService.h"
#include "graphics/frames/sequences/SequenceList.h"

CCurrentLevelHolder::CCurrentLevelHolder() = default;

CCurrentLevelHolder::~CCurrentLevelHolder() = default;

void CCurrentLevelHolder::Hold(CLevelOptions* level)
{
    // Handing over the level already held keeps it: a reset to the same pointer would delete what it keeps.
    if (m_Level.get() == level)
        return;
    m_Level.reset(level);
    // Each day draws pictures the days before did not (its customers' costumes, its floor, its upgrades), and every
    // picture drawn keeps a device texture and smaller copies for its next draw: kept from day to day, the game's
    // memory would grow with every day played. So a day's end, and the screens between days (the map, the store)
    // at the next day's start, let theirs go; the pictures the next screens draw make theirs again once.
    GetSequenceList().ReleaseFrameCaches();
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
    // Cloned before the held level goes, since a restart clones the very level that is held; the held level goes
    // before the clone makes its own playfield, and the pictures' caches go once for the two changes.
    auto* const clone = static_cast<CLevelOptions*>(level.Clone());
    if (!clone) {
        holder.Hold(nullptr);
        return nullptr;
    }
    holder.m_Level.reset();
    clone->ResetRunningValues();
    clone->ClonePlayfield();
    holder.Hold(clone);
    return clone;
}
