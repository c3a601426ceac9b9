#include "game/shop/tiles/TileStyleSheet.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/ContentChoice.h"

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
    CSequence* const appearance = m_Appearance != 0 ? GetSequenceList().GetAt(m_Appearance) : nullptr;
    return appearance ? appearance->GetFrameAtTime(1.0f) : nullptr;
}

CObjectArrayTemplate<CTileStyleSheet>* GetTileStyleSheetArray()
{
    static CObjectArrayTemplate<CTileStyleSheet> library("TileStyleSheet", "Resources");
    return &library;
}
