#include "game/framework/input/InputRoad.h"

#include "core/input/MouseButton.h"
#include "ui/JWindow.h"
#include "ui/services/ScreenWindowService.h"
#include "game/framework/input/GameInputListener.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/services/IllegalMovesService.h"
#include "game/framework/services/InputRoadService.h"
#include "game/framework/services/ShopService.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"

namespace {

// Presses left of this x or above this y stay with the shop floor and its HUD while a micro-game runs.
constexpr int32_t kMicroGameLeftStrip = 234;
constexpr int32_t kMicroGameTopStrip = 50;

// Whether a window keeps the event at the point: the innermost window there holds no windows of its own (a leaf
// control) and is not the main menu. Screens that hold controls let the events on their bare areas through.
bool IsTakenByWindow(int32_t x, int32_t y)
{
    CJWindow* const root = GetScreenWindowService().Get().GetScreenWindow();
    CJWindow* const deepest = root ? root->DeepestChildAtPoint(CJWindow::CPoint{x, y}) : nullptr;
    return deepest && !deepest->HasChildren() &&
           deepest != GetGameScreensService().Get().FindWindow(EGameWindow::MainMenu);
}

class CInputRoad final : public CInputRoadService {
public:
    CInputRoad()
    {
        // The message types are known from start-up on, so scripts can wait for them by name.
        CMouseDownMessage::GetTypeId();
        CMouseUpMessage::GetTypeId();
        CMouseMovedMessage::GetTypeId();
    }

    void Enable(bool enable) override { m_Listener.SetEnabled(enable); }

    // Events that the dispatch itself queues are handled in the same drain.
    void DrainQueue() override
    {
        CMouseEvent event;
        while (m_Listener.TakeFirst(event))
            DispatchInputEvent(event);
    }

private:
    CGameInputListener m_Listener;
};

} // namespace

CInputRoadService& GetInputRoad()
{
    static CInputRoad road;
    return road;
}

void DispatchInputEvent(const CMouseEvent& event)
{
    CShopService& shop = GetShopService().Get();
    switch (event.m_Kind) {
    case CMouseEvent::kMove:
        if (!IsTakenByWindow(event.m_X, event.m_Y)) {
            CMouseMovedMessage moved(event.m_X, event.m_Y, 0, 0);
            DeliverInputMessage(moved);
        }
        break;
    case CMouseEvent::kPress:
        GetIllegalMovesService().Get().Hide();
        if (IsTakenByWindow(event.m_X, event.m_Y))
            break;
        if (event.m_ChangedButtons & MouseBitLeft) {
            CMouseDownMessage down(event.m_X, event.m_Y, static_cast<uint32_t>(event.m_ChangedButtons));
            DeliverInputMessage(down);
        } else {
            ClearDraggedSprite();
            shop.CancelPlayerCharacterQueue();
        }
        break;
    case CMouseEvent::kRelease: {
        CMouseUpMessage up(event.m_X, event.m_Y, static_cast<uint32_t>(event.m_ChangedButtons));
        DeliverInputMessage(up);
        if (event.m_ChangedButtons & MouseBitLeft) {
            if (CSprite* const dragged = GetDraggedSprite())
                shop.DropPacifier(*dragged);
            ClearDraggedSprite();
        }
        break;
    }
    default: // double clicks and the wheel are the windows' alone
        break;
    }
}

void DeliverInputMessage(CMessage& message)
{
    if (GetGameScreensService().Get().DeliverFloorInput(message))
        return;
    if (CSprite* const dragged = GetDraggedSprite()) {
        dragged->OnMessage(message);
        if (message.IsHandled())
            return;
    }
    CShopService& shop = GetShopService().Get();
    const auto* const press =
        message.GetType() == CMouseDownMessage::GetTypeId() ? static_cast<const CMouseDownMessage*>(&message) : nullptr;
    const bool inHudStrip = press && (press->m_X < kMicroGameLeftStrip || press->m_Y < kMicroGameTopStrip);
    if (shop.IsMicroGameTakingInput() && !inHudStrip) {
        if (press)
            shop.CountMicroGameClick();
        if (CPlayfield* const microGame = shop.GetMicroGamePlayfield()) {
            const CPlayfieldOverrideScope served(microGame);
            microGame->BroadcastMessage(message);
        }
        return;
    }
    if (CPlayfield* const playfield = GetCurrentPlayfield())
        playfield->BroadcastMessage(message);
}
