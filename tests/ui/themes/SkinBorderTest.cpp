/*
 * Checks the classic, segmented and alpha borders by drawing each on a small cleared canvas and
 * comparing it, letter by letter, with the expected picture. The back part draws background colour
 * or images, and the front part lines, overlays and highlights. Tests with images write them under
 * a name, open the image set and only then look up the index that the border stores. Most pass no
 * window; the last passes one to show the clipping by its parent.
 */
#include "ThemeTestSupport.h"

#include "core/strings/JString.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "ui/JWindow.h"
#include "ui/themes/AlphaSkinBorder.h"
#include "ui/themes/ClassicSkinBorder.h"
#include "ui/themes/SegmentedImageSkinBorder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Opaque, so where two lines meet the later one replaces the earlier and the picture shows a plain
// letter instead of a blend.
CColor Letter(char letter)
{
    const uint32_t word = LetterColor(letter);
    CColor color;
    color.SetRGBA((word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF, 255);
    return color;
}

// The classic border with one opaque letter per line colour.
CClassicSkinBorder& Lettered(CClassicSkinBorder& border)
{
    border.m_TopOuterColor = Letter('A');
    border.m_TopInnerColor = Letter('B');
    border.m_BottomInnerColor = Letter('C');
    border.m_BottomOuterColor = Letter('D');
    border.m_BackgroundColor = Letter('E');
    return border;
}

} // namespace

TEST(ClassicSkinBorder, DrawsTheTwoPixelFrameOfItsFourColours)
{
    CClassicSkinBorder border;
    CFrame frame;
    MakeCanvas(frame, 8, 7);
    // The rectangle leaves one pixel free all round, so a line drawn outside it would show. Right
    // and bottom are exclusive: 1 to 7 is six columns. A takes the whole top row and left column,
    // while D starts one pixel in.
    Lettered(border).DrawFront(nullptr, frame, CRect{1, 1, 7, 6}, nullptr, false);
    EXPECT_EQ(LetterPicture(frame), JoinRows({
                                        "........",
                                        ".AAAAAA.",
                                        ".ABBBBD.",
                                        ".AB..CD.",
                                        ".ABCCCD.",
                                        ".ADDDDD.",
                                        "........",
                                    }));
}

TEST(ClassicSkinBorder, DrawsNoLineOutsideARectangleTooSmallForIt)
{
    CClassicSkinBorder border;
    CFrame frame;
    MakeCanvas(frame, 4, 3);
    // Two pixels by one have room for the outer colours only: A on the left and D on the right,
    // with no inner line spilling over.
    Lettered(border).DrawFront(nullptr, frame, CRect{1, 1, 3, 2}, nullptr, false);
    EXPECT_EQ(LetterPicture(frame), JoinRows({"....", ".AD.", "...."}));
}

TEST(ClassicSkinBorder, FillsTheBackgroundColourInsideTheTextureMargin)
{
    CClassicSkinBorder border;
    border.m_TextureMargin = 1;
    CFrame frame;
    MakeCanvas(frame, 5, 4);
    // The margin of 1 is taken off each side, so 5 by 4 leaves a fill of 3 by 2.
    Lettered(border).DrawBack(nullptr, frame, CRect{0, 0, 5, 4}, nullptr);
    EXPECT_EQ(LetterPicture(frame), JoinRows({".....", ".EEE.", ".EEE.", "....."}));
}

TEST(ClassicSkinBorder, ComesWithTranslucentLightAndDarkLines)
{
    const CClassicSkinBorder border;
    // 0x18FFFFFF is white at alpha 24 and 0x80000000 is black at alpha 128.
    EXPECT_EQ(border.m_TopOuterColor.GetWord(), 0x18FFFFFFu);
    EXPECT_EQ(border.m_TopInnerColor.GetWord(), 0x18FFFFFFu);
    EXPECT_EQ(border.m_BottomInnerColor.GetWord(), 0x80000000u);
    EXPECT_EQ(border.m_BottomOuterColor.GetWord(), 0x80000000u);
    EXPECT_EQ(border.m_BackgroundColor.GetWord(), 0x18FFFFFFu);
    // An index of -1 means no texture; the border then fills with the background colour.
    EXPECT_EQ(border.m_BackgroundTexture, -1);
}

using SkinBorderImageTest = SkinResourceTest;

