/*
 * Walks through the set one entry per play, keeping its place in a member between plays. A pass
 * begins when the place is 0, and Reshuffle then runs before the entry is read, so a subclass can
 * reorder the set first.
 */
#include "sound/audio/AudioSeriesFromSet.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/UintProperty.h"
#include "sound/audio/AudioList.h"

namespace {

void RegisterAudioSeriesFromSet(CClassInfo* classInfo)
{
    classInfo->SetCategory("Set");
    classInfo->SetDescription("Play a different audio each time this audio is executed.  The audio are played in "
                              "sequential order.");
    classInfo->AddProperty(new CUintProperty("Debug/Next Set Index", "0 Based",
                                             TATTERLY_MEMBER(CAudioSeriesFromSet, m_NextSetIndex), kPropertyListed,
                                             0, nullptr, 0, 0));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAudioSeriesFromSet, CAudioSet, 1.0f, &RegisterAudioSeriesFromSet)

CAudioPlayInfo& CAudioSeriesFromSet::Play(CAudioPlayInfo& out, const CAudioPlayInfo& in)
{
    const uint32_t count = static_cast<uint32_t>(m_AudioIndexSet.GetCount());
    if (!in.m_ResolveOnly) {
        // The wrap is done here, not after the step below: with three entries the place rests at 3
        // after the last play and returns to 0 at the next.
        if (m_NextSetIndex >= count)
            m_NextSetIndex = 0;
        if (m_NextSetIndex == 0)
            Reshuffle();
    }
    // Filled first, so an empty set or an entry of 0 answers the incoming info.
    out = in;
    if (count == 0)
        return out;
    // A resolve-only play may find the series at its end (or a stored place past it): the next play starts
    // again at the first entry.
    const uint32_t place = m_NextSetIndex < count ? m_NextSetIndex : 0;
    const int32_t entry = m_AudioIndexSet[static_cast<int32_t>(place)];
    if (entry != 0)
        GetAudioList()->Play(out, entry, in);
    // An entry of 0 uses up its turn too.
    if (!in.m_ResolveOnly)
        ++m_NextSetIndex;
    return out;
}
