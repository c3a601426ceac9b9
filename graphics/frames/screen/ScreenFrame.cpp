/*
 * Draws the game's screen through a graphics device instead of into pixels of its own.
 * SetFullScreen has to succeed first: it creates or resets the device and leaves a scene open.
 * Blits, fills, outlines and lines draw into that scene until Present lays the fade veil and the
 * border bars over them, shows the result and opens the next, black scene. Plain blits become
 * textured quads, other blit types take the base class's clipping and arrive at BlitRaw, and
 * shapes go through Render. Fades only change a level that Present reads.
 */
#include "graphics/frames/screen/ScreenFrame.h"

#include "core/settings/IniSection.h"
#include "core/settings/TinkerOptions.h"
#include "core/timing/PerformanceMonitor.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitNormalWrap.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/blit/shapes/Shape2DFillRenderer.h"
#include "graphics/blit/shapes/Shape2DOutlineRenderer.h"
#include "graphics/frames/cache/FrameAsMipMapTexture.h"
#include "graphics/frames/cache/MipMapFrameProperty.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/frame/RenderableObject.h"
#include "graphics/frames/screen/3DViewSettings.h"

#include "platform/gpu/GpuDevice.h"
#include "platform/system/Clock.h"
#include "platform/window/Window.h"

#include <agg_path_storage.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

TATTERLY_IMPLEMENT_CLASS(CScreenFrame, CFrame, 1.0f, nullptr)

namespace {

// Set by the first CreateDevice, so the desktop is measured once, before a device of this screen
// exists; later calls keep that first size.
bool g_DesktopSizeRead = false;

constexpr uint32_t kOpaqueBlack = 0xFF000000;
// What a waiting pass that took no time at all waits instead: well within one frame at 60 Hz.
constexpr uint32_t kIdleWaitMs = 10;
// Deep enough to cover whatever a display shows beside the game area.
constexpr int32_t kBarDepth = 10000;

// The shared working storage of every drawing call: the vertices of one primitive and the flattened paths of
// fills and outlines, kept between calls so drawing allocates nothing once they have grown.
std::vector<platform::GpuVertex>& GetVertexScratch(size_t count)
{
    // Grows but never shrinks, so it may be longer than asked and still hold vertices of an
    // earlier primitive. Callers must pass their own count to the device, and must have drawn
    // before the next call, as fills and outlines share this one buffer.
    static std::vector<platform::GpuVertex> vertices;
    if (vertices.size() < count)
        vertices.resize(count);
    return vertices;
}

agg::path_storage& GetFillPath()
{
    static agg::path_storage path;
    return path;
}

agg::path_storage& GetOutlinePath()
{
    static agg::path_storage path;
    return path;
}

uint32_t PremultipliedColorOf(const CColor& color)
{
    return PremultiplyColor(color.GetWord());
}

// The corners in order around the rectangle, with right and bottom taken as edges and not as last
// pixels: a rectangle from 3 to 4 is one pixel wide.
Corvane::CShape2D MakeRectanglePath(const CRect& rect)
{
    Corvane::CShape2D shape(Corvane::CShape2D::NonZero, 5);
    const auto left = static_cast<float>(rect.m_Left), top = static_cast<float>(rect.m_Top);
    const auto right = static_cast<float>(rect.m_Right), bottom = static_cast<float>(rect.m_Bottom);
    shape.MoveTo(left, top);
    shape.LineTo(right, top);
    shape.LineTo(right, bottom);
    shape.LineTo(left, bottom);
    shape.ClosePath();
    return shape;
}

// The three blit types the screen draws as plain textured quads; every other one goes through the frame's
// clipping first.
bool IsQuadBlitType(const CBlitType& blitType)
{
    // Compares exact types, so a class derived from one of these three does not count as a quad
    // type and takes the clipping path.
    const std::type_info& type = typeid(blitType);
    return type == typeid(CBlitNormal) || type == typeid(CBlitTrans) || type == typeid(CBlitNormalWrapPow2);
}

// Lends the pixel-less screen a stand-in pixel pointer for the one call that refuses frames without pixels; the
// stand-in is never read or written, as the screen's own BlitRaw draws with the device.
class CPixelStandIn {
public:
    explicit CPixelStandIn(CFrame& frame) : m_Frame(frame), m_Flags(frame.GetFlags())
    {
        m_Frame.SetFlags(m_Flags | FrameBorrowed);
        m_Frame.SetPlane(0, &s_StandIn, const_cast<int32_t*>(m_Frame.GetRowOffsets()));
    }
    ~CPixelStandIn()
    {
        // Plane 0 goes back to null, not to an earlier pointer, so this class suits only a frame
        // that had no pixels to begin with.
        m_Frame.SetPlane(0, nullptr, const_cast<int32_t*>(m_Frame.GetRowOffsets()));
        m_Frame.SetFlags(m_Flags);
    }
    // A copy would clear the plane and restore the flags a second time, possibly while the first
    // is still in use.
    CPixelStandIn(const CPixelStandIn&) = delete;
    CPixelStandIn& operator=(const CPixelStandIn&) = delete;

private:
    static inline uint8_t s_StandIn = 0;
    CFrame& m_Frame;
    uint32_t m_Flags;
};

} // namespace

