#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/sprites/FPoint.h"

// Glides its sprite to a point at a steady speed and stays there; it never reports itself done.
class CMoveToSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CMoveToSpritePlugIn)

public:
    CMoveToSpritePlugIn() { ConstructMembers(); }
    ~CMoveToSpritePlugIn() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    CFPoint m_Destination;
    float m_PixelsPerSecond = 10.0f;
    // Applied once on the first step, then 0.
    float m_ScaleToSetWhenMoving = 0.0f;
};
