#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/plugins/SpritePlugIn.h"

// The last step of a micro-game playfield's ending script: closes the running game, which the level then lets go.
class CCloseMicroGameSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CCloseMicroGameSpritePlugIn)

public:
    CCloseMicroGameSpritePlugIn() { ConstructMembers(); }
    ~CCloseMicroGameSpritePlugIn() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;
};