int32_t GetGameScreenWidth()
{
    return 1024;
}

int32_t GetGameScreenHeight()
{
    return 768;
}

void SizeWindowToScreen()
{
    // Reads the display size from the view settings, so that size has to be chosen before this is
    // called.
    const C3DViewSettings& view = Get3DViewSettings();
    platform::Window& window = platform::GetWindow();
    window.SetClientSize(static_cast<int>(view.m_DisplayWidth), static_cast<int>(view.m_DisplayHeight));
    window.MoveToOrigin();
}

bool GetDesktopResolutionSetting()
{
    return GetIniSection().GetInt("Full screen uses Desktop Resolution", 0) != 0;
}

void SetDesktopResolutionSetting(bool on)
{
    constexpr const char* kKey = "Full screen uses Desktop Resolution";
    // A failed write is reported and not returned: the caller cannot tell that the setting will be
    // gone at the next start.
    ReportIfSettingNotSaved(GetIniSection().WriteInt(kKey, on ? 1 : 0), kKey);
}

CScreenFrame::CScreenFrame()
{
    ConstructMembers();
    // Listed with the screen's other counters, though no drawing path of this screen runs them.
    static CPerformanceMonitor blitX3D("ScreenDX8_BlitX3D", 0, 0.0f);
    static CPerformanceMonitor renderParams3D("ScreenDX8_RenderParams3D", 0, 0.0f);
}

CScreenFrame::~CScreenFrame()
{
    DestroyMembers();
}

CScreenFrame& GetScreenFrame()
{
    // Built on the first call and then shared by all callers. It has no device until SetFullScreen
    // has succeeded.
    static CScreenFrame screen;
    return screen;
}

// Switches the mode, or brings a device back in the same mode, which is how Present uses it. A
// size already set is kept; a width or height of zero becomes that of the 1024 x 768 game screen.
// The setting is saved only once the device works, so a mode that failed is not written to the
// settings, and the reason is then in m_LastError.
bool CScreenFrame::SetFullScreen(bool fullScreen)
{
    m_FullScreen = fullScreen;
    SetSize(GetWidth() == 0 ? GetGameScreenWidth() : GetWidth(), GetHeight() == 0 ? GetGameScreenHeight() : GetHeight());
    SetDepthFlags(32);
    if (!CreateDevice(fullScreen))
        return false;
    ReportIfSettingNotSaved(GetIniSection().WriteInt("Full Screen", fullScreen ? 1 : 0), "Full Screen");
    return true;
}

// Creates the device on the first call and resets the existing one on later calls. On success a
// scene is open and cleared to black, ready for drawing; on failure m_LastError says why and no
// scene is begun here.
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
    // The order matters: the window and the device are both sized from the display size settled
    // here.
    view.ChooseDisplaySize(fullScreen, GetWidth(), GetHeight());
    SizeWindowToScreen();

    const int width = static_cast<int>(view.m_DisplayWidth);
    const int height = static_cast<int>(view.m_DisplayHeight);
    std::string error;
    if (!m_Device) {
        // Held locally until Create succeeds. A device that failed is destroyed on return and
        // m_Device stays empty, so the next call starts again with a new one and does not try to
        // reset a broken one.
        std::unique_ptr<platform::GpuDevice> device = platform::CreateGpuDevice();
        if (!device || !device->Create(window, width, height, fullScreen, error)) {
            m_LastError = "Failed to create the " + (device ? device->GetKindName() : std::string("graphics")) +
                          " device";
            if (!error.empty())
                m_LastError += ": " + error;
            return false;
        }
        m_Device = std::move(device);
    } else if (!m_Device->Reset(width, height, fullScreen, error)) {
        m_LastError = "Failed to reset the " + m_Device->GetKindName() + " device";
        if (!error.empty())
            m_LastError += ": " + error;
        return false;
    }
    // Done again after every create or reset, because the display size the game's area is mapped
    // to may have changed.
    view.SetupTransforms(GetWidth(), GetHeight());
    m_Device->BeginScene();
    m_Device->Clear(kOpaqueBlack);
    return true;
}

