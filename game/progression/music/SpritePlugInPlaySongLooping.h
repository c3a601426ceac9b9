#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

#include <cstdint>

// A script step: plays a song looping, then is done at once.
class CSpritePlugInPlaySongLooping : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInPlaySongLooping)

public:
    CSpritePlugInPlaySongLooping() { ConstructMembers(); }
    ~CSpritePlugInPlaySongLooping() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    // A music file list index.
    int32_t m_SongToPlay = 0;
};
