#pragma once

// A point or vector of two floats in a layer's coordinates (pixels), as sprites and scripts keep positions, scales
// and velocities. Laid out as two consecutive floats, the layout the float point property reads and writes.
struct CFPoint {
    float m_X = 0.0f;
    float m_Y = 0.0f;
};
