/*
 * Looks up a sequence by its index in the sequence list; zero, negative and past-the-end ids give
 * null.
 */
#include "game/framework/sprites/SequenceById.h"

#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"

CSequence* FindSequenceById(int32_t id)
{
    if (id <= 0)
        return nullptr;
    CSequenceList& list = GetSequenceList();
    if (static_cast<uint32_t>(id) >= list.GetCount())
        return nullptr;
    return list.GetAt(id);
}
