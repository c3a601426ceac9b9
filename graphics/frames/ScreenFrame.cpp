/*
 * Runs the game's screen: it picks a back-buffer size, creates or resets the device, converts
 * points between window and game area, and steps the fades. SetFullScreen comes first, since it
 * fills in the game size that the conversions divide by or multiply with. Between passes the
 * device is left inside an open scene, which Present closes, shows and opens again. The view
 * settings and the screen are single shared objects that refer to each other through their
 * getters.
 */
#include "graphics/frames/ScreenFrame.h"

#include "core/Application.h"
#include "core/IniSection.h"
#include "core/Timing.h"

#include "platform/gpu/GpuDevice.h"
#include "platform/window/Window.h"

#include <cmath>

namespace {

bool g_D3DActive = false;
// Set by the first CreateDevice, so later mode switches work from the desktop size measured then.
bool g_DesktopSizeRead = false;

constexpr uint32_t kOpaqueBlack = 0xFF000000;

} // namespace

int32_t GetGameScreenWidth()
{
    return 1024;
}

int32_t GetGameScreenHeight()
{
    return 768;
}

bool IsD3DActive()
{
    return g_D3DActive;
}

void SetD3DActive(bool active)
{
    g_D3DActive = active;
}

C3DViewSettings& Get3DViewSettings()
{
    static C3DViewSettings settings;
    return settings;
}

bool GetDesktopResolutionSetting()
{
    return GetIniSection().GetInt("Full screen uses Desktop Resolution", 0) != 0;
}

void SetDesktopResolutionSetting(bool on)
{
    GetIniSection().WriteInt("Full screen uses Desktop Resolution", on ? 1 : 0);
}

void C3DViewSettings::ChooseDisplaySize(bool fullScreen, int32_t gameWidth, int32_t gameHeight,
                                        bool useDesktopResolution)
{
    m_DisplayHeight = static_cast<uint32_t>(gameHeight);
    // The cast truncates, and the factor is a shade over 4/3, so a height of 768 gives 1024 and
    // not 1023.
    m_DisplayWidth = static_cast<uint32_t>(static_cast<float>(gameHeight) * 1.3333334f);
    m_Chosen = true;

    const bool desktopFits = m_DesktopWidth >= static_cast<uint32_t>(gameWidth) ||
                             m_DesktopHeight >= static_cast<uint32_t>(gameHeight);
    if (fullScreen) {
        if (desktopFits && useDesktopResolution) {
            m_DisplayWidth = m_DesktopWidth;
            m_DisplayHeight = m_DesktopHeight;
        }
        return;
    }
    // A window keeps room for its frame and the desktop's task bar; a small desktop scales the game down.
    const uint32_t roomWidth = static_cast<uint32_t>(gameWidth) + 30;
    const uint32_t roomHeight = static_cast<uint32_t>(gameHeight) + 100;
    if (m_DesktopWidth >= roomWidth && m_DesktopHeight >= roomHeight)
        return;
    // One scale for both axes keeps the proportions. A 1024 by 768 desktop against room for 1054
    // by 868 gives the smaller ratio, 0.885, and so a window of 906 by 680.
    const float scale = std::fmin(static_cast<float>(m_DesktopWidth) / static_cast<float>(roomWidth),
                                  static_cast<float>(m_DesktopHeight) / static_cast<float>(roomHeight));
    m_DisplayWidth = static_cast<uint32_t>(std::lrintf(static_cast<float>(gameWidth) * scale));
    m_DisplayHeight = static_cast<uint32_t>(std::lrintf(static_cast<float>(gameHeight) * scale));
}

namespace {

// Where the back buffer shows in the window: the whole window unless the device shows it with bars.
void GetPresentRect(const C3DViewSettings& view, float& x, float& y, float& width, float& height)
{
    // The defaults come first because there may be no device yet.
    x = y = 0.0f;
    width = static_cast<float>(view.m_DisplayWidth);
    height = static_cast<float>(view.m_DisplayHeight);
    if (const platform::GpuDevice* device = GetScreenFrame().GetDevice()) {
        int left = 0, top = 0, w = 0, h = 0;
        device->GetPresentRect(left, top, w, h);
        // An empty rectangle keeps the defaults, so MapDisplayToGame does not divide by its zero
        // size.
        if (w > 0 && h > 0) {
            x = static_cast<float>(left);
            y = static_cast<float>(top);
            width = static_cast<float>(w);
            height = static_cast<float>(h);
        }
    }
}

} // namespace

