/*
 * Blurs a 32-bit frame in place with two one-dimensional passes, along the rows and then down the
 * columns of that result. RenderTo checks the radius and the frame's format and lets the flags
 * choose between a stack blur, which slides a triangle of weights along the line, and a recursive
 * Gaussian. Both sum colours multiplied by alpha and divide by the summed alpha at the end, so
 * fully transparent pixels lend no colour to their neighbours.
 */
#include "graphics/blit/shapes/BlurRenderer.h"

#include "core/timing/PerformanceMonitor.h"
#include "graphics/frames/frame/FrameInterface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t LargestStackRadius = 254;

// One line of pixels: `count` pixels `step` bytes apart.
struct CBlurLine {
    uint8_t* m_First;
    int32_t m_Count;
    intptr_t m_Step;

    uint8_t* At(int32_t index) const { return m_First + index * m_Step; }
};

// Colour sums are channel x alpha, and the alpha sum the alpha, each with weights up to (radius + 1)^2: at the
// largest radius they pass 2^32, so they are 64-bit.
struct CStackSums {
    std::array<int64_t, 4> m_Value{};

    void Add(const uint8_t* pixel, int64_t weight)
    {
        const int64_t alpha = pixel[3];
        for (int32_t c = 0; c < 3; ++c)
            m_Value[c] += pixel[c] * alpha * weight;
        m_Value[3] += alpha * weight;
    }
    void Subtract(const uint8_t* pixel) { Add(pixel, -1); }
    void Add(const CStackSums& other)
    {
        for (int32_t c = 0; c < 4; ++c)
            m_Value[c] += other.m_Value[c];
    }
    void Subtract(const CStackSums& other)
    {
        for (int32_t c = 0; c < 4; ++c)
            m_Value[c] -= other.m_Value[c];
    }
};

// Sliding weighted sums with a triangle of weights 1 .. radius + 1 .. 1 over a stack of the 2r + 1 pixels under the
// window; the ends of the line repeat its end pixels.
void StackBlurLine(const CBlurLine& line, int32_t radius, std::vector<std::array<uint8_t, 4>>& stack)
{
    const int32_t last = line.m_Count - 1;
    const int32_t size = 2 * radius + 1;
    stack.resize(static_cast<size_t>(size));
    CStackSums weighted, incoming, outgoing;
    // The window starts centred on pixel 0, so the slots up to the centre all hold copies of it.
    // For radius 2 the five weights are 1, 2, 3, 2, 1, in total 9; outgoing sums the centre and
    // the slots before it, incoming those after it, with weight 1 each.
    for (int32_t i = 0; i <= radius; ++i) {
        std::memcpy(stack[static_cast<size_t>(i)].data(), line.At(0), 4);
        weighted.Add(line.At(0), i + 1);
        outgoing.Add(line.At(0), 1);
    }
    for (int32_t i = 1; i <= radius; ++i) {
        const uint8_t* pixel = line.At(std::min(i, last));
        std::memcpy(stack[static_cast<size_t>(radius + i)].data(), pixel, 4);
        weighted.Add(pixel, radius + 1 - i);
        incoming.Add(pixel, 1);
    }
    const int64_t totalWeight = static_cast<int64_t>(radius + 1) * (radius + 1);
    int32_t top = radius;
    int32_t read = std::min(radius, last);
    for (int32_t x = 0; x < line.m_Count; ++x) {
        uint8_t* out = line.At(x);
        const int64_t alphaSum = weighted.m_Value[3];
        // Both sums carry the same weights, so these cancel and the quotient is a plain colour of
        // at most 255. A fully transparent window has no colour to recover and gets 0.
        for (int32_t c = 0; c < 3; ++c)
            out[c] = static_cast<uint8_t>(alphaSum > 0 ? weighted.m_Value[c] / alphaSum : 0);
        out[3] = static_cast<uint8_t>(alphaSum / totalWeight);

        // Moving one pixel on lowers the weights of the centre and those before it by one, here,
        // and raises those after it by one once the new pixel has joined incoming. The two running
        // sums do this without visiting the window.
        weighted.Subtract(outgoing);
        // The oldest pixel lies just past the newest in the ring: with radius 2 and top 2, slot (2
        // + 3) % 5 = 0. It must leave outgoing before its slot is overwritten.
        uint8_t* leaving = stack[static_cast<size_t>((top + radius + 1) % size)].data();
        outgoing.Subtract(leaving);
        if (read < last)
            ++read;
        // The pixel read lies ahead of those written, and the ring keeps the original values of
        // those already overwritten; that is what allows blurring in place.
        std::memcpy(leaving, line.At(read), 4);
        incoming.Add(leaving, 1);
        weighted.Add(incoming);
        top = (top + 1) % size;
        const uint8_t* entering = stack[static_cast<size_t>(top)].data();
        outgoing.Add(entering, 1);
        incoming.Subtract(entering);
    }
}

