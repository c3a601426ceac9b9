#include "game/framework/services/MusicService.h"

namespace {

// What the game does while nothing stands behind the service.
class CNoMusic final : public CMusicService {
public:
    void PlayPeriodSong(const char*) override {}
    void Update(float) override {}
    void RestartFadeIn() override {}
    void StopSong() override {}
};

} // namespace

CService<CMusicService>& GetMusicService()
{
    static CNoMusic none;
    static CService<CMusicService> service("Music", none);
    return service;
}
