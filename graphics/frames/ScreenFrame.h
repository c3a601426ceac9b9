#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class GpuDevice;
}

// The size of the game area, in game pixels.
int32_t GetGameScreenWidth();
int32_t GetGameScreenHeight();

// The fixed 2D camera: how the game area maps onto the back buffer.
struct C3DViewSettings {
    bool m_Chosen = false;
    uint32_t m_DisplayWidth = 10;
    uint32_t m_DisplayHeight = 10;
    float m_OffsetX = 0.0f;
    float m_SafeZonePercentage = 90.0f;
    float m_NearPlane = 1.0f;
    float m_FarPlane = 100000.0f;
    float m_CameraDistance = 500.0f;
    uint32_t m_DesktopWidth = 0;
    uint32_t m_DesktopHeight = 0;

    // Chooses the back-buffer size for a mode from the desktop size and the game size.
    void ChooseDisplaySize(bool fullScreen, int32_t gameWidth, int32_t gameHeight, bool useDesktopResolution);
    // Back-buffer pixel to game point, and game point to back-buffer pixel.
    void MapDisplayToGame(float& x, float& y) const;
    void ProjectPoint(float& x, float& y) const;
};
C3DViewSettings& Get3DViewSettings();

// Whether the video settings have been applied; until then no mode switch creates a device.
bool IsD3DActive();
void SetD3DActive(bool active);

// The back buffer seen as the frame everything on screen is drawn onto. The drawing operations come with the
// frames; this holds the device, the display modes, the fades and the per-pass present.
class CScreenFrame {
public:
    CScreenFrame();
    ~CScreenFrame();
    CScreenFrame(const CScreenFrame&) = delete;
    CScreenFrame& operator=(const CScreenFrame&) = delete;

    // Chooses the back-buffer size and creates or resets the device; on success stores "Full Screen".
    bool SetFullScreen(bool fullScreen);
    bool IsFullScreen() const { return m_FullScreen; }
    void SetBrightness(float brightness);
    float GetBrightness() const { return m_Brightness; }
    // The device's state while the window is inactive: 0 when fine or when there is no device.
    int TestDevice();
    // Ends the pass: shows the back buffer, resets a lost device when it can be, clears and begins the next scene.
    bool Present();

    void FadeOut(float seconds, float holdSeconds, int block);
    void FadeIn(float seconds, int block);
    void UpdateFade(float dt);
    void RunFadeLoop();
    float GetFadeLevel() const { return m_FadeLevel; }
    int32_t GetFadeState() const { return m_FadeState; }

    int32_t GetWidth() const { return m_Width; }
    int32_t GetHeight() const { return m_Height; }
    const std::string& GetLastErrorText() const { return m_LastError; }
    platform::GpuDevice* GetDevice() const { return m_Device.get(); }

private:
    bool CreateDevice(bool fullScreen);

    int32_t m_Width = 0;
    int32_t m_Height = 0;
    float m_Brightness = 1.0f;
    bool m_FullScreen = true;
    int32_t m_FadeState = 2;   // 0 fading in, 1 fading out, 2 idle
    float m_FadeLevel = 1.0f;
    float m_FadeDuration = 0.0f;
    float m_FadeTimeLeft = 0.0f;
    float m_HoldTime = 5.0f;
    bool m_PresentedOnce = false;
    std::string m_LastError;
    std::unique_ptr<platform::GpuDevice> m_Device;
};

CScreenFrame& GetScreenFrame();

// The setting "Full screen uses Desktop Resolution".
bool GetDesktopResolutionSetting();
void SetDesktopResolutionSetting(bool on);
