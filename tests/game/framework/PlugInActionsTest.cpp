/*
 * Checks how actions deliver messages to sprites by name, to the acting sprite and by broadcast
 * over a playfield, and that an action's settings survive being written as text and read back.
 * Listener sprites write what they hear into one log shared by the tests, which is compared as a
 * single string and must be cleared before a run that is to be judged alone. The fixture builds
 * the layers and listeners and makes its playfield the current one; a test then sets up an action,
 * executes it with a context, and reads the log and the context's handled flag.
 */
#include "PlugInTestSupport.h"

#include "core/messages/Message.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/Property.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/plugins/ActionBroadcastMessage.h"
#include "game/framework/plugins/ActionSendMessage.h"
#include "game/framework/sprites/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A sprite whose one plug-in logs under the sprite's name what it hears.
CSprite* MakeListener(const char* name, bool handles)
{
    auto* const sprite = new CSprite;
    sprite->SetScriptingName(name);
    auto* const step = new CSpritePlugInTestStep(name);
    step->m_HandlesMessages = handles;
    sprite->AddPlugIn(step);
    return sprite;
}

// Runs an action again, on behalf of its sprite, each time it hears a message: a script that answers its own
// message.
class CEchoPlugIn : public CSpritePlugIn {
public:
    explicit CEchoPlugIn(CAction& action) : m_Action(action) {}

    void OnMessage(CMessage&) override
    {
        ++m_Heard;
        CActionContext context;
        // The target "this" is resolved through the context's sprite; without it the answer would
        // reach nobody and the nesting would end after the first message.
        context.m_Sprite = GetSprite();
        // With the target "this" the call leads straight back into OnMessage, so the recursion
        // ends only because Execute stops delivering at its nesting limit.
        m_Action.Execute(context);
    }

    // Held by reference so that the same action object nests and its own depth count is the one
    // the test reads afterwards.
    CAction& m_Action;
    int32_t m_Heard = 0;
};

class PlugInActions : public testing::Test {
protected:
    PlugInActions()
    {
        PlugInTestLog().clear();
        m_Playfield.AddSpriteToLayer(MakeListener("Cashier", true), "Floor");
        // Differs from the first name only in case, so one send has two receivers, and this one
        // leaves unhandled what the other handles.
        m_Playfield.AddSpriteToLayer(MakeListener("cashier", false), "Floor");
        m_Playfield.AddSpriteToLayer(MakeListener("This", false), "Top");
        m_Playfield.AddSpriteToLayer(MakeListener("Hidden", true), "Hidden");
        m_Playfield.FindLayer("Hidden")->SetVisible(false);
        m_Acting = MakeListener("Acting", false);
        m_Playfield.AddSpriteToLayer(m_Acting, "Top");
        // Drops whatever adding the sprites has logged; the broadcast test compares the log
        // without clearing it first.
        PlugInTestLog().clear();
    }

    CPlayfield m_Playfield;
    // The playfield the code under test reaches; the one before it comes back just before the playfield goes.
    const CPlayfieldOverrideScope m_Served{&m_Playfield};
    CSprite* m_Acting = nullptr;
};

} // namespace

TEST_F(PlugInActions, SendMessageReachesTheNamedSpritesOrTheActingOneUnderThis)
{
    struct Case {
        const char* target;
        bool withSprite;
        // The expected log, as "name:message" entries in the order of delivery, parted by spaces;
        // empty when nobody hears the message.
        const char* heard;
        bool handled;
    } const cases[] = {
        {"Cashier", true, "Cashier:message cashier:message", true},
        {"CASHIER", true, "Cashier:message cashier:message", true},
        {"this", true, "Acting:message", false},
        {"This", true, "This:message", false}, // another case is an ordinary name
        {"this", false, "", false},
        {"Hidden", true, "Hidden:message", true}, // a direct send does not care for the layer's visibility
        {"", true, "", false},
        {"Nobody", true, "", false},
    };
    for (const Case& c : cases) {
        PlugInTestLog().clear();
        CActionSendMessage send;
        send.ResetToDefaults();
        send.m_Message = "Ping";
        send.m_SpriteToSendTo.SetName(c.target);
        CActionContext context;
        context.m_Sprite = c.withSprite ? m_Acting : nullptr;
        send.Execute(context);
        EXPECT_EQ(PlugInTestLogText(), c.heard) << "'" << c.target << "'";
        EXPECT_EQ(context.m_Handled, c.handled) << "'" << c.target << "'";
    }
    // The acting sprite hears a message only in the "this" case with a sprite, so the text kept
    // here comes from that send.
    const auto* const step = static_cast<const CSpritePlugInTestStep*>(m_Acting->FindPlugInOfClass(
        CSpritePlugInTestStep::SGetClassInfo()));
    EXPECT_EQ(step->m_LastMessage, "Ping");
}

