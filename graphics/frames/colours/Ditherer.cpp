/*
 * Turns a stream of colours, fed left to right and row after row, into choices whose errors are
 * passed on to later pixels. Each pixel takes one BeginPixel, then EndPixel until it answers
 * false; DitherPixel runs that loop itself against the palette. Ring position and column advance
 * in BeginPixel, so EndPixel already stands at the next pixel's slot.
 */
#include "graphics/frames/colours/Ditherer.h"

#include "graphics/frames/colours/Palette.h"

#include <algorithm>
#include <cmath>

// A width below 1 counts as 1, which keeps both modulo divisors above zero.
CDitherer::CDitherer(int32_t width, float strength, CPalette* palette, CPalette* table)
    : m_Width(std::max(width, 1)), m_RingSize(std::max(width, 1) + 1), m_StrengthSquared(strength * strength),
      m_Palette(palette), m_Table(table)
{
    for (std::vector<float>& errors : m_Errors)
        errors.assign(static_cast<size_t>(m_RingSize), 0.0f);
}

void CDitherer::BeginPixel(float red, float green, float blue)
{
    const float wanted[3] = {red, green, blue};
    for (int32_t c = 0; c < 3; ++c) {
        m_Wanted[c] = wanted[c];
        m_Adjusted[c] = std::clamp(wanted[c] - m_Errors[c][static_cast<size_t>(m_Position)], 0.0f, 1.0f);
        // Emptied once read, because EndPixel reuses this slot for the pixel below and to the
        // right, one ring length ahead.
        m_Errors[c][static_cast<size_t>(m_Position)] = 0.0f;
    }
    m_Position = (m_Position + 1) % m_RingSize;
    m_PixelColumn = m_Column;
    m_Column = (m_Column + 1) % m_Width;
    m_Retried = false;
}

void CDitherer::Spread(int32_t slot, int32_t weight, const float* error)
{
    const auto at = static_cast<size_t>(slot % m_RingSize);
    for (int32_t c = 0; c < 3; ++c)
        m_Errors[c][at] += static_cast<float>(weight) * error[c];
}

bool CDitherer::EndPixel(float red, float green, float blue)
{
    const float chosen[3] = {red, green, blue};
    if (!m_Retried) {
        float distance = 0.0f;
        for (int32_t c = 0; c < 3; ++c)
            distance += (m_Wanted[c] - chosen[c]) * (m_Wanted[c] - chosen[c]);
        // Both sides are squared, so no root is needed. After one retry the second choice stands,
        // however far off it is.
        if (distance > m_StrengthSquared) {
            m_Retried = true;
            for (int32_t c = 0; c < 3; ++c)
                m_Adjusted[c] = m_Wanted[c];
            return true;
        }
    }
    // Positive when the choice is too bright, which is why BeginPixel subtracts it. The weights 7,
    // 3, 5 and 1 add up to the 16 divided by here.
    float error[3];
    for (int32_t c = 0; c < 3; ++c)
        error[c] = (chosen[c] - m_Adjusted[c]) / 16.0f;
    // With width 4 and the current pixel in slot 0, m_Position is 1 and the three pixels below
    // fall in slots 3, 4 and 0.
    Spread(m_Position, 7, error);
    if (m_PixelColumn > 0)
        Spread(m_Position + m_Width - 2, 3, error);
    Spread(m_Position + m_Width - 1, 5, error);
    if (m_PixelColumn < m_Width - 1)
        Spread(m_Position + m_Width, 1, error);
    return false;
}

uint8_t CDitherer::DitherPixel(float red, float green, float blue)
{
    BeginPixel(red, green, blue);
    uint8_t index = 0;
    do {
        // The pixel still counts here: BeginPixel has moved on, but no error is spread.
        if (!m_Table || !m_Palette)
            return 0;
        const auto toByte = [](float channel) { return static_cast<int32_t>(std::lrintf(channel * 255.0f)); };
        index = m_Table->FindNearest(toByte(m_Adjusted[0]), toByte(m_Adjusted[1]), toByte(m_Adjusted[2]), 1, 256);
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        m_Palette->GetColor(index, r, g, b);
        red = static_cast<float>(r) / 255.0f;
        green = static_cast<float>(g) / 255.0f;
        blue = static_cast<float>(b) / 255.0f;
    } while (EndPixel(red, green, blue));
    return index;
}
