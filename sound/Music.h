#pragma once

#include "core/strings/JString.h"
#include "sound/SoundStream.h"

#include <cstdint>

// The engine's music: a stream and the music volume, playing the tracks of "Music/" one after another, each once, in
// the shuffled order of the music file list. It stays idle until a track is asked for. The game's music player takes
// its volume from here, so the settings and the sound options set the music volume of both.
class CMusic : public CSoundStream {
public:
    // "Music Volume" of the settings, or -3333 while "Music Mute" is set.
    static constexpr int32_t kDefaultMusicVolume = -1250;

    CMusic() = default;

    // Makes the track the next to play and enables the music; an empty name lets the play order choose.
    void PopNextTrack(const char* name);
    // Keeps the track going when it is the one playing; otherwise starts it (or the next of the play order when the
    // name is empty or not in the list), once. False when nothing could be started.
    bool PlayTrack(const char* name);
    // Pumps the stream; while enabled and audible, starts the pending or next track when none plays and keeps the
    // volume; silenced, it stops. A track that fails to start silences the music, so that no other is tried.
    void Service();
    // Once per update step.
    void Update(float dt);

    int32_t GetMusicVolume() const { return m_MusicVolume; }
    void SetMusicVolume(int32_t level) { m_MusicVolume = level; }
    bool IsEnabled() const { return m_Enabled; }
    const CJString& GetPendingTrack() const { return m_PendingTrack; }

private:
    int32_t m_MusicVolume = kDefaultMusicVolume;
    CJString m_PendingTrack;
    bool m_Enabled = false;
};

// The instance, built on first call: it fills the music file list from "Music/" (".wav" and ".ogg", shuffled), and
// the sound device's shutdown closes and deletes it.
CMusic& GetMusic();