void CScreenFrame::SetBrightness(float brightness)
{
    // Only the lower end is limited. A value above 1 is allowed and brightens the picture through
    // the white veil in DrawVeilAndBars.
    m_Brightness = brightness < 0.0f ? 0.0f : brightness;
}

// Gives 0 for a working device, 1 for a lost one and 2 for one that can be reset. Before the video
// settings are applied, or without a device, it also gives 0, so callers see no trouble to react
// to.
int CScreenFrame::TestDevice()
{
    if (!m_VideoSettingsApplied || !m_Device)
        return 0;
    switch (m_Device->TestCooperativeLevel()) {
    case platform::DeviceState::Ok: return 0;
    case platform::DeviceState::Lost: return 1;
    case platform::DeviceState::NotReset: return 2;
    }
    return 0;
}

// Ends the frame and starts the next. The result tells whether this frame was shown, so it is
// false even when the reset that follows succeeds. Without a device there is nothing to show and
// the result is true.
bool CScreenFrame::Present()
{
    if (!m_Device)
        return true;
    // Has to come before EndScene, as the veil and the bars are ordinary fills and need the open
    // scene.
    DrawVeilAndBars();
    m_Device->EndScene();
    const bool shown = m_Device->Present();
    if (!shown && m_Device->TestCooperativeLevel() == platform::DeviceState::NotReset) {
        // A reset that fails leaves the device lost, and the next pass tries again.
        (void)SetFullScreen(m_FullScreen);
        // A successful reset leaves the scene open that CreateDevice began. It is ended here so
        // that the Clear and BeginScene below, shared with the normal path, do not open a second
        // one inside it.
        m_Device->EndScene();
    }
    m_Device->Clear(kOpaqueBlack);
    m_Device->BeginScene();
    return shown;
}

void CScreenFrame::DrawVeilAndBars()
{
    CRect area;
    GetRect(area);
    // Fade and brightness multiply into one level: below 1 a black veil darkens, above 1 a white
    // one lightens, at exactly 1 none is drawn. A fade of 0.5 at brightness 1 gives black with
    // alpha 128; a brightness of 1.5 with no fade gives white with alpha 128. From level 2 upwards
    // the veil is solid white.
    const float level = m_FadeLevel * m_Brightness;
    const auto alphaOf = [](float amount) {
        return static_cast<int32_t>(std::clamp(std::lrintf(amount * 255.0f), 0L, 255L));
    };
    CColor veil;
    if (level < 1.0f) {
        veil.Set(0, 0, 0, alphaOf(1.0f - level));
        FillRect(area, veil);
    } else if (level > 1.0f) {
        veil.Set(255, 255, 255, alphaOf(level - 1.0f));
        FillRect(area, veil);
    }
    // Painted last, over whatever was drawn past the game area's edges, as drawing is not cut off
    // at those edges. Each bar starts exactly on an edge and reaches outwards, so no pixel of the
    // area is covered.
    CColor black;
    black.Set(0, 0, 0, 255);
    FillRect(CRect{area.m_Right, area.m_Top, area.m_Right + kBarDepth, area.m_Bottom}, black);
    FillRect(CRect{area.m_Left - kBarDepth, area.m_Top, area.m_Left, area.m_Bottom}, black);
    FillRect(CRect{area.m_Left, area.m_Top - kBarDepth, area.m_Right, area.m_Top}, black);
    FillRect(CRect{area.m_Left, area.m_Bottom, area.m_Right, area.m_Bottom + kBarDepth}, black);
    if (GetDrawSafeZoneRect())
        OutlineSafeZone();
}

