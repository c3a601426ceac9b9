/*
 * Starts the chosen sound through the audio list and reports done in the same update.
 */
#include "game/framework/plugins/effects/SpritePlugInPlayAudio.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "sound/audio/AudioList.h"

namespace {

void RegisterSpritePlugInPlayAudio(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Sound FX", TATTERLY_MEMBER(CSpritePlugInPlayAudio, m_SoundFX)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInPlayAudio, CSpritePlugIn, 1.0f, &RegisterSpritePlugInPlayAudio)

void CSpritePlugInPlayAudio::Update(CPlugInUpdateInfo& info)
{
    GetAudioList()->Play(m_SoundFX);
    // Done is set without asking whether the sound has ended, so a following sequence step need
    // not wait for it.
    info.m_Done = true;
}
