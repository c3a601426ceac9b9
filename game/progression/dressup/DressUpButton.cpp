/*
 * Draws the wardrobe's item buttons and changes the outfit of the mannequin being dressed. A
 * button finds its item in its own outfit; the current player's discoveries decide whether it can
 * be used, and the subject's outfit whether it is highlighted. A press runs from OnMessage to
 * ToggleDressUpItem, which edits the subject's outfit and saves it. The button stores nothing
 * about being worn, so its next draw shows the change.
 */
#include "game/progression/dressup/DressUpButton.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/sequences/Sequence.h"
#include "sound/audio/AudioList.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/SequenceById.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/goods/Item.h"
#include "game/shop/goods/ItemType.h"
#include "game/shop/goods/Outfit.h"
#include "game/progression/dressup/DressUpSubject.h"
#include "game/progression/dressup/Mannequin.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"

namespace {

// Item art is drawn large and shown small in the wardrobe: head items at this share, the rest at a quarter.
constexpr float kWardrobeHeadScale = 11.0f / 104.0f;
constexpr float kWardrobeBodyScale = 0.25f;

// Null for an index outside the library, so the -1 of a button without an item needs no test of
// its own.
const CItem* WardrobeItemAt(int32_t index)
{
    CObjectArrayTemplate<CItem>& items = *GetItemArray();
    return index >= 0 && static_cast<uint32_t>(index) < items.GetCount() ? items.GetAt(index) : nullptr;
}

// Without a current player nothing counts as discovered.
bool IsItemDiscovered(int32_t item)
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    if (!player)
        return false;
    for (int32_t i = 0; i < player->m_DiscoveredItems.GetCount(); ++i)
        if (player->m_DiscoveredItems[i] == item)
            return true;
    return false;
}

bool IsWornBySubject(int32_t item)
{
    const CMannequin* const subject = GetDressUpSubject();
    if (!subject || !subject->m_OutfitWearing)
        return false;
    for (int32_t i = 0; i < subject->m_OutfitWearing->GetCount(); ++i)
        if (subject->m_OutfitWearing->GetAt(i) == item)
            return true;
    return false;
}

// Shows just the sequence's first frame; a missing sequence or frame draws nothing.
void DrawWardrobeSequence(CFrameInterface& proxy, int32_t sequenceId, float scale)
{
    CSequence* const sequence = FindSequenceById(sequenceId);
    CFrame* const frame = sequence ? sequence->GetFrame(0) : nullptr;
    if (!frame)
        return;
    CColor white;
    white.Set(255, 255, 255, 255);
    CBlitXParams blit(frame, 0.0f, 0.0f, 0.0f, scale, scale, white, 0, 0.0f, 0.0f, true);
    proxy.Render(blit);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CDressUpButton, CCustomer, 1.0f, nullptr)

int32_t CDressUpButton::GetItem() const
{
    return m_OutfitWearing && m_OutfitWearing->GetCount() > 0 ? m_OutfitWearing->GetAt(0) : -1;
}

void CDressUpButton::Draw(const CSpriteAIDrawRecord& record)
{
    const int32_t index = GetItem();
    const CItem* const item = WardrobeItemAt(index);
    if (!item || !record.m_Proxy)
        return;
    const CItemType* const type = item->GetItemType();
    // An item without a type takes the quarter scale.
    const float scale = type && type->m_GoesOnHead ? kWardrobeHeadScale : kWardrobeBodyScale;
    // The return skips the customer's own drawing, so just the undiscovered picture appears.
    if (!IsItemDiscovered(index)) {
        DrawWardrobeSequence(*record.m_Proxy, item->m_UndiscoveredSequence, scale);
        return;
    }
    // Drawn before the customer so that the highlight lies under the item and not over it.
    if (IsWornBySubject(index))
        DrawWardrobeSequence(*record.m_Proxy, item->m_HighlightSequence, scale);
    CCustomer::Draw(record);
}

void CDressUpButton::OnMessage(CMessage& message)
{
    CSprite* const sprite = GetOwner();
    if (sprite && message.GetType() == CMouseDownMessage::GetTypeId() && !message.IsHandled()) {
        const auto& press = static_cast<const CMouseDownMessage&>(message);
        if (IsPressOnDressUpSprite(*sprite, press.m_X, press.m_Y)) {
            // A press on the button is used up here, whether the item is discovered or not, and
            // does not reach CCustomer.
            message.SetHandled();
            const int32_t item = GetItem();
            if (IsItemDiscovered(item)) {
                ToggleDressUpItem(item);
            } else {
                GetIllegalMoveDisplay().Show(CJString("ItemNotDiscovered"), nullptr, 0, -20);
                // Zero or less means that there is no sound to play.
                if (const int32_t audio = GetRules().m_ItemNotDiscoveredAudio; audio > 0)
                    GetAudioList()->Play(audio);
            }
            return;
        }
    }
    CCustomer::OnMessage(message);
}

void ToggleDressUpItem(int32_t item)
{
    CMannequin* const subject = GetDressUpSubject();
    const CItem* const offered = WardrobeItemAt(item);
    if (!subject || !subject->m_OutfitWearing || !offered)
        return;
    COutfit& outfit = *subject->m_OutfitWearing;
    if (IsWornBySubject(item)) {
        // Going down from the end, a removal cannot shift an entry still to be checked, and
        // duplicates of the item come off too.
        for (int32_t i = outfit.GetCount() - 1; i >= 0; --i)
            if (outfit.GetAt(i) == item)
                outfit.RemoveAt(i);
    } else {
        // The order matters: cleared after PutOn, the type would take the new item off again.
        outfit.RemoveItemsOfType(offered->m_ItemType);
        outfit.PutOn(item);
    }
    subject->SaveToProfile();
}
