/*
 * Checks a single sprite from its registered properties to dragging: saving, frame advance,
 * motion, the AI chain, drawing, hit tests, collision and geometry. Tests that need an image build
 * small sequences in memory, register them and give the sprite the resulting id, then read back
 * pixels of a small canvas. Tests of the AI chain use AIs that log their calls, or that destroy a
 * sprite in the middle of an update. Many checks are tables of cases placed on either side of a
 * limit.
 */
#include "game/framework/sprites/Sprite.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/dynamic/DynamicPropertyValues.h"
#include "object/properties/Property.h"
#include "graphics/blit/shapes/HitPolygon.h"
#include "graphics/frames/cache/RunLengthEncoder.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/sequences/Sequence.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/SpriteAI.h"

#include "SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Pixel words hold alpha in the top byte, then red, green and blue.
constexpr uint32_t kOpaqueRed = 0xFFFF0000u;

TEST(SpriteClass, RegistersItsPropertiesInFileOrderWithTheirDefaults)
{
    CClassInfo* const info = CSprite::SGetClassInfo();
    EXPECT_STREQ(info->GetName(), "CSprite");
    EXPECT_EQ(info->GetParent(), CObject::SGetClassInfo());
    const char* const names[] = {"Scripting Name", "PlugIns", "AI",    "Image Sequence",
                                 "Position",       "Angle",   "Scale", "Flags"};
    // Inherited properties come first in the class, so the sprite's own are counted from here. The
    // order of the names is checked because it is the order in which they are written.
    const int32_t first = info->GetInheritedCount();
    ASSERT_EQ(info->GetPropertyCount() - first, static_cast<int32_t>(std::size(names)));
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(names)); ++i)
        EXPECT_STREQ(info->GetProperty(first + i)->GetName(), names[i]) << i;
    EXPECT_STREQ(info->FindProperty("Angle")->GetUnits().GetText(), "Rad");
    EXPECT_EQ(info->FindProperty("Flags")->GetVisibility(), kPropertyHidden);

    CSprite sprite;
    sprite.ResetToDefaults();
    EXPECT_EQ(sprite.GetFlags(), 3u);
    EXPECT_EQ(sprite.GetScale().m_X, 1.0f);
    EXPECT_EQ(sprite.GetScale().m_Y, 1.0f);
    EXPECT_EQ(sprite.GetHueStyle(), -1);
    EXPECT_EQ(sprite.GetColor().GetWord(), 0xFFFFFFFFu);
}

TEST_F(SpriteTest, KeepsItsPropertiesThroughTheTextForm)
{
    const int32_t id = AddSquares(2, 10.0f, 4, MakeColor(255, 0, 0, 255), "Red");
    CSprite sprite;
    sprite.SetScriptingName(CJString("Cashier"));
    sprite.SetSequence(id);
    sprite.SetPosition(12.5f, -3.0f);
    sprite.SetAngle(1.5f);
    sprite.SetScale({2.0f, 0.5f});
    // SetFlags replaces the whole set, so flags that are not named here are cleared.
    sprite.SetFlags(SpriteVisible | SpriteNoShadow);

    // The clone must equal its source as a whole, and the single checks after it name the value at
    // fault if one is lost.
    std::unique_ptr<CObject> copy(sprite.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(sprite));
    const auto& read = static_cast<const CSprite&>(*copy);
    EXPECT_STREQ(read.GetScriptingName().GetText(), "Cashier");
    EXPECT_EQ(read.GetSequenceId(), id);
    EXPECT_EQ(read.GetPosition().m_X, 12.5f);
    EXPECT_EQ(read.GetAngle(), 1.5f);
    EXPECT_EQ(read.GetFlags(), SpriteVisible | SpriteNoShadow);

    const std::string path = m_Folder / "Sprite.txt";
    ASSERT_TRUE(sprite.SaveToFile(path.c_str(), 0));
    const std::string text = ReadWholeFile(path);
    EXPECT_NE(text.find("Image Sequence"), std::string::npos) << text;
    CSprite loaded;
    // The second way round goes through a file, and the loaded sprite must equal the one that was
    // saved.
    ASSERT_TRUE(loaded.LoadFromFile(path.c_str(), 0));
    EXPECT_TRUE(loaded.IsEqual(sprite));
}

TEST(SpriteOpacity, StoresTheRoundedAlphaAndKeepsTheColour)
{
    // Opacity is scaled to 255 and rounded: 0.5 gives 127.5 and so 128, and 0.4 gives 102. Values
    // outside 0 to 1 are clamped, so -1 gives 0 and 2 gives 255.
    struct Case {
        float opacity;
        int32_t alpha;
    } const cases[] = {{0.5f, 128}, {0.4f, 102}, {0.0f, 0}, {1.0f, 255}, {-1.0f, 0}, {2.0f, 255}};
    for (const Case& c : cases) {
        CSprite sprite;
        sprite.SetColor(MakeColor(10, 20, 30, 255));
        sprite.SetOpacity(c.opacity);
        EXPECT_EQ(sprite.GetColor().m_Alpha, c.alpha) << c.opacity;
        EXPECT_EQ(sprite.GetColor().m_Red, 10);
        EXPECT_EQ(sprite.GetColor().m_Blue, 30);
    }
}

