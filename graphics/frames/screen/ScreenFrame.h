#pragma once

#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/screen/3DViewSettings.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class GpuDevice;
}

// The size of the game area, in game pixels.
int32_t GetGameScreenWidth();
int32_t GetGameScreenHeight();

// Gives the game window the client size of the chosen display size and moves it to the desktop's origin.
void SizeWindowToScreen();

// The back buffer seen as a frame: everything the game draws on the screen is drawn onto this one frame, which
// turns each drawing call into textured quads, triangle strips and line strips of the drawing device. It keeps no
// pixels: its size is the game area (1024 x 768), its depth 32. It also owns the device and its modes, the per-pass
// present with brightness, fades and bars.
class CScreenFrame : public CFrame {
    TATTERLY_DECLARE_CLASS(CScreenFrame)

public:
    CScreenFrame();
    ~CScreenFrame() override;
    CScreenFrame(const CScreenFrame&) = delete;
    CScreenFrame& operator=(const CScreenFrame&) = delete;

    // Chooses the back-buffer size and creates or resets the device; on success stores "Full Screen". On failure
    // the last-error text says why.
    [[nodiscard]] bool SetFullScreen(bool fullScreen);
    bool IsFullScreen() const { return m_FullScreen; }
    // A negative brightness is taken as 0.
    void SetBrightness(float brightness);
    float GetBrightness() const { return m_Brightness; }
    // The device's state while the window is inactive: 0 when fine or when there is no device.
    int TestDevice();
    // Ends the pass: brightness and fade, the bars round the game area, then shows the back buffer, resets a lost
    // device when it can be, clears and begins the next scene. False when the device did not show the picture (it
    // was lost); the next pass draws and presents again.
    [[nodiscard]] bool Present();
    // The last drawing of every pass, which Present makes first: the brightness and fade veil over the game area
    // and the opaque bars round it.
    void DrawVeilAndBars();
    // The display's safe zone (its middle, by the view's percentage) outlined in game coordinates.
    void OutlineSafeZone();

    // Fades run on UpdateFade's time; `block` 1 runs them to their end at once, presenting each pass.
    void FadeOut(float seconds, float holdSeconds, int block);
    void FadeIn(float seconds, int block);
    void UpdateFade(float dt);
    void RunFadeLoop();
    float GetFadeLevel() const { return m_FadeLevel; }
    int32_t GetFadeState() const { return m_FadeState; }

    // Set once the video settings have been applied; until then no mode switch creates a device, and nothing asks
    // the device's state or fades.
    void SetVideoSettingsApplied() { m_VideoSettingsApplied = true; }
    bool AreVideoSettingsApplied() const { return m_VideoSettingsApplied; }

    // Set by whatever presented a picture of its own before the game's first pass (the splash).
    void SetPresentedOnce() { m_PresentedOnce = true; }
    bool WasPresentedOnce() const { return m_PresentedOnce; }

    const std::string& GetLastErrorText() const { return m_LastError; }
    platform::GpuDevice* GetDevice() const { return m_Device.get(); }

    // The rectangle's edges as one-pixel lines.
    void OutlineRect(const CRect& rect, const CColor& color);

    // CFrame
    bool BlitRaw(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                 CBlitType& blitType) override;

    // CFrameInterface
    bool Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
              CBlitType& blitType) override;
    bool Render(CRenderableObject& renderable) override;
    void Clear() override {}
    void Fill(const CColor& color) override;
    void FillRect(const CRect& rect, const CColor& color) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color) override;
    void DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width) override;
    bool GetPixelColor(int32_t, int32_t, CColor&) const override { return false; }
    uint32_t GetPixel(int32_t, int32_t) const override { return 0; }
    void SetPixel(int32_t x, int32_t y, const CColor& color) override;
    void RemapRect(const CRect&, const CPaletteRemap&) override {}

private:
    [[nodiscard]] bool CreateDevice(bool fullScreen);
    // The source's texture tiled over the destination rectangle, the source rectangle's upper left at its upper
    // left.
    bool DrawWrapped(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect);
    // Whole tiles of the source over the destination rectangle, cut to it, at the opacity.
    bool DrawTiles(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                   int32_t opacity);
    // A transformed blit, from a smaller copy of the frame when it is drawn at half size or less.
    bool RenderTransformed(const class CBlitXParams& params);
    bool RenderFill(const class CShape2DFillRenderer& renderer);
    bool RenderOutline(const class CShape2DOutlineRenderer& renderer);

    uint8_t m_Is565 = 1;
    float m_Brightness = 1.0f;
    bool m_FullScreen = true;
    int32_t m_FadeState = 2; // 0 fading in, 1 fading out, 2 idle
    float m_FadeLevel = 1.0f;
    float m_FadeDuration = 0.0f;
    float m_FadeTimeLeft = 0.0f;
    float m_HoldTime = 5.0f;
    bool m_PresentedOnce = false;
    bool m_VideoSettingsApplied = false;
    std::string m_LastError;
    std::unique_ptr<platform::GpuDevice> m_Device;
};

CScreenFrame& GetScreenFrame();

// Seconds on the tick clock since `previous`, which becomes now: the step of a loop that waits for a fade or a
// time. A pass that took no measurable time waits 10 ms first, so that such loops neither spin the
// processor nor stall a test clock that only moves when asked.
float TakeWaitStepSeconds(uint32_t& previous);

// The setting "Full screen uses Desktop Resolution".
bool GetDesktopResolutionSetting();
void SetDesktopResolutionSetting(bool on);
