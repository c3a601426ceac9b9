/*
 * Supplies the series with a new order at the start of each pass by swapping entries of the set in
 * place. All shuffled sets draw from one generator, separate from the one the random objects use.
 */
#include "sound/audio/AudioShuffledFromSet.h"

#include "core/math/Random.h"
#include "object/classes/ClassInfo.h"

#include <utility>

namespace {

void RegisterAudioShuffledFromSet(CClassInfo* classInfo)
{
    classInfo->SetCategory("Set");
    classInfo->SetDescription(
        "Play a different audio each time this audio is played.  The audio are done in RANDOM order.  An audio is "
        "never played twice in a row and no audio is played a second time until all the audio have been played at "
        "least once.  This does not pick any audio at random.  Instead it does each audio in a random order.");
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAudioShuffledFromSet, CAudioSeriesFromSet, 1.0f, &RegisterAudioShuffledFromSet)

CRandom& CAudioShuffledFromSet::GetShuffleRandom()
{
    static CRandom random;
    return random;
}

void CAudioShuffledFromSet::Reshuffle()
{
    const int32_t count = m_AudioIndexSet.GetCount();
    CRandom& random = GetShuffleRandom();
    for (int32_t place = 0; place < count; ++place) {
        // Swapping only moves entries, so none is lost or doubled: 5, 7, 9 with draws 2, 0, 1
        // becomes 7, 5, 9.
        const int32_t other = static_cast<int32_t>(random.Next(static_cast<uint32_t>(count)));
        std::swap(m_AudioIndexSet[place], m_AudioIndexSet[other]);
    }
}
