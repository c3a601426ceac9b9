/*
 * Draws a picture taken from a list of sequences, picked by a number that a substituted text
 * yields. Draw converts m_Index to a float and passes it to DrawArrayCrossFade together with the
 * position and an adapter over m_SequenceIndexArray. The adapter answers with the count, draws an
 * entry outright through its sequence, or supplies a single frame of it for fading. Sequences are
 * looked up by index at each of those calls, so no sequence pointer is kept between draws.
 */
#include "text/overlays/ArrayOfImagesFrameOverlayOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/ArrayCrossFade.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"

namespace {

void RegisterArrayOfImages(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Array Index", TATTERLY_MEMBER(CArrayOfImagesFrameOverlayOverlay, m_Index),
                                                kPropertyListed, "%s[Something]", nullptr, 1));
    // The element is a plain int32_t index into the sequence list, hence offset 0 and the size of
    // one integer for the item property.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Sequences Array", TATTERLY_MEMBER(CArrayOfImagesFrameOverlayOverlay, m_SequenceIndexArray),
        "m_SequenceIndexArray", true,
        new CListProperty("Sequence", 0, static_cast<int32_t>(sizeof(int32_t)), &GetSequenceList(), kPropertyListed,
                          nullptr, nullptr),
        kPropertyListed));
    classInfo->AddProperty(new CPointProperty("Position", TATTERLY_MEMBER(CArrayOfImagesFrameOverlayOverlay, m_Position),
                                              kPropertyListed, 0, 0, nullptr));
}

class CSequencePictures final : public CArrayCrossFadePictures {
public:
    // Refers to the overlay's own array, so it may live no longer than the overlay does.
    explicit CSequencePictures(const CPropertyArray<int32_t>& entries) : m_Entries(entries) {}

    int32_t GetCount() const override { return m_Entries.GetCount(); }
    void DrawWhole(CFrameInterface& target, int32_t entry, int32_t x, int32_t y) override
    {
        // An entry without a sequence is skipped and leaves the target as it was.
        if (CSequence* const sequence = FindOverlaySequence(m_Entries[entry]))
            sequence->DrawAtTime(target, x, y, 1.0f);
    }
    CFrame* GetFadingFrame(int32_t entry) override
    {
        // Fading needs a frame rather than a finished drawing. It is taken at the same time value,
        // 1.0f, that DrawWhole uses, so both ways of showing an entry must be changed together.
        // The result is null when the entry has no sequence.
        CSequence* const sequence = FindOverlaySequence(m_Entries[entry]);
        return sequence ? sequence->GetFrameAtTime(1.0f) : nullptr;
    }

private:
    const CPropertyArray<int32_t>& m_Entries;
};

} // namespace

TATTERLY_IMPLEMENT_CLASS(CArrayOfImagesFrameOverlayOverlay, CFrameOverlay, 0.0f, &RegisterArrayOfImages)

CArrayOfImagesFrameOverlayOverlay::CArrayOfImagesFrameOverlayOverlay()
{
    ConstructMembers();
}

CArrayOfImagesFrameOverlayOverlay::~CArrayOfImagesFrameOverlayOverlay()
{
    DestroyMembers();
}

void CArrayOfImagesFrameOverlayOverlay::Offset(int32_t dx, int32_t dy)
{
    // Shifts the stored position for good; a later opposite move is needed to undo it.
    m_Position.m_X += dx;
    m_Position.m_Y += dy;
}

void CArrayOfImagesFrameOverlayOverlay::Draw(CFrameOverlayDrawParams& params)
{
    CSequencePictures pictures(m_SequenceIndexArray);
    DrawArrayCrossFade(params, m_Position, SubstituteOverlayText(m_Index, params.m_pSubstitutions).ToFloat(), pictures);
}