void CScreenFrame::OutlineSafeZone()
{
    const C3DViewSettings& view = Get3DViewSettings();
    const float width = static_cast<float>(view.m_DisplayWidth);
    const float height = static_cast<float>(view.m_DisplayHeight);
    // The percentage is of the whole display, so each side gives up half of the rest. At 90
    // percent the inset is 0.05, and a display of 1920 x 1080 gets a zone from (96, 54) to (1824,
    // 1026).
    const float inset = (1.0f - view.m_SafeZonePercentage / 100.0f) / 2.0f;
    float left = width * inset;
    float top = height * inset;
    float right = width - left;
    float bottom = height - top;
    // The zone is measured on the display but drawn in game coordinates, so both corners are
    // mapped back first. Rounding below goes outwards, so the outline does not cut into the zone.
    view.MapDisplayToGame(left, top);
    view.MapDisplayToGame(right, bottom);
    CColor color;
    color.Set(255, 200, 200, 192);
    OutlineRect(CRect{static_cast<int32_t>(std::floor(left)), static_cast<int32_t>(std::floor(top)),
                      static_cast<int32_t>(std::ceil(right)), static_cast<int32_t>(std::ceil(bottom))},
                color);
}

// Starts darkening from the present level, not from full brightness: a fade of 2 seconds begun at
// level 0.5 is over after 1 second. The state is 1 while fading out, 0 while fading in and 2 at
// rest. The hold time starts to run only once the screen is black. With block set to 1 the call
// returns when the fade is over.
void CScreenFrame::FadeOut(float seconds, float holdSeconds, int block)
{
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
    // Puts back the default hold, so a short one given to an earlier FadeOut cannot affect this
    // fade.
    m_HoldTime = 5.0f;
    if (block == 1)
        RunFadeLoop();
}

// Advances the fade by `dt` seconds. The level decides when a fade is over; the time left is only
// counted along with it and set to zero at the end.
void CScreenFrame::UpdateFade(float dt)
{
    // A screen held black longer than the hold time fades back in by itself.
    if (m_FadeLevel <= 0.001f) {
        m_HoldTime -= dt;
        if (m_HoldTime < 0.0f) {
            m_FadeState = 0;
            m_FadeDuration = m_FadeTimeLeft = 1.0f;
            m_HoldTime = 5.0f;
        }
    }
    // Must stay below the hold countdown. A black screen is at rest too, so returning any earlier
    // would keep it black with nothing to bring it back.
    if (m_FadeState == 2)
        return;
    m_FadeTimeLeft = std::fmax(m_FadeTimeLeft - dt, 0.0f);
    if (m_FadeState == 1) {
        // The step is the share of the whole duration that has passed: with 2 seconds and a `dt`
        // of 0.5 the level drops by 0.25. A duration of zero goes straight to the end and avoids
        // the division.
        m_FadeLevel = m_FadeDuration > 0.0f ? std::clamp(m_FadeLevel - dt / m_FadeDuration, 0.0f, 1.0f) : 0.0f;
        if (m_FadeLevel <= 0.0f) {
            m_FadeTimeLeft = 0.0f;
            m_FadeState = 2;
        }
    } else if (m_FadeState == 0) {
        m_FadeLevel = m_FadeDuration > 0.0f ? std::clamp(m_FadeLevel + dt / m_FadeDuration, 0.0f, 1.0f) : 1.0f;
        if (m_FadeLevel >= 1.0f) {
            m_FadeTimeLeft = 0.0f;
            m_FadeState = 2;
        }
    }
}

// Gives the seconds since `previous` and moves `previous` on, for loops that wait by presenting
// frames. When the clock has not moved it sleeps first, so a loop neither spins nor keeps taking
// steps of zero.
float TakeWaitStepSeconds(uint32_t& previous)
{
    uint32_t now = platform::GetTicks32();
    if (now == previous) {
        platform::SleepMs(kIdleWaitMs);
        now = platform::GetTicks32();
    }
    // The unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to
    // 0x00000010 is 32 ms, or 0.032 seconds.
    const float seconds = static_cast<float>(now - previous) / 1000.0f;
    previous = now;
    return seconds;
}

void CScreenFrame::RunFadeLoop()
{
    // Steps follow real time, so the fade lasts as long as asked whatever the frame rate. It also
    // ends without a device: Present then returns at once and the wait step does the pacing.
    uint32_t previous = platform::GetTicks32();
    while (m_FadeState != 2) {
        UpdateFade(TakeWaitStepSeconds(previous));
        // A pass the device lost is followed at once by the next, a little further into the fade.
        (void)Present();
    }
}

