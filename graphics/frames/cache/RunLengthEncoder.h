#pragma once

#include <cstdint>

class CFrame;

// Turning plain frames into run-length planes. Each row becomes codes: 0x80 | n skips n transparent pixels
// (1 to 127), n followed by one value fills n pixels (1 to 63), 0x40 | n followed by n values is a literal
// (1 to 63). The plane block starts with its int32 size, and the row table gives each row's byte offset in it.

// While off (as at start), EncodeRunLengthPlanes leaves frames alone.
void SetRunLengthEncoding(bool on);
bool GetRunLengthEncoding();
// A run of equal keys becomes a fill only when it is longer than this (8 at start; 64 means never).
void SetFillThreshold(int32_t threshold);
int32_t GetFillThreshold();

// How two 32-bit pixels are judged equal for a fill, by the depth the planes will finally have.
enum class ERunKey {
    Palette,     // the game palette index the inverse table gives
    Rgb565,      // the 5-6-5 word
    Rgb565Alpha, // the 5-6-5 word and alpha >> 3
};

// The destination becomes a 32-bit frame of the source's size and hot spot holding the source's pixels whose alpha
// lies in (low, min(high, 255)], and zero elsewhere. False (destination emptied) unless the source is a plain 32-bit
// frame.
bool SplitBand(CFrame& destination, const CFrame& source, int32_t low, int32_t high);

// Replace a plain frame's pixels by run-length plane 0 (values of 4, 1 and 2 bytes). EncodeRows32 sets `kindFlag`
// on the frame; EncodeRows8 gives the banded kind and EncodeRows16 the translucent kind. False, with the frame
// unchanged, for a frame of another depth, without plain pixels, or with borrowed storage.
[[nodiscard]] bool EncodeRows32(CFrame& frame, ERunKey key, uint32_t kindFlag);
[[nodiscard]] bool EncodeRows8(CFrame& frame);
[[nodiscard]] bool EncodeRows16(CFrame& frame);

// A plain 32-bit frame into five planes by opacity band (230-255 plane 0, 179-229 plane 4, 128-178 plane 3,
// 77-127 plane 2, 26-76 plane 1; alpha up to 25 is dropped). `dither` first diffuses the opaque band's colours
// onto the game palette.
[[nodiscard]] bool EncodeBanded(CFrame& frame, bool dither);
// A plain 32-bit frame into an opaque plane 0 (alpha 251-255) and translucent planes 4 (colours) and 3 (the same
// runs, for the alpha) for alpha 6-250; alpha up to 5 is dropped. The keys follow the output depth, 8 or 16; other
// depths leave the frame unencoded and answer false. `dither` first diffuses the opaque colours onto the game
// palette (8) or the 5-6-5 levels (16).
[[nodiscard]] bool EncodeOpaqueTranslucent(CFrame& frame, int32_t outputDepth, bool dither);

// The whole encoding of a frame as a load filter asks it: mode 0 banded, 1 opaque plus translucent, for a chain
// whose output depth is `outputDepth`. True, changing nothing, while encoding is off or for a frame without pixels;
// false for a frame that is run-length already. The corner offset is kept.
[[nodiscard]] bool EncodeRunLengthPlanes(CFrame& frame, int32_t mode, int32_t outputDepth, bool dither);
