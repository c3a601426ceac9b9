// The printers that show values on sprites, and the AIs that show texts, boxes, balloons and layouts.
#include "game/framework/display/FloatingMessagePlacement.h"
#include "game/framework/display/OverlaySpriteAI.h"
#include "game/framework/display/PowerUpTextDisplayOptions.h"
#include "game/framework/display/PrintPlugInDrawDots.h"
#include "game/framework/display/PrintPlugInPrintFont.h"
#include "game/framework/display/PrintPowerUpTextAI.h"
#include "game/framework/display/ScoreBalloonAI.h"
#include "game/framework/display/SpriteFrameOverlay.h"
#include "game/framework/display/WorkInProgress.h"
#include "game/framework/frameselectors/StillFrameSelector.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "text/fonts/Font.h"
#include "text/overlays/TextSubstitutionList.h"

#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kDotRed = 0xFFFF0000u;

// The columns of a row of the canvas that hold a pixel of the colour.
std::vector<int32_t> ColumnsOf(const CFrame& canvas, int32_t row, uint32_t color)
{
    std::vector<int32_t> columns;
    for (int32_t x = 0; x < canvas.GetWidth(); ++x)
        if (canvas.GetPixel(x, row) == color)
            columns.push_back(x);
    return columns;
}

// Whether any pixel of the rectangle is not transparent black.
bool HasInk(const CFrame& canvas, const CRect& rect)
{
    for (int32_t y = rect.m_Top; y < rect.m_Bottom; ++y)
        for (int32_t x = rect.m_Left; x < rect.m_Right; ++x)
            if (canvas.GetPixel(x, y) != 0)
                return true;
    return false;
}

// The smallest rectangle holding every pixel that is not transparent black.
CRect InkBounds(const CFrame& canvas)
{
    CRect bounds{canvas.GetWidth(), canvas.GetHeight(), 0, 0};
    for (int32_t y = 0; y < canvas.GetHeight(); ++y)
        for (int32_t x = 0; x < canvas.GetWidth(); ++x)
            if (canvas.GetPixel(x, y) != 0) {
                bounds.m_Left = std::min(bounds.m_Left, x);
                bounds.m_Top = std::min(bounds.m_Top, y);
                bounds.m_Right = std::max(bounds.m_Right, x + 1);
                bounds.m_Bottom = std::max(bounds.m_Bottom, y + 1);
            }
    return bounds;
}

class DisplayTest : public ScriptTest {
protected:
    // The printer's dots become single red pixels, 10 apart.
    void UseRedDots(CPrintPlugInDrawDots& dots)
    {
        dots.ResetToDefaults();
        auto* const still = new CStillFrameSelector;
        still->ResetToDefaults();
        still->m_Image = AddSquares(1, 10.0f, 1, MakeColor(255, 0, 0, 255), "Dot");
        delete dots.m_DotImage;
        dots.m_DotImage = still;
    }

    // A layout drawing one red square sprite, 2 pixels wide, at (200, 200): where a balloon's sprite stands.
    void WriteSquareLayout(const char* name)
    {
        AddSquares(1, 10.0f, 2, MakeColor(255, 0, 0, 255), "Square");
        m_Folder.Write(std::string("Resources/") + name + ".FOO",
                       "CFrameOverlayOptions\r\n{\r\nText Overlays=Array\r\n{\r\n"
                       "Array Item=CSpriteFrameOverlay\r\n{\r\nSprite=CSprite\r\n{\r\n"
                       "Image Sequence=Square\r\nPosition=200,200\r\n}\r\n}\r\n}\r\n}\r\n");
        GetFrameOverlayOptionsList().ClearEntries();
        GetFrameOverlayOptionsList().Open("Frame Overlay Options", "Resources", 0);
    }
};

} // namespace