bool CScreenFrame::Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                        CBlitType& blitType)
{
    if (!IsQuadBlitType(blitType)) {
        // Lives until the base class's Blit has returned, so the flags and the empty plane are
        // restored on every way out.
        CPixelStandIn standIn(*this);
        return CFrame::Blit(source, sourceRect, destinationRect, blitType);
    }
    static CPerformanceMonitor monitor("ScreenDX9_Blit", 0, 0.0f);
    CPerformanceMonitorScope scope(monitor);
    if (typeid(blitType) == typeid(CBlitNormalWrapPow2))
        return DrawWrapped(source, sourceRect, destinationRect);
    const CFrameAsMipMapTexture* const texture = GetFrameTexture(source);
    if (!texture)
        return false;
    // Source rectangles are in hot-spot coordinates here, so the whole frame is its own GetRect
    // and not a rectangle from 0. A whole frame is drawn without clipping.
    CRect whole;
    source.GetRect(whole);
    const bool wholeFrame = sourceRect.m_Left == whole.m_Left && sourceRect.m_Top == whole.m_Top &&
                            sourceRect.m_Right == whole.m_Right && sourceRect.m_Bottom == whole.m_Bottom;
    // The frame is placed so that the source rectangle's corner lands on the destination's: with
    // lefts of 10 and 100 the frame's origin goes to 90. Nothing is stretched; the destination
    // only cuts off what lies outside.
    return texture->Draw(destinationRect.m_Left - sourceRect.m_Left, destinationRect.m_Top - sourceRect.m_Top,
                         blitType.GetLevel(), wholeFrame ? nullptr : &destinationRect);
}

bool CScreenFrame::BlitRaw(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                           CBlitType& blitType)
{
    // The screen's rectangles are its hot-spot coordinates too: its hot spot is its corner.
    if (typeid(blitType) == typeid(CBlitNormalWrapAny)) {
        // The rectangle arrives counted from the frame's first pixel. DrawTiles expects hot-spot
        // coordinates and takes the same offset off again, so it has to be added here.
        CRect from = sourceRect;
        from.Offset(source.GetLeft(), source.GetTop());
        return DrawTiles(source, from, destinationRect, blitType.GetLevel());
    }
    const CFrameAsMipMapTexture* const texture = GetFrameTexture(source);
    if (!texture)
        return false;
    // Unlike in Blit, the source rectangle counts from the frame's first pixel, so a whole frame
    // runs from 0 to its width and height. That is also why the frame's own left and top are
    // subtracted from the position below.
    const bool wholeFrame = sourceRect.m_Left == 0 && sourceRect.m_Top == 0 &&
                            sourceRect.m_Right == source.GetWidth() && sourceRect.m_Bottom == source.GetHeight();
    // The special kernels of other blit types (shadows, lights) have no device form; only their opacity shows.
    return texture->Draw(destinationRect.m_Left - sourceRect.m_Left - source.GetLeft(),
                         destinationRect.m_Top - sourceRect.m_Top - source.GetTop(), blitType.GetLevel(),
                         wholeFrame ? nullptr : &destinationRect);
}

bool CScreenFrame::DrawWrapped(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect)
{
    const CFrameAsMipMapTexture* const frameTexture = GetFrameTexture(source);
    if (!m_Device || !frameTexture || !frameTexture->GetTexture())
        return false;
    const platform::GpuTexture& texture = *frameTexture->GetTexture();
    // One repeat per texture: the source pixel at the source rectangle's upper left lands on the destination's.
    const float width = static_cast<float>(texture.GetWidth());
    const float height = static_cast<float>(texture.GetHeight());
    // The destination's size alone sets how often the texture repeats; the source rectangle gives
    // only the starting point. With a texture 64 wide, a start of 16 and a destination 160 wide, u
    // runs from 0.25 to 2.75, which is two and a half repeats.
    const float u0 = static_cast<float>(sourceRect.m_Left - source.GetLeft()) / width;
    const float v0 = static_cast<float>(sourceRect.m_Top - source.GetTop()) / height;
    const float u1 = u0 + static_cast<float>(destinationRect.GetWidth()) / width;
    const float v1 = v0 + static_cast<float>(destinationRect.GetHeight()) / height;
    const auto left = static_cast<float>(destinationRect.m_Left), top = static_cast<float>(destinationRect.m_Top);
    const auto right = static_cast<float>(destinationRect.m_Right);
    const auto bottom = static_cast<float>(destinationRect.m_Bottom);
    const platform::GpuVertex strip[4] = {
        {left, top, 0.0f, 0xFFFFFFFF, u0, v0},
        {right, top, 0.0f, 0xFFFFFFFF, u1, v0},
        {left, bottom, 0.0f, 0xFFFFFFFF, u0, v1},
        {right, bottom, 0.0f, 0xFFFFFFFF, u1, v1},
    };
    // This path does not go through Render, so it sets its own blend mode. The repeat mode stays
    // on the device afterwards; RenderFill and RenderOutline set clamping before they draw.
    m_Device->SetProjection(Get3DViewSettings().m_Combined.ToDevice());
    m_Device->SetBlendMode(platform::BlendMode::Over);
    m_Device->SetTextureAddress(platform::TextureAddress::Repeat);
    m_Device->SetTextureFilter(platform::TextureFilter::Linear);
    return m_Device->DrawPrimitives(platform::PrimitiveType::TriangleStrip, &texture, strip, 4);
}

