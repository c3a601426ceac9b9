#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

#include <cstdint>

// Plays an audio object once and finishes.
class CSpritePlugInPlayAudio : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInPlayAudio)

public:
    CSpritePlugInPlayAudio() { ConstructMembers(); }
    ~CSpritePlugInPlayAudio() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    int32_t m_SoundFX = 0; // "Sound FX", an entry of the audio list; 0 is none
};
