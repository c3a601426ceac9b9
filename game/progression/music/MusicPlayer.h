#pragma once

#include "sound/SoundStream.h"

#include <cstdint>


// The game's music: one song streaming now and a song queued to loop once it ends. Songs are entries of the music
// file list of "Music/" (GetMusicFileList), chosen by index by the rules, the periods and the song plug-ins; entry 0
// is no song. The volume is the engine music's (CMusic), so the settings and the sound options control it. The game's
// update runs it once a step; the menus, the level flow and scripts choose its songs.
class CMusicPlayer {
public:
    CMusicPlayer();
    ~CMusicPlayer();
    CMusicPlayer(const CMusicPlayer&) = delete;
    CMusicPlayer& operator=(const CMusicPlayer&) = delete;

    // Once per update step: pumps the stream, starts the queued song (looping) once the current one has ended, and
    // sends the music volume; once a second it sends it one hundredth of a decibel nearer 0 for that one step.
    void Update(float dt);
    // The music-list entry from its start, at the music volume; entry 0 (no song) stops the music.
    void StartSong(int32_t song, bool looping);
    // Stops the song that plays; a queued song still follows.
    void StopSong();
    // The next update sends the volume: the game calls it when it comes back to the front.
    void RefreshVolume();
    // The rules' intermission song, looping; does nothing while the intermission music is what plays.
    void StartRulesSong();
    // Switches to the rules' sandbox song (looping), once, while the main menu's period is what plays.
    void OnMainMenu();
    // The period's intro once, then its main loop. A period whose music plays already goes on; unless `keep`, it
    // is forgotten, so that asking again restarts its intro. The main menu's period is always kept.
    void PlayForPeriod(int32_t period, bool keep);
    // The music of the period of the level being played.
    void PlayLevelPeriodMusic();

    // What the song plug-ins do: a song once with another queued after it (the intermission music when flagged),
    // a song looping, and the music stopped with nothing queued.
    void PlaySongOnceThenQueue(int32_t song, int32_t queued, bool intermission);
    void PlaySongLooping(int32_t song);
    void StopMusic();

    bool IsSongPlaying() const { return m_Stream.IsPlaying(); }
    // The music-list entry started last (it may have ended since), or -1 before the first.
    int32_t GetStartedSong() const { return m_StartedSong; }
    CSoundStream& GetStream() { return m_Stream; }
    // 0 when none: the list's first entry, no song, is never queued.
    int32_t GetQueuedSong() const { return m_QueuedSong; }
    bool IsIntermission() const { return m_Intermission; }
    bool IsSandbox() const { return m_Sandbox; }
    // The period whose music plays when it is kept, else -1.
    int32_t GetCurrentPeriod() const { return m_CurrentPeriod; }

private:
    // The rules' intermission or sandbox song, looping, with nothing queued after it.
    void PlayRulesSong(int32_t song, bool intermission);
    // The period named "Main Menu", looked up on first need (a missing one is a data error).
    int32_t GetMainMenuPeriod();

    int32_t m_QueuedSong = 0;
    int32_t m_StartedSong = -1;
    CSoundStream m_Stream;
    bool m_Intermission = false;
    bool m_Sandbox = false;
    int32_t m_CurrentPeriod = -1;
    // Seconds until the volume is nudged.
    float m_VolumeTimer = 1.0f;
    int32_t m_MainMenuPeriod = -1;
};

// The player, built on first use; the sound device's shutdown (and the end of the process) deletes it with its
// stream, so a game built later gets one afresh.
CMusicPlayer& GetMusicPlayer();
