/*
 * Runs the script step that plays one song and queues another: registration exposes the two songs
 * and the intermission flag, and Update passes them to the music player together.
 */
#include "game/progression/music/SpritePlugInPlaySongOnceAndQueueNextSong.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/ListProperty.h"
#include "sound/FileList.h"
#include "game/progression/music/MusicPlayer.h"

namespace {

void RegisterPlaySongOnceAndQueueNextSong(CClassInfo* classInfo)
{
    using C = CSpritePlugInPlaySongOnceAndQueueNextSong;
    classInfo->AddProperty(NewSongChoice("Song To Play", TATTERLY_MEMBER(C, m_SongToPlay)));
    classInfo->AddProperty(NewSongChoice("Song To Queue", TATTERLY_MEMBER(C, m_SongToQueue)));
    classInfo->AddProperty(new CBoolProperty("Is Intermission Song", TATTERLY_MEMBER(C, m_IsIntermissionSong),
                                             kPropertyListed, false, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInPlaySongOnceAndQueueNextSong, CSpritePlugIn, 1.0f,
                         &RegisterPlaySongOnceAndQueueNextSong)

void CSpritePlugInPlaySongOnceAndQueueNextSong::Update(CPlugInUpdateInfo& info)
{
    // The step does not wait for the first song to end; the player's own updates start the queued
    // one later, so it can finish at once.
    GetMusicPlayer().PlaySongOnceThenQueue(m_SongToPlay, m_SongToQueue, m_IsIntermissionSong);
    info.m_Done = true;
}
