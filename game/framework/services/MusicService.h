#pragma once

#include "core/services/Service.h"

// The music player as the game reaches it: the song of a period, the player's step, the fade-in when the game comes
// back to the front, and the stop when the player's part of a level is done.
class CMusicService {
public:
    virtual ~CMusicService() = default;
    virtual void PlayPeriodSong(const char* periodName) = 0;
    virtual void Update(float dt) = 0;
    virtual void RestartFadeIn() = 0;
    // Stops the song when one plays.
    virtual void StopSong() = 0;
};

// What the game does while nothing stands behind the service. A test derives from it to answer only what it needs.
class CNoMusic : public CMusicService {
public:
    void PlayPeriodSong(const char*) override {}
    void Update(float) override {}
    void RestartFadeIn() override {}
    void StopSong() override {}
};

CService<CMusicService>& GetMusicService();
