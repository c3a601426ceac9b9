/*
 * Checks how a sprite list runs its update, message and draw passes, above all when sprites change
 * the list in the middle of a pass. Scripted AIs write their sprite's name to a log owned by the
 * test and then run a callback that may mark, move, add or remove sprites. A test then compares
 * the log, which shows who was reached and in what order, with the joined names, which show how
 * the list ended up. Sprites still in the list are freed with it, while a sprite taken out of it
 * is left for the test to free.
 */
#include "game/framework/sprites/SpriteList.h"

#include "core/messages/Message.h"
#include "graphics/frames/frame/Frame.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAI.h"

#include "SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// An AI that logs its sprite's name on each update and message and then runs what the test asks of it.
class CScriptedAI : public CSpriteAI {
public:
    // The log is held by reference, so it must outlive the AI; the tests declare it before the
    // list for that reason. Either callback may be left null, and is then skipped.
    CScriptedAI(std::vector<std::string>& log, std::function<void(CSprite&)> onUpdate = nullptr,
                std::function<void(CSprite&)> onMessage = nullptr)
        : m_Log(log), m_OnUpdate(std::move(onUpdate)), m_OnMessage(std::move(onMessage))
    {
    }
    CClassInfo* GetClassInfo() const override { return CSpriteAI::SGetClassInfo(); }
    void Update(const CSpriteAIUpdateRecord& record) override
    {
        // The name is logged before the callback runs, because the callback may take the sprite
        // out of the list.
        m_Log.push_back(record.m_Sprite->GetScriptingName().GetText());
        if (m_OnUpdate)
            m_OnUpdate(*record.m_Sprite);
    }
    void OnMessage(CMessage& message) override
    {
        m_Log.push_back(std::string(GetOwner()->GetScriptingName().GetText()) + " hears");
        // Marking the message handled here lets the broadcast tests show that delivery goes on to
        // the next sprite all the same.
        message.SetHandled();
        if (m_OnMessage)
            m_OnMessage(*GetOwner());
    }

private:
    std::vector<std::string>& m_Log;
    std::function<void(CSprite&)> m_OnUpdate;
    std::function<void(CSprite&)> m_OnMessage;
};

// A list that owns its sprites for the test, as a layer does.
class OwningList : public CSpriteList {
public:
    ~OwningList() override
    {
        // Frees just what is still in the list. A test that calls RemoveAt has to delete that
        // sprite itself.
        for (int32_t i = 0; i < GetCount(); ++i)
            delete At(i);
    }
    CSprite* Add(const char* name, std::vector<std::string>& log, std::function<void(CSprite&)> onUpdate = nullptr,
                 std::function<void(CSprite&)> onMessage = nullptr)
    {
        auto* const sprite = new CSprite;
        sprite->SetScriptingName(CJString(name));
        sprite->AddAI(new CScriptedAI(log, std::move(onUpdate), std::move(onMessage)));
        // Append puts the sprite at the back, so the order of the Add calls is the order from
        // front to back.
        Append(sprite);
        return sprite;
    }
    std::string Names() const
    {
        std::string names;
        for (int32_t i = 0; i < GetCount(); ++i)
            names += At(i)->GetScriptingName().GetText();
        return names;
    }
};

TEST(SpriteList, DestroysASpriteDeletedInItsOwnUpdateOnlyAtTheEndOfThePass)
{
    std::vector<std::string> log;
    OwningList list;
    list.Add("A", log, [](CSprite& sprite) { sprite.MarkDeleted(); });
    list.Add("B", log);
    list.Add("C", log);
    // A is only marked during its own update, so B and C still get theirs. By the time UpdateAll
    // returns, A has left the list and "BC" remains.
    list.UpdateAll();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(list.Names(), "BC");
}

TEST(SpriteList, MovesSpritesAskingForItToTheFrontInTheOrderTheBackwardWalkMeetsThem)
{
    std::vector<std::string> log;
    OwningList list;
    list.Add("A", log);
    list.Add("B", log, [](CSprite& sprite) { sprite.RequestBringToFront(); });
    list.Add("C", log, [](CSprite& sprite) { sprite.RequestBringToFront(); });
    // The walk goes from the back: C is met first and moved, giving C A B, then B is moved in
    // front of it, giving B C A. A forward walk would end in C B A.
    list.UpdateAll();
    EXPECT_EQ(list.Names(), "BCA");
    // The request must be cleared once served, or the sprite would jump to the front again on the
    // next pass.
    for (int32_t i = 0; i < list.GetCount(); ++i)
        EXPECT_FALSE(list.At(i)->HasFlags(SpriteBringToFront));
}

TEST(SpriteList, UpdatesEachSpriteOnceWhileUpdatesAddAndRemoveSprites)
{
    std::vector<std::string> log;
    OwningList list;
    CSprite* removed = nullptr;
    // A puts a new sprite in front of everything; B takes itself out of the list. Every sprite that stood in the
    // list is still updated once, and the new one waits for the next pass.
    list.Add("A", log, [&list, &log](CSprite&) {
        auto* const added = new CSprite;
        added->SetScriptingName(CJString("N"));
        // The new sprite writes to the same log, so an update in this pass would show up as an "N"
        // in the comparison below.
        added->AddAI(new CScriptedAI(log));
        list.InsertFront(added);
    });
    list.Add("B", log, [&list, &removed](CSprite& sprite) {
        list.RemoveAt(list.IndexOf(&sprite));
        // Once out of the list the sprite has no owner, so its pointer is kept for the delete at
        // the end of the test.
        removed = &sprite;
    });
    list.Add("C", log);
    list.UpdateAll();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
    // N went in front of A and B took itself out, so A B C becomes N A C.
    EXPECT_EQ(list.Names(), "NAC");
    delete removed;
}

