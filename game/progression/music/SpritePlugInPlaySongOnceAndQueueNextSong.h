#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

#include <cstdint>

// A script step: plays a song once and queues another to loop after it, then is done at once. Flagged as the
// intermission song, it keeps the rules' intermission music from starting over it.
class CSpritePlugInPlaySongOnceAndQueueNextSong : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInPlaySongOnceAndQueueNextSong)

public:
    CSpritePlugInPlaySongOnceAndQueueNextSong() { ConstructMembers(); }
    ~CSpritePlugInPlaySongOnceAndQueueNextSong() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    // Music file list indices; a queued 0 is none.
    int32_t m_SongToPlay = 0;
    int32_t m_SongToQueue = 0;
    bool m_IsIntermissionSong = false;
};
