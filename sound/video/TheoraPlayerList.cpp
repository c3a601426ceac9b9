#include "sound/video/TheoraPlayerList.h"

#include "core/input/KeyboardState.h"
#include "core/input/MouseEventQueue.h"
#include "core/input/MouseState.h"
#include "core/services/SystemEvents.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/cache/FrameAsMipMapTexture.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "sound/Sound.h"
#include "sound/video/TheoraPlayer.h"

#include "platform/system/Clock.h"

#include <algorithm>

namespace {

// "Normal Scale" in the list of blit types.
constexpr int32_t kNormalScaleIndex = 5;
// Input ends the video only after this much of it, so a key still held from before does not skip it unseen.
constexpr uint32_t kUnskippableMs = 1000;

} // namespace

void CTheoraPlayerList::Add(CTheoraPlayer* player)
{
    if (player)
        m_Players.push_back(player);
}

void CTheoraPlayerList::Remove(CTheoraPlayer* player)
{
    m_Players.erase(std::remove(m_Players.begin(), m_Players.end(), player), m_Players.end());
}

bool CTheoraPlayerList::AnyPlaying() const
{
    return std::any_of(m_Players.begin(), m_Players.end(), [](const CTheoraPlayer* p) { return p->IsPlaying(); });
}

void CTheoraPlayerList::StartSounds()
{
    for (CTheoraPlayer* player : m_Players)
        if (CSound* const sound = player->GetSound())
            sound->Play(0);
}

void CTheoraPlayerList::StopSounds()
{
    for (CTheoraPlayer* player : m_Players)
        if (CSound* const sound = player->GetSound())
            sound->Stop();
}

bool CTheoraPlayerList::GetDestination(int32_t placement, int32_t screenWidth, int32_t screenHeight,
                                       const CRect& bounds, CRect& destination)
{
    const int32_t width = bounds.GetWidth();
    const int32_t height = bounds.GetHeight();
    switch (placement) {
    case CTheoraPlayer::kCentred:
        destination = bounds;
        destination.Offset((screenWidth - width) / 2, (screenHeight - height) / 2);
        return true;
    case CTheoraPlayer::kFullScreen:
        destination = CRect{0, 0, screenWidth, screenHeight};
        return true;
    case CTheoraPlayer::kWide: {
        const int32_t wide = static_cast<int32_t>(static_cast<float>(width) * 1.5f);
        const int32_t left = (screenWidth - wide) / 2;
        const int32_t top = (screenHeight - height) / 2;
        destination = CRect{left, top, left + wide, top + height};
        return true;
    }
    default:
        return false;
    }
}

void CTheoraPlayerList::DrawAll()
{
    CScreenFrame& screen = GetScreenFrame();
    for (CTheoraPlayer* player : m_Players) {
        player->UpdateFrame();
        // Whatever the screen keeps for a frame (its texture) was made from the previous picture: the texture takes
        // the new one in place, as a new texture for every picture would take a screen's worth of memory each time.
        if (!RefreshFrameTexture(*player))
            player->FreeDynamicValues();
        CRect bounds;
        player->GetRect(bounds);
        CRect destination;
        if (!GetDestination(player->GetPlacement(), screen.GetWidth(), screen.GetHeight(), bounds, destination))
            continue;
        CBlitType& blitType = player->GetPlacement() == CTheoraPlayer::kCentred
                                  ? static_cast<CBlitType&>(GetBlitNormal())
                                  : *GetBlitTypeList().GetBlitType(kNormalScaleIndex);
        screen.Blit(*player, bounds, destination, blitType);
    }
}

void CTheoraPlayerList::PlayAllModal(void (*presented)())
{
    CKeyboardState& keyboard = GetKeyboardInput();
    CMouseState& mouse = GetMouseState();
    CMouseEventQueue mouseEvents;
    const uint32_t start = platform::GetTicks32();
    // What the keyboard knew before the video is forgotten; input still queued is left to the passes, which read it
    // as it comes.
    ClearKeyboardState(true);
    StartSounds();

    CScreenFrame& screen = GetScreenFrame();
    uint64_t previous = platform::GetMilliseconds();
    while (AnyPlaying()) {
        screen.Clear();
        DrawAll();
        // A picture the device lost is followed by the next one within the frame's time.
        (void)screen.Present();
        screen.SetPresentedOnce();
        if (presented)
            presented();
        const uint64_t now = platform::GetMilliseconds();
        screen.UpdateFade(static_cast<float>(now - previous) * 0.001f);
        previous = now;
        ProcessSystemEvents();

        // After the first second any key or button ends the video, one held since before it included, and a click
        // whose release came in the pass of its press.
        const bool pressed = mouseEvents.TakeAnyPress();
        if (platform::GetTicks32() - start > kUnskippableMs &&
            (keyboard.TakeAnyKey() != 0 || pressed || mouse.GetButtons() != 0))
            break;
    }
    StopSounds();
    // Input given while the video played was the video's, the click that ended it too: the screen that follows
    // takes none of it.
    ClearKeyboardState(true);
    mouse.ForgetPendingEvents();
}

CTheoraPlayerList& GetTheoraPlayerList()
{
    static CTheoraPlayerList list;
    return list;
}
