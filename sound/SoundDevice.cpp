/*
 * Keeps the playing sounds in a singly linked list threaded through each sound's own
 * m_NextPlaying, so adding one allocates nothing and a sound can be linked only once. A sound that
 * ends by itself stays linked until CountPlaying or FindQuietestPlaying meets it and drops it.
 * StopAllSounds empties the list from its head. The exit callbacks are kept apart from the sounds
 * and run at Shutdown.
 */
#include "sound/SoundDevice.h"

#include "core/timing/PerformanceMonitor.h"
#include "sound/Sound.h"
#include "sound/SoundDeviceDS.h"

namespace {

CPerformanceMonitor g_StopAllSoundsMonitor("Sound_StopAllSounds", 0, 0.0f);
CPerformanceMonitor g_RemoveFromPlayingListMonitor("Sound_RemoveFromPlayingList", 0, 0.0f);

bool InCategory(const CSound& sound, int32_t category)
{
    return category == -1 || sound.GetCategory() == category;
}

} // namespace

CSoundDevice::~CSoundDevice() = default;

// The loop goes by index because a callback that registers another may make the vector move its
// elements, which would invalidate an iterator.
void CSoundDevice::Shutdown()
{
    // A callback may register another; it runs too, after those before it.
    for (size_t i = 0; i < m_ExitCallbacks.size(); ++i)
        m_ExitCallbacks[i]();
    // Forgetting the callbacks lets a second Shutdown pass without running them again.
    m_ExitCallbacks.clear();
}

void CSoundDevice::AddExitCallback(ExitCallback callback)
{
    if (callback)
        m_ExitCallbacks.push_back(callback);
}

bool CSoundDevice::SetVolumeScale(float scale)
{
    m_VolumeScale = scale;
    return true;
}

bool CSoundDevice::StopAllSounds()
{
    const CPerformanceMonitorScope measure(g_StopAllSoundsMonitor);
    // Each round starts from the current head, so it does not matter which links Stop changed.
    while (m_FirstPlaying) {
        CSound* const first = m_FirstPlaying;
        first->Stop();
        // Stop unlinks; this guards against a back end whose Stop did not.
        RemoveFromPlayingList(first);
    }
    return true;
}

bool CSoundDevice::RemoveFromPlayingList(CSound* sound)
{
    const CPerformanceMonitorScope measure(g_RemoveFromPlayingListMonitor);
    // The walk holds the address of the pointer that leads to a sound, so unlinking the head and
    // unlinking a later sound are the same assignment.
    for (CSound** link = &m_FirstPlaying; *link; link = &(*link)->m_NextPlaying) {
        if (*link == sound) {
            *link = sound->m_NextPlaying;
            sound->m_NextPlaying = nullptr;
            return true;
        }
    }
    return false;
}

void CSoundDevice::AddToPlayingList(CSound* sound)
{
    // Adding a sound that is already the head would otherwise link it to itself, and every walk
    // would then run forever.
    RemoveFromPlayingList(sound);
    sound->m_NextPlaying = m_FirstPlaying;
    m_FirstPlaying = sound;
}

int32_t CSoundDevice::CountPlaying(int32_t category)
{
    int32_t count = 0;
    CSound* sound = m_FirstPlaying;
    while (sound) {
        CSound* const next = sound->m_NextPlaying;
        if (InCategory(*sound, category)) {
            if (sound->IsPlaying()) {
                ++count;
            } else {
                RemoveFromPlayingList(sound);
                // The count starts over from the head after a removal. With A playing, B finished
                // and C playing, it reaches 1, drops B, returns to 0 and then counts A and C for
                // 2.
                count = 0;
                sound = m_FirstPlaying;
                continue;
            }
        }
        sound = next;
    }
    return count;
}

CSound* CSoundDevice::FindQuietestPlaying(int32_t category)
{
    CSound* quietest = nullptr;
    // Only levels below 0 can win: of 0, -500 and -1200 the last is chosen, and null is answered
    // when every match plays at 0. On a tie the sound met first, the newer one, stays.
    int32_t lowest = 0;
    CSound* sound = m_FirstPlaying;
    while (sound) {
        CSound* const next = sound->m_NextPlaying;
        if (InCategory(*sound, category)) {
            if (!sound->IsPlaying()) {
                RemoveFromPlayingList(sound);
            } else if (sound->GetVolume() < lowest) {
                lowest = sound->GetVolume();
                quietest = sound;
            }
        }
        sound = next;
    }
    return quietest;
}

bool CSoundDevice::DeleteSound(CSound* sound)
{
    if (!sound)
        return false;
    const bool unloaded = sound->Unload();
    delete sound;
    return unloaded;
}

CSoundDevice& GetSoundDevice()
{
    // Never destroyed: sounds of static lists are deleted at exit and still reach the device.
    static CSoundDevice* const device = new CSoundDeviceDS();
    return *device;
}
