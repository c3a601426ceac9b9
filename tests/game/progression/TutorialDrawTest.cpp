/*
 * Checks what drawing a tutorial puts on a frame: its arrows, then a layout that receives the
 * text, the period and the time. A recording frame stands where the screen would be and keeps the
 * arrow blits, while a probe overlay inside the layout keeps the parameters it was drawn with. The
 * fixture places the arrow sequence and the layout in process-wide libraries and links them to the
 * display options by index. Tests either call DrawTutorial directly or show a pop-up and let the
 * playfield draw it.
 */
#include "TutorialTestSupport.h"

#include "game/ProcessStatsScope.h"
#include "support/TempFolder.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/FrameOverlay.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/tutorials/DrawTutorial.h"
#include "game/progression/tutorials/ShowTutorial.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialDisplayOptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct SBlit {
    float x, y, angle;
    const CFrame* frame;
};

// Keeps every transformed blit rendered into it; draws nothing.
class CBlitRecorder : public CGetBoundsProxyFrame {
public:
    bool Render(CRenderableObject& renderable) override
    {
        // The class is checked before the cast because other kinds of renderable may arrive; those
        // are ignored but still reported as rendered.
        if (renderable.IsKindOf(CBlitXParams::SGetClassInfo())) {
            const auto& blit = static_cast<const CBlitXParams&>(renderable);
            m_Blits.push_back({blit.m_X, blit.m_Y, blit.m_Angle, blit.m_Frame});
        }
        return true;
    }
    std::vector<SBlit> m_Blits;
};

// Keeps what the layout gave it at its last draw.
class CProbeOverlay : public CFrameOverlay {
public:
    void Draw(CFrameOverlayDrawParams& params) override
    {
        ++m_Draws;
        // The substitutions are applied during the draw and kept as plain text, so the test need
        // not hold on to the parameters. Without a substitution list the text is left empty.
        m_Text = params.m_pSubstitutions ? params.m_pSubstitutions->Apply("%s[Message] (%s[Decade])").GetText() : "";
        m_Time = params.m_Time;
        m_Target = params.m_pTarget;
    }
    void Offset(int32_t, int32_t) override {}

    int32_t m_Draws = 0;
    std::string m_Text;
    // No test draws with a negative time, so this value shows that no draw has happened.
    float m_Time = -1.0f;
    const CFrameInterface* m_Target = nullptr;
};

// "Tutorial Display Options" with an arrow sequence of one frame and a pop-up layout holding a probe overlay, the
// level being played in period 2, statistics of its own, and a playfield in use with a sprite named "Register" at
// (100, 50).
class TutorialDrawing : public testing::Test {
protected:
    TutorialDrawing()
    {
        m_Content.AddGeneralObject("Tutorial Display Options", "CTutorialDisplayOptions", "");
        m_Content.AddTutorial("!None", "");

        CSequenceList& sequences = GetSequenceList();
        sequences.Clear();
        sequences.Open(nullptr, "Resources", 0);
        sequences.Find("", -1);
        auto* const arrow = new CSequence;
        m_ArrowFrame = new CFrame;
        EXPECT_TRUE(m_ArrowFrame->Create(4, 4, GetDefaultBitDepth()));
        // The frame goes to the sequence and the sequence to the library; m_ArrowFrame is kept to
        // compare addresses with the recorded blit.
        arrow->AddFrame(m_ArrowFrame);
        const int32_t arrowIndex = sequences.AddEntry(arrow, "Arrow");

        CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
        layouts.Clear();
        layouts.Open(nullptr, "Resources", 0);
        layouts.Find("", -1);
        auto* const layout = new CFrameOverlayOptions;
        auto* const overlays = static_cast<CPropertyArrayProperty*>(
            CFrameOverlayOptions::SGetClassInfo()->FindProperty("Text Overlays"));
        // The list is sized through its class property first, so that slot 0 exists when the probe
        // is stored in it.
        overlays->SetCount(layout, 1);
        m_Overlay = new CProbeOverlay;
        layout->m_ListOfOverlays[0] = m_Overlay;
        const int32_t layoutIndex = layouts.AddEntry(layout, "Pop Up");

        CTutorialDisplayOptions& options = CTutorialDisplayOptions::Get();
        // The options refer to the sequence and the layout by library index, so these values hold
        // only as long as the libraries keep their entries in place.
        options.m_ArrowSequence = arrowIndex;
        options.m_FrameOverlayOptions = layoutIndex;

        auto* const level = new CLevelOptions;
        // Period 2 must appear in the text as 3: the decade shown is one more than the stored
        // period.
        level->m_Period = 2;
        GetCurrentLevelHolder().Hold(level);
        auto* const registerSprite = new CSprite;
        registerSprite->SetScriptingName("Register");
        registerSprite->SetPosition(100.0f, 50.0f);
        m_Playfield.AddSpriteToLayer(registerSprite, "Shop Floor");
    }

    ~TutorialDrawing() override
    {
        // The current level, the sequences and the layouts are process-wide, so they are let go
        // here and the libraries opened again for later tests.
        GetCurrentLevelHolder().Hold(nullptr);
        GetSequenceList().Clear();
        GetSequenceList().Open(nullptr, "Resources", 0);
        GetFrameOverlayOptionsList().Clear();
        GetFrameOverlayOptionsList().Open(nullptr, "Resources", 0);
    }