// The step must match the direction: 4 bytes along a row, the stride down a column.
void StackBlurLines(const CBlurImage& image, int32_t radius, intptr_t step, bool alongRows)
{
    if (radius <= 0 || !image.m_Pixels)
        return;
    radius = std::min(radius, LargestStackRadius);
    std::vector<std::array<uint8_t, 4>> stack;
    const int32_t lines = alongRows ? image.m_Height : image.m_Width;
    const int32_t count = alongRows ? image.m_Width : image.m_Height;
    if (count <= 0)
        return;
    for (int32_t i = 0; i < lines; ++i) {
        uint8_t* first = alongRows ? image.m_Pixels + i * image.m_Stride : image.m_Pixels + i * intptr_t{4};
        StackBlurLine(CBlurLine{first, count, step}, radius, stack);
    }
}

// The coefficients of the recursive Gaussian of Young and van Vliet for a radius.
struct CRecursiveCoefficients {
    double m_B = 0.0, m_B1 = 0.0, m_B2 = 0.0, m_B3 = 0.0;

    explicit CRecursiveCoefficients(double radius)
    {
        // s is the Gaussian's sigma, taken as half the radius.
        const double s = radius * 0.5;
        const double q = s < 2.5 ? 3.97156 - 4.14554 * std::sqrt(1.0 - 0.26891 * s) : 0.98711 * s - 0.96330;
        const double q2 = q * q;
        const double q3 = q2 * q;
        const double b0 = 1.0 / (1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3);
        m_B1 = 2.44413 * q + 2.85619 * q2 + 1.26661 * q3;
        m_B2 = -1.4281 * q2 - 1.26661 * q3;
        m_B3 = 0.422205 * q3;
        // Computed before the other three are scaled by b0, which is already a reciprocal here.
        // The four then add up to 1, so a line of one colour keeps its value.
        m_B = 1.0 - (m_B1 + m_B2 + m_B3) * b0;
        m_B1 *= b0;
        m_B2 *= b0;
        m_B3 *= b0;
    }
};

using CSample = std::array<double, 4>;

// One channel of a finished sample as a byte: rounded, and held to 0..255, which the filter's small overshoot and a
// nearly transparent pixel's division can leave.
uint8_t ToByte(double value)
{
    return static_cast<uint8_t>(std::clamp(value + 0.5, 0.0, 255.0));
}

// Runs a third-order filter forward over the line and then backward over that result, which
// cancels the shift a single direction would cause. The line needs at least three pixels, as three
// samples at each start are set by hand.
void RecursiveBlurLine(const CBlurLine& line, const CRecursiveCoefficients& k, std::vector<CSample>& forward,
                       std::vector<CSample>& backward)
{
    const int32_t n = line.m_Count;
    forward.resize(static_cast<size_t>(n));
    backward.resize(static_cast<size_t>(n));
    auto input = [&line](int32_t x) {
        const uint8_t* p = line.At(x);
        const double alpha = p[3];
        return CSample{p[0] * alpha, p[1] * alpha, p[2] * alpha, alpha};
    };
    const double all = k.m_B + k.m_B1 + k.m_B2 + k.m_B3;
    for (int32_t c = 0; c < 4; ++c) {
        auto f = [&forward, c](int32_t x) -> double& { return forward[static_cast<size_t>(x)][c]; };
        auto g = [&backward, c](int32_t x) -> double& { return backward[static_cast<size_t>(x)][c]; };
        // Samples before the line count as equal to the first one, so their coefficients collapse
        // into a single factor; the backward run treats its end likewise.
        f(0) = all * input(0)[c];
        f(1) = k.m_B * input(1)[c] + (k.m_B1 + k.m_B2 + k.m_B3) * f(0);
        f(2) = k.m_B * input(2)[c] + k.m_B1 * f(1) + (k.m_B2 + k.m_B3) * f(0);
        for (int32_t x = 3; x < n; ++x)
            f(x) = k.m_B * input(x)[c] + k.m_B1 * f(x - 1) + k.m_B2 * f(x - 2) + k.m_B3 * f(x - 3);
        const int32_t m = n - 1;
        g(m) = all * f(m);
        g(m - 1) = k.m_B * f(m - 1) + (k.m_B1 + k.m_B2 + k.m_B3) * g(m);
        g(m - 2) = k.m_B * f(m - 2) + k.m_B1 * g(m - 1) + (k.m_B2 + k.m_B3) * g(m);
        for (int32_t x = m - 3; x >= 0; --x)
            g(x) = k.m_B * f(x) + k.m_B1 * g(x + 1) + k.m_B2 * g(x + 2) + k.m_B3 * g(x + 3);
    }
    // Written back after all four channels are filtered, since input() reads the line afresh for
    // each of them.
    for (int32_t x = 0; x < n; ++x) {
        const CSample& sum = backward[static_cast<size_t>(x)];
        uint8_t* out = line.At(x);
        for (int32_t c = 0; c < 3; ++c)
            out[c] = sum[3] > 0.0 ? ToByte(sum[c] / sum[3]) : 0;
        out[3] = ToByte(sum[3]);
    }
}

