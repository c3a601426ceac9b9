/*
 * Keeps the screen as a plain array of pixels in memory and draws into it on the CPU. Create and
 * Reset size that array; a draw places its vertices with the current projection and hands them to
 * a rasteriser made for that one call, and Present copies the finished picture into a second
 * array. Drawing and presenting need a successful Create and fail while m_Loss is anything but Ok,
 * whereas reading and writing the back buffer need only the Create.
 */
#include "platform/gpu/software/SoftwareDevice.h"

#include "platform/gpu/software/SoftwareRasteriser.h"
#include "platform/gpu/software/SoftwareTexture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

namespace platform {
namespace {

// As a pixel this is opaque black; OR-ed into a colour it forces alpha to 255 and leaves red,
// green and blue alone.
constexpr uint32_t kOpaque = 0xFF000000u;

} // namespace

bool SoftwareDevice::Create(Window& /*window*/, int width, int height, bool fullScreen, std::string& error)
{
    // Cleared before anything can fail, so that a failed Create leaves the device refusing work
    // even if an earlier one had succeeded.
    m_Created = false;
    m_Loss = DeviceState::Ok;
    if (!MakeBackBuffer(width, height, error))
        return false;
    m_FullScreen = fullScreen;
    m_Created = true;
    return true;
}

bool SoftwareDevice::Reset(int width, int height, bool fullScreen, std::string& error)
{
    if (!m_Created) {
        error = "The drawing device was not created.";
        return false;
    }
    // Lost alone is refused: any other state goes on to the reset, and only its success puts
    // m_Loss back to Ok.
    if (m_Loss == DeviceState::Lost) {
        error = "The drawing device is lost and cannot be reset yet.";
        return false;
    }
    if (!MakeBackBuffer(width, height, error))
        return false;
    m_FullScreen = fullScreen;
    m_Loss = DeviceState::Ok;
    return true;
}

bool SoftwareDevice::MakeBackBuffer(int width, int height, std::string& error)
{
    if (!CheckBackBufferSize(width, height, kMaxBackBufferSide, error))
        return false;
    try {
        m_BackBuffer.assign(static_cast<size_t>(width) * static_cast<size_t>(height), kOpaque);
    } catch (const std::bad_alloc&) {
        error = "There is not enough memory for a screen of that size.";
        return false;
    }
    // Set only once the pixels exist: index arithmetic elsewhere relies on the buffer holding
    // m_Width * m_Height of them.
    m_Width = width;
    m_Height = height;
    return true;
}

void SoftwareDevice::GetBackBufferSize(int& width, int& height) const
{
    width = m_Width;
    height = m_Height;
}

DeviceState SoftwareDevice::TestCooperativeLevel()
{
    return m_Created ? m_Loss : DeviceState::Lost;
}

void SoftwareDevice::Clear(uint32_t argb)
{
    // The game clears the whole screen after each present. The first row is filled pixel by pixel, the rest copied
    // from what is filled already, in blocks that double: AddressSanitizer's builds check each store of a fill
    // but a copy's range once, and a pixel-by-pixel fill of the screen cost a thirtieth of a scenario's time.
    const size_t count = m_BackBuffer.size();
    // At least one pixel, because a start of zero would never grow in the loop below; an empty
    // buffer gives zero and skips the loop.
    const size_t first = std::min(count, static_cast<size_t>(std::max(m_Width, 1)));
    std::fill(m_BackBuffer.begin(), m_BackBuffer.begin() + static_cast<std::ptrdiff_t>(first), argb | kOpaque);
    uint32_t* const pixels = m_BackBuffer.data();
    for (size_t filled = first; filled < count;) {
        // Never more than is filled already, so source and destination cannot overlap, as memcpy
        // requires. At 640 x 480 eight copies take 640 pixels to 163840, and the ninth copies the
        // remaining 143360.
        const size_t block = std::min(filled, count - filled);
        std::memcpy(pixels + filled, pixels, block * sizeof(uint32_t));
        filled += block;
    }
}

bool SoftwareDevice::Present()
{
    if (!m_Created || m_Loss != DeviceState::Ok)
        return false;
    // Copied by memcpy rather than the vector's assignment, which AddressSanitizer's builds turn into its own
    // byte-at-a-time memmove: a twentieth of a whole-game test's time went to copying the screen at each present.
    m_Presented.resize(m_BackBuffer.size());
    // An empty vector's data may be null, which memcpy must not be given even for zero bytes.
    if (!m_BackBuffer.empty())
        std::memcpy(m_Presented.data(), m_BackBuffer.data(), m_BackBuffer.size() * sizeof(uint32_t));
    return true;
}

bool SoftwareDevice::ReadBackBuffer(std::vector<uint32_t>& pixels, int& width, int& height)
{
    if (!m_Created)
        return false;
    // Taken from the back buffer, not from m_Presented, so it includes drawing done since the last
    // Present.
    pixels = m_BackBuffer;
    width = m_Width;
    height = m_Height;
    return true;
}

bool SoftwareDevice::WriteBackBuffer(int x, int y, int width, int height, const uint32_t* pixels)
{
    if (!m_Created || !pixels)
        return false;
    ClippedBlock block;
    // A block with nothing left after clipping counts as written, not as a failure.
    if (!ClipToBackBuffer(m_Width, m_Height, x, y, width, height, block))
        return true;
    const std::ptrdiff_t backRow = m_Width;
    // The caller's full width goes along with the clipped block, since clipping does not shorten
    // the source rows. In a back buffer 640 wide, a block at x 10, y 2 starts at pixel 1290.
    CopyOpaqueRows(pixels, width, block, m_BackBuffer.data() + block.y * backRow + block.x, backRow);
    return true;
}

std::string SoftwareDevice::GetKindName() const
{
    return "software";
}

std::string SoftwareDevice::GetRendererName() const
{
    return "Software rasteriser";
}

std::string SoftwareDevice::GetDescription() const
{
    return GetRendererName() + ", " + std::to_string(m_Width) + " x " + std::to_string(m_Height) +
           (m_FullScreen ? ", full screen" : ", windowed");
}

} // namespace platform

