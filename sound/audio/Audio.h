#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectFileLibrary.h"

#include <cstdint>

class CSound;

// What a play asks for, adjusted by each audio object on the way down to the sound, and the sound that was chosen.
struct CAudioPlayInfo {
    // Multiplies the sound's natural frequency.
    float m_PitchRatio = 1.0f;
    // 0 silent to 1 the recorded level; more plays at the recorded level.
    float m_VolumeRatio = 1.0f;
    // -1 left to 1 right.
    float m_Pan = 0.0f;
    // The chain is walked and the sound found, but nothing plays and no series moves on.
    bool m_ResolveOnly = false;
    CSound* m_Sound = nullptr;
};

// What the game plays in place of a sound file: one sound of the sound list, or an object that changes another
// audio object's pitch or volume or picks one out of a set. Kept in the audio list as "Audio.txt" files.
class CAudio : public CObject {
    TATTERLY_DECLARE_CLASS(CAudio)

public:
    CAudio() = default;

    // Plays with the info and answers `out`: the info as it reached the sound, with the sound chosen.
    virtual CAudioPlayInfo& Play(CAudioPlayInfo& out, const CAudioPlayInfo& in) = 0;

    // "Play" in the object editor plays the object with the default info.
    void AddEditorButtons(CObjectEditor* editor) override;
    void PlayWithDefaultInfo();
};

template <>
struct CObjectFileTraits<CAudio> {
    static constexpr CObjectFileKind kKind{"Audio.txt"};
};