TEST_F(PlugInActions, BroadcastReachesTheVisibleLayersFromTheTop)
{
    CActionBroadcastMessage broadcast;
    broadcast.ResetToDefaults();
    broadcast.m_Message = "Customer Checked Out";
    CActionContext context;
    broadcast.Execute(context);
    // Top comes before Floor, sprites within a layer follow in the order they were added, and the
    // hidden layer is passed over. One handling listener is enough: "Cashier" sets the flag, and
    // "cashier" after it neither misses the message nor clears the flag.
    EXPECT_EQ(PlugInTestLogText(), "This:message Acting:message Cashier:message cashier:message");
    EXPECT_TRUE(context.m_Handled);

    // With no playfield to reach, the same broadcast must end quietly, with nothing heard and
    // nothing handled.
    SetPlayfieldOverride(nullptr);
    PlugInTestLog().clear();
    CActionContext nowhere;
    broadcast.Execute(nowhere);
    EXPECT_EQ(PlugInTestLogText(), "");
    EXPECT_FALSE(nowhere.m_Handled);
}

TEST_F(PlugInActions, ActionAnsweringItsOwnMessageNestsFourDeep)
{
    CActionSendMessage send;
    send.ResetToDefaults();
    send.m_Message = "Again";
    send.m_SpriteToSendTo.SetName("this");
    auto* const echo = new CEchoPlugIn(send);
    m_Acting->AddPlugIn(echo);
    CActionContext context;
    context.m_Sprite = m_Acting;
    send.Execute(context);
    // One message is heard for each Execute that still delivers, so the count equals the limit;
    // the Execute made from the last one sends nothing.
    EXPECT_EQ(echo->m_Heard, CAction::kMaximumNesting);
    // Each nested call must give back its level, or the action would stay blocked for later runs.
    EXPECT_EQ(send.GetNestingDepth(), 0);
}

TEST(PlugInActionClasses, RegisterAndKeepTheirMessageAndTarget)
{
    struct Case {
        CClassInfo* classInfo;
        const char* properties;
    } const cases[] = {
        {CActionSendMessage::SGetClassInfo(), "Message|Sprite To Send To"},
        {CActionBroadcastMessage::SGetClassInfo(), "Message"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.classInfo->GetParent()->GetName(), "CAction");
        std::string names;
        // A class's own properties follow the inherited ones in the index, so starting at the
        // inherited count leaves out those of the parents.
        for (int32_t i = c.classInfo->GetInheritedCount(); i < c.classInfo->GetPropertyCount(); ++i)
            names += (names.empty() ? "" : "|") + std::string(c.classInfo->GetProperty(i)->GetName());
        EXPECT_EQ(names, c.properties);
    }

    CActionSendMessage send;
    send.ResetToDefaults();
    send.m_Message = "Open Door";
    send.m_SpriteToSendTo.SetName("Door 2");
    const std::string text = WritePlugInTestText(send);
    const std::unique_ptr<CObject> read(ReadPlugInTestText(text));
    ASSERT_NE(read, nullptr) << text;
    const auto& copy = static_cast<const CActionSendMessage&>(*read);
    EXPECT_STREQ(copy.m_Message.GetText(), "Open Door");
    EXPECT_STREQ(copy.m_SpriteToSendTo.GetName().GetText(), "Door 2");
}
