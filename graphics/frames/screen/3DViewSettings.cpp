#include "graphics/frames/screen/3DViewSettings.h"

#include "core/services/DisplayMapping.h"
#include "graphics/frames/screen/ScreenFrame.h"

#include "platform/gpu/GpuDevice.h"
#include "platform/gpu/GpuMatrix.h"

#include <cmath>

namespace {

// Where the back buffer shows in the window: the whole window unless the device shows it with bars.
void GetPresentRect(const C3DViewSettings& view, float& x, float& y, float& width, float& height)
{
    x = y = 0.0f;
    width = static_cast<float>(view.m_DisplayWidth);
    height = static_cast<float>(view.m_DisplayHeight);
    if (const platform::GpuDevice* device = GetScreenFrame().GetDevice()) {
        int left = 0, top = 0, w = 0, h = 0;
        device->GetPresentRect(left, top, w, h);
        if (w > 0 && h > 0) {
            x = static_cast<float>(left);
            y = static_cast<float>(top);
            width = static_cast<float>(w);
            height = static_cast<float>(h);
        }
    }
}

} // namespace

C3DViewSettings& Get3DViewSettings()
{
    static C3DViewSettings settings;
    return settings;
}

namespace {

class CViewDisplayMapping final : public CDisplayMapping {
public:
    void ProjectPoint(float& x, float& y) const override { Get3DViewSettings().ProjectPoint(x, y); }
    void MapDisplayToGame(float& x, float& y) const override { Get3DViewSettings().MapDisplayToGame(x, y); }
};

} // namespace

CDisplayMapping& GetViewDisplayMapping()
{
    static CViewDisplayMapping mapping;
    return mapping;
}

void C3DViewSettings::ChooseDisplaySize(bool fullScreen, int32_t gameWidth, int32_t gameHeight)
{
    m_DisplayHeight = static_cast<uint32_t>(gameHeight);
    m_DisplayWidth = static_cast<uint32_t>(static_cast<float>(gameHeight) * 1.3333334f);
    m_Chosen = true;

    const bool desktopFits = m_DesktopWidth >= static_cast<uint32_t>(gameWidth) ||
                             m_DesktopHeight >= static_cast<uint32_t>(gameHeight);
    if (fullScreen) {
        if (desktopFits && GetDesktopResolutionSetting()) {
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
    const float scale = std::fmin(static_cast<float>(m_DesktopWidth) / static_cast<float>(roomWidth),
                                  static_cast<float>(m_DesktopHeight) / static_cast<float>(roomHeight));
    m_DisplayWidth = static_cast<uint32_t>(std::lrintf(static_cast<float>(gameWidth) * scale));
    m_DisplayHeight = static_cast<uint32_t>(std::lrintf(static_cast<float>(gameHeight) * scale));
}

void C3DViewSettings::GetViewSize(float gameWidth, float gameHeight, float& viewWidth, float& viewHeight) const
{
    const float displayWidth = static_cast<float>(m_DisplayWidth);
    const float displayHeight = static_cast<float>(m_DisplayHeight);
    const float aspect = displayWidth / displayHeight;
    viewWidth = gameWidth;
    viewHeight = gameHeight;
    if (gameHeight / displayHeight > gameWidth / displayWidth)
        viewWidth = gameHeight * aspect;
    else
        viewHeight = gameWidth / aspect;
}

C3DMatrix C3DViewSettings::BuildProjection(int32_t gameWidth, int32_t gameHeight) const
{
    const float width = static_cast<float>(gameWidth);
    const float height = static_cast<float>(gameHeight);
    float viewWidth = 0.0f, viewHeight = 0.0f;
    GetViewSize(width, height, viewWidth, viewHeight);
    const C3DMatrix perspective =
        C3DMatrix::PerspectiveLH(viewWidth * m_NearPlane / m_CameraDistance, viewHeight * m_NearPlane / m_CameraDistance,
                                 m_NearPlane, m_FarPlane);
    // Flip y, move the game's centre (half a pixel off) onto the axis, push it to the camera's distance, project.
    const C3DMatrix move =
        C3DMatrix::Translation(m_OffsetX - (width * 0.5f + 0.5f), height * 0.5f + 0.5f, m_CameraDistance);
    return C3DMatrix::Scaling(1.0f, -1.0f, 1.0f) * move * perspective;
}

void C3DViewSettings::SetupTransforms(int32_t gameWidth, int32_t gameHeight)
{
    m_Combined = BuildProjection(gameWidth, gameHeight);
    if (platform::GpuDevice* device = GetScreenFrame().GetDevice())
        device->SetProjection(m_Combined.ToDevice());
}

void C3DViewSettings::ProjectPoint(float& x, float& y) const
{
    float clip[4] = {};
    platform::TransformPoint(m_Combined.ToDevice(), x, y, 0.0f, clip);
    if (clip[3] == 0.0f)
        return;
    const float displayWidth = static_cast<float>(m_DisplayWidth);
    const float displayHeight = static_cast<float>(m_DisplayHeight);
    float pixelX = (clip[0] / clip[3] * 0.5f + 0.5f) * displayWidth;
    float pixelY = (0.5f - clip[1] / clip[3] * 0.5f) * displayHeight;

    // The back buffer's pixel to the window's coordinates, past the bars the window adds.
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
    GetPresentRect(*this, left, top, width, height);
    x = left + pixelX * width / displayWidth;
    y = top + pixelY * height / displayHeight;
}

void C3DViewSettings::MapDisplayToGame(float& x, float& y) const
{
    // The window's point, into the back buffer past the bars the window adds, then out of the view past the bars
    // the camera adds: a plain proportional mapping that callers truncate, so pixel (0, 0) of the game area is game
    // point (0, 0) and a point over a bar lies outside the game area. Where the back buffer fills the window without
    // bars this is x / display width x game width.
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
    GetPresentRect(*this, left, top, width, height);
    const float displayWidth = static_cast<float>(m_DisplayWidth);
    const float displayHeight = static_cast<float>(m_DisplayHeight);
    const float pixelX = (x - left) * displayWidth / width;
    const float pixelY = (y - top) * displayHeight / height;

    const CScreenFrame& screen = GetScreenFrame();
    const float gameWidth = static_cast<float>(screen.GetWidth());
    const float gameHeight = static_cast<float>(screen.GetHeight());
    float viewWidth = 0.0f, viewHeight = 0.0f;
    GetViewSize(gameWidth, gameHeight, viewWidth, viewHeight);
    x = (pixelX - displayWidth * 0.5f) * viewWidth / displayWidth + gameWidth * 0.5f - m_OffsetX;
    y = (pixelY - displayHeight * 0.5f) * viewHeight / displayHeight + gameHeight * 0.5f;
}
