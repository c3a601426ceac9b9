/*
 * Streams one song at a time and follows it with a queued one. The play calls set the
 * intermission, sandbox and period marks, which later calls test so as not to restart music that
 * is already on, and then go through StartSong. StartSong leaves the queue alone, so a caller that
 * needs a song queued, or none, sets that itself. Update, run once a step, turns the queued song
 * into a looping one when the stream falls silent. All callers share the one player behind
 * g_MusicPlayer, built on demand.
 */
#include "game/progression/music/MusicPlayer.h"

#include "core/services/DataProblemReports.h"
#include "sound/FileList.h"
#include "sound/Music.h"
#include "sound/SoundDevice.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/periods/Period.h"
#include "game/progression/rules/Rules.h"

namespace {

CMusicPlayer* g_MusicPlayer = nullptr;

void DeleteMusicPlayer()
{
    delete g_MusicPlayer;
    // Nulling the pointer lets both the sound device's exit callback and the object destroyed at
    // process end call this: the second deletes null, which does nothing.
    g_MusicPlayer = nullptr;
}

// A player still there when the process ends has its stream's timer killed before anything it reads goes.
struct CMusicPlayerAtExit {
    ~CMusicPlayerAtExit() { DeleteMusicPlayer(); }
};

} // namespace

CMusicPlayer::CMusicPlayer() = default;

CMusicPlayer::~CMusicPlayer() = default;

void CMusicPlayer::Update(float dt)
{
    m_Stream.Pump();
    // A period without an intro (song 0) is silent only until this check, which starts its main
    // loop at the next update.
    if (m_QueuedSong != 0 && !m_Stream.IsPlaying()) {
        StartSong(m_QueuedSong, true);
        m_QueuedSong = 0;
    }
    bool nudge = false;
    if (m_VolumeTimer > 0.0f) {
        m_VolumeTimer -= dt;
        if (m_VolumeTimer <= 0.0f) {
            m_VolumeTimer = 1.0f;
            nudge = true;
        }
    }
    int32_t volume = GetMusic().GetMusicVolume();
    // A volume of -600 goes out as -599 and one of 0 as -1; the next update sends the true value
    // again.
    if (nudge)
        volume += volume < 0 ? 1 : -1;
    m_Stream.SetVolume(volume);
}

void CMusicPlayer::StartSong(int32_t song, bool looping)
{
    m_StartedSong = song;
    // Entry 0 of the list is the placeholder that choices of no song name: the music stops rather than streaming
    // its silence (looping, it would never end).
    if (song == 0) {
        StopSong();
        return;
    }
    m_Stream.SetVolume(GetMusic().GetMusicVolume());
    // The game goes on without that song; whoever makes the content hears which one could not be played.
    const CJString path = GetMusicFileList().PathAt(song);
    if (!m_Stream.Start(path.GetText(), 0, looping))
        ReportLoadFailureOf("the song", path.GetText());
}

void CMusicPlayer::StopSong()
{
    if (m_Stream.IsPlaying())
        m_Stream.Stop();
}

void CMusicPlayer::RefreshVolume()
{
    // Small but above zero, because Update counts down only a positive timer; a step of 0.016
    // seconds takes it below zero and brings the nudge.
    m_VolumeTimer = 0.001f;
}

void CMusicPlayer::StartRulesSong()
{
    if (!m_Intermission)
        PlayRulesSong(GetRules().m_IntermissionSong, true);
}

void CMusicPlayer::OnMainMenu()
{
    // PlayRulesSong sets m_Sandbox, so a second call fails this test and does not restart the
    // song.
    if (!m_Sandbox && m_CurrentPeriod == GetMainMenuPeriod())
        PlayRulesSong(GetRules().m_SandboxSong, false);
}

void CMusicPlayer::PlayRulesSong(int32_t song, bool intermission)
{
    m_Intermission = intermission;
    m_Sandbox = !intermission;
    m_CurrentPeriod = -1;
    StartSong(song, true);
    m_QueuedSong = 0;
}

void CMusicPlayer::PlayForPeriod(int32_t period, bool keep)
{
    if (period == GetMainMenuPeriod())
        keep = true;
    if (period != m_CurrentPeriod) {
        m_Intermission = false;
        m_Sandbox = false;
        m_CurrentPeriod = period;
        if (const CPeriod* const music = GetPeriodArray()->GetAt(period)) {
            StartSong(music->m_IntroMusic, false);
            m_QueuedSong = music->m_MainLoopMusic;
        }
    }
    if (!keep)
        m_CurrentPeriod = -1;
}

void CMusicPlayer::PlayLevelPeriodMusic()
{
    if (const CLevelOptions* const level = CLevelOptions::GetCurrent())
        PlayForPeriod(level->m_Period, false);
}

void CMusicPlayer::PlaySongOnceThenQueue(int32_t song, int32_t queued, bool intermission)
{
    m_Intermission = intermission;
    m_Sandbox = false;
    m_CurrentPeriod = -1;
    StartSong(song, false);
    m_QueuedSong = queued;
}

void CMusicPlayer::PlaySongLooping(int32_t song)
{
    m_Intermission = false;
    m_Sandbox = false;
    m_CurrentPeriod = -1;
    StartSong(song, true);
}

void CMusicPlayer::StopMusic()
{
    m_QueuedSong = 0;
    m_Stream.Stop();
}

int32_t CMusicPlayer::GetMainMenuPeriod()
{
    // A value of -1 also means not looked up yet, so a failed lookup is tried again on the next
    // call.
    if (m_MainMenuPeriod < 0)
        m_MainMenuPeriod = GetPeriodArray()->FindOrReportMissing("Main Menu", -1);
    return m_MainMenuPeriod;
}

CMusicPlayer& GetMusicPlayer()
{
    static CMusicPlayerAtExit atExit;
    if (!g_MusicPlayer) {
        g_MusicPlayer = new CMusicPlayer();
        GetSoundDevice().AddExitCallback(&DeleteMusicPlayer);
    }
    return *g_MusicPlayer;
}
