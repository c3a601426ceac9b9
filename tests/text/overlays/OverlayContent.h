#pragma once

#include "../FontFixture.h"

#include "graphics/frames/frame/Frame.h"

#include <cstdint>
#include <string>

class CFont;
class CFrameOverlayOptions;

// A data root with content for the overlay kinds: the fonts "Test Font" and "Small Font" (the default face at 12 and
// 8 points), solid 4 x 4 pictures "Blue", "Green" and "Red" (one-image sequences, in that order in the sequence
// list), "Letter A" to "Letter Z" (4 x 4, red channel 10 for A, 20 for B and so on), and layouts written by the
// test. The libraries open on first use by the test and are emptied when it ends, since their entries name files of
// the test's folder.
class OverlayContent : public FontFixture {
protected:
    OverlayContent();
    ~OverlayContent() override;

    // Writes "Resources/<name>.FOO".
    void WriteLayout(const std::string& name, const std::string& text);
    // Opens the font, sequence and layout lists over the folder.
    void OpenLibraries();
    // The index of the entry in the sequence list (and the default frame list).
    static int32_t SequenceIndex(const char* name);
    static CFont& FindFont(const char* name);

    // Whether any pixel of the rectangle (right and bottom exclusive) is not transparent.
    static bool AnyInk(const CFrame& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The number of pixels at which two canvases of one size differ.
    static int32_t CountDifferences(const CFrame& a, const CFrame& b);

    static constexpr uint32_t kBlue = 0xFF0000FFu;
    static constexpr uint32_t kGreen = 0xFF00FF00u;
    static constexpr uint32_t kRed = 0xFFFF0000u;
};
