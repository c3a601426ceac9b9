#pragma once

#include "sound/audio/AudioSet.h"

#include <cstdint>

// Plays the set's entries one after another, starting again at the first after the last.
class CAudioSeriesFromSet : public CAudioSet {
    TATTERLY_DECLARE_CLASS(CAudioSeriesFromSet)

public:
    CAudioSeriesFromSet() { ConstructMembers(); }
    ~CAudioSeriesFromSet() override { DestroyMembers(); }

    // A resolve-only play answers the entry the next play plays, and moves nothing on.
    CAudioPlayInfo& Play(CAudioPlayInfo& out, const CAudioPlayInfo& in) override;
    // Runs as each pass of the series begins.
    virtual void Reshuffle() {}

    // The next place of the series.
    uint32_t m_NextSetIndex = 0;
};
