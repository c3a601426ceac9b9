// A customer under the player's mouse: picked up, carried, dropped on a station, or pressed to call the player
// character to its station.
#include "game/shop/customers/Customer.h"

#include "core/input/MouseState.h"
#include "core/messages/Message.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "sound/audio/AudioList.h"
#include "ui/CursorTable.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/shop/floor/FloorEvents.h"
#include "game/shop/floor/UpgradableSpriteAI.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/stations/Station.h"
#include "game/shop/workers/PlayerCharacter.h"
#include "game/progression/messages/IllegalMoveDisplay.h"

#include <cmath>

namespace {

// The sequence "Can Use Cursor", looked up each time; the arrow when there is none.
CSequence* GetCanUseCursor()
{
    // The search answers -1 when the name is absent, so an index of 0 still counts as a real find.
    CSequenceList& sequences = GetSequenceList();
    const int32_t index = sequences.Find("Can Use Cursor", -1);
    return index < 0 ? GetCursorFrame(0) : sequences.GetAt(index);
}

// True only when a level is current, a micro-game is active in it and that game has its playfield.
// If one of the three is missing, presses go on to the customers.
bool IsMicroGameTakingPresses()
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    return level && level->GetActiveMicroGame() && level->GetMicroGamePlayfield();
}

} // namespace

// A customer without a sprite is never hit. The test passes 30 where GrabAt passes 0, so a point
// that counts here may still miss in GrabAt.
bool CCustomer::HitsPoint(float x, float y)
{
    CSprite* const sprite = GetOwner();
    return sprite && sprite->HitTestPoint(x, y, 30);
}

// Handles at most one of press, release and move, then hands the message to the base class, even
// when it was handled here.
void CCustomer::OnMessage(CMessage& message)
{
    CSprite* const sprite = GetOwner();
    const int32_t type = message.GetType();
    if (sprite && type == CMouseDownMessage::GetTypeId() && !message.IsHandled() && !IsMicroGameTakingPresses()) {
        const auto& press = static_cast<const CMouseDownMessage&>(message);
        const auto x = static_cast<float>(press.m_X);
        const auto y = static_cast<float>(press.m_Y);
        // A press on the station's collision parts counts as one on its customer, so the customer
        // can be reached without hitting the figure itself.
        const bool onStation = m_Station && m_Station->GetOwner() && m_Station->GetOwner()->HitTestCollisionParts(x, y);
        if (HitsPoint(x, y) || onStation)
            message.SetHandled(HandleClick(false, press.m_X, press.m_Y));
    } else if (sprite && !m_IsNonUpdatingDummy && type == CMouseUpMessage::GetTypeId() && GetDraggedSprite()) {
        const auto& release = static_cast<const CMouseUpMessage&>(message);
        // The carried customer handles its own release as a drop, wherever the pointer is. Other
        // customers react only when the release falls on them, which lets a carried object be used
        // on them.
        if (GetDraggedSpriteAI() == this) {
            DropCustomerAtPoint(*this, release.m_X, release.m_Y);
            message.SetHandled();
        } else if (HitsPoint(static_cast<float>(release.m_X), static_cast<float>(release.m_Y))) {
            message.SetHandled(HandleClick(true, release.m_X, release.m_Y));
        }
    } else if (sprite && !m_IsNonUpdatingDummy && type == CMouseMovedMessage::GetTypeId() && !GetDraggedSprite() &&
               !message.IsHandled()) {
        const auto& move = static_cast<const CMouseMovedMessage&>(message);
        if (HitsPoint(static_cast<float>(move.m_X), static_cast<float>(move.m_Y))) {
            GetMouseState().SetCursorImage(GetCanUseCursor(), 0, false, true);
            message.SetHandled();
        } else {
            // The hand goes as the pointer leaves the customer.
            GetMouseState().SetCursorImage(GetCursorFrame(0), 0, false, false);
        }
    }
    CSpriteAI::OnMessage(message);
}

// Needs an owner sprite, which OnMessage has checked. A press that misses the figure, as one on
// the station can, grabs it at its rounded position and 40 higher: a sprite at (200.4, 310.6) is
// held at (200, 271).
void CCustomer::GrabAt(int32_t x, int32_t y)
{
    CSprite* const sprite = GetOwner();
    float grabX = static_cast<float>(x);
    float grabY = static_cast<float>(y);
    if (!sprite->HitTestPoint(grabX, grabY, 0)) {
        grabX = std::nearbyint(sprite->GetPosition().m_X);
        grabY = std::nearbyint(sprite->GetPosition().m_Y) - 40.0f;
    }
    SetDraggedSprite(sprite, grabX, grabY);
}

// Returns whether the click was consumed. The order of the tests decides what a click means: a
// carried object comes first, then service, then letting go, then picking up.
bool CCustomer::HandleClick(bool isRelease, int32_t x, int32_t y)
{
    if (m_IsNonUpdatingDummy)
        return false;
    if (CUpgradableSpriteAI* const carried = TakeDraggedUpgradableAI())
        return carried->TryUseOn(this);
    // A release can only deliver a carried object. Going further would make one click act twice,
    // on the press and again on the release.
    if (isRelease)
        return false;
    // The press is consumed even when no player character is found. With an assistant at the
    // station, the player is not queued.
    if (m_CustomerState == kWantService && m_Station && !m_Station->HasAssistant()) {
        if (CPlayerCharacter* const player = FindPlayerCharacter())
            player->QueueStation(m_Station);
        return true;
    }
    if (IsDragged()) {
        ClearDraggedSprite();
        return true;
    }
    if (m_CustomerState != kWantToGoToStation)
        return false;
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    // The refusal shows its message but leaves the press unhandled.
    if (level && level->m_CustomerDraggingDisabled) {
        GetIllegalMoveDisplay().Show("DraggingDisabled");
        return false;
    }
    BroadcastOnFloor("Customer Selected");
    GrabAt(x, y);
    if (m_CustomerStyleSheet != 0)
        if (const CCustomerStyleSheet* const sheet = GetStyleSheet())
            PlayFloorAudio(sheet->m_SelectedAudio);
    return true;
}
