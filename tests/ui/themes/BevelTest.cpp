/*
 * Checks the bevel round a rectangle by turning the drawn frame into a picture of letters and
 * comparing it with the expected rows. The edges are translucent, so the pixel values to look for
 * are not written out: the same colours are filled over a one-pixel grey canvas, and the results
 * become the key from pixel to letter. The tests vary the sides, the strength, the direction and
 * the font.
 */
#include "ui/themes/Bevel.h"

#include "ThemeTestSupport.h"

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

CColor Rgba(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    CColor color;
    color.SetRGBA(red, green, blue, alpha);
    return color;
}

// A grey canvas, opaque, that every fill blends onto.
void MakeGreyCanvas(CFrame& frame, int32_t width, int32_t height)
{
    // A failed assertion leaves only this helper, which must return void for it; the calling test
    // goes on.
    ASSERT_TRUE(frame.Create(width, height, 32));
    frame.Fill(Rgba(128, 128, 128, 255));
}

// The canvas pixel after the colours were filled over it in turn.
uint32_t Blended(std::initializer_list<CColor> colors)
{
    CFrame pixel;
    MakeGreyCanvas(pixel, 1, 1);
    // Each fill blends over the result of the one before, so listing a colour twice gives a
    // stronger edge than listing it once. An empty list gives the bare grey.
    for (const CColor& color : colors)
        pixel.FillRect(CRect{0, 0, 1, 1}, color);
    return pixel.GetPixel(0, 0);
}

// '.' untouched, 'l' the light edge, 'L' the light edge twice (where top and left lines cross), 'd' the dark edge.
std::string BevelPicture(const CFrame& frame, const CColor& light, const CColor& dark)
{
    // The four blends must differ from one another, or a letter would not identify its edge.
    const std::map<uint32_t, char> letters = {
        {Blended({}), '.'}, {Blended({light}), 'l'}, {Blended({light, light}), 'L'}, {Blended({dark}), 'd'}};
    std::string picture;
    for (int32_t y = 0; y < frame.GetHeight(); ++y) {
        picture += y ? "\n" : "";
        for (int32_t x = 0; x < frame.GetWidth(); ++x) {
            const auto found = letters.find(frame.GetPixel(x, y));
            // A blend outside the key, such as the dark edge laid twice, shows as '?' and so fails
            // the comparison visibly.
            picture += found == letters.end() ? '?' : found->second;
        }
    }
    return picture;
}

} // namespace

TEST(DrawBevel, DrawsOneUnitOfLightAndDarkSteps)
{
    const CColor white24 = Rgba(255, 255, 255, 24);
    const CColor white48 = Rgba(255, 255, 255, 48);
    const CColor black128 = Rgba(0, 0, 0, 128);
    const CColor black160 = Rgba(0, 0, 0, 160);
    // Sinking swaps the colours: white moves from the top left to the bottom right and black the
    // other way. Strong raises white's alpha from 24 to 48 and black's from 128 to 160.
    struct Case {
        bool raised;
        bool strong;
        CColor light;
        CColor dark;
    } const cases[] = {
        {true, false, white24, black128},
        {true, true, white48, black160},
        {false, false, black128, white24},
        {false, true, black160, white48},
    };
    CTenPixelFont font;
    for (const Case& c : cases) {
        CFrame frame;
        MakeGreyCanvas(frame, 8, 7);
        // With this font the bevel is two steps of one pixel, the second set in by one, hence an L
        // at 0, 0 and at 1, 1. The light lines keep the top right and bottom left corners of each
        // step.
        DrawBevel(&font, frame, CRect{0, 0, 8, 7}, c.raised, BevelAllSides, c.strong);
        EXPECT_EQ(BevelPicture(frame, c.light, c.dark), JoinRows({
                                                            "Llllllll",
                                                            "lLllllld",
                                                            "ll....dd",
                                                            "ll....dd",
                                                            "ll....dd",
                                                            "lldddddd",
                                                            "lddddddd",
                                                        }))
            << "raised " << c.raised << " strong " << c.strong;
    }
}

TEST(DrawBevel, DrawsOnlyTheAskedSidesAndStopsBelowFourPixels)
{
    CTenPixelFont font;
    CFrame frame;
    MakeGreyCanvas(frame, 7, 6);
    // Five pixels across: the second step would leave three, so only the first is drawn.
    DrawBevel(&font, frame, CRect{1, 0, 6, 6}, true, BevelTop | BevelRight, false);
    // The right line covers rows 1 to 4 only: row 0 belongs to the top line, and row 5 to the
    // bottom side, which was not asked for.
    EXPECT_EQ(BevelPicture(frame, Rgba(255, 255, 255, 24), Rgba(0, 0, 0, 128)), JoinRows({
                                                                                    ".lllll.",
                                                                                    ".....d.",
                                                                                    ".....d.",
                                                                                    ".....d.",
                                                                                    ".....d.",
                                                                                    ".......",
                                                                                }));
}

TEST(DrawBevel, DrawsNothingWithoutAFont)
{
    CFrame frame;
    MakeGreyCanvas(frame, 6, 6);
    // All sides and the strong colours are requested, so only the missing font can explain an
    // untouched canvas.
    DrawBevel(nullptr, frame, CRect{0, 0, 6, 6}, true, BevelAllSides, true);
    EXPECT_EQ(BevelPicture(frame, Rgba(255, 255, 255, 48), Rgba(0, 0, 0, 160)),
              JoinRows({"......", "......", "......", "......", "......", "......"}));
}