void C3DViewSettings::MapDisplayToGame(float& x, float& y) const
{
    // Window coordinates to the back buffer's, past the letterbox bars, then proportionally to the game area.
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
    GetPresentRect(*this, left, top, width, height);
    const CScreenFrame& screen = GetScreenFrame();
    // With a picture 1200 wide starting at 200 and a game width of 1024, window x 800 becomes 600
    // / 1200 * 1024 = 512. Nothing is clamped: a point on a bar lands outside the game area.
    x = (x - left) / width * static_cast<float>(screen.GetWidth());
    y = (y - top) / height * static_cast<float>(screen.GetHeight());
}

void C3DViewSettings::ProjectPoint(float& x, float& y) const
{
    // The camera keeps the display's aspect and contains the whole game area, half a pixel off so texels meet
    // pixels: the closed form of the projection the screen draws with.
    const CScreenFrame& screen = GetScreenFrame();
    const float gameWidth = static_cast<float>(screen.GetWidth());
    const float gameHeight = static_cast<float>(screen.GetHeight());
    const float displayWidth = static_cast<float>(m_DisplayWidth);
    const float displayHeight = static_cast<float>(m_DisplayHeight);
    const float aspect = displayWidth / displayHeight;
    float viewWidth = gameWidth;
    float viewHeight = gameHeight;
    // The axis with more game pixels per display pixel fills the display and the other view extent
    // grows. On 1920 by 1080 a 1024 by 768 game keeps height 768 and gets a view width of about
    // 1365.
    if (gameHeight / displayHeight > gameWidth / displayWidth)
        viewWidth = gameHeight * aspect;
    else
        viewHeight = gameWidth / aspect;
    // With no offset, game point (512.5, 384.5) of a 1024 by 768 area maps to 0, the centre. The
    // offset moves x alone.
    const float ndcX = 2.0f * (x + m_OffsetX - (gameWidth * 0.5f + 0.5f)) / viewWidth;
    const float ndcY = 2.0f * (-y + gameHeight * 0.5f + 0.5f) / viewHeight;
    // Goes from the range -1 to 1 to pixels; y is flipped because it grows upwards there and
    // downwards on the display.
    x = (ndcX * 0.5f + 0.5f) * displayWidth;
    y = (0.5f - ndcY * 0.5f) * displayHeight;

    // The back buffer's pixel to the window's coordinates, past the letterbox bars.
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
    GetPresentRect(*this, left, top, width, height);
    x = left + x * width / displayWidth;
    y = top + y * height / displayHeight;
}

CScreenFrame::CScreenFrame() = default;
// Defined here because the header only declares GpuDevice, and unique_ptr needs the complete type
// to delete it.
CScreenFrame::~CScreenFrame() = default;

CScreenFrame& GetScreenFrame()
{
    static CScreenFrame screen;
    return screen;
}

bool CScreenFrame::SetFullScreen(bool fullScreen)
{
    // Stored before the device is tried, since Present passes it back in when it has to reset.
    m_FullScreen = fullScreen;
    if (m_Width == 0)
        m_Width = GetGameScreenWidth();
    if (m_Height == 0)
        m_Height = GetGameScreenHeight();
    if (!CreateDevice(fullScreen))
        return false;
    // Written only after success, so a mode that failed is not remembered for the next start.
    GetIniSection().WriteInt("Full Screen", fullScreen ? 1 : 0);
    return true;
}

bool CScreenFrame::CreateDevice(bool fullScreen)
{
    platform::Window& window = platform::GetWindow();
    C3DViewSettings& view = Get3DViewSettings();
    if (!g_DesktopSizeRead) {
        int width = 0, height = 0;
        window.GetDisplaySize(width, height);
        view.m_DesktopWidth = static_cast<uint32_t>(width);
        view.m_DesktopHeight = static_cast<uint32_t>(height);
        g_DesktopSizeRead = true;
    }
    // The size must be chosen before the window and the device are set up, as both use the result.
    view.ChooseDisplaySize(fullScreen, m_Width, m_Height, GetDesktopResolutionSetting());
    SizeWindowToScreen();

    const int width = static_cast<int>(view.m_DisplayWidth);
    const int height = static_cast<int>(view.m_DisplayHeight);
    std::string error;
    if (!m_Device) {
        std::unique_ptr<platform::GpuDevice> device = platform::CreateGpuDevice();
        if (!device || !device->Create(window, width, height, fullScreen, error)) {
            m_LastError = "Failed to create D3D8 device";
            if (!error.empty())
                m_LastError += ": " + error;
            return false;
        }
        // Taken over only once Create has succeeded; after a failure m_Device stays null and the
        // next call tries creation again.
        m_Device = std::move(device);
    } else if (!m_Device->Reset(width, height, fullScreen, error)) {
        m_LastError = "Failed to reset D3D8 device";
        if (!error.empty())
            m_LastError += ": " + error;
        return false;
    }
    // Leaves a scene open for drawing, matching the EndScene that Present starts with.
    m_Device->BeginScene();
    m_Device->Clear(kOpaqueBlack);
    return true;
}