TEST_F(DisplayTest, DotsStayCentredForTheLargestCountWhileTheEditorIsClosed)
{
    CPrintPlugInDrawDots dots;
    UseRedDots(dots);
    CFrame canvas;
    struct Case {
        const char* count;
        bool editorOpen;
        std::vector<int32_t> columns;
    } const cases[] = {
        {"5", false, {25, 35, 45, 55, 65}},
        {"3", false, {25, 35, 45}},     // still centred for 5
        {"3", true, {35, 45, 55}},      // the editor centres on each count
        {"0", false, {}},
        {"-2", false, {}},
        {"a few", false, {}},
    };
    for (const Case& c : cases) {
        MakeCanvas(canvas, 100, 10);
        COpenLevelEditor editor;
        CServiceBinding<CLevelEditorService> binding(GetLevelEditorService(),
                                                     c.editorOpen ? static_cast<CLevelEditorService&>(editor)
                                                                  : GetLevelEditorService().Get());
        dots.Print(CPrintRecord{CJString(c.count), &canvas, 50.0f, 5.0f, nullptr});
        EXPECT_EQ(ColumnsOf(canvas, 5, kDotRed), c.columns) << c.count << (c.editorOpen ? " in the editor" : "");
    }

    // A count from a script is bounded: the row holds at most the most dots, centred for them.
    CPrintPlugInDrawDots many;
    UseRedDots(many);
    many.m_Spacing[0] = 1;
    MakeCanvas(canvas, 2200, 10);
    many.Print(CPrintRecord{CJString("2000000000"), &canvas, 1100.0f, 5.0f, nullptr});
    const std::vector<int32_t> columns = ColumnsOf(canvas, 5, kDotRed);
    ASSERT_EQ(columns.size(), static_cast<size_t>(CPrintPlugInDrawDots::kMostDots));
    EXPECT_EQ(columns.front(), 1100 - CPrintPlugInDrawDots::kMostDots / 2);
}

TEST_F(DisplayTest, PrintsTextOverABoxThatFollowsTheJustification)
{
    CPrintPlugInPrintFont print;
    print.ResetToDefaults();
    ASSERT_NE(print.GetFont(), nullptr);
    EXPECT_EQ(print.m_Justification, JustifyCenter);
    print.m_DrawBackground = true;
    print.m_FillColor.Set(0, 0, 255, 255);
    print.m_OutlineColor.Set(0, 255, 0, 255);
    CFont& font = *print.GetFont();
    const CJString text("Thimble");
    const int32_t half = font.GetTextBlockWidth(text, 9999, 0, JustifyLeft, 0, 0, JustifyLeft, 0, 0, 0) / 2;
    const int32_t top = 40 - font.GetSize() / 2 - 1; // the box's top row

    struct Case {
        int32_t justification;
        uint32_t wrapWidth;
        int32_t left; // the box's left column; the outline is one further out
    } const cases[] = {
        {JustifyCenter, 0, 100 - half - 1},
        {JustifyLeft, 0, 100 - 1},
        {JustifyRight, 0, 100 - 2 * half - 1},
        {JustifyCenter, 300, 100 - 1}, // a wrapped block starts at the point
    };
    for (const Case& c : cases) {
        print.m_Justification = c.justification;
        print.m_WrapWidth = c.wrapWidth;
        CFrame canvas;
        MakeCanvas(canvas, 200, 80);
        print.Print(CPrintRecord{text, &canvas, 100.0f, 40.0f, nullptr});
        EXPECT_EQ(canvas.GetPixel(c.left, top), 0xFF0000FFu) << c.justification << "/" << c.wrapWidth;
        EXPECT_EQ(canvas.GetPixel(c.left - 1, top - 1), 0xFF00FF00u) << c.justification << "/" << c.wrapWidth;
        EXPECT_EQ(canvas.GetPixel(c.left - 2, top - 2), 0u) << c.justification << "/" << c.wrapWidth;
    }

    // Without a background only the text is drawn, about the point.
    print.m_DrawBackground = false;
    print.m_Justification = JustifyCenter;
    print.m_WrapWidth = 0;
    CFrame canvas;
    MakeCanvas(canvas, 200, 80);
    print.Print(CPrintRecord{text, &canvas, 100.0f, 40.0f, nullptr});
    EXPECT_TRUE(HasInk(canvas, CRect{100 - half, 30, 100 + half, 50}));
    EXPECT_FALSE(HasInk(canvas, CRect{0, 0, 100 - half - 2, 80}));
}

