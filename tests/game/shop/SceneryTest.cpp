/*
 * Pokes a scenery picture with presses, mouse moves and timed updates, and checks its sound, its
 * swelling and the cursor. Presses and moves enter through the sprite, while Step updates the
 * scenery directly with a fixed time; a counting AI behind it shows what the scenery passes on. A
 * picture can be poked only if its sequence names poke audio, and a press then starts a swell that
 * updates shrink back to the remembered scale. The sound, audio and sequence lists, the mouse
 * state and the dragged sprite are global, so the fixture fills or resets them around each test.
 */
#include "game/shop/backgrounds/Scenery.h"

#include "core/input/MouseState.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "sound/audio/AudioList.h"
#include "sound/SoundDevice.h"
#include "sound/SoundList.h"
#include "ui/CursorTable.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/backgrounds/PokeAudio.h"

#include "graphics/frames/ResourceFolderTest.h"
#include "sound/ListTestSupport.h"
#include "game/RulesInMemory.h"

#include "support/BitDepthScope.h"
#include "support/TestClasses.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

// An AI behind the scenery that counts what reaches it.
class CTestSceneryFollower : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CTestSceneryFollower)

public:
    CTestSceneryFollower() { ConstructMembers(); }
    ~CTestSceneryFollower() override { DestroyMembers(); }

    // Both overrides only count. The follower never marks a message handled, so a press or move
    // that comes back handled was taken by the scenery.
    void Update(const CSpriteAIUpdateRecord&) override { ++m_Updates; }
    void OnMessage(CMessage&) override { ++m_Messages; }

    int32_t m_Updates = 0;
    int32_t m_Messages = 0;
};

TATTERLY_IMPLEMENT_CLASS(CTestSceneryFollower, CSpriteAI, 1.0f, nullptr)

namespace {

// The initializer runs before main, so the class is registered by the time a test creates a
// follower.
const bool g_SceneryClassesRegistered = RegisterTestClasses({&CTestSceneryFollower::SGetClassInfo});

constexpr float kStep = 1.0f / 60.0f;

// A sound "Sounds/Bell" in the audio list, and in the sequence list a blank first entry (which sprites take for
// none), two 200 x 50 vases centred on their hot spots, one that rings the bell when poked and one that does not,
// and the pointing cursor; "Rules" of their defaults, which tune the pokes. A vase sprite stands at (300, 200) with a
// scenery AI and a follower behind it.
class SceneryTest : public SoundOutputTest {
protected:
    SceneryTest()
    {
        // The files are written before any list opens, because the lists read the folder when they
        // are opened.
        Write("Resources/Sounds/Bell.wav", MakeWave(22050, 2205));
        Write("Resources/!None.Audio.txt", "CAudioRandomFromSet\r\n{\r\n}\r\n");
        Write("Resources/-Blank.TGA", MakeSolidTga(1, 1, 0));
        Write("Resources/-Plain Vase.TGA", MakeSolidTga(200, 50, 0xFF808080));
        Write("Resources/-Vase/Vase0000.TGA", MakeSolidTga(200, 50, 0xFF808080));
        Write("Resources/-Vase/Properties.txt", "CSequence\r\n{\r\n\tPoke Audio=Sounds/Bell\r\n}\r\n");
        Write("Resources/-Poke Cursor.TGA", MakeSolidTga(4, 4, 0xFFFFFFFF));
        // The order follows the names: the audio list gets its "Sounds/Bell" from the sounds, and
        // the vase's Poke Audio is looked up in the audio list.
        GetSoundList().Enumerate("Sounds", "Resources", ".wav", ".ogg");
        GetAudioList()->Open("Audio", "Resources", 0);
        GetSequenceList().Open(nullptr, "Resources", 0);

        m_Sprite.SetPosition(300.0f, 200.0f);
        m_Sprite.SetSequence(Sequence("Vase"));
        m_Scenery = new CScenery;
        // The scenery is added first, which makes the follower its successor. Neither is deleted
        // by the fixture.
        m_Sprite.AddAI(m_Scenery);
        m_Follower = new CTestSceneryFollower;
        m_Sprite.AddAI(m_Follower);
    }
    ~SceneryTest() override
    {
        // The dragged sprite may be a local of the test that has just ended, and the cursor image
        // may be an entry of the sequence list; both are dropped before the lists are cleared.
        ClearDraggedSprite();
        GetMouseState().SetCursorImage(nullptr, 0, false, false);
        GetSequenceList().ClearEntries();
        GetAudioList()->ClearEntries();
        GetSoundList().Clear();
    }

    static int32_t Sequence(const char* name) { return GetSequenceList().Find(name, -1); }

