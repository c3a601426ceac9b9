#pragma once

#include "platform/gpu/GpuDevice.h"
#include "platform/gpu/software/SoftwareRasteriser.h"

#include <cstdint>
#include <string>
#include <vector>

// The drawing device of headless runs: the back buffer is a block of 0xAARRGGBB pixels in memory, so what the
// screen drew can be read back exactly.
namespace platform {

class SoftwareDevice final : public GpuDevice {
public:
    // The window is not used: the back buffer lives in memory.
    [[nodiscard]] bool Create(Window& window, int width, int height, bool fullScreen, std::string& error) override;
    bool Reset(int width, int height, bool fullScreen, std::string& error) override;
    bool IsCreated() const override { return m_Created; }
    void GetBackBufferSize(int& width, int& height) const override;

    DeviceState TestCooperativeLevel() override;

    void BeginScene() override {}
    void EndScene() override {}
    void Clear(uint32_t argb) override;
    [[nodiscard]] bool Present() override;

    [[nodiscard]] bool ReadBackBuffer(std::vector<uint32_t>& pixels, int& width, int& height) override;
    // What the last successful present showed, as the back buffer held it (rows top to bottom): what a display
    // would show until the next present. Empty before the first.
    const std::vector<uint32_t>& GetPresentedPicture() const { return m_Presented; }
    [[nodiscard]] bool WriteBackBuffer(int x, int y, int width, int height, const uint32_t* pixels) override;

    std::string GetKindName() const override;
    std::string GetDescription() const override;
    std::string GetRendererName() const override;
    void GetPresentRect(int& x, int& y, int& width, int& height) const override;

    // Makes the device act as a lost one, for tests of the paths that recover: Lost refuses resets, NotReset takes
    // the next successful Reset, which makes it Ok again. While not Ok, presents fail and draws are dropped.
    void SimulateLoss(DeviceState state) { m_Loss = state; }

    [[nodiscard]] std::unique_ptr<GpuTexture> CreateTexture(int width, int height) override;
    void SetTextureAddress(TextureAddress address) override { m_Address = address; }
    void SetTextureFilter(TextureFilter filter) override { m_Filter = filter; }
    void SetBlendMode(BlendMode mode) override { m_Blend = mode; }
    void SetProjection(const GpuMatrix& projection) override { m_Projection = projection; }
    bool DrawPrimitives(PrimitiveType type, const GpuTexture* texture, const GpuVertex* vertices,
                        int vertexCount) override;

private:
    [[nodiscard]] bool MakeBackBuffer(int width, int height, std::string& error);

    std::vector<uint32_t> m_BackBuffer;   // rows top to bottom
    std::vector<uint32_t> m_Presented;
    int m_Width = 0, m_Height = 0;
    bool m_FullScreen = false;
    TextureAddress m_Address = TextureAddress::Repeat;
    TextureFilter m_Filter = TextureFilter::Point;
    BlendMode m_Blend = BlendMode::Over;
    GpuMatrix m_Projection;
    bool m_Created = false;
    DeviceState m_Loss = DeviceState::Ok;
    std::vector<RasterVertex> m_Placed;   // kept between draws, so drawing does not allocate
};

} // namespace platform
