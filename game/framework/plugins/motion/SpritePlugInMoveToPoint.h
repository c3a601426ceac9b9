#pragma once

#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/sprites/FPoint.h"

// Moves its sprite from where it stood to a destination over a travel time, slowing in and out at the ends. It has
// no start of its own: once arrived, starting it again puts the sprite at the destination in its first update.
// Game code may make one, set its destination, time and ease, and update it itself.
class CSpritePlugInMoveToPoint : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInMoveToPoint)

public:
    CSpritePlugInMoveToPoint() { ConstructMembers(); }
    ~CSpritePlugInMoveToPoint() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    float m_TravelTime = 0.0f;  // "Travel Time", seconds
    float m_EaseInOut = 0.2f;   // "Ease In Out", the fraction of the way spent speeding up and slowing down
    CFPoint m_Destination;      // "Destination"
    CFPoint m_ComingFrom;       // "Coming From"
    float m_SecondsPassed = 0.0f; // "Seconds Passed"
};
