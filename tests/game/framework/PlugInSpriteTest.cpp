/*
 * Checks how a sprite drives the plug-ins it holds: it starts them, updates them, hands them
 * messages and draw passes, and tells them which sprite they belong to. The plug-ins are test
 * steps, alone or inside containers, and the tests clear the shared log midway to look at one
 * stage by itself.
 */
#include "PlugInTestSupport.h"

#include "core/messages/Message.h"
#include "graphics/frames/frame/Frame.h"
#include "game/framework/plugins/SpritePlugInFastForward.h"
#include "game/framework/plugins/SpritePlugInSequence.h"
#include "game/framework/plugins/SpritePlugInSimultaneous.h"
#include "game/framework/sprites/Sprite.h"

#include <gtest/gtest.h>

namespace {

class PlugInSprite : public testing::Test {
protected:
    PlugInSprite()
    {
        PlugInTestLog().clear();
    }
};

} // namespace

TEST_F(PlugInSprite, SpriteStartsItsPlugInsOnItsFirstUpdateAndRunsThemEachStep)
{
    CSprite sprite;
    auto* const sequence = new CSpritePlugInSequence;
    sequence->Append(new CSpritePlugInTestStep("A", 1));
    sequence->Append(new CSpritePlugInTestStep("B"));
    sprite.GetPlugIns().Append(sequence);

    // The first update starts the sequence, runs A to its end and starts B; the second updates B,
    // which never finishes. The owner reaches B through the sequence, although B is not a direct
    // child of the sprite.
    sprite.Update();
    sprite.Update();
    EXPECT_EQ(PlugInTestLogText(), "A:start A:update B:start B:update");
    EXPECT_EQ(sequence->GetSprite(), &sprite);
    EXPECT_EQ(sequence->GetChild(1)->GetSprite(), &sprite);
    EXPECT_EQ(sprite.FindPlugInOfClass(CSpritePlugInSequence::SGetClassInfo()), sequence);
    EXPECT_EQ(sprite.FindPlugInOfClass(CSpritePlugInTestStep::SGetClassInfo()), nullptr) << "direct children only";

    // A plug-in added later starts at once.
    PlugInTestLog().clear();
    sprite.AddPlugIn(new CSpritePlugInTestStep("C"));
    EXPECT_EQ(PlugInTestLogText(), "C:start");
    // The sequence handles this message, yet C still hears it: the sprite goes on to its other
    // plug-ins after one has handled a message.
    CMessage message(GetAdvanceToNextItemInSequenceType());
    sprite.OnMessage(message);
    // B was the last step: the sequence repeats, and step 0 starts twice.
    EXPECT_EQ(PlugInTestLogText(), "C:start B:message A:start A:start C:message");
}

TEST_F(PlugInSprite, DrawPassesReachThePlugInsWithTheTargetFrame)
{
    struct CDrawProbe : CSpritePlugInTestStep {
        void OnDrawEnd(const CPlugInDrawInfo& info) override
        {
            // The override replaces the logging one, so without this call "P:drawend" would be
            // missing from the log.
            CSpritePlugInTestStep::OnDrawEnd(info);
            m_Target = info.m_TargetFrame;
            m_Proxy = info.m_ProxyFrame;
        }
        CFrameInterface* m_Target = nullptr;
        CFrameInterface* m_Proxy = nullptr;
    };
    CFrame frame;
    ASSERT_TRUE(frame.Create(4, 4, 32));
    CSprite sprite;
    auto* const probe = new CDrawProbe;
    probe->m_Label = "P";
    sprite.AddPlugIn(probe);
    PlugInTestLog().clear();
    sprite.DrawAllPasses(frame);
    EXPECT_EQ(PlugInTestLogText(), "P:predraw P:drawbegin P:drawend P:postdraw P:deferred");
    EXPECT_EQ(probe->m_Target, &frame);
    EXPECT_NE(probe->m_Proxy, nullptr);
    EXPECT_NE(probe->m_Proxy, &frame) << "the proxy carries the sprite's transform";

    PlugInTestLog().clear();
    // Hiding the sprite holds back all five hooks, not just the drawing of its own frame.
    sprite.SetVisible(false);
    sprite.DrawAllPasses(frame);
    EXPECT_EQ(PlugInTestLogText(), "");
}

TEST_F(PlugInSprite, FastForwardStopsWhenItsSpriteIsFlaggedDeleted)
{
    CSprite sprite;
    auto* const fastForward = new CSpritePlugInFastForward;
    fastForward->Append(new CSpritePlugInTestStep("A"));
    sprite.AddPlugIn(fastForward);
    PlugInTestLog().clear();
    sprite.Update();
    // The sprite's first update starts its plug-ins, then runs them 60 steps, the default speed.
    ASSERT_EQ(PlugInTestLog().size(), 61u);
    EXPECT_EQ(PlugInTestLog().front(), "A:start");
    EXPECT_EQ(PlugInTestLog().back(), "A:update");

    PlugInTestLog().clear();
    sprite.MarkDeleted();
    CPlugInUpdateInfo info{1.0f / 60.0f, false};
    // The plug-in is updated directly, so the check for the deleted sprite has to come from the
    // fast forward itself: it reports done and runs none of its 60 steps.
    fastForward->Update(info);
    EXPECT_TRUE(info.m_Done);
    EXPECT_EQ(PlugInTestLogText(), "");
}
