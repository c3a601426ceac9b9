// The plug-ins that show values, play sounds, spawn sprites, texts and animations, broadcast messages and draw the
// queued images.
#include "core/messages/Message.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "game/framework/display/PrintPowerUpTextAI.h"
#include "game/framework/display/WorkInProgress.h"
#include "game/framework/plugins/effects/BroadcastMessageSpritePlugIn.h"
#include "game/framework/plugins/effects/SpritePlugInDisplayValue.h"
#include "game/framework/plugins/effects/SpritePlugInDrawDefferedImagesOnTop.h"
#include "game/framework/plugins/effects/SpritePlugInPlayAudio.h"
#include "game/framework/plugins/effects/SpritePlugInSpawnAnimation.h"
#include "game/framework/plugins/effects/SpritePlugInSpawnFloatingText.h"
#include "game/framework/plugins/effects/SpritePlugInSpawnSprite.h"
#include "game/framework/script/variables/LocalVariables.h"
#include "game/framework/services/ShopService.h"

#include "PlugInTestSupport.h"
#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using EffectsPlugIns = ScriptTest;

// A shop floor whose current level writes down the control messages it is given.
class CListeningLevel final : public CNoShop {
public:
    void HandleLevelControlMessage(const CMessage& message) override
    {
        // Keeps the type's name as text, in order of arrival, so one comparison checks both which
        // messages came and their sequence.
        m_Heard.push_back(CMessage::GetTypeName(message.GetType()));
    }

    std::vector<std::string> m_Heard;
};

} // namespace

TEST_F(EffectsPlugIns, DisplayAValueOnTheirSpriteEveryFrame)
{
    CSprite* const sprite = AddSprite(12.0f, 34.0f, nullptr, "Shelf");
    // The script's expression looks the value up by this name on the sprite, so 7 must come out as
    // the text "7".
    SetLocalVariable(sprite, CJString("Stock"), MakeInt(7));
    std::unique_ptr<CSpritePlugInDisplayValue> display = ReadScript<CSpritePlugInDisplayValue>(
        "CSpritePlugInDisplayValue\n{\nValue=CExpressionLocalVariable\n{\nVariable Name=Stock\n}\n}\n");
    ASSERT_TRUE(display);
    EXPECT_TRUE(display->m_Display) << "prints text by default";
    auto* const recording = new CRecordingPrint;
    // The plug-in holds its printer by raw pointer, so the default one is deleted before the
    // recording one takes its place.
    delete display->m_Display;
    display->m_Display = recording;
    // The sprite takes the plug-in over here; the test goes on reading the printer through its own
    // pointer, so the sprite must stay alive until the checks are done.
    sprite->AddPlugIn(display.release());
    CFrame canvas;
    MakeCanvas(canvas, 4, 4);
    sprite->Draw(canvas);
    // Comparing the whole list also shows that one draw prints exactly once.
    ASSERT_EQ(recording->m_Printed, std::vector<std::string>{"7"});
    EXPECT_EQ(recording->m_At.m_X, 12.0f);
    EXPECT_EQ(recording->m_At.m_Y, 34.0f);
    EXPECT_EQ(recording->m_Context, sprite);
    Run(100);
    EXPECT_EQ(sprite->GetPlugIns().GetChildCount(), 1) << "it never finishes by itself";
}

