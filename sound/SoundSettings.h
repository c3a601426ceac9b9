#pragma once

// Applies the "Options" section's sound keys to the sound device: the master offset, the effects scale (clamped
// into 0.5..1.0 and written back when it lay outside) and the stereo choice; and the music volume to the engine music.
void ApplySoundSettings();
