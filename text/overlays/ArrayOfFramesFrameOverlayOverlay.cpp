/*
 * Draws a picture from a list of frame indices, picked by a number that a substituted text yields.
 * Draw turns m_Index into a float and hands it, with the position and a small adapter over the
 * index list, to DrawArrayCrossFade. That routine asks the adapter for the count and the pictures,
 * so the choice and the fade are worked out there and the adapter does no more than look up
 * frames.
 */
#include "text/overlays/ArrayOfFramesFrameOverlayOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/overlays/ArrayCrossFade.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"

namespace {

void RegisterArrayOfFrames(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Array Index", TATTERLY_MEMBER(CArrayOfFramesFrameOverlayOverlay, m_Index),
                                                kPropertyListed, "%s[Something]", nullptr, 1));
    // The item property has offset 0 and the size of one int32_t because an array element is the
    // index itself, not a member of a larger record.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Frames Array", TATTERLY_MEMBER(CArrayOfFramesFrameOverlayOverlay, m_FrameIndexArray), "m_FrameIndexArray",
        true,
        new CListProperty("Frame", 0, static_cast<int32_t>(sizeof(int32_t)), &GetDefaultFrameList(), kPropertyListed,
                          nullptr, nullptr),
        kPropertyListed));
    classInfo->AddProperty(new CPointProperty("Position", TATTERLY_MEMBER(CArrayOfFramesFrameOverlayOverlay, m_Position),
                                              kPropertyListed, 0, 0, nullptr));
}

class CFramePictures final : public CArrayCrossFadePictures {
public:
    // Keeps a reference to the overlay's array, not a copy, so the adapter must not outlive the
    // overlay; Draw makes it as a local.
    explicit CFramePictures(const CPropertyArray<int32_t>& entries) : m_Entries(entries) {}

    int32_t GetCount() const override { return m_Entries.GetCount(); }
    void DrawWhole(CFrameInterface& target, int32_t entry, int32_t x, int32_t y) override
    {
        // An entry whose lookup finds no frame draws nothing.
        if (const CFrame* const image = FindOverlayImage(m_Entries[entry]))
            target.BlitAt(*image, x, y, GetBlitTrans());
    }
    CFrame* GetFadingFrame(int32_t entry) override { return FindOverlayImage(m_Entries[entry]); }

private:
    const CPropertyArray<int32_t>& m_Entries;
};

} // namespace

TATTERLY_IMPLEMENT_CLASS(CArrayOfFramesFrameOverlayOverlay, CFrameOverlay, 1.0f, &RegisterArrayOfFrames)

CArrayOfFramesFrameOverlayOverlay::CArrayOfFramesFrameOverlayOverlay()
{
    ConstructMembers();
}

CArrayOfFramesFrameOverlayOverlay::~CArrayOfFramesFrameOverlayOverlay()
{
    DestroyMembers();
}

void CArrayOfFramesFrameOverlayOverlay::Offset(int32_t dx, int32_t dy)
{
    // The move is added to the stored position, so moves add up: 5 and then 5 again shift the
    // picture by 10.
    m_Position.m_X += dx;
    m_Position.m_Y += dy;
}

void CArrayOfFramesFrameOverlayOverlay::Draw(CFrameOverlayDrawParams& params)
{
    CFramePictures pictures(m_FrameIndexArray);
    // Substitution comes before the conversion because m_Index may hold a placeholder. The
    // fraction must survive as a float: 2.25 is the second picture with a quarter of the third
    // over it.
    DrawArrayCrossFade(params, m_Position, SubstituteOverlayText(m_Index, params.m_pSubstitutions).ToFloat(), pictures);
}
