/*
 * Reads bytes as a sequence cache, draws its frames, then writes the sequence to memory and reads
 * that cache into a second sequence. The two must agree in frame count and frame sizes; pixels are
 * not compared.
 */
#include "FuzzTargets.h"

#include "MissingContentScan.h"

#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "object/streams/ObjectStream.h"

#include <cstdlib>
#include <memory>

namespace {

bool ReadCache(CSequence& sequence, std::unique_ptr<CMemFileBuf> bytes)
{
    CObjectStream stream;
    // Failing to open a memory stream aborts, while a cache the sequence refuses is an ordinary
    // false.
    if (!stream.OpenMemory(std::move(bytes), kOpenRead, true))
        std::abort();
    return sequence.ReadSequenceCache(stream);
}

bool SameShapes(CSequence& a, CSequence& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i) {
        const CFrame* const first = a.GetFrame(i);
        const CFrame* const second = b.GetFrame(i);
        if (!first || !second) {
            // At least one pointer is null here, so they differ exactly when one sequence has a
            // frame and the other has none; two nulls match.
            if (first != second)
                return false;
            continue;
        }
        if (first->GetWidth() != second->GetWidth() || first->GetHeight() != second->GetHeight())
            return false;
    }
    return true;
}

} // namespace

int FuzzSequenceCache(const uint8_t* data, size_t size)
{
    if (size > kSequenceCacheLargestInput || MayReachMissingContent(data, size))
        return 0;
    CSequence sequence;
    if (!ReadCache(sequence, std::make_unique<CMemFileBuf>(data, static_cast<uint32_t>(size))))
        return 0;
    CFrame target;
    if (target.Create(64, 64, 32) == 0)
        std::abort();
    // The index is passed without a look at GetFrame, so DrawFrame has to cope with a position
    // that holds no frame.
    for (int32_t i = 0; i < sequence.GetCount(); ++i)
        sequence.DrawFrame(target, i, 8, 8);

    // What read writes a cache that reads back as frames of the same shapes.
    CObjectStream written;
    if (!written.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true))
        std::abort();
    sequence.WriteSequenceCache(written, 80, true, false);
    // Frames too wide together for one strip are the writer's refusal, not a fault.
    if (written.HasFailed())
        return 0;
    uint32_t writtenSize = 0;
    const std::unique_ptr<CFileBuf> buffer = written.DetachBuffer();
    // DetachData also fills writtenSize, so it must run before the second read, which takes over
    // the bytes together with that size.
    std::unique_ptr<uint8_t[]> bytes = buffer ? buffer->DetachData(&writtenSize) : nullptr;
    if (!bytes)
        std::abort();
    CSequence again;
    if (!ReadCache(again, std::make_unique<CMemFileBuf>(std::move(bytes), writtenSize)) ||
        !SameShapes(sequence, again))
        std::abort();
    return 0;
}