void RecursiveBlurLines(const CBlurImage& image, double radius, bool alongRows)
{
    const int32_t lines = alongRows ? image.m_Height : image.m_Width;
    const int32_t count = alongRows ? image.m_Width : image.m_Height;
    // Slightly below 0.62 the formula for q turns negative (near -0.003 at radius 0.6), so such
    // radii change nothing. The negated comparison turns NaN away as well.
    if (!(radius >= 0.62) || count < 3 || !image.m_Pixels)
        return;
    const CRecursiveCoefficients coefficients(radius);
    std::vector<CSample> forward, backward;
    for (int32_t i = 0; i < lines; ++i) {
        const CBlurLine line = alongRows ? CBlurLine{image.m_Pixels + i * image.m_Stride, count, 4}
                                         : CBlurLine{image.m_Pixels + i * intptr_t{4}, count, image.m_Stride};
        RecursiveBlurLine(line, coefficients, forward, backward);
    }
}

CPerformanceMonitor& GetRenderMonitor()
{
    static CPerformanceMonitor monitor("BlurRenderer_Render", 0, 0.0f);
    return monitor;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CBlurRenderer, CRenderableObject, 1.0f, nullptr)

void StackBlurHorizontal(const CBlurImage& image, int32_t radius, intptr_t step)
{
    StackBlurLines(image, radius, step, true);
}

void StackBlurVertical(const CBlurImage& image, int32_t radius, intptr_t step)
{
    StackBlurLines(image, radius, step, false);
}

void RecursiveBlurHorizontal(const CBlurImage& image, double radius)
{
    RecursiveBlurLines(image, radius, true);
}

void RecursiveBlurVertical(const CBlurImage& image, double radius)
{
    RecursiveBlurLines(image, radius, false);
}

CBlurRenderer::CBlurRenderer(float radius, uint32_t flags) : m_Radius(radius)
{
    m_Flags = flags;
}

void CBlurRenderer::RenderTo(CFrameInterface& destination)
{
    if (!(m_Radius > 0.0f))
        return;
    CPerformanceMonitorScope scope(GetRenderMonitor());
    // Run-length frames hold codes, not pixels, and other depths have no alpha to weight by.
    if ((destination.GetFlags() & (FrameDepthBits | FrameRunBanded | FrameRunTranslucent)) != FrameDepth32)
        return;
    // The pitch counts pixels, the stride bytes.
    const CBlurImage image{destination.GetPixels(), destination.GetWidth(), destination.GetHeight(),
                           static_cast<intptr_t>(destination.GetPitch()) * 4};
    if (m_Flags & RecursiveBlur) {
        RecursiveBlurHorizontal(image, m_Radius);
        RecursiveBlurVertical(image, m_Radius);
        return;
    }
    // Compared before the conversion, since a huge float does not fit an int32. Smaller radii are
    // rounded to nearest: 2.5 becomes 3, and 0.4 becomes 0, for which the stack blur changes
    // nothing.
    const int32_t radius =
        m_Radius >= static_cast<float>(LargestStackRadius) ? LargestStackRadius : static_cast<int32_t>(m_Radius + 0.5f);
    StackBlurHorizontal(image, radius, 4);
    StackBlurVertical(image, radius, image.m_Stride);
}
