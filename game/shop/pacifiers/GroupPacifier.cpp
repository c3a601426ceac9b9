/*
 * Slows the loss of hearts at one kind of station and keeps the pacifier's sprite placed and drawn
 * there. An update runs the base update, then claims the station type by writing the upgrade's
 * rate into the shared CStationType, then refreshes or removes the sprite. m_Registered makes the
 * claim happen once, until Unregister resets the type. The movable kind takes the same steps, but
 * a drop can change its station type.
 */
#include "game/shop/pacifiers/GroupPacifier.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/Formula.h"
#include "object/properties/ListProperty.h"
#include "object/properties/UintProperty.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/floor/FloorDrawing.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/pacifiers/GroupPacifierUpgrade.h"
#include "game/shop/services/LevelSetService.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"
#include "game/progression/upgrades/UpgradeSlot.h"

#include <algorithm>
#include <cmath>

namespace {

void RegisterGroupPacifier(CClassInfo* classInfo)
{
    CListProperty* const type = NewChoiceOfNone("Station Type", TATTERLY_MEMBER(CGroupPacifier, m_StationType),
                                                GetStationTypeArray());
    type->SetDescription("If this is set to a specific station type, this pacifier will be moved there at the start of "
                      "the level.");
    classInfo->AddProperty(type);
}

void RegisterGroupPacifierMovable(CClassInfo* classInfo)
{
    auto* const instance = new CUintProperty("Station Instance", TATTERLY_MEMBER(CGroupPacifierMovable, m_StationInstance),
                                             kPropertyListed, 0, nullptr, 0, 2);
    instance->SetFormula(GetOneBasedFormula());
    classInfo->AddProperty(instance);
    auto* const level = new CUintProperty("Required Level", TATTERLY_MEMBER(CGroupPacifierMovable, m_RequiredLevel),
                                          kPropertyListed, 0, nullptr, 0, 0);
    level->SetFormula(GetOneBasedFormula());
    classInfo->AddProperty(level);
}

int32_t FindPacifierSlot(const char* name)
{
    // Find gives -1 for an unknown name; raising it to 0 keeps a negative slot from reaching the
    // callers.
    return std::max(GetUpgradeSlotArray()->Find(name, -1), 0);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CGroupPacifier, CUpgradableSpriteAI, 1.0f, &RegisterGroupPacifier)
TATTERLY_IMPLEMENT_CLASS(CGroupPacifierMovable, CGroupPacifier, 1.0f, &RegisterGroupPacifierMovable)

int32_t CGroupPacifier::GetUpgradeSlot() const
{
    // The name is looked up on the first call only and the result kept, so the slot names must be
    // in place by then.
    static const int32_t slot = FindPacifierSlot("Group Pacifier Stationary");
    return slot;
}

CGroupPacifierUpgrade* CGroupPacifier::GetGroupPacifierUpgrade() const
{
    return dynamic_cast<CGroupPacifierUpgrade*>(GetUpgrade());
}

void CGroupPacifier::Update(const CSpriteAIUpdateRecord& record)
{
    ForwardUpdate(record);
    MoveToStation();
    RefreshAppearance();
}

void CGroupPacifier::MoveToStation()
{
    // This runs at every update, so it leaves at once when already placed or without a type. A
    // missing station or upgrade leaves m_Registered false, and the next update tries again.
    if (m_Registered || m_StationType == 0)
        return;
    const CGroupPacifierUpgrade* const upgrade = GetGroupPacifierUpgrade();
    const CStation* const station = CStation::FindLowestInstanceOfType(m_StationType);
    CStationType* const type = FindStationType(m_StationType);
    if (!upgrade || !station || !type)
        return;
    // The rate is copied into the type, which its stations share, so a later change to the upgrade
    // takes effect only after a new registration.
    type->m_GroupPacifierRunning = true;
    type->m_GroupPacifierSecondsPerHeart = upgrade->m_SecondsPerHeart;
    if (CSprite* const sprite = GetOwner(); sprite && station->GetOwner()) {
        // A station at (400, 300) with an offset of (-20, 15) puts the sprite at (380, 315).
        const CFPoint at = station->GetOwner()->GetPosition();
        sprite->SetPosition(at.m_X + type->m_GroupPacifierOffset[0], at.m_Y + type->m_GroupPacifierOffset[1]);
    }
    m_Registered = true;
}

void CGroupPacifier::Unregister()
{
    // A pacifier that never claimed the type must not reset values it did not write.
    if (m_Registered)
        if (CStationType* const type = FindStationType(m_StationType))
            type->ResetRunTimeValues();
    m_Registered = false;
}

void CGroupPacifier::RefreshAppearance()
{
    CSprite* const sprite = GetOwner();
    if (!sprite)
        return;
    const CGroupPacifierUpgrade* const upgrade = GetGroupPacifierUpgrade();
    if (!upgrade || !IsUnlocked()) {
        sprite->MarkDeleted();
        return;
    }
    const int32_t appearance = upgrade->GetInstalledAppearance();
    if (appearance > 0 && appearance != sprite->GetSequenceId())
        sprite->SetSequence(appearance);
}

void CGroupPacifier::Draw(const CSpriteAIDrawRecord& record)
{
    CUpgradableSpriteAI::Draw(record);
    const CGroupPacifierUpgrade* const upgrade = GetGroupPacifierUpgrade();
    // Drawn after the base so that it lies on top. In the default rounding mode halves go to the
    // even number: 2.5 becomes 2, 3.5 becomes 4.
    if (upgrade && IsActive() && record.m_Proxy)
        DrawSequenceAt(*record.m_Proxy, upgrade->m_ActiveSequence, std::nearbyint(upgrade->m_ActiveSequenceOffset[0]),
                       std::nearbyint(upgrade->m_ActiveSequenceOffset[1]));
}

int32_t CGroupPacifierMovable::GetUpgradeSlot() const
{
    static const int32_t slot = FindPacifierSlot("Group Pacifier Movable");
    return slot;
}

bool CGroupPacifierMovable::IsUnlocked() const
{
    const int32_t level = GetLevelSetService().Get().GetCurrentLevelIndex();
    // The sign is tested first because a level of -1 would become 4294967295 in the cast and meet
    // any requirement.
    return level >= 0 && static_cast<uint32_t>(level) >= m_RequiredLevel;
}

void CGroupPacifierMovable::Update(const CSpriteAIUpdateRecord& record)
{
    ForwardUpdate(record);
    MoveToStation();
    m_PlacedStationType = m_StationType;
    RefreshAppearance();
}

void CGroupPacifierMovable::OnMessage(CMessage& message)
{
    if (message.IsType("LevelComplete") && m_PlacedStationType == 0)
        if (CLevelOptions* const level = CLevelOptions::GetCurrent())
            ++level->GetPlayStats().m_UnusedGroupPacifiers;
    CGroupPacifier::OnMessage(message);
}

bool CGroupPacifierMovable::DropAtStation(const CStation* station)
{
    const auto* const upgrade = dynamic_cast<const CGroupPacifierMovableUpgrade*>(GetUpgrade());
    // A drop on its present station type is refused too, so it is not counted as a move.
    if (!upgrade || !station || !upgrade->IsWhitelisted(station->m_StationType) ||
        station->m_StationType == m_StationType)
        return false;
    // This must come before the type changes, as Unregister finds the type to reset through
    // m_StationType. It also clears m_Registered, without which MoveToStation would return at
    // once. Going from type 2 to 5, it resets 2 and then claims 5.
    Unregister();
    m_StationType = station->m_StationType;
    MoveToStation();
    m_PlacedStationType = m_StationType;
    if (CLevelOptions* const level = CLevelOptions::GetCurrent())
        ++level->GetPlayStats().m_MovedGroupPacifier;
    return true;
}