    // Presses at the point; answers whether the press came back handled.
    bool Press(int32_t x, int32_t y, bool handled = false)
    {
        CMouseDownMessage press(x, y, 1);
        // Marking the press beforehand stands for something in front of the scenery that has
        // already taken it.
        press.SetHandled(handled);
        m_Sprite.OnMessage(press);
        return press.IsHandled();
    }
    bool Move(int32_t x, int32_t y)
    {
        CMouseMovedMessage move(x, y, x, y);
        m_Sprite.OnMessage(move);
        return move.IsHandled();
    }
    // The follower is not updated here, so its count rises only when the scenery passes the update
    // on.
    void Step() { m_Scenery->Update(CSpriteAIUpdateRecord{&m_Sprite, kStep}); }

    const BitDepthScope m_Depth{32};
    RulesInMemory m_Rules;
    CSprite m_Sprite;
    CScenery* m_Scenery = nullptr;
    CTestSceneryFollower* m_Follower = nullptr;
};

} // namespace

TEST_F(SceneryTest, APicturesPokeAudioComesFromItsPropertiesFile)
{
    CSequenceList& sequences = GetSequenceList();
    EXPECT_EQ(GetPokeAudio(*sequences.GetAt(Sequence("Vase"))), GetAudioList()->Find("Sounds/Bell", -1));
    // Index 0 stands for no audio, so the found entry must lie above it; the plain vase, without a
    // properties file, answers 0.
    EXPECT_GT(GetPokeAudio(*sequences.GetAt(Sequence("Vase"))), 0);
    EXPECT_EQ(GetPokeAudio(*sequences.GetAt(Sequence("Plain Vase"))), 0);
}

TEST_F(SceneryTest, GrowsByTheRulesPixelsOfItsLargerScaledSideWithinTheClamps)
{
    struct Case {
        float scaleX, scaleY;
        float pixels;
        float fraction;
    } const cases[] = {
        {1.0f, 1.0f, 10.0f, 0.05f},     // 200 pixels wide
        {0.1f, 0.1f, 10.0f, 0.2f},      // 20 pixels: at most the maximum
        {100.0f, 100.0f, 10.0f, 0.001f}, // 20000 pixels: at least the minimum
        {1.0f, 8.0f, 10.0f, 0.025f},    // 400 pixels high is the larger side
        {1.0f, 1.0f, 30.0f, 0.15f},
        {1.0f, 1.0f, 0.0f, 0.001f},
    };
    // The fraction is the rule's pixels over the larger of 200 * scaleX and 50 * scaleY, kept
    // within 0.001 and 0.2. At scale 0.1 the sides are 20 and 5, and 10 / 20 = 0.5 is cut to 0.2;
    // at scale 100 the result 10 / 20000 = 0.0005 is raised to 0.001.
    for (const Case& c : cases) {
        m_Rules.Get().m_PokePixelsToGrowBy = c.pixels;
        m_Sprite.SetScale(CFPoint{c.scaleX, c.scaleY});
        EXPECT_FLOAT_EQ(m_Scenery->GetPokeGrowFraction(), c.fraction) << c.scaleX << " x " << c.scaleY;
    }
}

TEST_F(SceneryTest, APressOnAPokeablePictureRingsAndStartsTheSwell)
{
    m_Sprite.SetScale(CFPoint{2.0f, 1.5f});
    EXPECT_TRUE(Press(300, 200));
    EXPECT_EQ(GetSoundDevice().CountPlaying(-1), 1);
    // The clock starts slightly above zero, which adds to the time counted by later updates.
    EXPECT_FLOAT_EQ(m_Scenery->m_SecondsSincePoke, 0.001f);
    // Both axes are remembered separately, so a picture stretched unevenly gets its own
    // proportions back.
    EXPECT_EQ(m_Scenery->GetRememberedScale().m_X, 2.0f);
    EXPECT_EQ(m_Scenery->GetRememberedScale().m_Y, 1.5f);
    EXPECT_EQ(m_Follower->m_Messages, 0) << "messages stop at the scenery";
}

TEST_F(SceneryTest, PressesThatDoNotPoke)
{
    CSprite other;
    struct Case {
        const char* what;
        const char* picture;
        bool visible;
        CSprite* dragged;
        bool handledBefore;
        int32_t x, y;
    } const cases[] = {
        {"a picture without poke audio", "Plain Vase", true, nullptr, false, 300, 200},
        {"an invisible sprite", "Vase", false, nullptr, false, 300, 200},
        {"while another sprite is dragged", "Vase", true, &other, false, 300, 200},
        {"a press already handled", "Vase", true, nullptr, true, 300, 200},
        {"a press beside the picture", "Vase", true, nullptr, false, 100, 100},
    };
    for (const Case& c : cases) {
        // Picture, visibility and drag are all set anew for each row, so nothing carries over from
        // the row before.
        m_Sprite.SetSequence(Sequence(c.picture));
        m_Sprite.SetVisible(c.visible);
        if (c.dragged)
            SetDraggedSprite(c.dragged, 0.0f, 0.0f);
        else
            ClearDraggedSprite();
        // A press that does not poke keeps the handled mark it came with: the scenery neither sets
        // nor clears it.
        EXPECT_EQ(Press(c.x, c.y, c.handledBefore), c.handledBefore) << c.what;
        EXPECT_FALSE(m_Scenery->IsPoking()) << c.what;
    }
    EXPECT_EQ(GetSoundDevice().CountPlaying(-1), 0);
}