TEST_F(DisplayTest, PowerUpTextsRiseFadeAndRunOutFasterForEachNewerOne)
{
    const CPowerUpTextDisplayOptions& options = CPowerUpTextDisplayOptions::Get();
    EXPECT_EQ(options.m_DisplayTime, 2.0f);
    std::vector<CPrintPowerUpTextAI*> texts;
    for (const char* word : {"Oldest", "Middle", "Newest"}) {
        CSprite* const sprite = SpawnPowerUpText(CFPoint{100.4f, 700.0f}, CJString(word));
        ASSERT_NE(sprite, nullptr);
        texts.push_back(static_cast<CPrintPowerUpTextAI*>(sprite->GetAI()));
    }
    EXPECT_EQ(Layer("Effects").GetCount(), 3);
    Run(1);
    // Three texts alive: the oldest runs out three times as fast as it would alone, the newest at its own pace.
    EXPECT_FLOAT_EQ(texts[0]->m_NumSecondsLeft, 2.0f - 3.0f * kFixedStep);
    EXPECT_FLOAT_EQ(texts[1]->m_NumSecondsLeft, 2.0f - 2.0f * kFixedStep);
    EXPECT_FLOAT_EQ(texts[2]->m_NumSecondsLeft, 2.0f - kFixedStep);
    EXPECT_EQ(texts[2]->GetOpacity(), 1.0f);

    // The newest fades over the last quarter of its life, then goes.
    texts[2]->m_NumSecondsLeft = 0.25f;
    EXPECT_FLOAT_EQ(texts[2]->GetOpacity(), 0.5f);
    Run(60);
    EXPECT_EQ(Layer("Effects").GetCount(), 0);
}

TEST_F(DisplayTest, APowerUpTextRisesFromNoLowerThanItsHighestLine)
{
    // Spawned below the highest line (600), it starts there: its top a font size above it.
    CSprite* const sprite = SpawnPowerUpText(CFPoint{100.0f, 700.0f}, CJString("Up"));
    const int32_t size = GetFontList().GetAt(0)->GetSize();
    CFrame canvas;
    MakeCanvas(canvas, 200, 700);
    sprite->Draw(canvas);
    const CRect first = InkBounds(canvas);
    EXPECT_GE(first.m_Top, 600 - size);
    EXPECT_LT(first.m_Top, 600);
    EXPECT_NEAR(first.m_Left + first.m_Right, 200, 2) << "centred on the sprite";

    // A second later it has risen 10 pixels, at the options' speed; the shared blit's opacity is put back.
    Run(60);
    MakeCanvas(canvas, 200, 700);
    sprite->Draw(canvas);
    EXPECT_EQ(InkBounds(canvas).m_Top, first.m_Top - 10);
    EXPECT_EQ(GetBlitTrans().GetOpacity(), 1.0f);
}

TEST_F(DisplayTest, AScoreBalloonFadesOverItsLastSecondAndGoes)
{
    WriteSquareLayout("Balloon");
    CSprite* const sprite = AddSprite(30.0f, 20.0f);
    auto made = std::make_unique<CScoreBalloonAI>(std::make_unique<CTextSubstitutionList>(),
                                                  GetFrameOverlayOptionsList().Find("Balloon", -1), 0.5f);
    CScoreBalloonAI* const balloon = made.get();
    sprite->AdoptAI(std::move(made));
    EXPECT_EQ(sprite->GetAI(), balloon);
    EXPECT_EQ(balloon->GetOpacity(), 0.5f);

    // The layout's point (200, 200) lands on the sprite.
    CFrame canvas;
    MakeCanvas(canvas, 64, 64);
    sprite->DrawDeferred(canvas);
    CColor color;
    canvas.GetPixelColor(30, 20, color);
    EXPECT_NEAR(color.m_Alpha, 128, 4);
    EXPECT_EQ(canvas.GetPixel(33, 20), 0u);

    Run(29);
    EXPECT_EQ(Layer("Lot").GetCount(), 1);
    Run(1);
    EXPECT_EQ(Layer("Lot").GetCount(), 0);
}

// The balloon a check-out or a coin shows: a sprite of its own in front of the layer, at the point, holding the
// balloon with its texts, gone once its time is up.
TEST_F(DisplayTest, AShownScoreBalloonStandsInFrontOfItsLayerWithItsTextsUntilItsTimeIsUp)
{
    WriteSquareLayout("Balloon");
    AddSprite(5.0f, 5.0f);
    auto texts = std::make_unique<CTextSubstitutionList>();
    texts->AddInt("%s[Revenue]", 25);
    const int32_t layout = GetFrameOverlayOptionsList().Find("Balloon", -1);
    ShowScoreBalloon(m_Playfield, "Lot", CFPoint{30.0f, 20.0f}, std::move(texts), layout, 0.5f);

    ASSERT_EQ(Layer("Lot").GetCount(), 2);
    const CSprite& front = *Layer("Lot").At(0);
    EXPECT_EQ(front.GetPosition().m_X, 30.0f);
    EXPECT_EQ(front.GetPosition().m_Y, 20.0f);
    const auto* const balloon = dynamic_cast<const CScoreBalloonAI*>(front.GetAI());
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->m_Foo, layout);
    EXPECT_EQ(balloon->m_Duration, 0.5f);
    ASSERT_NE(balloon->m_TextSubstitutionList, nullptr);
    EXPECT_STREQ(balloon->m_TextSubstitutionList->Apply(CJString("$%s[Revenue]")).GetText(), "$25");

    Run(30);
    EXPECT_EQ(Layer("Lot").GetCount(), 1) << "the balloon goes after its half second";
}

