/*
 * Registers the sound and effect choices shared by power-up styles and turns a style index into
 * its power-up sheet, if it is one.
 */
#include "game/shop/tiles/PowerUpTile.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "sound/audio/AudioList.h"
#include "game/framework/ContentChoice.h"

namespace {

void RegisterPowerUpTile(CClassInfo* classInfo)
{
    classInfo->AddProperty(CAudioList::NewAudioChoice("Used Audio", TATTERLY_MEMBER(CPowerUpTile, m_UsedAudio)));
    classInfo->AddProperty(
        NewSequenceChoice("Used Effect Sequence", TATTERLY_MEMBER(CPowerUpTile, m_UsedEffectSequence)));
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CPowerUpTile, CTileStyleSheet, 1.0f, &RegisterPowerUpTile)

CPowerUpTile* FindPowerUpTile(int32_t style)
{
    CObjectArrayTemplate<CTileStyleSheet>& styles = *GetTileStyleSheetArray();
    // The sign is tested first, so the cast to unsigned never sees a negative index.
    if (style <= 0 || static_cast<uint32_t>(style) >= styles.GetCount())
        return nullptr;
    // The library also holds normal styles; the cast turns those into null.
    return dynamic_cast<CPowerUpTile*>(styles.GetAt(style));
}
