#pragma once

#include <cstdint>

class CSprite;

// What happens on the shop floor that others hear of: messages for the scripts of the current playfield or of one
// sprite, and the sounds of customers, stations and upgrades.

// Broadcasts the named message on the current playfield; nothing without one.
void BroadcastOnFloor(const char* name);
// Sends the named message to the sprite's AI chain and plug-ins; nothing for null.
void SendToSprite(CSprite* sprite, const char* name);
// Plays the audio-list entry with volume and pitch ratio 1; nothing for 0 (none).
void PlayFloorAudio(int32_t audio);