namespace {

bool Overlap(const CRect& a, const CRect& b)
{
    return std::max(a.m_Left, b.m_Left) < std::min(a.m_Right, b.m_Right) &&
           std::max(a.m_Top, b.m_Top) < std::min(a.m_Bottom, b.m_Bottom);
}

// A layer that shows one panel over the floor, as the HUD shows the day's figures.
class CPanelLayer : public CPlayfieldLayer {
public:
    explicit CPanelLayer(const CRect& panel) : m_Panel(panel) {}
    void AddPanels(std::vector<CRect>& panels) const override { panels.push_back(m_Panel); }
    CRect m_Panel;
};

// What the sprite's floating message covers from now on.
CRect CoverOf(const CSprite& sprite)
{
    for (CSpriteAI* ai = sprite.GetAI(); ai; ai = ai->GetSuccessor())
        if (const auto* const message = dynamic_cast<const CFloatingMessage*>(ai))
            return message->GetCover(sprite);
    return CRect{};
}

} // namespace

TEST(FloatingMessagePlacement, FindsTheNearestPlaceClearOfEveryObstacleStackingBeforeMovingAside)
{
    const CRect screen{0, 0, 400, 300};
    struct Case {
        const char* what;
        CRect box;
        std::vector<CRect> obstacles;
        bool found;
        int32_t dx;
        int32_t dy;
    } const cases[] = {
        {"nothing in the way", {100, 100, 160, 120}, {}, true, 0, 0},
        {"off the right edge", {380, 100, 440, 120}, {}, true, -40, 0},
        {"over a box: above it, 4 pixels off", {100, 100, 160, 120}, {{90, 110, 200, 150}}, true, 0, -14},
        {"a box at the top of the screen: below it", {100, 10, 160, 30}, {{90, 0, 200, 40}}, true, 0, 34},
        {"boxes above and below: aside, the nearer way", {100, 100, 160, 120}, {{0, 0, 400, 95}, {0, 125, 400, 300}, {90, 90, 200, 130}},
         true, -74, 0},
        {"no room anywhere", {100, 100, 160, 120}, {{0, 0, 400, 300}}, false, 0, 0},
    };
    for (const Case& c : cases) {
        CRect::CPoint move{-1, -1};
        const bool found = FindClearPlace(c.box, screen, c.obstacles, kFloatingMessageGap, move);
        EXPECT_EQ(found, c.found) << c.what;
        if (found && c.found) {
            EXPECT_EQ(move.m_X, c.dx) << c.what;
            EXPECT_EQ(move.m_Y, c.dy) << c.what;
        }
    }
}

// Texts and balloons spawned at one place stand one above the other, each clear of those before it and of the
// panels the floor's layers show.
TEST_F(DisplayTest, FloatingMessagesStandClearOfEachOtherAndOfThePanelsOverTheFloor)
{
    WriteSquareLayout("Balloon");
    const int32_t layout = GetFrameOverlayOptionsList().Find("Balloon", -1);
    ShowScoreBalloon(m_Playfield, "Effects", CFPoint{300.0f, 400.0f}, nullptr, layout, 2.0f);
    ShowScoreBalloon(m_Playfield, "Effects", CFPoint{300.0f, 400.0f}, nullptr, layout, 2.0f);
    SpawnPowerUpText(CFPoint{300.0f, 402.0f}, CJString("Coming back"));
    SpawnPowerUpText(CFPoint{300.0f, 402.0f}, CJString("Coming back"));
    auto* const panels = new CPanelLayer(CRect{0, 0, 1024, 100});
    panels->SetName(CJString("HUD"));
    m_Playfield.AppendLayer(panels);
    SpawnPowerUpText(CFPoint{500.0f, 90.0f}, CJString("Under the figures"));

    const auto covers = [this] {
        std::vector<CRect> found;
        for (int32_t i = 0; i < Layer("Effects").GetCount(); ++i)
            found.push_back(CoverOf(*Layer("Effects").At(i)));
        return found;
    };
    for (int32_t step = 0; step < 3; ++step) {
        const std::vector<CRect> shown = covers();
        ASSERT_EQ(shown.size(), 5u);
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_FALSE(shown[i].IsEmpty());
            EXPECT_FALSE(Overlap(shown[i], panels->m_Panel)) << "message " << i << " under the panel";
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(Overlap(shown[i], shown[j])) << "messages " << i << " and " << j << " after " << step;
        }
        Run(20);
    }
    // Each balloon goes in front of the layer: the first kept its place, the second stands above it.
    const CSprite& second = *Layer("Effects").At(0);
    const CSprite& first = *Layer("Effects").At(1);
    EXPECT_EQ(first.GetPosition().m_X, 300.0f);
    EXPECT_EQ(first.GetPosition().m_Y, 400.0f);
    EXPECT_EQ(second.GetPosition().m_X, 300.0f);
    EXPECT_LT(second.GetPosition().m_Y, 400.0f);
}

