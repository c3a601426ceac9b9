#pragma once

#include "core/services/Service.h"

#include <cstdint>

class CSprite;

// The stations that stand on the shop floor: which of them stand there, as the goods ask, and the rewards the
// returns station gave in the running level.
class CStationsService {
public:
    virtual ~CStationsService() = default;
    // Whether a visible station of the station type stands on the shop floor.
    virtual bool HasVisibleStationOfType(int32_t stationType) const = 0;
    virtual bool IsFirstReturnRewardAchieved() const = 0;
    virtual bool IsSecondReturnRewardAchieved() const = 0;
    // The returns station's end-of-level rewards, which start the end-of-level countdown when they are done.
    virtual void BeginReturnRewards() = 0;
    // Drops the work queued for the player character of the "Crew" layer.
    virtual void CancelPlayerCharacterQueue() = 0;
    // A dragged pacifier let go over nothing: its drop sound and the message that tells where cookies go; a carried
    // group pacifier let go over a station it may stand at is placed there. False, doing nothing, when the sprite is
    // no pacifier or the group pacifier stays where it stood.
    virtual bool DropPacifier(CSprite& sprite) = 0;
};

CService<CStationsService>& GetStationsService();
