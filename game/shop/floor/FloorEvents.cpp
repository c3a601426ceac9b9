/*
 * Turns a name into a message for the playfield or one sprite, and an index into a sound, skipping
 * absent receivers.
 */
#include "game/shop/floor/FloorEvents.h"

#include "core/messages/Message.h"
#include "sound/audio/AudioList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"

void BroadcastOnFloor(const char* name)
{
    if (CPlayfield* const playfield = GetCurrentPlayfield()) {
        // The message lives only for this call, so a receiver must not keep its address.
        CMessage message(name);
        playfield->BroadcastMessage(message);
    }
}

void SendToSprite(CSprite* sprite, const char* name)
{
    if (sprite) {
        CMessage message(name);
        sprite->OnMessage(message);
    }
}

void PlayFloorAudio(int32_t audio)
{
    if (audio > 0)
        GetAudioList()->Play(audio);
}
