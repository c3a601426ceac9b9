#include "graphics/frames/screen/ScreenStatusSurface.h"

#include "core/system/StatusFont.h"
#include "graphics/frames/screen/ScreenFrame.h"

#include "platform/gpu/GpuDevice.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

platform::GpuDevice* GetDrawableDevice()
{
    platform::GpuDevice* device = GetScreenFrame().GetDevice();
    return device && device->IsCreated() ? device : nullptr;
}

} // namespace

void CScreenStatusSurface::MeasureText(const char* text, int& width, int& height)
{
    width = CStatusFont::GetTextWidth(text);
    height = CStatusFont::kLineHeight;
}

void CScreenStatusSurface::FillBlack(int x, int y, int width, int height)
{
    platform::GpuDevice* device = GetDrawableDevice();
    if (!device)
        return;
    // Only the part on the back buffer is made, so an area larger than the screen costs no more than the screen.
    int backWidth = 0, backHeight = 0;
    device->GetBackBufferSize(backWidth, backHeight);
    const int64_t left = std::max(x, 0);
    const int64_t top = std::max(y, 0);
    const int64_t right = std::min<int64_t>(int64_t{x} + width, backWidth);
    const int64_t bottom = std::min<int64_t>(int64_t{y} + height, backHeight);
    if (left >= right || top >= bottom)
        return;
    const std::vector<uint32_t> black(static_cast<size_t>((right - left) * (bottom - top)), kOpaqueBlack);
    // The status lines are a courtesy while loading: one the device refuses is simply not seen.
    (void)device->WriteBackBuffer(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                            static_cast<int>(bottom - top), black.data());
}

void CScreenStatusSurface::DrawText(int x, int y, const char* text)
{
    platform::GpuDevice* device = GetDrawableDevice();
    if (!device)
        return;
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    CStatusFont::RenderText(text, pixels, width, height);
    if (!pixels.empty())
        (void)device->WriteBackBuffer(x, y, width, height, pixels.data()); // as above: a courtesy
}

void CScreenStatusSurface::Flush()
{
    platform::GpuDevice* device = GetDrawableDevice();
    if (!device)
        return;
    // Shown as drawn, without the screen's fades, and the back buffer is not cleared after, unlike the screen's own
    // present: the lines build up piece by piece, and the screen expects a scene begun whenever it draws.
    device->EndScene();
    // Lines the device did not show are shown with the next line, which is drawn over the same back buffer.
    (void)device->Present();
    device->BeginScene();
}

CScreenStatusSurface& GetScreenStatusSurface()
{
    static CScreenStatusSurface surface;
    return surface;
}
