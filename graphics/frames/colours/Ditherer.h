#pragma once

#include <cstdint>
#include <vector>

class CPalette;

// Floyd-Steinberg error diffusion along rows of a fixed width, with a limit: when the colour chosen for a pixel lies
// further than `strength` from the colour wanted, the pixel is chosen once more from the wanted colour itself and
// no carried error. Channels are 0..1. The carried errors live in a ring of width + 1 entries.
class CDitherer {
public:
    // The palette and its lookup table (a keyed table such as the game palette's inverse) serve DitherPixel; a
    // ditherer whose caller chooses colours itself has neither.
    CDitherer(int32_t width, float strength, CPalette* palette, CPalette* table);

    // The palette index for the next pixel of the row.
    uint8_t DitherPixel(float red, float green, float blue);

    // The wanted colour less the error carried to this pixel, clamped, becomes the adjusted colour the caller
    // chooses for.
    void BeginPixel(float red, float green, float blue);
    // True when the caller must choose again for the adjusted colour (now the wanted colour); otherwise the error
    // of the choice is spread to the pixels that follow.
    bool EndPixel(float red, float green, float blue);
    float GetAdjustedRed() const { return m_Adjusted[0]; }
    float GetAdjustedGreen() const { return m_Adjusted[1]; }
    float GetAdjustedBlue() const { return m_Adjusted[2]; }

private:
    void Spread(int32_t slot, int32_t weight, const float* error);

    int32_t m_Width;
    int32_t m_RingSize;
    int32_t m_Position = 0;
    int32_t m_Column = 0;
    // The column of the pixel between BeginPixel and EndPixel.
    int32_t m_PixelColumn = 0;
    std::vector<float> m_Errors[3];
    float m_StrengthSquared;
    CPalette* m_Palette;
    CPalette* m_Table;
    float m_Wanted[3] = {};
    float m_Adjusted[3] = {};
    bool m_Retried = false;
};