    TempFolder m_StatsFolder;
    ProcessStatsScope m_Stats{m_StatsFolder.Path()};
    TutorialContent m_Content;
    CPlayfield m_Playfield;
    // The playfield the code under test reaches; the one before it comes back just before the playfield goes.
    const CPlayfieldOverrideScope m_Served{&m_Playfield};
    CFrame* m_ArrowFrame = nullptr;
    CProbeOverlay* m_Overlay = nullptr;
};

TEST_F(TutorialDrawing, DrawsEachArrowAtItsPointOrItsSpriteThenTheLayoutWithTheTextAndPeriod)
{
    // A point of (0, 0) without a sprite means no arrow, whatever its angle. With a sprite found
    // by name, without regard to case, the point is an offset: (100, 50) plus (10, -20) gives
    // (110, 30), and (0, 0) draws at the sprite itself. "Door" matches no sprite, so its point is
    // used as it stands.
    struct Case {
        float x, y, angle;
        const char* sprite;
        bool drawn;
        float atX, atY;
    } const cases[] = {
        {0.0f, 0.0f, 45.0f, "", false, 0.0f, 0.0f},
        {30.0f, 40.0f, 90.0f, "", true, 30.0f, 40.0f},
        {10.0f, -20.0f, 180.0f, "register", true, 110.0f, 30.0f},
        {0.0f, 0.0f, 0.0f, "Register", true, 100.0f, 50.0f},
        {7.0f, 8.0f, 270.0f, "Door", true, 7.0f, 8.0f},
    };
    for (const Case& c : cases) {
        // Each case is tried on the first arrow and then on the second, the other keeping its
        // defaults. A count of one blit therefore also shows that the unset arrow is not drawn.
        for (const bool second : {false, true}) {
            CTutorial tutorial;
            tutorial.m_Text.SetSource("Press the bell");
            tutorial.m_Text.Register();
            float* const point = second ? tutorial.m_Arrow2Point : tutorial.m_ArrowPoint;
            point[0] = c.x;
            point[1] = c.y;
            (second ? tutorial.m_Arrow2Angle : tutorial.m_ArrowAngle) = c.angle;
            (second ? tutorial.m_Arrow2SpriteName : tutorial.m_ArrowSpriteName) = c.sprite;

            CBlitRecorder frame;
            DrawTutorial(tutorial, frame, 1.5f);
            // This has to stop the test on a wrong count, since the checks below index the first
            // blit.
            ASSERT_EQ(frame.m_Blits.size(), c.drawn ? 1u : 0u) << c.x << "," << c.y << " " << c.sprite;
            if (c.drawn) {
                EXPECT_FLOAT_EQ(frame.m_Blits[0].x, c.atX) << c.sprite;
                EXPECT_FLOAT_EQ(frame.m_Blits[0].y, c.atY) << c.sprite;
                EXPECT_FLOAT_EQ(frame.m_Blits[0].angle, c.angle);
                EXPECT_EQ(frame.m_Blits[0].frame, m_ArrowFrame);
            }
            // The layout is checked outside the condition because it must be drawn even when there
            // is no arrow.
            EXPECT_EQ(m_Overlay->m_Text, "Press the bell (3)");
            EXPECT_FLOAT_EQ(m_Overlay->m_Time, 1.5f);
            EXPECT_EQ(m_Overlay->m_Target, &frame);
        }
    }
}

TEST_F(TutorialDrawing, APopUpDrawsItsTutorialWithTheTimeSinceItCameUp)
{
    m_Content.AddTutorial("Bell", "Text=Ring it\r\nArrow Point=5,6\r\n");
    m_Content.Relist();
    // The relisting may have replaced the options entry and moved others, so the indexes set by
    // the fixture are looked up and stored again.
    CTutorialDisplayOptions::Get().m_ArrowSequence = GetSequenceList().Find("Arrow", -1);
    CTutorialDisplayOptions::Get().m_FrameOverlayOptions = GetFrameOverlayOptionsList().Find("Pop Up", -1);
    // The two flags are whether to skip a tutorial shown before and whether it belongs to a
    // micro-game.
    ShowTutorial(GetTutorialArray()->FindOrReportMissing("Bell", -1), false, false);
    for (int i = 0; i < 3; ++i)
        m_Playfield.Update(1.0f / 60.0f);

    CBlitRecorder frame;
    m_Playfield.Draw(frame);
    ASSERT_EQ(frame.m_Blits.size(), 1u);
    EXPECT_FLOAT_EQ(frame.m_Blits[0].x, 5.0f);
    EXPECT_FLOAT_EQ(frame.m_Blits[0].y, 6.0f);
    EXPECT_EQ(m_Overlay->m_Text, "Ring it (3)");
    // Three updates of 1/60 second make 0.05 seconds, so the first update after showing counts
    // towards the time too.
    EXPECT_FLOAT_EQ(m_Overlay->m_Time, 3.0f / 60.0f);
}

TEST_F(TutorialDrawing, IsFatalWithoutAnyLayout)
{
    // The options still hold the old layout index, but the emptied library has no entry for it,
    // and drawing must end the program rather than leave the text out.
    GetFrameOverlayOptionsList().Clear();
    GetFrameOverlayOptionsList().Open(nullptr, "Resources", 0);
    CTutorial tutorial;
    CBlitRecorder frame;
    EXPECT_EXIT(DrawTutorial(tutorial, frame, 0.0f), testing::ExitedWithCode(255), "no layout");
}

} // namespace