TEST_F(SceneryTest, SwellsAndShrinksBackToExactlyItsScaleWhileAPressDuringItIsIgnored)
{
    m_Sprite.SetScale(CFPoint{0.5f, 0.5f});
    ASSERT_TRUE(Press(300, 200));
    Step();
    EXPECT_EQ(m_Follower->m_Updates, 1) << "the successor is updated first";
    // This is about 0.01767 s. The swell is largest at the start and fades evenly over 1.5 s, so
    // the first step gives (1 + 0.98822 * 0.1) * 0.5, about 0.5494.
    const float seconds = 0.001f + kStep;
    EXPECT_FLOAT_EQ(m_Scenery->m_SecondsSincePoke, seconds);
    // 100 pixels wide before the step: a fraction of 10 / 100.
    EXPECT_FLOAT_EQ(m_Sprite.GetScale().m_X, (1.0f + (1.0f - seconds / 1.5f) * 0.1f) * 0.5f);
    EXPECT_FLOAT_EQ(m_Sprite.GetScale().m_Y, m_Sprite.GetScale().m_X);

    GetSoundDevice().Tick();
    const CFPoint swollen = m_Sprite.GetScale();
    // Were this press accepted, the swollen scale would be remembered in place of 0.5 and the
    // picture would stay too large after the poke.
    EXPECT_FALSE(Press(300, 200)) << "a press during the poke is left to others";
    EXPECT_EQ(m_Scenery->GetRememberedScale().m_X, 0.5f);
    EXPECT_EQ(m_Sprite.GetScale().m_X, swollen.m_X);
    EXPECT_EQ(GetSoundDevice().CountPlaying(-1), 1);

    // Counting starts at 1 for the step taken above; the cap of 200 keeps a poke that never ends
    // from hanging the test.
    int32_t steps = 1;
    while (m_Scenery->IsPoking() && steps < 200) {
        Step();
        ++steps;
    }
    // After 89 steps the clock stands at about 1.4843 s, after 90 at 1.501 s. The 0.001 s start
    // keeps the end clear of rounding at exactly 1.5 s.
    EXPECT_EQ(steps, 90) << "1.5 s of 1/60 s steps after the 0.001 s start";
    // An exact comparison: the end puts back the remembered scale itself, not one computed from
    // the swollen size.
    EXPECT_EQ(m_Sprite.GetScale().m_X, 0.5f);
    EXPECT_EQ(m_Sprite.GetScale().m_Y, 0.5f);
    EXPECT_TRUE(Press(300, 200)) << "at rest again";
}

TEST_F(SceneryTest, APokeWithoutDurationEndsAtItsFirstUpdate)
{
    // The fade divides the time by the duration, so a duration of zero has to end the poke without
    // leaving a trace in the scale.
    m_Rules.Get().m_PokeDuration = 0.0f;
    ASSERT_TRUE(Press(300, 200));
    Step();
    EXPECT_FALSE(m_Scenery->IsPoking());
    EXPECT_EQ(m_Sprite.GetScale().m_X, 1.0f);
    EXPECT_EQ(m_Sprite.GetScale().m_Y, 1.0f);
}

TEST_F(SceneryTest, TheCursorPointsOverAPokeablePictureAndIsTheArrowBesideIt)
{
    CSequence* const pointer = GetSequenceList().GetAt(Sequence("Poke Cursor"));
    // The vase covers 200 to 400 across and 175 to 225 down, so (310, 205) is over it and (100,
    // 100) is not.
    EXPECT_TRUE(Move(310, 205));
    EXPECT_EQ(GetMouseState().GetCursorImage(), pointer);
    EXPECT_FALSE(Move(100, 100));
    EXPECT_EQ(GetMouseState().GetCursorImage(), GetCursorFrame(0));

    m_Sprite.SetSequence(Sequence("Plain Vase"));
    // The pointer is put back first, so a reset to the arrow would show. The same move beside the
    // pokeable vase did reset it.
    GetMouseState().SetCursorImage(pointer, 0, false, true);
    EXPECT_FALSE(Move(100, 100));
    EXPECT_EQ(GetMouseState().GetCursorImage(), pointer) << "an inert picture leaves the cursor alone";
    EXPECT_EQ(m_Follower->m_Messages, 0);
}
