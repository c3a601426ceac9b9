/*
 * Runs the cookie plate from its first use to the empty plate. Updates pick the picture from the
 * uses left and the hover state, which mouse messages keep current. TryUseOn spends the uses, and
 * the last one sets m_UsedUp, after which neither updates nor messages change the plate's look.
 */
#include "game/shop/pacifiers/Pacifier.h"

#include "core/input/MouseState.h"
#include "core/messages/Message.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/floor/FloorEvents.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/pacifiers/PacifierUpgrade.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/upgrades/UpgradeSlot.h"

#include <algorithm>

TATTERLY_IMPLEMENT_CLASS(CPacifier, CUpgradableSpriteAI, 1.0f, nullptr)

int32_t CPacifier::GetUpgradeSlot() const
{
    static const int32_t slot = GetUpgradeSlotArray()->Find("Single Pacifier", -1);
    return std::max(slot, 0);
}

CPacifierUpgrade* CPacifier::GetPacifierUpgrade() const
{
    return dynamic_cast<CPacifierUpgrade*>(GetUpgrade());
}

void CPacifier::Update(const CSpriteAIUpdateRecord& record)
{
    ForwardUpdate(record);
    // Once spent, a refresh would replace the empty plate with a cookie picture, since that name
    // is never built from fewer than one cookie.
    if (!m_UsedUp)
        RefreshAppearance();
}

void CPacifier::RefreshAppearance()
{
    CSprite* const sprite = GetOwner();
    if (!sprite)
        return;
    const CPacifierUpgrade* const upgrade = GetPacifierUpgrade();
    if (!upgrade || !IsUnlocked()) {
        sprite->MarkDeleted();
        return;
    }
    // The comparison keeps the unsigned subtraction from wrapping. With 5 uses and 1 spent, 4 are
    // left and the name is CookiePacifier3; with 1 left it is CookiePacifier1, plus _glow while
    // hovered or dragged.
    const uint32_t left = upgrade->m_NumberOfUses > m_UsesSoFar ? upgrade->m_NumberOfUses - m_UsesSoFar : 0;
    CJString name;
    name.Format("CookiePacifier%u", left == 0 ? 1u : std::min(left, 3u));
    if (m_Hovered || GetDraggedSprite() == sprite)
        name.Append("_glow");
    const int32_t sequence = GetSequenceList().Find(name.GetText(), -1);
    if (sequence > 0 && sequence != sprite->GetSequenceId())
        sprite->SetSequence(sequence);
}

void CPacifier::OnMessage(CMessage& message)
{
    // A spent plate skips the hover and level-end handling below, and CUpgradableSpriteAI's
    // handling as well.
    if (m_UsedUp) {
        CSpriteAI::OnMessage(message);
        return;
    }
    CSprite* const sprite = GetOwner();
    if (message.IsType("LevelComplete")) {
        const CPacifierUpgrade* const upgrade = GetPacifierUpgrade();
        CLevelOptions* const level = CLevelOptions::GetCurrent();
        if (upgrade && level)
            level->GetPlayStats().m_LeftoverPacifiers =
                static_cast<int32_t>(upgrade->m_NumberOfUses) - static_cast<int32_t>(m_UsesSoFar);
    } else if (message.GetType() == CMouseMovedMessage::GetTypeId() && sprite) {
        const auto& move = static_cast<const CMouseMovedMessage&>(message);
        m_Hovered = sprite->HitTestPoint(static_cast<float>(move.m_X), static_cast<float>(move.m_Y), 0);
    }
    CUpgradableSpriteAI::OnMessage(message);
}

bool CPacifier::TryUseOn(CCustomer* customer)
{
    CPacifierUpgrade* const upgrade = GetPacifierUpgrade();
    int32_t x = 0;
    int32_t y = 0;
    GetMouseState().GetPosition(x, y);
    const int32_t dx = x - GetGrabX();
    const int32_t dy = y - GetGrabY();
    // Squared distances avoid a root: 49 is a radius of 7 around the grab point. A move of (5, 4)
    // gives 41 and counts as a slip; (5, 5) gives 50 and goes on.
    if (dx * dx + dy * dy <= 49) {
        if (upgrade)
            PlayFloorAudio(upgrade->m_DropOnCustomerErrorAudio);
        GetIllegalMoveDisplay().Show("DropCookiesOnCustomer");
        return false;
    }
    // The base call stands last so that it is not tried without an upgrade or a remaining use; if
    // it refuses, nothing is counted.
    if (!upgrade || m_UsesSoFar >= upgrade->m_NumberOfUses || !CUpgradableSpriteAI::TryUseOn(customer))
        return false;
    ++m_UsesSoFar;
    if (CLevelOptions* const level = CLevelOptions::GetCurrent())
        ++level->GetPlayStats().m_PacifiersUsed;
    BroadcastOnFloor("Customer Pacified");
    // The count already includes this use, so with 3 uses the third success shows the empty plate.
    if (m_UsesSoFar >= upgrade->m_NumberOfUses) {
        if (CSprite* const sprite = GetOwner())
            sprite->SetSequence(upgrade->m_UsedUpSequence);
        m_UsedUp = true;
    }
    return true;
}
