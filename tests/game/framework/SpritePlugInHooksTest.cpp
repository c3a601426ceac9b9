/*
 * Checks which plug-in hooks a sprite calls, and in what order, by installing hooks that only
 * write to a global log. Plug-ins are represented by the addresses of two integers, so the sprite
 * can pass them around without any real plug-in object. The fixture installs the hooks before a
 * test creates its sprite and puts empty hooks back afterwards. The last test runs without the
 * fixture and covers a sprite that has no hooks to call.
 */
#include "game/framework/sprites/SpritePlugInHooks.h"

#include "core/Message.h"
#include "game/framework/sprites/Sprite.h"
#include "graphics/frames/Frame.h"

#include "SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for the plug-in library: every hook logs what it was asked, and plug-ins are plain tokens.
std::vector<std::string> g_Calls;
// Only the addresses of the two tokens matter; their values are not read.
int g_ContainerToken = 0;
int g_ChildToken = 0;

CSpritePlugIn* Token(int& token)
{
    // The resulting pointer may be compared and passed on but never dereferenced, as no plug-in
    // object lies behind it.
    return reinterpret_cast<CSpritePlugIn*>(&token);
}

std::string Name(const CSpritePlugIn* plugIn)
{
    // Anything other than the container's address is reported as "child", a null pointer included.
    return plugIn == Token(g_ContainerToken) ? "container" : "child";
}

const char* MomentName(ESpritePlugInDraw moment)
{
    switch (moment) {
    case ESpritePlugInDraw::PreDraw:
        return "pre";
    case ESpritePlugInDraw::DrawBegin:
        return "begin";
    case ESpritePlugInDraw::DrawEnd:
        return "end";
    case ESpritePlugInDraw::PostDraw:
        return "post";
    case ESpritePlugInDraw::DrawDeferred:
        return "deferred";
    }
    return "?";
}

class SpritePlugInHooksTest : public testing::Test {
protected:
    SpritePlugInHooksTest()
    {
        // The log is global and would otherwise carry over the calls of the test before.
        g_Calls.clear();
        CSpritePlugInHooks hooks;
        hooks.m_CreateContainer = [] {
            g_Calls.push_back("create");
            return Token(g_ContainerToken);
        };
        hooks.m_Destroy = [](CSpritePlugIn* plugIn) { g_Calls.push_back("destroy " + Name(plugIn)); };
        hooks.m_SetSprite = [](CSpritePlugIn* plugIn, CSprite*) { g_Calls.push_back("sprite " + Name(plugIn)); };
        hooks.m_Start = [](CSpritePlugIn* plugIn) { g_Calls.push_back("start " + Name(plugIn)); };
        hooks.m_Update = [](CSpritePlugIn* plugIn, float dt) {
            // The time step is compared exactly, so any value other than 1/60 of a second turns
            // the entry into " ?" and fails the comparison of the log.
            g_Calls.push_back("update " + Name(plugIn) + (dt == 1.0f / 60.0f ? " 1/60" : " ?"));
            return true;
        };
        hooks.m_OnMessage = [](CSpritePlugIn* plugIn, CMessage&) { g_Calls.push_back("message " + Name(plugIn)); };
        hooks.m_Draw = [](CSpritePlugIn*, ESpritePlugInDraw moment, CFrameInterface&, CFrameInterface&) {
            g_Calls.push_back(MomentName(moment));
        };
        hooks.m_Append = [](CSpritePlugIn* container, CSpritePlugIn* plugIn) {
            g_Calls.push_back("append " + Name(plugIn) + " to " + Name(container));
        };
        hooks.m_FindChildOfClass = [](CSpritePlugIn*, const CClassInfo*) { return Token(g_ChildToken); };
        SetSpritePlugInHooks(hooks);
    }
    // Hooks are global state too. Without this reset, a later test that expects no plug-in library
    // would still get the container token.
    ~SpritePlugInHooksTest() override { SetSpritePlugInHooks(CSpritePlugInHooks{}); }
};

TEST_F(SpritePlugInHooksTest, OwnsAContainerAndCallsItAtEachMoment)
{
    std::vector<std::string> log;
    {
        // The block destroys the sprite before the log is compared, so that "destroy container" is
        // part of it.
        CSprite sprite;
        EXPECT_EQ(sprite.GetPlugIns(), Token(g_ContainerToken));
        sprite.AddAI(new CLoggingAI(log, "ai", false));
        sprite.Update();
        sprite.Update();
        CFrame canvas;
        MakeCanvas(canvas, 2, 2);
        sprite.DrawAllPasses(canvas);
        CMessage message("Poke");
        sprite.OnMessage(message);
        sprite.AddPlugIn(Token(g_ChildToken));
        // Adding null must leave no trace: the expected log holds a single append.
        sprite.AddPlugIn(nullptr);
        // A null class asks for the container itself, while a real class goes through the search
        // hook, which answers with the child token whatever the class.
        EXPECT_EQ(sprite.FindPlugInOfClass(nullptr), Token(g_ContainerToken));
        EXPECT_EQ(sprite.FindPlugInOfClass(CSprite::SGetClassInfo()), Token(g_ChildToken));
    }
    // The container is given its sprite twice before it starts, and it starts once although there
    // are two updates. The child is added to a sprite that is already running, so it gets its
    // sprite and its start right after the append.
    const std::vector<std::string> expected = {
        "create",           "sprite container", "sprite container", "start container",
        "update container 1/60", "update container 1/60", "pre",  "begin", "end", "post", "deferred",
        "message container", "append child to container", "sprite child", "start child", "destroy container",
    };
    EXPECT_EQ(g_Calls, expected);
    EXPECT_EQ(log, (std::vector<std::string>{"ai start", "ai update", "ai update", "ai draw", "ai message"}));
}

TEST(SpritePlugIns, AreLeftOutWhileNoLibraryIsInstalled)
{
    CSprite sprite;
    EXPECT_EQ(sprite.GetPlugIns(), nullptr);
    EXPECT_EQ(sprite.FindPlugInOfClass(nullptr), nullptr);
    sprite.AddPlugIn(nullptr);
    // With no container to call, the update must still run through and mark the sprite as started.
    sprite.Update();
    EXPECT_TRUE(sprite.IsStarted());
}

} // namespace
