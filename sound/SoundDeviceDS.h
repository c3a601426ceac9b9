#pragma once

#include "sound/SoundDevice.h"

// The sound device over the platform's audio output: Init opens the output (44,100 Hz, 16-bit, stereo or mono),
// Shutdown runs the exit callbacks and closes it. Sounds are CSoundDS.
class CSoundDeviceDS : public CSoundDevice {
public:
    // Empties the playing list and opens the output; false when there is none (the game then runs silent).
    [[nodiscard]] bool Init() override;
    void Shutdown() override;
    CSound* NewSound() override;
    // Stores the choice; true when the output is open and now mixes that way.
    bool SetStereo(bool stereo) override;

    // The end of the device at exit: the same as Shutdown, which it may follow.
    void Close();
    // Whether the output is open: without it sounds neither load nor play.
    static bool HasOutput();
};