TEST_F(SpriteTest, AdvancesFramesAndWrapsOnceThenRestarts)
{
    const int32_t id = AddSquares(30, 10.0f, 2, MakeColor(255, 0, 0, 255), "Thirty");
    // Thirty frames at ten a second. One second leads to frame 10. Five seconds lead to 50, less
    // 30 is 20. Seven lead to 70, and as 40 is still past the end after one wrap, the sequence
    // restarts at 0. 2.95 seconds give position 29.5, which is frame 29 and no wrap.
    struct Case {
        float dt;
        bool wrapped;
        int32_t frame;
    } const cases[] = {{1.0f, false, 10}, {5.0f, true, 20}, {7.0f, true, 0}, {2.95f, false, 29}};
    for (const Case& c : cases) {
        CSprite sprite;
        sprite.SetSequence(id);
        EXPECT_EQ(sprite.AdvanceFrame(c.dt), c.wrapped) << c.dt;
        EXPECT_EQ(sprite.GetFrameIndex(), c.frame) << c.dt;
    }
    // Without a sequence there is nothing to advance: no wrap is reported and the frame stays 0.
    CSprite still;
    EXPECT_FALSE(still.AdvanceFrame(1.0f));
    EXPECT_EQ(still.GetFrameIndex(), 0);
}

TEST_F(SpriteTest, SetSequenceKeepsTheFrameInsideTheNewSequence)
{
    const int32_t longer = AddSquares(10, 10.0f, 2, MakeColor(255, 0, 0, 255), "Ten");
    const int32_t shorter = AddSquares(3, 10.0f, 2, MakeColor(255, 0, 0, 255), "Three");
    CSprite sprite;
    sprite.SetSequence(longer);
    // The position keeps its fraction, while the index drops it: 7.5 is frame 7.
    sprite.SetFrame(7.5f);
    EXPECT_EQ(sprite.GetFrameIndex(), 7);
    // Position 7.5 lies beyond three frames, so it is pulled back to the last one, exactly 2.0
    // with no fraction left.
    sprite.SetSequence(shorter);
    EXPECT_EQ(sprite.GetFrameIndex(), 2);
    EXPECT_EQ(sprite.GetFramePosition(), 2.0f);
    sprite.SetSequence(0);
    EXPECT_EQ(sprite.GetSequence(), nullptr);
    EXPECT_EQ(sprite.GetCurrentFrame(), nullptr);
    // An id that names no sequence acts like 0: the sprite simply has no image.
    sprite.SetSequence(999);
    EXPECT_EQ(sprite.GetSequence(), nullptr);
}

TEST(SpriteUpdate, AppliesAccelerationThenVelocityUnlessMotionIsOff)
{
    CSprite sprite;
    sprite.SetVelocity(1.0f, 2.0f);
    sprite.SetAcceleration(0.5f, 0.0f);
    // Acceleration comes first: the velocity goes from 1 to 1.5, and the position then moves by
    // 1.5. In the opposite order the position would be 1.
    sprite.Update();
    EXPECT_EQ(sprite.GetVelocity().m_X, 1.5f);
    EXPECT_EQ(sprite.GetPosition().m_X, 1.5f);
    EXPECT_EQ(sprite.GetPosition().m_Y, 2.0f);
    EXPECT_TRUE(sprite.IsStarted());

    // The flag stops both steps, so the acceleration that is still set must not build up speed in
    // the meantime.
    sprite.SetFlags(sprite.GetFlags() | SpriteNoMotion);
    sprite.Update();
    EXPECT_EQ(sprite.GetPosition().m_X, 1.5f);
    EXPECT_EQ(sprite.GetVelocity().m_X, 1.5f);
}

TEST(SpriteUpdate, StartsOnlyTheHeadAndUpdatesTheRestOnlyWhenForwarded)
{
    std::vector<std::string> log;
    CSprite sprite;
    // The last argument tells the logging AI whether to pass its update on to the next one. Here
    // it does not, so the tail logs neither a start nor an update.
    sprite.AddAI(new CLoggingAI(log, "head", false));
    sprite.AddAI(new CLoggingAI(log, "tail", false));
    sprite.Update();
    sprite.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"head start", "head update", "head update"}));
    EXPECT_TRUE(sprite.GetAI()->HasBeenUpdated());

    log.clear();
    CFrame canvas;
    MakeCanvas(canvas, 4, 4);
    // Drawing and messages reach the whole chain even though the head forwards no update.
    sprite.Draw(canvas);
    CMessage message("Anything");
    sprite.OnMessage(message);
    EXPECT_EQ(log, (std::vector<std::string>{"head draw", "tail draw", "head message", "tail message"}));

    std::vector<std::string> forwarded;
    CSprite chained;
    chained.AddAI(new CLoggingAI(forwarded, "head", true));
    chained.AddAI(new CLoggingAI(forwarded, "tail", false));
    chained.Update();
    // The forwarded update reaches the tail, but the start is given to the head alone.
    EXPECT_EQ(forwarded, (std::vector<std::string>{"head start", "head update", "tail update"}));
}