// A text spawned against the screen's edge, as over a customer at the door, stands the gap off it.
TEST_F(DisplayTest, AFloatingMessageKeepsItsGapFromTheScreensEdges)
{
    for (const float x : {0.0f, 3.0f, 1020.0f}) {
        CSprite* const sprite = SpawnPowerUpText(CFPoint{x, 500.0f}, CJString("At the edge"));
        ASSERT_NE(sprite, nullptr);
        const CRect cover = CoverOf(*sprite);
        EXPECT_GE(cover.m_Left, kFloatingMessageGap) << "spawned at " << x;
        EXPECT_LE(cover.m_Right, GetGameScreenWidth() - kFloatingMessageGap) << "spawned at " << x;
        sprite->MarkDeleted();
        Run(1);
    }
}

TEST_F(DisplayTest, AnOverlayAIDrawsItsLayoutElementAtItsSprite)
{
    AddSquares(1, 10.0f, 2, MakeColor(0, 0, 255, 255), "Blue");
    CSprite* const sprite = AddSprite(10.0f, 12.0f);
    auto* const ai = new COverlaySpriteAI;
    auto* const element = new CSpriteFrameOverlay;
    element->m_Sprite = new CSprite;
    element->m_Sprite->SetSequence(GetSequenceList().Find("Blue", -1));
    element->Offset(3, 4); // the element's sprite stands at (3, 4) of the overlay
    ai->m_Overlay = element;
    sprite->AddAI(ai);
    Run(6);
    EXPECT_FLOAT_EQ(ai->m_NumSecondsShowing, 6.0f * kFixedStep);
    CFrame canvas;
    MakeCanvas(canvas, 32, 32);
    sprite->Draw(canvas);
    EXPECT_EQ(canvas.GetPixel(13, 16), 0xFF0000FFu);
    EXPECT_EQ(canvas.GetPixel(10, 12), 0u);
}

TEST_F(DisplayTest, WorkInProgressShowsItsMessageInABoxAndStandsStill)
{
    CSprite* const sprite = AddSprite(120.0f, 40.0f);
    auto* const work = new CWorkInProgress;
    work->ResetToDefaults();
    EXPECT_STREQ(work->m_Message.GetText(), "Work In Progress");
    sprite->AddAI(work);
    std::vector<std::string> log;
    work->ReplaceSuccessor(new CLoggingAI(log, "next", false));
    Run(2);
    EXPECT_TRUE(log.empty()) << "the rest of the chain is not updated";

    CFrame canvas;
    MakeCanvas(canvas, 240, 100);
    sprite->Draw(canvas);
    CRect extent;
    work->GetExtent(extent);
    // The box is centred on the sprite, its white border 8 pixels wide around the black, the message inside.
    EXPECT_LT(extent.m_Left, -10);
    EXPECT_NEAR(extent.m_Left + extent.m_Right, 0, 1);
    EXPECT_NEAR(extent.m_Top + extent.m_Bottom, 0, 1);
    const int32_t left = 120 + extent.m_Left;
    const int32_t top = 40 + extent.m_Top;
    EXPECT_EQ(canvas.GetPixel(left, top), 0xFFFFFFFFu);
    EXPECT_EQ(canvas.GetPixel(left + 7, top + 7), 0xFFFFFFFFu);
    EXPECT_EQ(canvas.GetPixel(left + 8, top + 8), 0xFF000000u);
    EXPECT_EQ(canvas.GetPixel(left - 1, top), 0u);
    EXPECT_TRUE(HasInk(canvas, CRect{110, 35, 130, 45}));
}
