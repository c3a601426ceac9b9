/*
 * Strips one ending before adding the other: "door.wav" gives "door.ogg", while "door.mp3" gives
 * an empty text.
 */
#include "sound/OtherSoundExtension.h"

#include "core/strings/JString.h"

CJString OtherSoundExtension(const char* name)
{
    CJString other(name);
    if (other.RemoveSuffix(".wav"))
        other += ".ogg";
    else if (other.RemoveSuffix(".ogg"))
        other += ".wav";
    else
        other.Empty();
    return other;
}