// An AI that destroys its own sprite, as a script that removes what it runs on does.
class CSelfDestroyingAI : public CSpriteAI {
public:
    CClassInfo* GetClassInfo() const override { return CSpriteAI::SGetClassInfo(); }
    // The sprite is freed while its own update is still running, so nothing may touch the record's
    // sprite after this.
    void Update(const CSpriteAIUpdateRecord& record) override { delete record.m_Sprite; }
};

TEST(SpriteUpdate, StopsWhenItsAIDestroysTheSprite)
{
    // The sprite must come from the heap, as its AI deletes it. The velocity gives the update a
    // motion step that it would wrongly apply to freed memory.
    auto* const sprite = new CSprite;
    sprite->SetVelocity(1.0f, 1.0f);
    sprite->AddAI(new CSelfDestroyingAI);
    sprite->Update(); // the sanitizer fails the test if the update touches the freed sprite
    // The global pointer to the updating sprite must not be left pointing at the freed one.
    EXPECT_EQ(GetCurrentlyUpdatingSprite(), nullptr);
}

// An AI that updates another sprite from inside its own update, as a leader that steps its followers does.
class CUpdatingOtherAI : public CSpriteAI {
public:
    explicit CUpdatingOtherAI(CSprite* other) : m_Other(other) {}
    CClassInfo* GetClassInfo() const override { return CSpriteAI::SGetClassInfo(); }
    // Runs a second sprite update inside the first, so the record of which sprite is updating has
    // to cope with nesting.
    void Update(const CSpriteAIUpdateRecord&) override { m_Other->Update(); }

private:
    CSprite* m_Other;
};

// An AI that destroys a sprite it was given.
class CDestroyingOtherAI : public CSpriteAI {
public:
    explicit CDestroyingOtherAI(CSprite* victim) : m_Victim(victim) {}
    CClassInfo* GetClassInfo() const override { return CSpriteAI::SGetClassInfo(); }
    void Update(const CSpriteAIUpdateRecord&) override { delete m_Victim; }

private:
    CSprite* m_Victim;
};

TEST(SpriteUpdate, StopsWhenAnotherSpritesUpdateDestroysIt)
{
    CSprite follower;
    follower.SetVelocity(1.0f, 0.0f);
    auto* const leader = new CSprite;
    leader->SetVelocity(1.0f, 1.0f);
    leader->AddAI(new CUpdatingOtherAI(&follower));
    // The two AIs form a loop: the leader's update runs the follower's, and that one deletes the
    // leader. Control then returns into an update whose sprite is gone. The follower stays on the
    // stack and must survive.
    follower.AddAI(new CDestroyingOtherAI(leader));
    leader->Update(); // the sanitizer fails the test if the leader's update goes on with the freed leader
    EXPECT_EQ(GetCurrentlyUpdatingSprite(), nullptr);
    // The follower itself was not harmed and finished its step.
    EXPECT_EQ(follower.GetPosition().m_X, 1.0f);
}

TEST(SpriteAIChain, FindsAIsByClassAndQueriesOnlyInteractiveSprites)
{
    std::vector<std::string> log;
    CSprite sprite;
    // A sprite with no AI has nobody to ask and answers no.
    EXPECT_FALSE(sprite.QueryAI(1, 1));
    auto* const head = new CLoggingAI(log, "head", false);
    sprite.AddAI(head);
    EXPECT_EQ(head->GetOwner(), &sprite);
    EXPECT_EQ(sprite.FindAIOfClass(CSpriteAI::SGetClassInfo()), head);
    // A class that no AI in the chain belongs to gives null.
    EXPECT_EQ(sprite.FindAIOfClass(CSprite::SGetClassInfo()), nullptr);
    EXPECT_TRUE(sprite.QueryAI(2, 2));
    EXPECT_FALSE(sprite.QueryAI(1, 2));
    // Both queries reached the AI, the refused one included.
    EXPECT_EQ(log.size(), 2u);

    // Setting only the visible flag drops the others from the defaults. The query now answers yes
    // without asking the AI, which would have refused 1 and 2, and the empty log confirms that it
    // was not asked.
    sprite.SetFlags(SpriteVisible);
    log.clear();
    EXPECT_TRUE(sprite.QueryAI(1, 2));
    EXPECT_TRUE(log.empty());

    // Only the head hears a forwarded value.
    sprite.AddAI(new CLoggingAI(log, "tail", false));
    sprite.ForwardToAI(7);
    EXPECT_EQ(log, std::vector<std::string>{"head notify 7"});
}

