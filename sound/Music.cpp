/*
 * Keeps the music going on one stream, driven by Update through Service. PopNextTrack just leaves
 * a name and enables the music; the next Service that finds it audible takes the name up.
 * PlayTrack gets its path from the shared music file list, so each start uses up a place of that
 * list's order.
 */
#include "sound/Music.h"

#include "sound/FileList.h"
#include "sound/SoundDevice.h"

namespace {

CMusic* g_Music = nullptr;

void DeleteMusic()
{
    delete g_Music;
    g_Music = nullptr;
}

// Levels at or below this are silent.
constexpr int32_t kSilentMusic = -3333;

} // namespace

void CMusic::PopNextTrack(const char* name)
{
    m_PendingTrack = name ? name : "";
    m_Enabled = true;
}

bool CMusic::PlayTrack(const char* name)
{
    CSoundFileList& list = GetMusicFileList();
    const bool named = name && *name;
    if (named && IsPlaying()) {
        const char* const current = list.CurrentName();
        // Both names come from the list, so asking for the playing track by its other extension or
        // a former name also leaves it playing.
        const char* const wanted = list.NameAt(list.Find(name, -1));
        if (current && wanted && CJString(current).CompareNoCase(wanted) == 0)
            return true;
        Stop();
    }
    if (!named && IsPlaying())
        return true;
    if (list.GetCount() == 0)
        return false;
    const CJString path = list.NextPath(named ? name : nullptr);
    return Start(path.GetText(), 0, false);
}

void CMusic::Service()
{
    Pump();
    const int32_t volume = m_MusicVolume;
    if (!m_Enabled || volume <= kSilentMusic) {
        if (IsPlaying())
            Stop();
        return;
    }
    if (!IsPlaying()) {
        SetVolume(volume);
        const CJString pending = m_PendingTrack;
        m_PendingTrack.Empty();
        PlayTrack(pending.GetText());
        if (!IsPlaying()) {
            // The next Service then takes the silent branch above and tries nothing more until
            // SetMusicVolume raises the level.
            m_MusicVolume = kSilentMusic;
            SetVolume(volume);
            return;
        }
    } else if (m_PendingTrack.IsNotEmpty()) {
        const CJString pending = m_PendingTrack;
        m_PendingTrack.Empty();
        PlayTrack(pending.GetText());
    }
    SetVolume(volume);
}

void CMusic::Update(float)
{
    Service();
}

CMusic& GetMusic()
{
    if (!g_Music) {
        FillMusicFileList();
        g_Music = new CMusic();
        GetSoundDevice().AddExitCallback(&DeleteMusic);
    }
    return *g_Music;
}
