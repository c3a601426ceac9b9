/*
 * Plays one fixed sound by name with neutral volume and pitch ratios, dropping the play call's
 * output.
 */
#include "game/framework/game/ConfirmSound.h"

#include "sound/audio/Audio.h"
#include "sound/audio/AudioList.h"

void PlayConfirmSound()
{
    CAudioPlayInfo in;
    in.m_VolumeRatio = 1.0f;
    in.m_PitchRatio = 1.0f;
    CAudioPlayInfo out;
    GetAudioList()->PlayByName(out, "Customer Moved In.Wav", in);
}