TEST_F(SpriteTest, DrawsItsImageWithItsBlitWhenWhiteAndTintedOtherwise)
{
    const int32_t id = AddSquares(1, 10.0f, 4, MakeColor(255, 0, 0, 255), "Red");
    CSprite sprite;
    sprite.SetSequence(id);
    // The 4 x 4 square has its hot spot in the middle, so at 8,8 it covers pixels 6 to 9. That
    // makes 6,6 its first corner and leaves 10,10 just outside.
    sprite.SetPosition(8.0f, 8.0f);
    CFrame canvas;
    MakeCanvas(canvas, 16, 16);
    sprite.Draw(canvas);
    EXPECT_EQ(PixelWord(canvas, 8, 8), kOpaqueRed);
    EXPECT_EQ(PixelWord(canvas, 6, 6), kOpaqueRed);
    EXPECT_EQ(PixelWord(canvas, 10, 10), 0u);

    MakeCanvas(canvas, 16, 16);
    // Half opacity changes the colour from plain white, so the image takes the tinted path. The
    // test asks only for an alpha strictly between 0 and 255, not for an exact blend.
    sprite.SetOpacity(0.5f);
    sprite.Draw(canvas);
    const uint32_t tinted = PixelWord(canvas, 8, 8);
    EXPECT_NE(tinted, kOpaqueRed);
    EXPECT_NE(tinted >> 24, 0u);
    EXPECT_LT(tinted >> 24, 255u);

    MakeCanvas(canvas, 16, 16);
    sprite.SetVisible(false);
    // All passes are run, so a hidden sprite must stay out of each of them and not just the main
    // one.
    sprite.DrawAllPasses(canvas);
    EXPECT_EQ(PixelWord(canvas, 8, 8), 0u);
}

TEST_F(SpriteTest, DrawsADeferredImageOnlyInTheDeferredPass)
{
    const int32_t id = AddSquares(1, 10.0f, 2, MakeColor(255, 0, 0, 255), "Red");
    CSprite sprite;
    sprite.SetSequence(id);
    sprite.SetPosition(2.0f, 2.0f);
    sprite.SetDeferredImage(true);
    CFrame canvas;
    MakeCanvas(canvas, 4, 4);
    // The three ordinary passes must leave the canvas empty before the deferred one puts the image
    // on it.
    sprite.PreDraw(canvas);
    sprite.Draw(canvas);
    sprite.PostDraw(canvas);
    EXPECT_EQ(PixelWord(canvas, 2, 2), 0u);
    sprite.DrawDeferred(canvas);
    EXPECT_EQ(PixelWord(canvas, 2, 2), kOpaqueRed);
}

TEST_F(SpriteTest, TurnsAndScalesItsImageAboutItsPosition)
{
    // A 1 x 3 bar pointing down from the hot spot, turned a quarter and doubled, points along x.
    auto* const bar = new CSequence;
    bar->ResetToDefaults();
    auto* const frame = new CFrame;
    ASSERT_TRUE(frame->Create(1, 3, 32));
    for (int32_t y = 0; y < 3; ++y)
        frame->SetPixel(0, y, MakeColor(255, 0, 0, 255));
    bar->AddFrame(frame);
    const int32_t id = AddSequence(bar, "Bar");
    CSprite sprite;
    sprite.SetSequence(id);
    sprite.SetPosition(10.0f, 10.0f);
    sprite.SetAngle(3.14159265f / 2.0f);
    sprite.SetUniformScale(2.0f);
    CRect bounds;
    sprite.GetBounds(bounds);
    // Doubled, the bar is 2 x 6, and a quarter turn makes it 6 x 2. The limits leave one pixel for
    // rounding the rotated corners.
    EXPECT_GE(bounds.GetWidth(), 5) << bounds.m_Left << "," << bounds.m_Top << "," << bounds.m_Right << ","
                                    << bounds.m_Bottom;
    EXPECT_LE(bounds.GetHeight(), 3);
}

