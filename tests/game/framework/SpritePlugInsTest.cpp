/*
 * Checks a sprite's plug-in container with real test plug-ins, which write their label and the
 * moment they are called to a shared log. The tests cover the order of calls over a sprite's life,
 * the difference between appending to the container and adding through the sprite, and how
 * plug-ins survive saving and cloning. Since the log is shared, a test that reads it clears it
 * first.
 */
#include "game/framework/sprites/Sprite.h"

#include "core/messages/Message.h"
#include "graphics/frames/frame/Frame.h"
#include "game/framework/plugins/SpritePlugInSimultaneous.h"

#include "PlugInTestSupport.h"
#include "SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(SpritePlugIns, StartOnTheFirstUpdateAndHearEveryMomentAfterTheAIChain)
{
    PlugInTestLog().clear();
    std::vector<std::string> aiLog;
    CSprite sprite;
    sprite.AddAI(new CLoggingAI(aiLog, "ai", false));
    // Appending straight to the container starts nothing; the start comes with the first update,
    // as the log below shows.
    sprite.GetPlugIns().Append(new CSpritePlugInTestStep("P"));
    sprite.Update();
    sprite.Update();
    CFrame canvas;
    MakeCanvas(canvas, 2, 2);
    sprite.DrawAllPasses(canvas);
    CMessage message("Poke");
    sprite.OnMessage(message);
    // One start for two updates, then the draw moments in the order of the passes, with the
    // deferred one last.
    EXPECT_EQ(PlugInTestLogText(),
              "P:start P:update P:update P:predraw P:drawbegin P:drawend P:postdraw P:deferred P:message");
    EXPECT_EQ(aiLog, (std::vector<std::string>{"ai start", "ai update", "ai update", "ai draw", "ai message"}));
    EXPECT_EQ(static_cast<CSpritePlugInTestStep*>(sprite.GetPlugIns().GetChild(0))->GetSprite(), &sprite);
}

TEST(SpritePlugIns, StartAnAddedPlugInAtOnceAndFindItByClass)
{
    PlugInTestLog().clear();
    CSprite sprite;
    // A null class stands for the container itself, so it is found even while it has no children.
    EXPECT_EQ(sprite.FindPlugInOfClass(nullptr), &sprite.GetPlugIns());
    EXPECT_EQ(sprite.FindPlugInOfClass(CSpritePlugInTestStep::SGetClassInfo()), nullptr);
    auto* const step = new CSpritePlugInTestStep("Added");
    // Unlike an append to the container, this starts the plug-in at once, although the sprite
    // itself has not been started yet.
    sprite.AddPlugIn(step);
    sprite.AddPlugIn(nullptr);
    EXPECT_EQ(PlugInTestLogText(), "Added:start");
    EXPECT_EQ(step->GetSprite(), &sprite);
    EXPECT_EQ(sprite.FindPlugInOfClass(CSpritePlugInTestStep::SGetClassInfo()), step);
    // The search also accepts a base class, so the step is found as a plain sprite plug-in.
    EXPECT_EQ(sprite.FindPlugInOfClass(CSpritePlugIn::SGetClassInfo()), step);
    EXPECT_FALSE(sprite.IsStarted());
}

TEST(SpritePlugIns, AreWrittenOnlyWhenTheSpriteHasAny)
{
    CSprite plain;
    // An empty container is left out of the text altogether, so sprites without plug-ins gain no
    // extra entry.
    EXPECT_EQ(WritePlugInTestText(plain).find("PlugIns"), std::string::npos);

    CSprite scripted;
    scripted.SetScriptingName(CJString("Scripted"));
    scripted.GetPlugIns().Append(new CSpritePlugInTestStep("Saved", 3));
    const std::string text = WritePlugInTestText(scripted);
    EXPECT_NE(text.find("PlugIns"), std::string::npos) << text;
    std::unique_ptr<CObject> read(ReadPlugInTestText(text));
    // The type is asserted before the cast below, which does no check of its own.
    ASSERT_NE(read, nullptr) << text;
    ASSERT_TRUE(read->IsKindOf(CSprite::SGetClassInfo()));
    auto& sprite = static_cast<CSprite&>(*read);
    EXPECT_TRUE(sprite.IsEqual(scripted));
    ASSERT_EQ(sprite.GetPlugIns().GetChildCount(), 1);
    EXPECT_STREQ(static_cast<CSpritePlugInTestStep*>(sprite.GetPlugIns().GetChild(0))->m_Label.GetText(), "Saved");

    // Cloning must carry the plug-ins over as well.
    std::unique_ptr<CObject> clone(scripted.Clone());
    EXPECT_EQ(static_cast<CSprite&>(*clone).GetPlugIns().GetChildCount(), 1);
}

} // namespace
