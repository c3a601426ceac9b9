#include "shell/SplashScreen.h"

#include "core/input/KeyboardState.h"
#include "core/input/MouseEventQueue.h"
#include "core/input/MouseState.h"
#include "core/services/SystemEvents.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/proxies/OffsetProxyFrame.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "shell/GameBase.h"

#include "platform/system/Clock.h"

#include <memory>
#include <utility>

CSplashScreen::CSplashScreen() = default;

CSplashScreen::~CSplashScreen()
{
    FreeImage();
}

void CSplashScreen::ShowFrame(CFrame* frame, CFrameOverlayOptions* overlay, CTextSubstitutionList* substitutions)
{
    ShowImage(frame, nullptr, overlay, substitutions);
}

void CSplashScreen::Show(std::unique_ptr<CFrame> frame, CFrameOverlayOptions* overlay,
                         CTextSubstitutionList* substitutions)
{
    CFrame* const shown = frame.get();
    ShowImage(shown, std::move(frame), overlay, substitutions);
}

bool CSplashScreen::IsPalettized() const
{
    const CPalette* const palette = m_Frame ? m_Frame->GetPalette() : nullptr;
    return palette && palette->GetType() != EPaletteType::None;
}

void CSplashScreen::ShowImage(CFrame* frame, std::unique_ptr<CFrame> own, CFrameOverlayOptions* overlay,
                              CTextSubstitutionList* substitutions)
{
    if (!frame || !frame->HasPixels())
        return;
    Close();
    const bool drawnOn = overlay && (!own || frame->GetBitDepth() != GetDefaultBitDepth());
    if (frame->IsRunLength() || drawnOn) {
        // Run-length planes draw only through their kernels, and a layout must not draw on a frame the caller
        // keeps: a plain copy at the default depth serves the screen.
        auto copy = std::make_unique<CFrame>();
        // A copy without storage shows nothing: the splash is only a picture while the game loads.
        (void)copy->Create(frame->GetWidth(), frame->GetHeight(), GetDefaultBitDepth());
        copy->Blit(*frame, CRect{frame->GetLeft(), frame->GetTop(), frame->GetLeft() + frame->GetWidth(),
                                 frame->GetTop() + frame->GetHeight()},
                   CRect{0, 0, frame->GetWidth(), frame->GetHeight()}, GetBlitNormal());
        copy->SetCornerOffset(frame->GetLeft(), frame->GetTop());
        frame = copy.get();
        own = std::move(copy);
    }
    m_OwnFrame = std::move(own);
    m_Frame = frame;
    if (overlay) {
        // Layouts place things in the picture's pixels, from its top-left corner, wherever its hot spot lies.
        CFrame& picture = *m_Frame;
        COffsetProxyFrame fromCorner(&picture, -picture.GetLeft(), -picture.GetTop());
        overlay->DrawAt(fromCorner, substitutions, false, nullptr);
    }

    if (IsPalettized()) {
        DrawAndPresent();
        return;
    }
    CScreenFrame& screen = GetScreenFrame();
    screen.FadeOut(0.25f, 5.0f, 0);
    screen.UpdateFade(1.0f);
    screen.FadeIn(0.25f, 0);
    uint32_t previous = platform::GetTicks32();
    while (screen.GetFadeLevel() < 1.0f) {
        DrawAndPresent();
        screen.UpdateFade(TakeWaitStepSeconds(previous));
    }
    DrawAndPresent();
}

void CSplashScreen::DrawCentered()
{
    if (!m_Frame)
        return;
    CScreenFrame& screen = GetScreenFrame();
    const CFrame& frame = *m_Frame;
    frame.GetRect(m_SourceRect);
    // Centred by its pixels: a picture whose hot spot lies in its middle is not moved by it.
    m_DestinationRect = CRect{0, 0, frame.GetWidth(), frame.GetHeight()};
    m_DestinationRect.Offset((screen.GetWidth() - frame.GetWidth()) / 2, (screen.GetHeight() - frame.GetHeight()) / 2);
    screen.Blit(frame, m_SourceRect, m_DestinationRect, GetBlitNormal());
}

void CSplashScreen::DrawAndPresent()
{
    DrawCentered();
    CScreenFrame& screen = GetScreenFrame();
    // A picture the device lost is drawn again by the next pass of the splash, or replaced by the game's first.
    (void)screen.Present();
    if (CGameBase* const game = GetGameBase())
        game->CountDrawnFrame();
    screen.SetPresentedOnce();
}

void CSplashScreen::WaitMinimumTime()
{
    CKeyboardState& keyboard = GetKeyboardInput();
    keyboard.ClearTypedCodes(false);
    if (m_StartTick != 0) {
        CMouseState& mouse = GetMouseState();
        // The presses from here on, a quick click's included, whose release comes in the pass of its press.
        CMouseEventQueue mouseEvents;
        const uint32_t minimum = static_cast<uint32_t>(m_MinimumTime * 1000.0f);
        uint32_t previous = platform::GetTicks32();
        while (platform::GetTicks32() - m_StartTick < minimum) {
            ProcessSystemEvents();
            if (keyboard.GetTypedCode() != 0)
                break;
            if (mouseEvents.TakeAnyPress()) {
                // The click that ends the wait is the splash's own: the screens behind it never see it, nor the
                // button held on from it.
                mouse.LetGoOfHeldButtons();
                mouse.ForgetPendingEvents();
                break;
            }
            TakeWaitStepSeconds(previous);
        }
    }
    keyboard.ClearTypedCodes(false);
    m_StartTick = platform::GetTicks32();
}

void CSplashScreen::Close()
{
    WaitMinimumTime();
    if (m_Frame && !IsPalettized()) {
        CScreenFrame& screen = GetScreenFrame();
        screen.FadeOut(0.25f, 5.0f, 0);
        uint32_t previous = platform::GetTicks32();
        while (screen.GetFadeLevel() > 0.0f) {
            screen.UpdateFade(TakeWaitStepSeconds(previous));
            DrawAndPresent();
        }
        DrawAndPresent();
    }
    FreeImage();
    // Clicks given while the game started (on the splash, the intro or the loading screen, read by the pumps of its
    // loading) were meant for nobody: the screen that fades in now takes none of them, nor a button held from then,
    // which stays up until the player lets go of it.
    CMouseState& mouse = GetMouseState();
    mouse.ForgetPendingEvents();
    mouse.LetGoOfHeldButtons();
}

void CSplashScreen::FreeImage()
{
    m_Frame = nullptr;
    m_OwnFrame.reset();
}
