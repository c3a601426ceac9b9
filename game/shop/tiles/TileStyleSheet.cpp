#include "game/shop/tiles/TileStyleSheet.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "graphics/frames/sequences/Sequence.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/sprites/SequenceById.h"

namespace {

void RegisterTileStyleSheet(CClassInfo* classInfo)
{
    CListProperty* const appearance =
        NewSequenceChoice("Appearance", TATTERLY_MEMBER(CTileStyleSheet, m_Appearance));
    // The name older style files give it.
    appearance->SetAlternateName("Frame Index");
    classInfo->AddProperty(appearance);
    classInfo->AddProperty(
        NewSequenceChoice("Washing Overlay Sequence", TATTERLY_MEMBER(CTileStyleSheet, m_WashingOverlaySequence)));
    classInfo->AddProperty(
        NewSequenceChoice("Removed By Match Sequence", TATTERLY_MEMBER(CTileStyleSheet, m_RemovedByMatchSequence)));
    classInfo->AddProperty(NewSequenceChoice("Removed By Color Powerup Sequence",
                                                 TATTERLY_MEMBER(CTileStyleSheet, m_RemovedByColorPowerupSequence)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTileStyleSheet, CObject, 1.0f, &RegisterTileStyleSheet)

void CTileStyleSheet::UpdateTile(CTile&, float)
{
}

CFrame* CTileStyleSheet::GetFrame(const CTile&)
{
    return FrameOfSequenceNow(m_Appearance);
}

CFrame* CTileStyleSheet::FrameOfSequenceNow(int32_t sequence)
{
    // An index the sequence list does not hold (a binary read of an unknown name stores -1) draws nothing: the
    // list would answer its first entry for it.
    CSequence* const found = FindSequenceById(sequence);
    return found ? found->GetFrameAtTime(1.0f) : nullptr;
}

CObjectArrayTemplate<CTileStyleSheet>* GetTileStyleSheetArray()
{
    static CObjectArrayTemplate<CTileStyleSheet> library("TileStyleSheet", "Resources");
    return &library;
}
