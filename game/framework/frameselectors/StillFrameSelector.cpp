/*
 * Picks one frame out of a sequence and ignores the sprite that asks. The registered properties
 * tie the two fields to content names, GetFrame looks the sequence up from its id on each call,
 * and the name methods convert between that id and an entry of the same sequence list. No sequence
 * pointer is kept here.
 */
#include "game/framework/frameselectors/StillFrameSelector.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/frameselectors/FrameSelectorFromSequence.h"
#include "game/framework/sprites/SequenceById.h"

namespace {

void RegisterStillFrameSelector(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Image", TATTERLY_MEMBER(CStillFrameSelector, m_Image),
                                             &GetSequenceList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(
        new CUintProperty("Frame", TATTERLY_MEMBER(CStillFrameSelector, m_Frame), kPropertyListed, 0, nullptr, 0, 0));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CStillFrameSelector, CNonAnimatedFrameSelector, 1.0f, &RegisterStillFrameSelector)

void CStillFrameSelector::CopyFrom(const CObject& source)
{
    CNonAnimatedFrameSelector::CopyFrom(source);
    // The kind test guards the cast; from any other source this step takes nothing.
    if (source.IsKindOf(CFrameSelectorFromSequence::SGetClassInfo()))
        m_Image = static_cast<const CFrameSelectorFromSequence&>(source).m_Image;
}

CFrame* CStillFrameSelector::GetFrame(CSprite*)
{
    CSequence* const sequence = FindSequenceById(m_Image);
    // An unknown id or an empty sequence gives no frame, and the count test also keeps `last` from
    // wrapping below zero.
    if (!sequence || sequence->GetCount() <= 0)
        return nullptr;
    // With 5 frames `last` is 4, so a "Frame" of 7 draws frame 4.
    const uint32_t last = static_cast<uint32_t>(sequence->GetCount() - 1);
    return sequence->GetFrame(static_cast<int32_t>(m_Frame < last ? m_Frame : last));
}

void CStillFrameSelector::GetImageName(CJString& out) const
{
    GetChosenEntryName(GetSequenceList(), m_Image, out);
}

void CStillFrameSelector::SetImageByName(const CJString& name)
{
    m_Image = FindChosenEntry(GetSequenceList(), name);
}

uint32_t CStillFrameSelector::Hash(uint32_t seed) const
{
    return HashWord(HashWord(seed, m_Image), static_cast<int32_t>(m_Frame));
}