TEST(SpriteList, BroadcastsFromTheFrontWithoutStoppingAtAHandledMessage)
{
    std::vector<std::string> log;
    OwningList list;
    list.Add("A", log);
    list.Add("B", log);
    CMessage message("Poke");
    list.BroadcastMessage(message);
    // A has already marked the message handled when B is reached, so a broadcast that stopped
    // there would log only "A hears".
    EXPECT_EQ(log, (std::vector<std::string>{"A hears", "B hears"}));
    EXPECT_TRUE(message.IsHandled());
}

TEST(SpriteList, BroadcastsToEachSpriteOnceWhileListenersAddAndRemoveSprites)
{
    std::vector<std::string> log;
    OwningList list;
    CSprite* removed = nullptr;
    // A spawns a sprite in front of everything (as a click that starts an effect does); B takes itself out of the
    // list. A must not hear the message again, and C must still hear it.
    list.Add("A", log, nullptr, [&list](CSprite&) {
        auto* const added = new CSprite;
        added->SetScriptingName(CJString("N"));
        // The limit ends the test if a broadcast returns to A after each insertion: the list would
        // stop growing at eight sprites and the log would show the repeats, instead of the loop
        // running on. N has no AI here and so logs nothing.
        if (list.GetCount() < 8)
            list.InsertFront(added);
        else
            delete added;
    });
    list.Add("B", log, nullptr, [&list, &removed](CSprite& sprite) {
        list.RemoveAt(list.IndexOf(&sprite));
        removed = &sprite;
    });
    list.Add("C", log);
    CMessage message("Poke");
    list.BroadcastMessage(message);
    EXPECT_EQ(log, (std::vector<std::string>{"A hears", "B hears", "C hears"}));
    EXPECT_EQ(list.Names(), "NAC");
    delete removed;
}

TEST(SpriteList, InsertsRemovesAndFinds)
{
    std::vector<std::string> log;
    OwningList list;
    EXPECT_EQ(list.GetFirst(), nullptr);
    CSprite* const b = list.Add("B", log);
    for (int32_t i = 0; i < 20; ++i)
        list.Add("x", log);
    // An index equal to the count and a negative one are both out of range and must change
    // nothing: one B and twenty x still make 21.
    list.RemoveAt(list.GetCount());
    list.RemoveAt(-1);
    EXPECT_EQ(list.GetCount(), 21);
    // Empties the list from the back until only B is left. Each pointer is fetched before the
    // removal, since the list no longer leads to the sprite afterwards.
    while (list.GetCount() > 1) {
        CSprite* const last = list.At(list.GetCount() - 1);
        list.RemoveAt(list.GetCount() - 1);
        delete last;
    }
    auto* const a = new CSprite;
    a->SetScriptingName(CJString("A"));
    list.InsertFront(a);
    EXPECT_EQ(list.GetFirst(), a);
    EXPECT_EQ(list.IndexOf(b), 1);
    EXPECT_TRUE(list.Contains(b));
    CSprite stranger;
    EXPECT_FALSE(list.Contains(&stranger));
    EXPECT_EQ(list.Names(), "AB");
}

TEST_F(SpriteTest, DrawsTheFrontSpriteOnTopAndLetsTheEditorDrawTheMainPass)
{
    const int32_t red = AddSquares(1, 10.0f, 4, MakeColor(255, 0, 0, 255), "Red");
    const int32_t blue = AddSquares(1, 10.0f, 4, MakeColor(0, 0, 255, 255), "Blue");
    std::vector<std::string> log;
    OwningList list;
    // Both squares lie at the same place, so the pixel at 4,4 tells which was drawn last. Top
    // stands first in the list, which makes it the front sprite, and its red must cover the blue.
    list.Add("Top", log)->SetSequence(red);
    list.Add("Under", log)->SetSequence(blue);
    for (int32_t i = 0; i < list.GetCount(); ++i)
        list.At(i)->SetPosition(4.0f, 4.0f);
    CFrame canvas;
    MakeCanvas(canvas, 8, 8);
    list.Draw(canvas);
    EXPECT_EQ(PixelWord(canvas, 4, 4), 0xFFFF0000u);

    // An open level editor that draws nothing itself and records which sprites it was handed.
    class RecordingEditor final : public CNoLevelEditor {
    public:
        bool IsOpen() const override { return true; }
        void DrawSprite(CFrameInterface&, CSprite& sprite) override
        {
            m_Drawn.push_back(sprite.GetScriptingName().GetText());
        }
        std::vector<std::string> m_Drawn;
    };
    RecordingEditor editor;
    {
        // The inner block limits the binding to this one draw, and the editor is declared outside
        // it so that it outlives the binding.
        CServiceBinding<CLevelEditorService> binding(GetLevelEditorService(), editor);
        MakeCanvas(canvas, 8, 8);
        list.Draw(canvas);
    }
    // Drawing runs from back to front, so the editor is handed Under before Top. It paints
    // nothing, and the empty pixel below shows that the list did not draw the sprites itself as
    // well.
    EXPECT_EQ(editor.m_Drawn, (std::vector<std::string>{"Under", "Top"}));
    EXPECT_EQ(PixelWord(canvas, 4, 4), 0u);
}

} // namespace
