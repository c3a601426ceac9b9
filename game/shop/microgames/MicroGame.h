#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

class CCustomer;
class CStation;

// The game a station type plays when work starts there: its playfield and the first level that plays it. A station
// type owns its prototype; the running game is a clone the level owns.
class CMicroGame : public CObject {
    TATTERLY_DECLARE_CLASS(CMicroGame)

public:
    CMicroGame() { ConstructMembers(); }
    ~CMicroGame() override { DestroyMembers(); }

    // Begins a clone at the station for its customer, with the station upgrade's help.
    virtual void Start(CStation& station, CCustomer& customer, uint32_t extraAcceptableItems,
                       uint32_t choicesCrossedOff) = 0;
    // Hearts a customer gets when the station's upgrade skips the game.
    virtual float GetHeartsWhenSkipped() const { return 0.0f; }

    // Index in the playfield library.
    int32_t m_UIPlayfield = 0;
    // 0-based level index.
    uint32_t m_MinimumLevel = 0;
};
