#pragma once

// The colours the display shows where a layout lays a translucent box over the screen (the dimming under a menu or a
// day's result), from the software device's last present.
#include "text/overlays/BoxFrameOverlay.h"

#include "GameScenario.h"

#include <cstdint>
#include <cstdlib>
#include <string>

struct CShownColour {
    int red = 0;
    int green = 0;
    int blue = 0;
};

inline CShownColour ShownColour(int x, int y)
{
    const uint32_t c = ShownPixel(x, y);
    return {static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF)};
}

// Within the rounding of a blend.
inline bool IsNear(const CShownColour& a, const CShownColour& b)
{
    return std::abs(a.red - b.red) <= 3 && std::abs(a.green - b.green) <= 3 && std::abs(a.blue - b.blue) <= 3;
}

inline std::string Describe(const CShownColour& c)
{
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

// The colour the box's fill gives a pixel of the colour under it.
inline CShownColour SeenThrough(const CBoxFrameOverlay& box, const CShownColour& under)
{
    const int a = box.m_FillColor.m_Alpha;
    const auto mix = [a](int over, int below) { return (over * a + below * (255 - a) + 127) / 255; };
    return {mix(box.m_FillColor.m_Red, under.red), mix(box.m_FillColor.m_Green, under.green),
            mix(box.m_FillColor.m_Blue, under.blue)};
}

// The first pixel of the 1024 x 768 screen's edges brighter than white seen through the box, described; empty when
// the box's dimming reaches every edge pixel (no outline of its own, nothing drawn over it there).
inline std::string EdgeBrighterThanTheDim(const CBoxFrameOverlay& dim)
{
    const CShownColour brightest = SeenThrough(dim, {255, 255, 255});
    const auto brighter = [&brightest](int x, int y) {
        const CShownColour c = ShownColour(x, y);
        return c.red > brightest.red + 3 || c.green > brightest.green + 3 || c.blue > brightest.blue + 3
                   ? Describe(c) + " at " + std::to_string(x) + "," + std::to_string(y)
                   : std::string();
    };
    for (int x = 0; x < 1024; ++x)
        for (const int y : {0, 767})
            if (std::string found = brighter(x, y); !found.empty())
                return found;
    for (int y = 0; y < 768; ++y)
        for (const int x : {0, 1023})
            if (std::string found = brighter(x, y); !found.empty())
                return found;
    return {};
}