bool CScreenFrame::DrawTiles(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                             int32_t opacity)
{
    const CFrameAsMipMapTexture* const texture = GetFrameTexture(source);
    const int32_t tileWidth = source.GetWidth();
    const int32_t tileHeight = source.GetHeight();
    // A tile size of zero would divide by zero in the offsets and keep the loops below from ever
    // advancing.
    if (!texture || tileWidth <= 0 || tileHeight <= 0 || destinationRect.IsEmpty())
        return false;
    // The tile grid starts at or above and left of the rectangle, so that the source rectangle's upper left (in
    // the source's pixels) lands on the rectangle's upper left.
    const auto firstOffset = [](int32_t start, int32_t size) {
        // Gives an offset above -size and at most 0, also for a negative start, whose plain
        // remainder would be negative. With a size of 64, a start of 70 gives -6 and a start of
        // -10 gives -54. The 64-bit arithmetic keeps adding the size from overflowing.
        return -static_cast<int32_t>(((int64_t{start} % size) + size) % size);
    };
    const int32_t startX = firstOffset(sourceRect.m_Left - source.GetLeft(), tileWidth);
    const int32_t startY = firstOffset(sourceRect.m_Top - source.GetTop(), tileHeight);
    bool drawn = false;
    // Tiles that stick out over an edge are cut by the destination rectangle passed along with
    // each. One tile drawn is enough for a true result.
    for (int32_t ty = startY; ty < destinationRect.GetHeight(); ty += tileHeight)
        for (int32_t tx = startX; tx < destinationRect.GetWidth(); tx += tileWidth)
            drawn |= texture->Draw(destinationRect.m_Left + tx - source.GetLeft(),
                                   destinationRect.m_Top + ty - source.GetTop(), opacity, &destinationRect);
    return drawn;
}

// Picks the drawing path by the renderable's class. The blend mode is set first because the fill
// and outline paths do not set one themselves. A class not known here draws itself onto the screen
// through RenderTo.
bool CScreenFrame::Render(CRenderableObject& renderable)
{
    static CPerformanceMonitor monitor("ScreenDX8_Render", 0, 0.0f);
    CPerformanceMonitorScope scope(monitor);
    if (m_Device)
        m_Device->SetBlendMode((renderable.m_Flags & CRenderableObject::Additive) ? platform::BlendMode::Additive
                                                                                 : platform::BlendMode::Over);
    if (renderable.IsKindOf(CBlitXParams::SGetClassInfo()))
        return RenderTransformed(static_cast<const CBlitXParams&>(renderable));
    if (renderable.IsKindOf(CShape2DFillRenderer::SGetClassInfo())) {
        RenderFill(static_cast<const CShape2DFillRenderer&>(renderable));
        return false;
    }
    if (renderable.IsKindOf(CShape2DOutlineRenderer::SGetClassInfo()))
        return RenderOutline(static_cast<const CShape2DOutlineRenderer&>(renderable));
    renderable.RenderTo(*this);
    return true;
}

