/*
 * Adds up the object sizes of the frames in the global sequence list, so that the soak tests can
 * subtract them from the memory held.
 */
#pragma once

#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/SequenceList.h"

#include <cstdint>

// The pixel memory of the pictures loaded so far.
inline uint64_t LoadedPictureBytes()
{
    CSequenceList& sequences = GetSequenceList();
    uint64_t bytes = 0;
    for (uint32_t i = 0; i < sequences.GetCount(); ++i) {
        const auto index = static_cast<int32_t>(i);
        // Sequences still being read are left out, and missing frames below count as nothing.
        if (!sequences.IsItemLoaded(index) || sequences.IsItemLoading(index))
            continue;
        CSequence* const sequence = sequences.GetAt(index);
        for (int32_t frame = 0; sequence && frame < sequence->GetCount(); ++frame)
            if (CFrame* const picture = sequence->GetFrame(frame))
                bytes += static_cast<uint64_t>(picture->GetObjectSize());
    }
    return bytes;
}