TEST_F(SpriteTest, ShowsAnEditorOnlyImageOnlyWhileTheEditorIsOpen)
{
    const int32_t id = AddSquares(1, 10.0f, 2, MakeColor(255, 0, 0, 255), "Marker");
    CSequence* const sequence = GetSequenceList().GetAt(id);
    // The setting is a dynamic property, found by name in the registry rather than through an
    // accessor. The sequence must make its dynamic values exist before one can be written, and the
    // cast has to match the property's type.
    CProperty* const editorOnly = sequence->GetDynamicPropertyRegistry()->Find("Editor Only");
    ASSERT_NE(editorOnly, nullptr);
    *static_cast<bool*>(sequence->EnsureDynamicValues().GetOrAdd(editorOnly)) = true;

    CSprite sprite;
    sprite.SetSequence(id);
    sprite.SetPosition(2.0f, 2.0f);
    CFrame canvas;
    MakeCanvas(canvas, 4, 4);
    sprite.Draw(canvas);
    EXPECT_EQ(PixelWord(canvas, 2, 2), 0u);

    // The editor shows what only the editor may see.
    COpenLevelEditor editor;
    {
        // The same sprite is drawn on the same canvas; the bound open editor is the one thing that
        // has changed.
        CServiceBinding<CLevelEditorService> binding(GetLevelEditorService(), editor);
        sprite.Draw(canvas);
    }
    EXPECT_EQ(PixelWord(canvas, 2, 2), kOpaqueRed);
}

TEST_F(SpriteTest, SortsByItsPositionRaisedByTheSequencesYSort)
{
    const int32_t id = AddSquares(1, 10.0f, 2, MakeColor(255, 0, 0, 255), "Tall");
    CSprite sprite;
    sprite.SetPosition(0.0f, 50.0f);
    EXPECT_EQ(sprite.GetBaseY(), 50.0f);
    sprite.SetSequence(id);
    // Having a sequence is not enough: while its Y-Sort has not been set, the base stays at the
    // sprite's own y.
    EXPECT_EQ(sprite.GetBaseY(), 50.0f);
    CSequence* const sequence = GetSequenceList().GetAt(id);
    CProperty* const ySort = sequence->GetDynamicPropertyRegistry()->Find("Y-Sort");
    ASSERT_NE(ySort, nullptr);
    EXPECT_STREQ(ySort->GetCategory(), "Image");
    *static_cast<float*>(sequence->EnsureDynamicValues().GetOrAdd(ySort)) = 12.5f;
    // The value is subtracted from the position: 50 less 12.5 is 37.5.
    EXPECT_EQ(sprite.GetBaseY(), 37.5f);
}