bool CScreenFrame::RenderTransformed(const CBlitXParams& params)
{
    static CPerformanceMonitor monitor("ScreenDX8_BlitX", 0, 0.0f);
    CPerformanceMonitorScope scope(monitor);
    if (!params.m_Frame)
        return false;
    // Both scales have to be small. A picture shrunk in one direction only keeps its full-size
    // frame, and so does one without a mipmap chain or whose chosen level is not a CFrame.
    if (params.m_ScaleX <= 0.75f && params.m_ScaleY <= 0.75f) {
        if (const CMipMapFrameProperty* const chain = GetMipMapProperty(*params.m_Frame)) {
            // These go in as the scale asked for and come back as the scale still to be applied to
            // the chosen level. If 0.4 comes back as 0.8, the ratio is 0.5: a pivot at 100 becomes
            // 50, and 50 x 0.8 is the same 40 pixels as 100 x 0.4.
            float scaleX = params.m_ScaleX, scaleY = params.m_ScaleY;
            auto* const level = dynamic_cast<CFrame*>(chain->SelectLevel(scaleX, scaleY));
            if (level && level != params.m_Frame) {
                // The smaller copy's pixels are the source's divided by the ratio, so the pivot and the part drawn
                // are too; the picture lands where the full-size one would.
                const float ratioX = params.m_ScaleX / scaleX;
                const float ratioY = params.m_ScaleY / scaleY;
                // A changed copy, as the caller's parameters must keep describing the full-size
                // frame.
                CBlitXParams smaller(params);
                smaller.m_Frame = level;
                smaller.m_ScaleX = scaleX;
                smaller.m_ScaleY = scaleY;
                smaller.m_PivotX *= ratioX;
                smaller.m_PivotY *= ratioY;
                smaller.m_SubRect = CFRect{params.m_SubRect.m_Left * ratioX, params.m_SubRect.m_Top * ratioY,
                                           params.m_SubRect.m_Right * ratioX, params.m_SubRect.m_Bottom * ratioY};
                smaller.m_Reserved[0] *= ratioX;
                smaller.m_Reserved[1] *= ratioY;
                const CFrameAsMipMapTexture* const texture = GetFrameTexture(*level);
                return texture && texture->DrawTransformed(smaller);
            }
        }
    }
    if (const CFrameAsMipMapTexture* const texture = GetFrameTexture(*params.m_Frame))
        texture->DrawTransformed(params);
    return false;
}

// Draws the shape as one triangle strip without looking at its fill rule, so only convex outlines
// come out right. The blend mode is the one Render set just before.
bool CScreenFrame::RenderFill(const CShape2DFillRenderer& renderer)
{
    static CPerformanceMonitor monitor("ScreenDX8_FillRender", 0, 0.0f);
    CPerformanceMonitorScope scope(monitor);
    if (!m_Device || !renderer.m_Shape || renderer.m_Shape->GetPointCount() < 4)
        return false;
    agg::path_storage& path = GetFillPath();
    path.remove_all();
    renderer.m_Shape->AddToPath(path);
    const unsigned total = path.total_vertices();
    if (total < 3)
        return false;
    double firstX = 0.0, firstY = 0.0, lastX = 0.0, lastY = 0.0;
    path.vertex(0, &firstX, &firstY);
    path.vertex(total - 1, &lastX, &lastY);
    // A closed path repeats its first point at the end: that copy is dropped and the first point read last.
    const bool closed = lastX == firstX && lastY == firstY;
    const int32_t count = static_cast<int32_t>(closed ? total - 1 : total);
    if (count < 3)
        return false;
    std::vector<platform::GpuVertex>& strip = GetVertexScratch(static_cast<size_t>(count));
    const uint32_t colour = PremultipliedColorOf(renderer.m_Color);
    // A convex polygon becomes a strip by zig-zagging: every second point forwards, then the rest backwards.
    int32_t index = closed ? 1 : 0;
    int32_t step = 2;
    int32_t placed = 0;
    for (unsigned read = closed ? 1u : 0u; placed < count; ++read) {
        double x = 0.0, y = 0.0;
        const unsigned command = path.vertex(read % total, &x, &y);
        if (agg::is_stop(command))
            break;
        strip[static_cast<size_t>(index)] = {static_cast<float>(x) * renderer.m_Scale + renderer.m_X,
                                             static_cast<float>(y) * renderer.m_Scale + renderer.m_Y, 0.0f, colour,
                                             0.0f, 0.0f};
        ++placed;
        index += step;
        // The way back has to start on the last slot the way out skipped. Stepping to exactly
        // `count` means the final slot is still free; stepping one further means it was just
        // filled, so the one before it is next.
        if (step > 0 && index >= count) {
            index = index == count ? count - 1 : count - 2;
            step = -2;
        }
    }
    // A path cut short leaves holes in the strip; nothing of it is drawn.
    if (placed < count)
        return false;
    m_Device->SetProjection(Get3DViewSettings().m_Combined.ToDevice());
    m_Device->SetTextureAddress(platform::TextureAddress::Clamp);
    return m_Device->DrawPrimitives(platform::PrimitiveType::TriangleStrip, nullptr, strip.data(), count);
}

