#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

// A script step: stops the music, the queued song with it, then is done at once.
class CSpritePlugInStopMusic : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInStopMusic)

public:
    CSpritePlugInStopMusic() { ConstructMembers(); }
    ~CSpritePlugInStopMusic() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;
};
