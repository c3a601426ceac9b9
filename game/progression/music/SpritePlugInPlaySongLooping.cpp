/*
 * Connects the looping-song script step to the music player: registration offers the step's song
 * as a choice, and Update hands the chosen index over and marks the step done in the same call.
 */
#include "game/progression/music/SpritePlugInPlaySongLooping.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "sound/FileList.h"
#include "game/progression/music/MusicPlayer.h"

namespace {

void RegisterPlaySongLooping(CClassInfo* classInfo)
{
    classInfo->AddProperty(NewSongChoice("Song To Play", TATTERLY_MEMBER(CSpritePlugInPlaySongLooping, m_SongToPlay)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInPlaySongLooping, CSpritePlugIn, 1.0f, &RegisterPlaySongLooping)

void CSpritePlugInPlaySongLooping::Update(CPlugInUpdateInfo& info)
{
    GetMusicPlayer().PlaySongLooping(m_SongToPlay);
    info.m_Done = true;
}
