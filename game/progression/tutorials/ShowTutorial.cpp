#include "game/progression/tutorials/ShowTutorial.h"

#include "core/messages/Message.h"
#include "core/strings/JString.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialHistory.h"
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"

namespace {

// Where pop-ups are placed: the middle of the 1024 x 768 game screen; the layout positions itself from there.
constexpr float kPopUpX = 512.0f;
constexpr float kPopUpY = 384.0f;

CPlayfield* PlayfieldForPopUp(bool isMicroGameTutorial, const char*& layerName)
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    if (isMicroGameTutorial && level) {
        if (CPlayfield* const microGame = level->GetMicroGamePlayfield()) {
            layerName = "UI";
            return microGame;
        }
    }
    layerName = "Effects";
    return GetCurrentPlayfield();
}

// The blit type of the first sequence, which pop-ups use for their (empty) image; the sprite's own default when
// there are no sequences.
void SetPopUpBlitType(CSprite& sprite)
{
    if (const CSequence* const first = GetSequenceList().GetAt(0))
        sprite.SetImageBlitType(&GetBlitTypeFromIndex(*first));
}

} // namespace

void SendTutorialMessage(const CJString& typeName)
{
    if (typeName.IsEmpty())
        return;
    CMessage message(typeName.GetEightBitForm().GetText());
    if (CLevelOptions* const level = CLevelOptions::GetCurrent())
        level->HandleControlMessage(message);
    if (CPlayfield* const playfield = GetCurrentPlayfield())
        playfield->BroadcastMessage(message);
}

void ShowTutorial(int32_t index, bool skipIfShownBefore, bool isMicroGameTutorial)
{
    CObjectArrayTemplate<CTutorial>& library = *GetTutorialArray();
    // An index past the end would read as the library's first entry, the placeholder that is never shown.
    if (index <= 0 || static_cast<uint32_t>(index) >= library.GetCount())
        return;

    CObject* const profile = CStats::Get().GetCurrentPlayer();
    CTutorialHistory* const history = CTutorialHistory::ForPlayer(profile);
    if (skipIfShownBefore && history && history->HasBeenDisplayed(index))
        return;
    const char* layerName = nullptr;
    CPlayfield* const playfield = PlayfieldForPopUp(isMicroGameTutorial, layerName);
    // Without a playfield nothing can show, and a tutorial never seen must not count as seen.
    if (!playfield)
        return;
    if (history)
        history->Add(index);

    auto* const sprite = new CSprite;
    auto* const ai = new CTutorialPopUpSpriteAI;
    ai->m_Tutorial = index;
    sprite->AddAI(ai);
    sprite->SetPosition(kPopUpX, kPopUpY);
    SetPopUpBlitType(*sprite);
    playfield->GetOrCreateLayer(layerName)->GetSprites().Append(sprite);

    SendTutorialMessage(library.GetAt(index)->m_MessageToSend);
}
