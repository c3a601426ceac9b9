#pragma once

#include "sound/audio/AudioSeriesFromSet.h"

class CRandom;

// A series whose set is put in a new random order at the start of every pass: each entry plays once per pass.
class CAudioShuffledFromSet : public CAudioSeriesFromSet {
    TATTERLY_DECLARE_CLASS(CAudioShuffledFromSet)

public:
    CAudioShuffledFromSet() { ConstructMembers(); }
    ~CAudioShuffledFromSet() override { DestroyMembers(); }

    // Permutes the set itself, which keeps the new order.
    void Reshuffle() override;

    // The generator of every shuffled set, so a seed replays the same orders.
    static CRandom& GetShuffleRandom();
};