namespace platform {

void SoftwareDevice::GetPresentRect(int& x, int& y, int& width, int& height) const
{
    // Nothing shows the memory back buffer: its pixels are the window's.
    x = y = 0;
    width = m_Width;
    height = m_Height;
}

std::unique_ptr<GpuTexture> SoftwareDevice::CreateTexture(int width, int height)
{
    int acceptedWidth = width, acceptedHeight = height;
    // The adjustment works on copies, and a size it would change is refused, so the caller has to
    // ask for an acceptable size itself.
    if (width <= 0 || height <= 0 || !AdjustTextureSize(acceptedWidth, acceptedHeight) || acceptedWidth != width ||
        acceptedHeight != height)
        return nullptr;
    try {
        return std::make_unique<SoftwareTexture>(width, height);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool SoftwareDevice::DrawPrimitives(PrimitiveType type, const GpuTexture* texture, const GpuVertex* vertices,
                                    int vertexCount)
{
    // Vertices in one primitive, which also bounds the loop below: five vertices make four lines,
    // or three triangles.
    const int fewest = type == PrimitiveType::LineStrip ? 2 : 3;
    if (!m_Created || m_Loss != DeviceState::Ok || !vertices || vertexCount < fewest)
        return false;
    const auto* softwareTexture = dynamic_cast<const SoftwareTexture*>(texture);
    // The cast gives null both for no texture and for another device's; only the second is an
    // error.
    if (texture && !softwareTexture)
        return false;
    try {
        m_Placed.resize(static_cast<size_t>(vertexCount));
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Placed once up front, since neighbouring primitives share vertices.
    for (int i = 0; i < vertexCount; ++i)
        m_Placed[static_cast<size_t>(i)] = PlaceVertex(vertices[i], m_Projection, m_Width, m_Height);

    const SoftwareRasteriser rasteriser({m_BackBuffer.data(), m_Width, m_Height},
                                        {softwareTexture, m_Address, m_Filter, m_Blend});
    const auto placed = [this](int i) -> const RasterVertex& { return m_Placed[static_cast<size_t>(i)]; };
    // A quad of two triangles, the way sprites are drawn.
    if (vertexCount == 4 && type == PrimitiveType::TriangleFan) {
        rasteriser.FillTrianglePair(placed(0), placed(1), placed(2), placed(0), placed(2), placed(3));
        return true;
    }
    if (vertexCount == 4 && type == PrimitiveType::TriangleStrip) {
        // The two triangles share the edge from 1 to 2 here, where the fan's share the one from 0
        // to 2.
        rasteriser.FillTrianglePair(placed(0), placed(1), placed(2), placed(1), placed(2), placed(3));
        return true;
    }
    for (int i = 0; i + fewest <= vertexCount; ++i) {
        switch (type) {
        case PrimitiveType::TriangleStrip:
            rasteriser.FillTriangle(placed(i), placed(i + 1), placed(i + 2));
            break;
        case PrimitiveType::TriangleFan:
            rasteriser.FillTriangle(placed(0), placed(i + 1), placed(i + 2));
            break;
        case PrimitiveType::LineStrip:
            rasteriser.DrawLine(placed(i), placed(i + 1));
            break;
        }
    }
    return true;
}

} // namespace platform