void CScreenFrame::SetBrightness(float brightness)
{
    // Negative values become 0; there is no upper limit.
    m_Brightness = brightness < 0.0f ? 0.0f : brightness;
}

int CScreenFrame::TestDevice()
{
    if (!g_D3DActive || !m_Device)
        return 0;
    switch (m_Device->TestCooperativeLevel()) {
    case platform::DeviceState::Ok: return 0;
    case platform::DeviceState::Lost: return 1;
    case platform::DeviceState::NotReset: return 2;
    }
    return 0;
}

bool CScreenFrame::Present()
{
    if (!m_Device)
        return true;
    m_Device->EndScene();
    // A device that is still lost is left alone until a later pass finds it ready for a reset.
    if (!m_Device->Present() && m_Device->TestCooperativeLevel() == platform::DeviceState::NotReset) {
        // The reset goes through CreateDevice, which opens a scene; it is closed again so that the
        // clear and BeginScene below start from the usual state.
        SetFullScreen(m_FullScreen);
        m_Device->EndScene();
    }
    m_Device->Clear(kOpaqueBlack);
    m_Device->BeginScene();
    return true;
}

void CScreenFrame::FadeOut(float seconds, float holdSeconds, int block)
{
    // The level is not reset, so the fade goes on from where it stands: from 0.5 with 2 seconds it
    // reaches black after 1.
    m_FadeDuration = m_FadeTimeLeft = seconds;
    m_FadeState = 1;
    m_HoldTime = holdSeconds;
    if (block == 1)
        RunFadeLoop();
}

void CScreenFrame::FadeIn(float seconds, int block)
{
    m_FadeDuration = m_FadeTimeLeft = seconds;
    m_FadeState = 0;
    // A full hold time is needed because UpdateFade counts it down while the level is still black;
    // a leftover near zero would replace this fade's duration with 1 second.
    m_HoldTime = 5.0f;
    if (block == 1)
        RunFadeLoop();
}

void CScreenFrame::UpdateFade(float dt)
{
    // A screen held black longer than the hold time fades back in by itself.
    if (m_FadeLevel <= 0.001f) {
        // Has to run before the idle test below, because a finished fade-out waits in state 2.
        m_HoldTime -= dt;
        if (m_HoldTime < 0.0f) {
            m_FadeState = 0;
            m_FadeDuration = m_FadeTimeLeft = 1.0f;
            m_HoldTime = 5.0f;
        }
    }
    if (m_FadeState == 2)
        return;
    m_FadeTimeLeft = std::fmax(m_FadeTimeLeft - dt, 0.0f);
    if (m_FadeState == 1) {
        // The step is the share of the duration that has passed: 0.5 of 2 seconds takes off 0.25.
        // A zero duration goes black at once.
        m_FadeLevel = m_FadeDuration > 0.0f ? std::fmin(std::fmax(m_FadeLevel - dt / m_FadeDuration, 0.0f), 1.0f) : 0.0f;
        if (m_FadeLevel <= 0.0f) {
            m_FadeTimeLeft = 0.0f;
            // The level reaching its end, not the time left, finishes a fade and thereby ends
            // RunFadeLoop.
            m_FadeState = 2;
        }
    } else if (m_FadeState == 0) {
        m_FadeLevel = m_FadeDuration > 0.0f ? std::fmin(std::fmax(m_FadeLevel + dt / m_FadeDuration, 0.0f), 1.0f) : 1.0f;
        if (m_FadeLevel >= 1.0f) {
            m_FadeTimeLeft = 0.0f;
            m_FadeState = 2;
        }
    }
}

// Blocks the caller until UpdateFade reports idle, presenting after each step; the time between
// passes sets the speed, not their number.
void CScreenFrame::RunFadeLoop()
{
    uint64_t previous = GetTimeMs64();
    while (m_FadeState != 2) {
        const uint64_t now = GetTimeMs64();
        UpdateFade(static_cast<float>(now - previous) / 1000.0f);
        previous = now;
        Present();
    }
}
