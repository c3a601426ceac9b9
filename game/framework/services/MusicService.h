#pragma once

#include "core/services/Service.h"

// The music player as the game reaches it: the song of a period, the player's step, and the fade-in when the game comes
// back to the front.
class CMusicService {
public:
    virtual ~CMusicService() = default;
    virtual void PlayPeriodSong(const char* periodName) = 0;
    virtual void Update(float dt) = 0;
    virtual void RestartFadeIn() = 0;
};

CService<CMusicService>& GetMusicService();
