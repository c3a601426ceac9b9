#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

// Flags its sprite deleted, so that its layer destroys it after the current update, and finishes; nothing else of
// what destroying the sprite would do happens.
class CSpritePlugInDeleteSelf : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInDeleteSelf)

public:
    CSpritePlugInDeleteSelf() { ConstructMembers(); }
    ~CSpritePlugInDeleteSelf() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;
};
