#pragma once

#include <cstdint>

class CCreditsData;
class CFont;
class CFrameInterface;

// Scrolls the credits' lines upwards through a frame at a steady speed, fading them in at the bottom and out at the
// top, and starts again from the bottom once the last line has left the top.
class CCreditsScroller {
public:
    // The lines are the general object of that name; none when it is missing or no credits.
    CCreditsScroller(CFont* font, const char* generalObjectName);

    void SetSpeed(float pixelsPerSecond);
    // The first line starts one line height above the bottom edge.
    void Reset();
    void Draw(CFrameInterface& frame);

    const CCreditsData* GetData() const { return m_Data; }
    // Milliseconds of the engine's clock.
    double GetStartTime() const { return m_StartTime; }

private:
    CCreditsData* m_Data = nullptr;
    CFont* m_Font;
    double m_StartTime = 0.0;
    // Pixels per millisecond.
    float m_Speed = 0.02f;
};
