/*
 * Links a sprite on the shop floor to its upgrade and lets the player carry that upgrade to a
 * customer. A mouse press over the sprite starts or ends the drag; the free functions at the end
 * find the dragged AI, on which TryUseOn asks the upgrade to act and plays the matching sound.
 * Both steps look the upgrade up afresh through GetUpgrade, so a change of the installed upgrade
 * counts from the next call.
 */
#include "game/shop/floor/UpgradableSpriteAI.h"

#include "core/files/PathRoutines.h"
#include "core/messages/Message.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "sound/audio/AudioList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/floor/FloorEvents.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/state/GameState.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/progression/upgrades/UpgradeSlot.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CUpgradableSpriteAI, CSpriteAI, 1.0f, nullptr)

int32_t CUpgradableSpriteAI::GetUpgradeIndex() const
{
    if (m_ExplicitUpgrade)
        return GetUpgradeArray()->IndexOf(m_ExplicitUpgrade);
    return CGameState::Get().GetSlotUpgrade(GetUpgradeSlot(), GetSlotInstance());
}

CUpgrade* CUpgradableSpriteAI::GetUpgrade() const
{
    if (m_ExplicitUpgrade)
        return m_ExplicitUpgrade;
    const int32_t index = GetUpgradeIndex();
    CObjectArrayTemplate<CUpgrade>& upgrades = *GetUpgradeArray();
    // 0 means none, and GetAt would answer an index outside the library with its first entry, so
    // both cases become null here.
    if (index <= 0 || index >= static_cast<int32_t>(upgrades.GetCount()))
        return nullptr;
    return upgrades.GetAt(index);
}

bool CUpgradableSpriteAI::CanUseOnCustomers() const
{
    const CUpgrade* const upgrade = GetUpgrade();
    return upgrade && upgrade->CanUseOnCustomers();
}

bool CUpgradableSpriteAI::TryUseOn(CCustomer* customer)
{
    CUpgrade* const upgrade = GetUpgrade();
    if (!upgrade)
        return false;
    const bool used = upgrade->UseOnCustomer(GetUpgradeIndex(), customer);
    PlayFloorAudio(used ? upgrade->m_DropOnCustomerAudio : upgrade->m_DropOnCustomerErrorAudio);
    return used;
}

void CUpgradableSpriteAI::OnMessage(CMessage& message)
{
    if (message.GetType() == CMouseDownMessage::GetTypeId() && !message.IsHandled()) {
        const auto& press = static_cast<const CMouseDownMessage&>(message);
        CSprite* const sprite = GetOwner();
        CUpgrade* const upgrade = GetUpgrade();
        if (sprite && upgrade && upgrade->CanLiftFromSlot() &&
            sprite->HitTestCollisionParts(static_cast<float>(press.m_X), static_cast<float>(press.m_Y))) {
            // Marked before the branches, so that even a press that only ends the drag or is
            // refused counts as used up.
            message.SetHandled();
            TakeDraggedCustomer();
            const CLevelOptions* const level = CLevelOptions::GetCurrent();
            // A second press on the sprite already being dragged ends its drag.
            if (GetDraggedSprite() == sprite) {
                ClearDraggedSprite();
            } else if (upgrade->CanUseOnCustomers() && level && level->m_PacifierPickupDisabled) {
                GetIllegalMoveDisplay().Show("PacifierDisabled");
            } else {
                m_GrabPoint[0] = press.m_X;
                m_GrabPoint[1] = press.m_Y;
                SetDraggedSprite(sprite, static_cast<float>(press.m_X), static_cast<float>(press.m_Y));
                PlayFloorAudio(upgrade->m_SelectUpgradeAudio);
                // Scripts hear of the pick-up by slot name: a file-name part of "Chair" gives
                // "Chair Selected".
                CJString name(GetFileNamePart(GetUpgradeSlotArray()->GetItemName(GetUpgradeSlot())));
                name.Append(" Selected");
                BroadcastOnFloor(name.GetText());
            }
        }
    }
    // The base class gets every message, including a press handled above.
    CSpriteAI::OnMessage(message);
}

CUpgradableSpriteAI* GetDraggedUpgradableAI()
{
    return dynamic_cast<CUpgradableSpriteAI*>(GetDraggedSpriteAI());
}

CUpgradableSpriteAI* TakeDraggedUpgradableAI()
{
    CUpgradableSpriteAI* const ai = GetDraggedUpgradableAI();
    // A dragged sprite with another kind of AI yields null and stays dragged.
    if (ai)
        ClearDraggedSprite();
    return ai;
}