// Draws the path's points in order as one connected line. The repeated first point of a closed
// path is kept here, unlike in RenderFill, because it draws the closing edge.
bool CScreenFrame::RenderOutline(const CShape2DOutlineRenderer& renderer)
{
    static CPerformanceMonitor monitor("ScreenDX8_OutlineRender", 0, 0.0f);
    CPerformanceMonitorScope scope(monitor);
    if (!m_Device || !renderer.m_Shape || renderer.m_Shape->GetPointCount() < 2)
        return false;
    agg::path_storage& path = GetOutlinePath();
    path.remove_all();
    renderer.m_Shape->AddToPath(path);
    const int32_t count = static_cast<int32_t>(path.total_vertices());
    if (count < 2)
        return false;
    std::vector<platform::GpuVertex>& line = GetVertexScratch(static_cast<size_t>(count));
    const uint32_t colour = PremultipliedColorOf(renderer.m_Color);
    for (int32_t i = 0; i < count; ++i) {
        double x = 0.0, y = 0.0;
        path.vertex(static_cast<unsigned>(i), &x, &y);
        // Scaled first and then moved, as in RenderFill, so a fill and an outline of the same
        // shape with the same values lie on each other.
        line[static_cast<size_t>(i)] = {static_cast<float>(x) * renderer.m_Scale + renderer.m_X,
                                        static_cast<float>(y) * renderer.m_Scale + renderer.m_Y, 0.0f, colour, 0.0f,
                                        0.0f};
    }
    m_Device->SetProjection(Get3DViewSettings().m_Combined.ToDevice());
    m_Device->SetTextureAddress(platform::TextureAddress::Clamp);
    return m_Device->DrawPrimitives(platform::PrimitiveType::LineStrip, nullptr, line.data(), count);
}

void CScreenFrame::Fill(const CColor& color)
{
    // Goes through the blended fill, so a translucent colour mixes with the picture already there
    // and does not replace it.
    FillRect(CRect{0, 0, GetWidth(), GetHeight()}, color);
}

void CScreenFrame::FillRect(const CRect& rect, const CColor& color)
{
    const Corvane::CShape2D shape = MakeRectanglePath(rect);
    CShape2DFillRenderer renderer;
    // The renderer only points at the local shape. That is enough because Render draws before it
    // returns.
    renderer.m_Shape = &shape;
    renderer.m_Color = color;
    Render(renderer);
}

void CScreenFrame::OutlineRect(const CRect& rect, const CColor& color)
{
    const Corvane::CShape2D shape = MakeRectanglePath(rect);
    CShape2DOutlineRenderer renderer;
    renderer.m_Shape = &shape;
    renderer.m_Color = color;
    Render(renderer);
}

void CScreenFrame::SetPixel(int32_t x, int32_t y, const CColor& color)
{
    // A full fill of one pixel's area, with its own path and device call, so it is costly for
    // drawing many points.
    FillRect(CRect{x, y, x + 1, y + 1}, color);
}

void CScreenFrame::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color)
{
    // Packed into a word only to be taken apart again by DrawLineFloat, which holds the shared
    // drawing code.
    const uint32_t word = color.GetWord();
    DrawLineFloat(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                  &word, 1.0f);
}

void CScreenFrame::DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width)
{
    static CPerformanceMonitor monitor("ScreenDX8_LineFloat", 0, 0.0f);
    CPerformanceMonitorScope scope(monitor);
    const float frameWidth = static_cast<float>(GetWidth());
    const float frameHeight = static_cast<float>(GetHeight());
    // Skips a line only when both ends lie beyond the same edge. One that passes a corner outside
    // the frame is still handed on, and one that just touches an edge is drawn.
    if (!colorWord || std::max(x1, x2) < 0.0f || std::min(x1, x2) > frameWidth || std::max(y1, y2) < 0.0f ||
        std::min(y1, y2) > frameHeight)
        return;
    Corvane::CShape2D shape(Corvane::CShape2D::NonZero, 2);
    shape.MoveTo(x1, y1);
    shape.LineTo(x2, y2);
    CShape2DOutlineRenderer renderer;
    renderer.m_Shape = &shape;
    const uint32_t word = *colorWord;
    // The word holds alpha in its top byte, then red, green and blue: 0x80FF0000 is red at alpha
    // 128. Set takes alpha last.
    renderer.m_Color.Set(static_cast<int32_t>((word >> 16) & 0xFF), static_cast<int32_t>((word >> 8) & 0xFF),
                         static_cast<int32_t>(word & 0xFF), static_cast<int32_t>(word >> 24));
    renderer.m_Width = width;
    Render(renderer);
}
