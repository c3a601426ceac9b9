/*
 * Runs the script step that silences the music and drops the queued song.
 */
#include "game/progression/music/SpritePlugInStopMusic.h"

#include "game/progression/music/MusicPlayer.h"

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInStopMusic, CSpritePlugIn, 1.0f, nullptr)

void CSpritePlugInStopMusic::Update(CPlugInUpdateInfo& info)
{
    GetMusicPlayer().StopMusic();
    info.m_Done = true;
}