TEST_F(SkinBorderImageTest, ClassicBorderTilesItsTextureFromTheInsetCorner)
{
    WriteImage("Weave", {"AB", "CD"});
    OpenImages();
    CClassicSkinBorder border;
    border.m_BackgroundTexture = ImageIndex("Weave");
    border.m_TextureMargin = 1;
    CFrame frame;
    MakeCanvas(frame, 7, 5);
    // Tiling starts at 1, 1 and not at the canvas corner, so the first pixel inside the margin is
    // A. The 2 by 2 image is cut off at the far edges: five columns show ABABA and three rows end
    // on the first row again.
    border.DrawBack(nullptr, frame, CRect{0, 0, 7, 5}, nullptr);
    EXPECT_EQ(LetterPicture(frame), JoinRows({".......", ".ABABA.", ".CDCDC.", ".ABABA.", "......."}));
}

namespace {

// A 5 x 5 image that two-pixel borders cut into nine parts of one letter each.
const std::vector<std::string> kNineParts = {"AABCC", "AABCC", "DDEFF", "GGHII", "GGHII"};

} // namespace

TEST_F(SkinBorderImageTest, SegmentedBorderKeepsCornersAndTilesEdgesAndCentre)
{
    WriteImage("Panel", kNineParts);
    OpenImages();
    CSegmentedImageSkinBorder border;
    border.m_BackgroundImageToSegment = ImageIndex("Panel");
    // Borders of 2 on a 5-pixel image leave a centre of one pixel, which has to be repeated.
    border.m_LeftBorderWidth = border.m_RightBorderWidth = border.m_TopBorderHeight = border.m_BottomBorderHeight = 2;
    border.m_LeftOverhang = 1;
    border.m_BottomOverhang = 1;
    CFrame frame;
    MakeCanvas(frame, 9, 8);
    // The overhangs widen the rectangle by one column on the left and one row at the bottom, to 1,
    // 1, 9, 7. Of its 8 columns the corners keep 2 each and the middle repeats over 4; of its 6
    // rows the middle repeats over 2.
    border.DrawBack(nullptr, frame, CRect{2, 1, 9, 6}, nullptr);
    EXPECT_EQ(LetterPicture(frame), JoinRows({
                                        ".........",
                                        ".AABBBBCC",
                                        ".AABBBBCC",
                                        ".DDEEEEFF",
                                        ".DDEEEEFF",
                                        ".GGHHHHII",
                                        ".GGHHHHII",
                                        ".........",
                                    }));
}

TEST_F(SkinBorderImageTest, SegmentedBorderDrawsOnlyPartsOfPositiveSizeOnANarrowRectangle)
{
    // Borders of 20 on a 30-pixel-wide rectangle: the middle column has a width of -10, so the top and bottom edges
    // and the centre are left out, and the corners and side edges overlap in the middle.
    std::vector<std::string> image(41, std::string(41, 'E'));
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x) {
            // The image is 20 + 1 + 20 pixels each way, so only index 20 belongs to the middle
            // part. The border's widths are not set here, so its initial ones apply.
            const int column = x < 20 ? 0 : x > 20 ? 2 : 1;
            const int row = y < 20 ? 0 : y > 20 ? 2 : 1;
            // Numbers the parts row by row from A to I: the bottom left is 2 * 3 + 0 = 6, which is
            // G.
            image[y][x] = static_cast<char>('A' + row * 3 + column);
        }
    WriteImage("Wide", image);
    OpenImages();
    CSegmentedImageSkinBorder border;
    border.m_OverlayImageToSegment = ImageIndex("Wide");
    CFrame frame;
    MakeCanvas(frame, 30, 50);
    border.DrawFront(nullptr, frame, CRect{0, 0, 30, 50}, nullptr, false);
    std::vector<std::string> expected;
    for (int y = 0; y < 50; ++y) {
        // The height of 50 leaves 50 - 40 = 10 rows for the side edges, rows 20 to 29.
        const char left = y < 20 ? 'A' : y < 30 ? 'D' : 'G';
        // The left parts cover columns 0 to 19 and the right parts 10 to 29. The right ones end up
        // on top, so 10 columns of the left letter remain. The right part's letter is two further
        // on: A and C, D and F, G and I.
        expected.push_back(std::string(10, left) + std::string(20, static_cast<char>(left + 2)));
    }
    EXPECT_EQ(LetterPicture(frame), JoinRows(expected));
}