TEST_F(SpriteTest, HitTestsTheDrawnPixel)
{
    // A 3 x 1 frame: an opaque red pixel, a transparent one, and a faint black one.
    auto* const sequence = new CSequence;
    sequence->ResetToDefaults();
    auto* const frame = new CFrame;
    ASSERT_TRUE(frame->Create(3, 1, 32));
    // Pixel 1 is not set, and the cases below count on it being transparent.
    frame->SetPixel(0, 0, MakeColor(255, 0, 0, 255));
    frame->SetPixel(2, 0, MakeColor(0, 0, 0, 40));
    sequence->AddFrame(frame);
    const int32_t id = AddSequence(sequence, "Pixels");

    CSprite sprite;
    sprite.SetSequence(id);
    sprite.SetPosition(5.0f, 5.0f);
    // The point less the position picks the pixel: 5.5 falls on pixel 0, 6.5 on pixel 1 and 7.2 on
    // pixel 2. A pixel counts when its alpha is above the threshold, so 255 passes 254, while 40
    // passes 0 but not 200. Row 4 lies above the frame. The NAN and huge coordinates must be
    // refused before they are used as pixel positions.
    struct Case {
        float x;
        float y;
        int32_t threshold;
        bool hit;
    } const cases[] = {
        {5.5f, 5.5f, 0, true},    {5.5f, 5.5f, 254, true},  {6.5f, 5.5f, 0, false},
        {7.2f, 5.9f, 0, true},    {7.2f, 5.9f, 200, false}, {5.0f, 4.0f, 0, false},
        {NAN, 5.5f, 0, false},    {5.5f, 1e30f, 0, false},  {-1e30f, 5.5f, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sprite.HitTestPoint(c.x, c.y, c.threshold), c.hit) << c.x << "," << c.y << " " << c.threshold;
    // The state that marks a draw as a hit test must be cleared once the test is over.
    EXPECT_FALSE(sprite.IsHitTestDrawing());

    sprite.SetVisible(false);
    EXPECT_FALSE(sprite.HitTestPoint(5.5f, 5.5f, 0));
}

// An AI that answers a triangle as the sprite's hit shape.
class CShapedAI : public CSpriteAI {
public:
    CShapedAI()
    {
        // The outline is closed by repeating its first point, and the bounds are filled in by hand
        // to match. Update comes last, after both are in place.
        m_Shape.m_Points = {{0.0f, 0.0f}, {10.0f, 0.0f}, {0.0f, 10.0f}, {0.0f, 0.0f}};
        m_Shape.m_MinX = 0;
        m_Shape.m_MinY = 0;
        m_Shape.m_MaxX = 10;
        m_Shape.m_MaxY = 10;
        m_Shape.Update();
    }
    CClassInfo* GetClassInfo() const override { return CSpriteAI::SGetClassInfo(); }
    void Update(const CSpriteAIUpdateRecord&) override {}
    // The pointer leads into the AI itself, so it is valid only as long as the AI lives.
    const CHitPolygon* GetCustomShape() override { return &m_Shape; }

private:
    CHitPolygon m_Shape;
};

TEST(SpriteHitTest, AsksTheCustomShapeInsteadOfDrawing)
{
    CSprite sprite;
    sprite.SetPosition(100.0f, 100.0f);
    sprite.AddAI(new CShapedAI);
    EXPECT_NE(sprite.GetCustomShape(), nullptr);
    // The shape is placed relative to the sprite. 102,102 becomes 2,2, inside the triangle.
    // 108,108 becomes 8,8, which is within the bounds but past the slanted side, where x + y is
    // 10. 98 becomes -2, left of the shape. The sprite has no image, so drawing could not have
    // produced the hit.
    EXPECT_TRUE(sprite.HitTestPoint(102.0f, 102.0f, 0));
    EXPECT_FALSE(sprite.HitTestPoint(108.0f, 108.0f, 0));
    EXPECT_FALSE(sprite.HitTestPoint(98.0f, 102.0f, 0));
}

TEST(SpriteTouch, NeedsBothSpritesTouchableAndNearEnough)
{
    // The distance is limited separately along each axis, to 24 across and 17 down with the limits
    // included, in either direction. -24,17 still touches, which a circle of radius 24 would
    // refuse. The last two cases are at distance zero and fail on the other sprite's flags alone.
    struct Case {
        float dx;
        float dy;
        uint32_t otherFlags;
        bool touches;
    } const cases[] = {
        {24.0f, 0.0f, SpriteDefaultFlags, true},
        {24.5f, 0.0f, SpriteDefaultFlags, false},
        {-24.0f, 17.0f, SpriteDefaultFlags, true},
        {0.0f, 17.5f, SpriteDefaultFlags, false},
        {0.0f, 0.0f, SpriteVisible, false},
        {0.0f, 0.0f, SpriteDefaultFlags | SpriteDeleted, false},
    };
    for (const Case& c : cases) {
        CSprite sprite;
        CSprite other;
        other.SetPosition(c.dx, c.dy);
        other.SetFlags(c.otherFlags);
        EXPECT_EQ(sprite.TouchesSprite(other), c.touches) << c.dx << "," << c.dy;
    }
}

TEST_F(SpriteTest, CollidesWhereSolidPixelsOverlap)
{
    const int32_t solid = AddSquares(1, 10.0f, 4, MakeColor(255, 0, 0, 255), "Solid");
    const int32_t clear = AddSquares(1, 10.0f, 4, MakeColor(0, 0, 0, 0), "Clear");
    // The first square covers columns -2 to 1. At x 3 the other covers 1 to 4 and shares one
    // column; at x 4 it starts at 2 and shares none. The clear square overlaps but has no solid
    // pixel, and the last case overlaps but lacks the flags needed.
    struct Case {
        int32_t otherSequence;
        float otherX;
        uint32_t otherFlags;
        bool collides;
    } const cases[] = {
        {solid, 3.0f, SpriteDefaultFlags, true},
        {solid, 4.0f, SpriteDefaultFlags, false},
        {clear, 1.0f, SpriteDefaultFlags, false},
        {solid, 1.0f, SpriteVisible, false},
    };
    for (const Case& c : cases) {
        CSprite sprite;
        sprite.SetSequence(solid);
        CSprite other;
        other.SetSequence(c.otherSequence);
        other.SetPosition(c.otherX, 0.0f);
        other.SetFlags(c.otherFlags);
        EXPECT_EQ(sprite.CollidesWith(other), c.collides) << c.otherX;
    }

    CSprite sprite;
    sprite.SetSequence(solid);
    sprite.SetPosition(10.0f, 10.0f);
    // At 10,10 the square covers 8 to 11, so 11,9 is on it and 13,9 is past its right edge.
    EXPECT_TRUE(sprite.HitTestCollisionParts(11.0f, 9.0f));
    EXPECT_FALSE(sprite.HitTestCollisionParts(13.0f, 9.0f));
    // A scale of zero squeezes the image to nothing, so even the sprite's own position is no hit.
    sprite.SetScale({0.0f, 1.0f});
    EXPECT_FALSE(sprite.HitTestCollisionParts(10.0f, 10.0f));
}

// A 4 x 4 frame of one colour at a depth, its hot spot at its centre; 16-bit frames may be run-length encoded, as
// the game's frames are.
CFrame* MakeCollisionFrame(int32_t depth, const CColor& color, bool runLength)
{
    auto* const frame = new CFrame;
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns a pointer.
    EXPECT_TRUE(frame->Create(4, 4, depth));
    // The offset moves the frame's origin to its centre, so the pixels below are addressed from -2
    // to 1.
    frame->SetCornerOffset(-2, -2);
    if (depth == 8) {
        // Palette index 1 for any colour but black: without a palette, colours do not map to indexes.
        frame->FillBytes(color.m_Red || color.m_Green || color.m_Blue ? 1 : 0);
    } else {
        for (int32_t y = -2; y < 2; ++y)
            for (int32_t x = -2; x < 2; ++x)
                frame->SetPixel(x, y, color);
    }
    if (runLength) {
        EXPECT_TRUE(EncodeRows16(*frame));
    }
    return frame;
}

TEST_F(SpriteTest, CollidesByTheRuleOfEachPixelFormat)
{
    const CColor red = MakeColor(255, 0, 0, 255);
    const CColor clearRed = MakeColor(255, 0, 0, 0);
    const CColor black = MakeColor(0, 0, 0, 255);
    struct Side {
        int32_t depth;
        CColor color;
        bool runLength;
    };
    // A plain 32-bit pixel is solid when its alpha is not zero. Plain 16-bit and 8-bit frames
    // collide only against a run-length one, and there a non-zero pixel counts. Each pair differs
    // from a neighbour in depth, colour or encoding, so a failing line points to one rule.
    struct Case {
        const char* what;
        Side mine;
        Side theirs;
        bool collides;
    } const cases[] = {
        {"plain 32 bits, solid where alpha is set", {32, red, false}, {32, red, false}, true},
        {"plain 32 bits, colour without alpha", {32, red, false}, {32, clearRed, false}, false},
        {"plain 16 bits never collide", {16, red, false}, {16, red, false}, false},
        {"plain 8 bits never collide", {8, red, false}, {8, red, false}, false},
        {"plain 32 bits with plain 16 bits never collide", {32, red, false}, {16, red, false}, false},
        {"run-length with plain 32 bits", {16, red, true}, {32, red, false}, true},
        {"run-length with plain 16 bits, non-zero", {16, red, true}, {16, red, false}, true},
        {"plain 8 bits with run-length", {8, red, false}, {16, red, true}, true},
        {"run-length with transparent plain 32 bits", {16, red, true}, {32, clearRed, false}, false},
        {"two run-length frames", {16, red, true}, {16, red, true}, true},
        // Expanded, a run-length frame is transparent black where it has no runs, which is not solid.
        {"run-length of black, which has no runs", {16, black, true}, {32, red, false}, false},
    };
    for (const Case& c : cases) {
        // Sprites refer to sequences by id, so both are built anew for each case and registered
        // before use.
        CSequence* const mine = new CSequence;
        mine->ResetToDefaults();
        mine->AddFrame(MakeCollisionFrame(c.mine.depth, c.mine.color, c.mine.runLength));
        CSequence* const theirs = new CSequence;
        theirs->ResetToDefaults();
        theirs->AddFrame(MakeCollisionFrame(c.theirs.depth, c.theirs.color, c.theirs.runLength));
        CSprite sprite;
        sprite.SetSequence(AddSequence(mine, "Mine"));
        CSprite other;
        other.SetSequence(AddSequence(theirs, "Theirs"));
        other.SetPosition(3.0f, 0.0f); // one column overlaps
        EXPECT_EQ(sprite.CollidesWith(other), c.collides) << c.what;
    }
}

TEST(SpriteGeometry, MovesRotatesAndScalesAboutAPivot)
{
    CSprite mover;
    // The first step covers 4 of the 10 units and reports that the target is not reached. The
    // second covers the remaining 6 and must land exactly on the target, which is why it is
    // compared without tolerance.
    EXPECT_FALSE(mover.MoveTowards({10.0f, 0.0f}, 4.0f));
    EXPECT_FLOAT_EQ(mover.GetPosition().m_X, 4.0f);
    EXPECT_TRUE(mover.MoveTowards({10.0f, 0.0f}, 6.0f));
    EXPECT_EQ(mover.GetPosition().m_X, 10.0f);

    CSprite turner;
    turner.SetPosition(2.0f, 0.0f);
    turner.SetAngle(6.0f);
    // The angle becomes 6 + 1 = 7 and is brought back below a full turn, about 0.717. The sprite
    // stood one unit to the right of the pivot, so it ends at the pivot plus the cosine and sine
    // of 1.
    turner.RotateAbout(1.0f, {1.0f, 0.0f}, false);
    EXPECT_NEAR(turner.GetAngle(), 7.0f - 6.2831855f, 1e-5f);
    EXPECT_NEAR(turner.GetPosition().m_X, 1.0f + std::cos(1.0f), 1e-3f);
    EXPECT_NEAR(turner.GetPosition().m_Y, std::sin(1.0f), 1e-3f);
    // With true as the last argument only the position is turned, and the angle stays as it was.
    turner.RotateAbout(1.0f, {1.0f, 0.0f}, true);
    EXPECT_NEAR(turner.GetAngle(), 7.0f - 6.2831855f, 1e-5f);

    CSprite scaler;
    scaler.SetPosition(3.0f, 5.0f);
    scaler.SetAngle(1.0f);
    // The distance from the pivot is scaled: x is 1 + (3 - 1) * -2 = -3, and y stays 5. The stored
    // scale is the positive 2, and the mirroring turns the angle from 1 into a full turn less 1.
    scaler.ScaleAbout(-2.0f, 1.0f, {1.0f, 1.0f}, false);
    EXPECT_EQ(scaler.GetScale().m_X, 2.0f);
    EXPECT_NEAR(scaler.GetAngle(), 6.2831855f - 1.0f, 1e-5f);
    EXPECT_EQ(scaler.GetPosition().m_X, -3.0f);
    EXPECT_EQ(scaler.GetPosition().m_Y, 5.0f);
    // With true as the last argument only the position changes: y goes from 5 to 15 about the
    // origin and the scale stays 2.
    scaler.ScaleAbout(3.0f, 3.0f, {0.0f, 0.0f}, true);
    EXPECT_EQ(scaler.GetScale().m_X, 2.0f);
    EXPECT_EQ(scaler.GetPosition().m_Y, 15.0f);

    CSprite other;
    other.SetPosition(3.0f, 4.0f);
    EXPECT_EQ(CSprite().DistanceSquaredTo(other), 25.0f);
}

TEST_F(SpriteTest, DrawsItsShadowOffsetUnlessToldNot)
{
    const int32_t id = AddSquares(1, 10.0f, 2, MakeColor(255, 255, 255, 255), "White");
    CSprite sprite;
    sprite.SetSequence(id);
    sprite.SetPosition(2.0f, 2.0f);
    CFrame canvas;
    MakeCanvas(canvas, 16, 16);
    // The even grey background lets a shadow show as a darker pixel. The lowest byte of the word,
    // blue, is enough to see it.
    canvas.Fill(MakeColor(200, 200, 200, 255));
    sprite.DrawShadow(canvas);
    EXPECT_LT(PixelWord(canvas, 12, 12) & 0xFFu, 200u);
    // The shadow falls away from the sprite, and the shadow pass does not draw the image itself,
    // so the pixel at the sprite's position keeps its grey.
    EXPECT_EQ(PixelWord(canvas, 2, 2) & 0xFFu, 200u);

    canvas.Fill(MakeColor(200, 200, 200, 255));
    sprite.SetNoShadow(true);
    sprite.DrawShadow(canvas);
    EXPECT_EQ(PixelWord(canvas, 12, 12) & 0xFFu, 200u);
}

TEST_F(SpriteTest, DragsOneSpriteAndDrawsItAtTheCursor)
{
    const int32_t id = AddSquares(1, 10.0f, 2, MakeColor(255, 0, 0, 255), "Red");
    // The sprite is held by pointer so that the test can destroy it in the middle of the drag.
    auto sprite = std::make_unique<CSprite>();
    sprite->SetSequence(id);
    sprite->SetPosition(10.0f, 10.0f);
    // The grab offset is the sprite's position less the cursor: 10 - 7.5 = 2.5 and 10 - 8 = 2.
    SetDraggedSprite(sprite.get(), 7.5f, 8.0f);
    EXPECT_EQ(GetDraggedSprite(), sprite.get());
    EXPECT_EQ(GetDraggedSpriteGrabOffsetX(), 2.5f);
    EXPECT_EQ(GetDraggedSpriteGrabOffsetY(), 2.0f);
    EXPECT_EQ(GetDraggedSpriteAI(), nullptr);

    CFrame canvas;
    MakeCanvas(canvas, 16, 16);
    // The offset is added to the cursor, so the image is centred near 3.5,3 and covers pixel 3,3.
    // The sprite's own position must be the same afterwards.
    DrawDraggedSpriteAt(canvas, 1, 1);
    EXPECT_EQ(PixelWord(canvas, 3, 3), kOpaqueRed);
    EXPECT_EQ(sprite->GetPosition().m_X, 10.0f);

    CSprite other;
    // Releasing with a sprite other than the dragged one returns the dragged sprite and leaves the
    // drag going.
    EXPECT_EQ(ReleaseDraggedSprite(&other), sprite.get());
    EXPECT_EQ(GetDraggedSprite(), sprite.get());
    // Destroying the dragged sprite has to end the drag, or the global pointer would outlive it.
    sprite.reset();
    EXPECT_EQ(GetDraggedSprite(), nullptr);
    SetDraggedSprite(&other, 0.0f, 0.0f);
    // Passing null ends the drag.
    SetDraggedSprite(nullptr, 0.0f, 0.0f);
    EXPECT_EQ(GetDraggedSprite(), nullptr);
}

} // namespace
