/*
 * Hands RegisterClass the address of each sound class's SGetClassInfo, the audio classes first and
 * the Theora player last. Naming them here ties this function to the object file of each class, so
 * a linker that takes the classes from a static library cannot leave one out as unreferenced. A
 * new class needs its include and its line here.
 */
#include "sound/SoundClasses.h"

#include "object/classes/ClassInfoList.h"
#include "sound/audio/Audio.h"
#include "sound/audio/AudioAdjustFrequency.h"
#include "sound/audio/AudioAdjustVolume.h"
#include "sound/audio/AudioRandomFrequency.h"
#include "sound/audio/AudioRandomFromSet.h"
#include "sound/audio/AudioRandomVolume.h"
#include "sound/audio/AudioSeriesFromSet.h"
#include "sound/audio/AudioSet.h"
#include "sound/audio/AudioShuffledFromSet.h"
#include "sound/audio/AudioSound.h"
#include "sound/video/TheoraPlayer.h"

void RegisterSoundClasses()
{
    // audio/
    RegisterClass(&CAudio::SGetClassInfo);
    RegisterClass(&CAudioAdjustFrequency::SGetClassInfo);
    RegisterClass(&CAudioAdjustVolume::SGetClassInfo);
    RegisterClass(&CAudioRandomFrequency::SGetClassInfo);
    RegisterClass(&CAudioRandomFromSet::SGetClassInfo);
    RegisterClass(&CAudioRandomVolume::SGetClassInfo);
    RegisterClass(&CAudioSeriesFromSet::SGetClassInfo);
    RegisterClass(&CAudioSet::SGetClassInfo);
    RegisterClass(&CAudioShuffledFromSet::SGetClassInfo);
    RegisterClass(&CAudioSound::SGetClassInfo);
    // video/
    RegisterClass(&CTheoraPlayer::SGetClassInfo);
}
