/*
 * Turns a sound name into a message broadcast to the game's plug-ins.
 */
#include "ui/ToolkitSounds.h"

#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "core/strings/JString.h"

void PlayToolkitSound(const char* name)
{
    CPlaySoundMessage message{CJString(name)};
    GetGamePlugInList().Broadcast(message);
}