TEST_F(EffectsPlugIns, SpawnSpritesTextsAndAnimationsAtTheirSprite)
{
    // The seller stands at (100, 50), and each expected position below is worked out from there.
    // The sequence has five steps: two sprites with an AI, one without, an animation and a
    // floating text.
    const int32_t puff = AddSquares(3, 60.0f, 1, MakeColor(255, 255, 255, 255), "Puff");
    AddSprite(100.0f, 50.0f,
              ReadScript<CSpritePlugIn>(
                  "CSpritePlugInSequence\n{\nSteps=Array\n{\nItem Count=5\n"
                  "Step=CSpritePlugInSpawnSprite\n{\nSprite AI=CWorkInProgress\n{\n}\nPosition=5,-5\n"
                  "Layer Name=Helpers\n}\n"
                  "Step=CSpritePlugInSpawnSprite\n{\nSprite AI=CWorkInProgress\n{\n}\nPosition=5,-5\n"
                  "Sprite Centric Position=0\nLayer Name=Helpers\n}\n"
                  "Step=CSpritePlugInSpawnSprite\n{\n}\n"
                  "Step=CSpritePlugInSpawnAnimation\n{\nSequence=Puff\nPosiiton Offset=1.5,2\n}\n"
                  "Step=CSpritePlugInSpawnFloatingText\n{\nMessage=Sold\nPosiiton Offset=0,20\n}\n"
                  "}\nWhen Done=Stop\n}\n")
                  .release(),
              "Seller");
    // Five updates are enough for all five steps to have run.
    Run(5);
    const CSpriteList& helpers = Layer("Helpers");
    ASSERT_EQ(helpers.GetCount(), 2) << "the step without an AI spawns nothing";
    // The first step's offset is added to the seller's position: 100 + 5 = 105 and 50 - 5 = 45.
    EXPECT_EQ(helpers.At(0)->GetPosition().m_X, 105.0f);
    EXPECT_EQ(helpers.At(0)->GetPosition().m_Y, 45.0f);
    // With Sprite Centric Position=0 the same 5,-5 is taken as the position itself, wherever the
    // seller stands.
    EXPECT_EQ(helpers.At(1)->GetPosition().m_X, 5.0f);
    EXPECT_EQ(helpers.At(1)->GetPosition().m_Y, -5.0f);
    EXPECT_TRUE(helpers.At(0)->GetAI()->IsKindOf(CWorkInProgress::SGetClassInfo()));
    EXPECT_NE(helpers.At(0)->GetAI(), helpers.At(1)->GetAI()) << "each runs a copy";

    const CSpriteList& effects = Layer("Effects");
    ASSERT_EQ(effects.GetCount(), 2);
    const CSprite* const text = effects.At(1); // appended: under the animation on top
    const CSprite* const animation = effects.At(0);
    EXPECT_EQ(animation->GetSequenceId(), puff);
    // The offset 1.5,2 from the seller gives 100 + 1.5 = 101.5 and 50 + 2 = 52.
    EXPECT_EQ(animation->GetPosition().m_X, 101.5f);
    EXPECT_EQ(animation->GetPosition().m_Y, 52.0f);
    // Asserted, not just expected, because the static_cast below is valid only for this AI class.
    ASSERT_TRUE(text->GetAI()->IsKindOf(CPrintPowerUpTextAI::SGetClassInfo()));
    EXPECT_STREQ(static_cast<const CPrintPowerUpTextAI*>(text->GetAI())->m_PowerUpName.GetText(), "Sold");
    // The offset 0,20 puts the text at 50 + 20 = 70.
    EXPECT_EQ(text->GetPosition().m_Y, 70.0f);

    // The animation plays once and goes.
    Run(4);
    // The one left is the floating text, whose display time is much longer than the nine updates
    // run so far.
    EXPECT_EQ(Layer("Effects").GetCount(), 1);
}

TEST_F(EffectsPlugIns, BroadcastToTheLevelAndThenToEverySprite)
{
    CListeningLevel level;
    // Declared after the level, so the binding ends before the level it refers to is destroyed.
    CServiceBinding<CShopService> binding(GetShopService(), level);
    // The log is not part of the fixture, so it is emptied first to keep earlier entries out of
    // the comparison.
    PlugInTestLog().clear();
    // Added before the sender, so the listener has started and updated by the time the messages
    // reach it.
    AddSprite(0.0f, 0.0f, ReadScript<CSpritePlugIn>("CSpritePlugInTestStep\n{\nLabel=Listener\n}\n").release());
    auto* const broadcast = new CBroadcastMessageSpritePlugIn;
    broadcast->m_MessageToSend = "Open Shop";
    auto* const silent = new CBroadcastMessageSpritePlugIn; // an empty name still sends the empty type
    CSprite* const sender = AddSprite(0.0f, 0.0f, broadcast);
    // Appended behind the first plug-in on the same sprite, which is why "Open Shop" is heard
    // before the empty name.
    sender->GetPlugIns().Append(silent);
    Run(1);
    EXPECT_EQ(level.m_Heard, (std::vector<std::string>{"Open Shop", ""}));
    // The listener logs one message entry for each of the two broadcasts, both within the single
    // update that was run.
    EXPECT_EQ(PlugInTestLogText(), "Listener:start Listener:update Listener:message Listener:message");
}

TEST_F(EffectsPlugIns, PlayAudioFinishesInItsUpdateWhateverItPlays)
{
    // Plug-in and sprite are plain locals outside the playfield, so the helper drives the updates
    // here and not Run. With its defaults the plug-in must report being done after the first one.
    CSpritePlugInPlayAudio none;
    none.ResetToDefaults();
    CSprite sprite;
    EXPECT_EQ(UpdatesUntilDone(none, &sprite, 5), 1);
}

TEST_F(EffectsPlugIns, DrawTheQueuedImagesWithinTheirSpritesDrawing)
{
    const int32_t dot = AddSquares(1, 10.0f, 1, MakeColor(0, 255, 0, 255), "Dot");
    CSprite* const sprite = AddSprite(0.0f, 0.0f, new CSpritePlugInDrawDefferedImagesOnTop);
    CColor white;
    white.Set(255, 255, 255, 255);
    // The image waits in the playfield's queue, placed at (3, 2), until a sprite with the drawing
    // plug-in is drawn. The white tint leaves the dot's green as it is.
    m_Playfield.QueueDeferredBlit(
        new CBlitXParams(GetSequenceList().GetAt(dot)->GetFrame(0), 3.0f, 2.0f, 0.0f, 1.0f, 1.0f, white, 0, 0.0f, 0.0f, true));
    CFrame canvas;
    MakeCanvas(canvas, 6, 6);
    sprite->Draw(canvas);
    // Pixels read as alpha, red, green, blue, so this is opaque green at the queued position, not
    // at the sprite's own (0, 0).
    EXPECT_EQ(canvas.GetPixel(3, 2), 0xFF00FF00u);
    // Drawing also empties the queue, so the same image is not drawn a second time.
    EXPECT_EQ(m_Playfield.GetDeferredBlitCount(), 0);
}