TEST_F(SkinBorderImageTest, SegmentedBorderWithoutImagesDrawsNothing)
{
    OpenImages();
    // No image index is set, so both draws run on the border's initial values and must leave the
    // canvas empty.
    CSegmentedImageSkinBorder border;
    CFrame frame;
    MakeCanvas(frame, 4, 4);
    border.DrawBack(nullptr, frame, CRect{0, 0, 4, 4}, nullptr);
    border.DrawFront(nullptr, frame, CRect{0, 0, 4, 4}, nullptr, true);
    EXPECT_EQ(LetterPicture(frame), JoinRows({"....", "....", "....", "...."}));
}

TEST_F(SkinBorderImageTest, AlphaBorderCutsTheBackgroundToItsCornersWithinTheSideOffsets)
{
    WriteImage("Felt", {"E"});
    WriteImage("Round", {".B", "BB"});
    OpenImages();
    CAlphaSkinBorder border;
    border.m_BackgroundTexture = ImageIndex("Felt");
    border.m_TopLeftAlpha = ImageIndex("Round");
    border.m_RightSideOffset = 1;
    CFrame frame;
    MakeCanvas(frame, 6, 4);
    // The corner image takes the place of the background in its 2 by 2 pixels: its clear pixel
    // stays clear and its B pixels show. The side offset of 1 keeps the last column empty, so the
    // back is 5 columns wide.
    border.DrawBack(nullptr, frame, CRect{0, 0, 6, 4}, nullptr);
    EXPECT_EQ(LetterPicture(frame), JoinRows({".BEEE.", "BBEEE.", "EEEEE.", "EEEEE."}));
}

TEST_F(SkinBorderImageTest, AlphaBorderFramesTheRectangleWithItsHighlightsAndDecals)
{
    const char* const names[] = {"A", "B", "C", "D", "F", "G", "H", "I", "J", "K"};
    for (const char* name : names)
        WriteImage(name, {name});
    OpenImages();
    CAlphaSkinBorder border;
    border.m_TopLeftHighlight = ImageIndex("A");
    border.m_TopCenterHighlight = ImageIndex("B");
    border.m_TopRightHighlight = ImageIndex("C");
    border.m_CenterLeftHighlight = ImageIndex("D");
    border.m_CenterRightHighlight = ImageIndex("F");
    border.m_BottomLeftHighlight = ImageIndex("G");
    border.m_BottomCenterHighlight = ImageIndex("H");
    border.m_BottomRightHighlight = ImageIndex("I");
    border.m_SpecialTopRightHighlight = ImageIndex("J");
    // The decal lies over the bottom highlight in the middle of the edge: with 5 columns it lands
    // on column 2, giving GHKHI.
    border.m_BottomCenterDecal = ImageIndex("K");
    // The flag changes one part only: with a close button the special highlight J replaces C in
    // the top right corner.
    struct Case {
        bool closeButton;
        const char* topRow;
    } const cases[] = {{false, "ABBBC"}, {true, "ABBBJ"}};
    for (const Case& c : cases) {
        CFrame frame;
        MakeCanvas(frame, 5, 4);
        border.DrawFront(nullptr, frame, CRect{0, 0, 5, 4}, nullptr, c.closeButton);
        EXPECT_EQ(LetterPicture(frame), JoinRows({c.topRow, "D...F", "D...F", "GHKHI"})) << c.closeButton;
    }
}

TEST_F(SkinBorderImageTest, SegmentedBorderStaysWithinWhatTheWindowsParentShows)
{
    WriteImage("Panel", kNineParts);
    OpenImages();
    CSegmentedImageSkinBorder border;
    border.m_BackgroundImageToSegment = ImageIndex("Panel");
    border.m_LeftBorderWidth = border.m_RightBorderWidth = border.m_TopBorderHeight = border.m_BottomBorderHeight = 2;
    CJWindow parent(nullptr);
    parent.SetRect(CRect{0, 0, 6, 6});
    auto* const window = new CJWindow(nullptr);
    parent.AddChild(window, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    // The window reaches from 2 to 8 in a parent that ends at 6, so only its first 4 by 4 pixels
    // can show.
    window->SetRect(CRect{2, 2, 8, 8});
    CFrame frame;
    MakeCanvas(frame, 6, 6);
    // Passing the window is what brings in the clipping. The full border would be AABBCC across
    // and A, D, G down; after 4 pixels each way the right column and the bottom row of parts are
    // cut away.
    border.DrawBack(window, frame, CRect{0, 0, 6, 6}, nullptr);
    EXPECT_EQ(LetterPicture(frame), JoinRows({"AABB..", "AABB..", "DDEE..", "DDEE..", "......", "......"}));
}
