/*
 * Holds what selectors drawing from a global sequence share: the chosen sequence id, its name and
 * hash, and the lookup of the sequence itself. It also supplies the two properties and the step
 * calculation that the looping and the back-and-forth selectors use to move their position.
 */
#include "game/framework/frameselectors/FrameSelectorFromSequence.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/frameselectors/StillFrameSelector.h"
#include "game/framework/sprites/SequenceById.h"

namespace {

void RegisterFrameSelectorFromSequence(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Image", TATTERLY_MEMBER(CFrameSelectorFromSequence, m_Image),
                                             &GetSequenceList(), kPropertyListed, nullptr, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CFrameSelectorFromSequence, CFrameSelector, 1.0f,
                                  &RegisterFrameSelectorFromSequence)

void AddSpeedAndStartFrameProperties(CClassInfo* classInfo, int32_t speedOffset, int32_t speedSize,
                                     int32_t startOffset, int32_t startSize)
{
    // Each offset and size pair comes from a single TATTERLY_MEMBER at the caller, which is why
    // callers appear to pass three arguments. The speed's range reaches below 0 because its sign
    // gives the direction.
    classInfo->AddProperty(
        new CFloatProperty("Speed", speedOffset, speedSize, kPropertyListed, 1.0f, nullptr, -999.0f, 9999.0f, 0.05f));
    classInfo->AddProperty(
        new CFloatProperty("Start Frame", startOffset, startSize, kPropertyListed, 0.0f, nullptr, 0.0f, 9999.0f, 1.0f));
}

float GetFramesInStep(const CSequence* sequence, float dt, float speed)
{
    // A step of 0.05 seconds at 20 frames per second and speed 2 gives 2 frames; speed -2 gives
    // -2.
    return sequence ? dt * sequence->GetFramesPerSecond() * speed : 0.0f;
}

void CFrameSelectorFromSequence::CopyFrom(const CObject& source)
{
    // The base copy runs first, so that the image taken from a still selector is set last. The
    // kind is checked before the static_cast, which does no check itself.
    CFrameSelector::CopyFrom(source);
    if (source.IsKindOf(CStillFrameSelector::SGetClassInfo()))
        m_Image = static_cast<const CStillFrameSelector&>(source).m_Image;
}

void CFrameSelectorFromSequence::GetImageName(CJString& out) const
{
    GetChosenEntryName(GetSequenceList(), m_Image, out);
}

void CFrameSelectorFromSequence::SetImageByName(const CJString& name)
{
    m_Image = FindChosenEntry(GetSequenceList(), name);
}

uint32_t CFrameSelectorFromSequence::Hash(uint32_t seed) const
{
    // Only the image counts. The looping and back-and-forth selectors add neither speed nor
    // position, so running an animation does not change its hash.
    return HashWord(seed, m_Image);
}

CSequence* CFrameSelectorFromSequence::GetSequence() const
{
    // Looked up afresh on each call, so a change of m_Image takes effect at the next one.
    return FindSequenceById(m_Image);
}
