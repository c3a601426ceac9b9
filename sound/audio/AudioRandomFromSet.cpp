/*
 * Draws one place of the set for each play and passes the play, its info unchanged, to the audio
 * list. No memory of earlier draws is kept.
 */
#include "sound/audio/AudioRandomFromSet.h"

#include "core/math/Random.h"
#include "object/classes/ClassInfo.h"
#include "sound/audio/AudioList.h"

namespace {

void RegisterAudioRandomFromSet(CClassInfo* classInfo)
{
    classInfo->SetCategory("Set");
    classInfo->SetDescription(
        "Pick which audio to play at random.  Each time this audio is played it randomly decides with audio to play "
        "next.  It is posable for onc audio to be play twice in a row or more and another audio to never play.");
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAudioRandomFromSet, CAudioSet, 1.0f, &RegisterAudioRandomFromSet)

CAudioPlayInfo& CAudioRandomFromSet::Play(CAudioPlayInfo& out, const CAudioPlayInfo& in)
{
    const int32_t count = m_AudioIndexSet.GetCount();
    // Leaves before the draw, which needs at least one place to choose from; out must still be
    // filled.
    if (count <= 0) {
        out = in;
        return out;
    }
    const uint32_t place = GetRandom().Next(static_cast<uint32_t>(count));
    return GetAudioList()->Play(out, m_AudioIndexSet[static_cast<int32_t>(place)], in);
}
