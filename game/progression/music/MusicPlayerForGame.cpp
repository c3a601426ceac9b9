#include "game/progression/music/MusicPlayerForGame.h"

#include "game/framework/services/MusicService.h"
#include "game/shop/periods/Period.h"
#include "game/progression/music/MusicPlayer.h"

namespace {

class CMusicPlayerForGame final : public CMusicService {
public:
    // The period is one the content must have: a missing one is a data error.
    void PlayPeriodSong(const char* periodName) override
    {
        GetMusicPlayer().PlayForPeriod(GetPeriodArray()->FindOrReportMissing(periodName, -1), true);
    }
    void Update(float dt) override { GetMusicPlayer().Update(dt); }
    void RestartFadeIn() override { GetMusicPlayer().RefreshVolume(); }
    void StopSong() override { GetMusicPlayer().StopSong(); }
};

} // namespace

CMusicService& GetMusicPlayerForGame()
{
    static CMusicPlayerForGame music;
    return music;
}
