/*
 * Checks the playfield, an ordered stack of layers that hold sprites: looking up layers and
 * sprites, updating, drawing, messaging, cloning and saving, and which playfield counts as the
 * current one. Index 0 is the bottom layer. Sprites from MakeSprite are handed to a layer, and
 * those with a CListeningAI write to a log whose order shows how control ran through the stack.
 * The library, the services, the override and the editor's choice are shared by the whole program,
 * so what a test changes there has to be put back before it ends.
 */
#include "game/framework/playfield/Playfield.h"

#include "core/settings/IniSection.h"
#include "object/classes/ClassInfo.h"
#include "object/libraries/NewFileOptions.h"
#include "object/properties/Property.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "ui/JWindowDefaults.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/LotPlayfieldLayer.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "game/framework/services/IllegalMovesService.h"
#include "game/framework/services/ShopService.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/PlayAnimationOnceSpriteAI.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAI.h"
#include "game/framework/targets/ScriptReferenceToTarget.h"

#include "SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A shop floor whose current level plays on the given playfield.
class ShopWithLevel final : public CNoShop {
public:
    // The level is borrowed: it must outlive the shop and is not deleted by it.
    explicit ShopWithLevel(CPlayfield* level) : m_Level(level) {}
    CPlayfield* GetLevelPlayfield() override { return m_Level; }

private:
    CPlayfield* m_Level;
};

// An AI that logs its sprite's name with every update and with the point of every mouse press it hears.
class CListeningAI : public CSpriteAI {
public:
    // The log is held by reference, so it has to be declared before the playfield whose sprites
    // write to it.
    explicit CListeningAI(std::vector<std::string>& log) : m_Log(log) {}
    // Answers with the base class's information, so this class needs no registration of its own
    // and counts as a plain CSpriteAI in class checks.
    CClassInfo* GetClassInfo() const override { return CSpriteAI::SGetClassInfo(); }
    void Update(const CSpriteAIUpdateRecord& record) override
    {
        m_Log.push_back(std::string("update ") + record.m_Sprite->GetScriptingName().GetText());
    }
    void OnMessage(CMessage& message) override
    {
        // The name comes through the owner, whereas Update takes it from its record. A message
        // delivered without an owner set would fail here.
        std::string entry = std::string("hear ") + GetOwner()->GetScriptingName().GetText();
        // Mouse presses add their point, which shows the coordinates as the layer passed them on;
        // other messages log the name alone.
        if (const auto* const press = dynamic_cast<const CMouseDownMessage*>(&message))
            entry += " " + std::to_string(press->m_X) + "," + std::to_string(press->m_Y);
        m_Log.push_back(entry);
        // Marking the message handled does not end a broadcast: the sprites after this one still
        // hear it, as the expected log further down shows.
        message.SetHandled();
    }

private:
    std::vector<std::string>& m_Log;
};

// Returns a sprite that the caller has to hand to a layer. Without a log it gets no AI and so
// stays silent.
CSprite* MakeSprite(const char* name, std::vector<std::string>* log = nullptr)
{
    auto* const sprite = new CSprite;
    sprite->SetScriptingName(CJString(name));
    if (log)
        sprite->AddAI(new CListeningAI(*log));
    return sprite;
}

TEST(PlayfieldClasses, RegisterTheirPropertiesInFileOrder)
{
    struct Case {
        CClassInfo* info;
        const char* name;
        CClassInfo* parent;
        std::vector<std::string> properties;
    } const cases[] = {
        {CPlayfield::SGetClassInfo(), "CPlayfield", CObject::SGetClassInfo(), {"Layers List", "MapGrid"}},
        {CPlayfieldLayer::SGetClassInfo(), "CPlayfieldLayer", CObject::SGetClassInfo(), {"Name", "Sprites List"}},
        {CLotPlayfieldLayer::SGetClassInfo(), "CLotPlayfieldLayer", CPlayfieldLayer::SGetClassInfo(), {}},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.info->GetName(), c.name);
        EXPECT_EQ(c.info->GetParent(), c.parent) << c.name;
        // Only the class's own properties are compared, starting behind the inherited ones. The
        // shop-floor layer adds none, so its list is empty.
        const int32_t first = c.info->GetInheritedCount();
        ASSERT_EQ(c.info->GetPropertyCount() - first, static_cast<int32_t>(c.properties.size())) << c.name;
        // Position matters as well as name, so swapping two registrations fails here.
        for (size_t i = 0; i < c.properties.size(); ++i)
            EXPECT_EQ(c.info->GetProperty(first + static_cast<int32_t>(i))->GetName(), c.properties[i]) << c.name;
    }
}

TEST(Playfield, FindsAndCreatesLayersByName)
{
    CPlayfield playfield;
    CSprite* const sprite = MakeSprite("Cashier");
    // Adding to a layer that does not exist creates it. Later lookups ignore case, so "CREW" and
    // "crew" find this one and no second layer appears.
    playfield.AddSpriteToLayer(sprite, "Crew");
    CPlayfieldLayer* const crew = playfield.FindLayer("CREW");
    ASSERT_NE(crew, nullptr);
    EXPECT_EQ(playfield.GetLayerCount(), 1);
    EXPECT_EQ(playfield.GetOrCreateLayer("crew"), crew);

    CSprite* const top = MakeSprite("Top");
    playfield.AddSpriteToLayerFront(top, "New");
    EXPECT_EQ(playfield.GetLayerCount(), 2);
    // A new layer goes on top of the stack, at the highest index, even when its sprite is added at
    // the front.
    EXPECT_EQ(playfield.GetLayer(1), playfield.FindLayer("New"));
    EXPECT_EQ(playfield.GetLayer(2), nullptr);
    EXPECT_EQ(playfield.GetLayer(-1), nullptr);
    EXPECT_EQ(playfield.FindLayer("Missing"), nullptr);
    EXPECT_EQ(playfield.FindLayerOfSprite(sprite), crew);
    EXPECT_EQ(playfield.FindLayerOfSprite(top), playfield.GetLayer(1));
    EXPECT_TRUE(crew->Contains(sprite));
    EXPECT_FALSE(crew->Contains(top));

    // The search runs from the top down and takes a layer that is both visible and selectable.
    // Each flag is switched off in turn, so the answer moves from the top layer to the crew and
    // then to nothing.
    EXPECT_EQ(playfield.GetTopEditableLayer(), playfield.GetLayer(1));
    playfield.GetLayer(1)->SetSelectable(false);
    EXPECT_EQ(playfield.GetTopEditableLayer(), crew);
    crew->SetVisible(false);
    EXPECT_EQ(playfield.GetTopEditableLayer(), nullptr);
}

TEST(Playfield, FindsSpritesByNameWithoutCase)
{
    std::vector<std::string> log;
    CPlayfield playfield;
    // A sprite without a name must not be found by an empty name, so one lies in front of the one
    // looked for.
    playfield.AddSpriteToLayer(MakeSprite(""), "Floor");
    CSprite* const first = MakeSprite("Cashier", &log);
    playfield.AddSpriteToLayer(first, "Floor");
    playfield.AddSpriteToLayer(MakeSprite("cashier"), "Top");
    // The owner is cleared before the lookups, and by the end of the test the AI must name its
    // sprite again.
    first->GetAI()->SetOwner(nullptr);
    struct Case {
        const char* name;
        CSprite* found;
    } const cases[] = {{"CASHIER", first}, {"Cashier", first}, {"", nullptr}, {nullptr, nullptr}, {"Cash", nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(playfield.FindSpriteByName(c.name), c.found) << (c.name ? c.name : "null");
    EXPECT_EQ(first->GetAI()->GetOwner(), first);
}

TEST(Playfield, FindsSpritesAndPositionsByScriptReference)
{
    CPlayfield playfield;
    CSprite* const first = MakeSprite("Helper");
    first->SetPosition(1.0f, 2.0f);
    playfield.AddSpriteToLayer(MakeSprite(""), "Floor");
    playfield.AddSpriteToLayer(first, "Floor");
    CSprite* const second = MakeSprite("HELPER");
    playfield.AddSpriteToLayer(second, "Top");
    CSprite context;
    context.SetPosition(7.0f, 8.0f);

    struct Case {
        const char* name;
        CSprite* found;
        int32_t matches;
        // "This" stands for the context sprite, in either case of letters. It resolves to the
        // context's position, x = 7, and to nothing without a context, and it never counts as a
        // sprite found by name.
        bool resolvesWithContext;
        bool resolvesWithout;
        // With two sprites called "helper" the position is that of the first, 1. A reference that
        // does not resolve leaves the new point at 0.
        float x;
    } const cases[] = {
        {"helper", first, 2, true, true, 1.0f},
        {"", nullptr, 0, false, false, 0.0f},
        {"This", nullptr, 0, true, false, 7.0f},
        {"this", nullptr, 0, true, false, 7.0f},
        {"Nobody", nullptr, 0, false, false, 0.0f},
    };
    for (const Case& c : cases) {
        const CScriptReferenceToTarget reference(c.name);
        EXPECT_EQ(playfield.FindSpriteByReference(reference), c.found) << c.name;
        CSpriteList found;
        playfield.FindSpritesByReference(reference, found);
        EXPECT_EQ(found.GetCount(), c.matches) << c.name;
        CFPoint point;
        EXPECT_EQ(playfield.ResolvePosition(reference, point, &context), c.resolvesWithContext) << c.name;
        EXPECT_EQ(point.m_X, c.x) << c.name;
        CFPoint untouched{-1.0f, -1.0f};
        EXPECT_EQ(playfield.ResolvePosition(reference, untouched, nullptr), c.resolvesWithout) << c.name;
    }
    CSpriteList both;
    playfield.FindSpritesByReference(CScriptReferenceToTarget("Helper"), both);
    ASSERT_EQ(both.GetCount(), 2);
    // Matches are listed from the bottom layer upwards.
    EXPECT_EQ(both.At(0), first);
    EXPECT_EQ(both.At(1), second);
    // Asked for the first match only, the lookup appends the sprite FindSpriteByReference answers.
    CSpriteList one;
    // The list starts with a sprite in it, so a count of two shows that the lookup appends and
    // does not clear.
    one.Append(second);
    playfield.FindSpritesByReference(CScriptReferenceToTarget("HELPER"), one, CPlayfield::EMatch::kFirst);
    ASSERT_EQ(one.GetCount(), 2);
    EXPECT_EQ(one.At(1), first);
}

TEST(Playfield, UpdatesEveryLayerButDrawsAndMessagesOnlyVisibleOnesTopFirst)
{
    std::vector<std::string> log;
    CPlayfield playfield;
    playfield.AddSpriteToLayer(MakeSprite("bottom", &log), "Bottom");
    playfield.AddSpriteToLayer(MakeSprite("hidden", &log), "Hidden");
    playfield.AddSpriteToLayer(MakeSprite("top-back", &log), "Top");
    // Added in front of a sprite that is already there, so the log can tell front-first order from
    // the order of adding.
    playfield.AddSpriteToLayerFront(MakeSprite("top-front", &log), "Top");
    playfield.FindLayer("Hidden")->SetVisible(false);

    // The illegal-move message's time runs with the playfield's steps.
    class CStepRecorder final : public CNoIllegalMoves {
    public:
        void Update(float dt) override { m_Steps.push_back(dt); }
        std::vector<float> m_Steps;
    } illegalMoves;
    // The recorder stands in for the service only while the binding lives. It is declared first
    // and therefore outlives the binding that refers to it.
    const CServiceBinding<CIllegalMovesService> binding(GetIllegalMovesService(), illegalMoves);
    playfield.Update(0.25f);
    EXPECT_EQ(illegalMoves.m_Steps, std::vector<float>{0.25f});

    CMessage message("Poke");
    playfield.BroadcastMessage(message);
    // Updates climb from the bottom layer and include the hidden one; the message goes down from
    // the top and skips it. Inside a layer the front sprite comes first both ways.
    const std::vector<std::string> expected = {
        "update bottom",  "update hidden",   "update top-front", "update top-back",
        "hear top-front", "hear top-back",   "hear bottom",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(SpriteTest, DrawsVisibleLayersThenDeferredPassesThenQueuedBlits)
{
    const int32_t red = AddSquares(1, 10.0f, 4, MakeColor(255, 0, 0, 255), "Red");
    const int32_t green = AddSquares(1, 10.0f, 4, MakeColor(0, 255, 0, 255), "Green");
    CPlayfield playfield;
    CSprite* const under = MakeSprite("under");
    under->SetSequence(red);
    under->SetPosition(4.0f, 4.0f);
    // Deferring takes the image out of the main pass and draws it after the main pass of the
    // layers above.
    under->SetDeferredImage(true);
    playfield.AddSpriteToLayer(under, "Bottom");
    CSprite* const over = MakeSprite("over");
    over->SetSequence(green);
    over->SetPosition(4.0f, 4.0f);
    playfield.AddSpriteToLayer(over, "Top");
    CSprite* const hidden = MakeSprite("hidden");
    hidden->SetSequence(green);
    hidden->SetPosition(12.0f, 4.0f);
    playfield.AddSpriteToLayer(hidden, "Hidden");
    playfield.FindLayer("Hidden")->SetVisible(false);

    // The bottom layer's deferred image lands over the top layer's main pass, and a queued blit over both.
    CFrame* const blue = MakeSquareFrame(2, MakeColor(0, 0, 255, 255));
    // The blit covers pixels 3 and 4 each way and the red square 2 to 5. So (4, 4) must be blue,
    // while (2, 2) shows red where green would lie if deferral did not work.
    playfield.QueueDeferredBlit(
        new CBlitXParams(blue, 4.0f, 4.0f, 0.0f, 1.0f, 1.0f, MakeColor(255, 255, 255, 255), 0, 0.0f, 0.0f, true));
    // A null blit is ignored and does not count.
    playfield.QueueDeferredBlit(nullptr);
    EXPECT_EQ(playfield.GetDeferredBlitCount(), 1);
    CFrame canvas;
    MakeCanvas(canvas, 16, 8);
    playfield.Draw(canvas);
    EXPECT_EQ(PixelWord(canvas, 4, 4), 0xFF0000FFu);
    EXPECT_EQ(PixelWord(canvas, 2, 2), 0xFFFF0000u);
    EXPECT_EQ(PixelWord(canvas, 12, 4), 0u);
    // Drawing uses up the queue, so a blit that should stay on screen has to be queued again for
    // each frame.
    EXPECT_EQ(playfield.GetDeferredBlitCount(), 0);
    // The queue refers to the frame without owning it, so the frame must last until Draw and is
    // deleted here.
    delete blue;
}

TEST_F(SpriteTest, ClipsTheShopFloorToTheGameScreenAndMapsMousePointsForTheBroadcast)
{
    const int32_t wide = AddSquares(1, 10.0f, 16, MakeColor(255, 0, 0, 255), "Wide");
    CPlayfield playfield;
    auto* const lot = new CLotPlayfieldLayer;
    lot->ResetToDefaults();
    lot->SetName(CJString("Lot"));
    playfield.AppendLayer(lot);
    std::vector<std::string> log;
    CSprite* const edge = MakeSprite("edge", &log);
    edge->SetSequence(wide);
    // Sixteen wide and centred on x = 1024, the sprite reaches from 1016 to 1031 and straddles the
    // edge of the game screen.
    edge->SetPosition(1024.0f, 8.0f);
    playfield.AddSpriteToLayer(edge, "lot");
    EXPECT_EQ(playfield.GetLayerCount(), 1);

    CFrame canvas;
    // Wider than the game screen on purpose: an empty pixel at 1024 then comes from the layer's
    // clipping and not from the end of the canvas.
    MakeCanvas(canvas, 1040, 16);
    playfield.Draw(canvas);
    EXPECT_EQ(PixelWord(canvas, 1023, 8), 0xFFFF0000u);
    EXPECT_EQ(PixelWord(canvas, 1024, 8), 0u);

    CMouseDownMessage press(30, 40, 1);
    playfield.BroadcastMessage(press);
    EXPECT_EQ(log, std::vector<std::string>{"hear edge 30,40"});
    // Whatever mapping is done for the layer, the caller's message must come back with its own
    // coordinates.
    EXPECT_EQ(press.m_X, 30);
    CMouseMovedMessage move(1, 2, 3, 4);
    playfield.BroadcastMessage(move);
    EXPECT_EQ(move.m_SecondY, 4);

    // The shop floor is neither shifted nor scaled, so a rectangle keeps its numbers in both
    // directions.
    const CRect rect = lot->ScreenRectToLayer(CRect{1, 2, 3, 4});
    EXPECT_EQ(rect.m_Left, 1);
    EXPECT_EQ(rect.m_Bottom, 4);
    EXPECT_EQ(lot->LayerRectToScreen(rect).m_Right, 3);
}

TEST_F(SpriteTest, ReadsPlayfieldsFromTheLibraryWithTheirLayersAndSprites)
{
    const int32_t red = AddSquares(1, 10.0f, 4, MakeColor(255, 0, 0, 255), "Red");
    CPlayfield playfield;
    auto* const lot = new CLotPlayfieldLayer;
    lot->ResetToDefaults();
    lot->SetName(CJString("Lot"));
    playfield.AppendLayer(lot);
    CSprite* const sprite = MakeSprite("Counter");
    sprite->SetSequence(red);
    sprite->SetPosition(100.0f, 200.0f);
    sprite->AddAI(new CPlayAnimationOnceSpriteAI);
    playfield.AddSpriteToLayer(sprite, "Lot");
    playfield.AddSpriteToLayer(MakeSprite("Banner"), "UI");
    // The library finds the file by the pattern of its name: "Shop" is the entry and "Playfield"
    // the type given to Open below.
    ASSERT_TRUE(playfield.SaveToFile((m_Folder / "Resources/Shop.Playfield.txt").c_str(), 0));

    CObjectArrayTemplate<CPlayfield>* const library = GetPlayfieldLibrary();
    library->Open("Playfield", "Resources", 0);
    const int32_t index = library->Find("Shop", -1);
    ASSERT_GE(index, 0);
    CPlayfield* const read = library->GetAt(index);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsEqual(playfield));
    ASSERT_EQ(read->GetLayerCount(), 2);
    // The layer must come back as the derived class; read as a plain layer it would lose its
    // clipping.
    EXPECT_TRUE(read->GetLayer(0)->IsKindOf(CLotPlayfieldLayer::SGetClassInfo()));
    CSprite* const counter = read->FindSpriteByName("counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetSequenceId(), red);
    EXPECT_EQ(counter->GetPosition().m_Y, 200.0f);
    EXPECT_TRUE(counter->GetAI()->IsKindOf(CPlayAnimationOnceSpriteAI::SGetClassInfo()));

    // A new entry is an empty playfield, written at once.
    const int32_t created = library->CreateItem(CJString("Fresh"));
    ASSERT_GE(created, 0);
    EXPECT_EQ(library->GetAt(created)->GetLayerCount(), 0);
    EXPECT_NE(ReadWholeFile(m_Folder / "Resources/Fresh.Playfield.txt").find("CPlayfield"), std::string::npos);
    // The library is shared by the tests, so its entries are dropped before the temporary folder
    // goes away.
    library->ClearEntries();
}

// The library lists the playfields under "Resources", or those lying in the data root when "Resources" holds none,
// and offers new playfields only in a named folder.
TEST_F(SpriteTest, ListsThePlayfieldsWhereTheyAreFound)
{
    struct Case {
        const char* file;
        const char* folder;
        const char* name;
        bool offersNewFiles;
    } const cases[] = {
        {"Resources/Floors/Shop.Playfield.txt", "Resources", "Floors/Shop", true},
        {"Shop.Playfield.txt", "", "Shop", false},
    };
    for (const Case& c : cases) {
        // Both places are cleared so that each case starts with its own file alone; removing what
        // is not there does no harm.
        std::filesystem::remove_all(m_Folder / "Resources/Floors");
        std::filesystem::remove(m_Folder / "Shop.Playfield.txt");
        // A playfield below another folder of the data root is that folder's content, not the library's.
        m_Folder.Write("Levels/Old.Playfield.txt", "CPlayfield\r\n{\r\n}\r\n");
        const std::filesystem::path file = m_Folder / c.file;
        std::filesystem::create_directories(file.parent_path());
        CPlayfield playfield;
        ASSERT_TRUE(playfield.SaveToFile(file.string().c_str(), 0));
        CPlayfieldLibrary& library = *GetPlayfieldLibrary();
        library.Open("Playfield", "Resources", 0);
        // A count of one also shows that the playfield under "Levels" was passed over, although
        // the second case searches the data root.
        ASSERT_EQ(library.GetCount(), 1u) << c.file;
        // Entries are named by their path below the library's folder, without the ending, so a
        // subfolder stays part of the name.
        EXPECT_STREQ(library.GetItemName(0), c.name);
        EXPECT_STREQ(library.GetFolder(), c.folder);
        ASSERT_NE(library.GetAt(0), nullptr);
        // The caller owns the options. Null means that no new file can be offered, which is the
        // case when the folder is empty.
        const std::unique_ptr<CNewFileOptions> options(library.CreateNewItemOptions());
        EXPECT_EQ(options != nullptr, c.offersNewFiles) << c.file;
        library.ClearEntries();
    }
}

TEST(Playfield, ClonesIntoLayersAndSpritesOfItsOwn)
{
    CPlayfield playfield;
    auto* const lot = new CLotPlayfieldLayer;
    lot->ResetToDefaults();
    lot->SetName(CJString("Lot"));
    playfield.AppendLayer(lot);
    for (const char* name : {"One", "Two", "Three"})
        playfield.AddSpriteToLayer(MakeSprite(name), "Lot");
    playfield.AddSpriteToLayer(MakeSprite("Banner"), "UI");

    std::unique_ptr<CObject> copy(playfield.Clone());
    ASSERT_NE(copy, nullptr);
    auto& clone = static_cast<CPlayfield&>(*copy);
    EXPECT_TRUE(clone.IsEqual(playfield));
    ASSERT_EQ(clone.GetLayerCount(), 2);
    EXPECT_TRUE(clone.GetLayer(0)->IsKindOf(CLotPlayfieldLayer::SGetClassInfo()));
    // Different pointers with equal contents show a deep copy: layers or sprites in common would
    // be changed, and deleted, twice.
    EXPECT_NE(clone.GetLayer(0), playfield.GetLayer(0));
    CSprite* const two = clone.FindSpriteByName("Two");
    ASSERT_NE(two, nullptr);
    EXPECT_NE(two, playfield.FindSpriteByName("Two"));
    EXPECT_EQ(clone.GetLayer(0)->GetSprites().IndexOf(two), 1);

    // The clone's list keeps growing and shrinking in the storage it was copied into.
    clone.AddSpriteToLayerFront(MakeSprite("Zero"), "Lot");
    // Marking does not remove the sprite; the next Update takes it out, and "two" must not be used
    // after that. Three sprites plus "Zero" minus "Two" leave three, while the original's own
    // three are untouched.
    two->MarkDeleted();
    clone.Update(1.0f / 60.0f);
    EXPECT_EQ(clone.GetLayer(0)->GetSprites().GetCount(), 3);
    EXPECT_EQ(playfield.GetLayer(0)->GetSprites().GetCount(), 3);
}

TEST_F(SpriteTest, RefusesAPlayfieldFileHoldingAnotherClass)
{
    CSprite stranger;
    ASSERT_TRUE(stranger.SaveToFile((m_Folder / "Resources/Odd.Playfield.txt").c_str(), 0));
    // The process ends when the class does not match, so this block runs in a child process. What
    // it does to the library does not reach the tests that follow.
    EXPECT_EXIT(
        {
            CObjectArrayTemplate<CPlayfield>* const library = GetPlayfieldLibrary();
            library->Open("Playfield", "Resources", 0);
            library->GetAt(library->Find("Odd", -1));
        },
        testing::ExitedWithCode(255), "File contains invalid class type of");
}

TEST_F(SpriteTest, KeepsTheEditorLayerFlagsInTheEditorSettings)
{
    // The settings path is shared by the program, so it is kept here and put back at the end.
    const CJString kept = GetJWindowDefaults().m_EditorSettingsFile;
    const std::string file = m_Folder / "Editor.ini";
    GetJWindowDefaults().m_EditorSettingsFile = CJString(file.c_str());

    CPlayfield playfield;
    auto* const lot = new CLotPlayfieldLayer;
    lot->ResetToDefaults();
    lot->SetName(CJString("Lot"));
    playfield.AppendLayer(lot);
    CPlayfieldLayer* const crew = playfield.GetOrCreateLayer("Crew");
    CPlayfieldLayer* const fresh = playfield.GetOrCreateLayer("Fresh");
    crew->SetVisible(false);
    crew->SetSelectable(true);
    // Saving has a side effect: the layers are visible again afterwards, although the file records
    // that the crew was hidden.
    playfield.SaveEditorLayerFlags();
    EXPECT_TRUE(crew->IsVisible());
    // The default of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(GetIniInt(file.c_str(), "Editor Visible Layers", "Crew", -1), 0);
    EXPECT_EQ(GetIniInt(file.c_str(), "Editor Selectable Layers", "Crew", -1), 1);

    // A layer the file does not know is visible; only the shop floor is selectable without an entry.
    CPlayfield other;
    auto* const otherLot = new CLotPlayfieldLayer;
    otherLot->ResetToDefaults();
    otherLot->SetName(CJString("Other Lot"));
    other.AppendLayer(otherLot);
    CPlayfieldLayer* const unknown = other.GetOrCreateLayer("Unknown");
    // Spelt differently from the saved "Crew", so finding its flags shows that entries are matched
    // without case.
    CPlayfieldLayer* const otherCrew = other.GetOrCreateLayer("crew");
    other.LoadEditorLayerFlags();
    EXPECT_TRUE(otherLot->IsVisible());
    EXPECT_TRUE(otherLot->IsSelectable());
    EXPECT_TRUE(unknown->IsVisible());
    EXPECT_FALSE(unknown->IsSelectable());
    EXPECT_FALSE(otherCrew->IsVisible());
    EXPECT_TRUE(otherCrew->IsSelectable());
    (void)fresh;

    GetJWindowDefaults().m_EditorSettingsFile = kept;
}

TEST_F(SpriteTest, ServesTheOverrideTheEditorsChoiceOrTheLevelsPlayfield)
{
    CPlayfield playfield;
    ASSERT_TRUE(playfield.SaveToFile((m_Folder / "Resources/Only.Playfield.txt").c_str(), 0));
    CObjectArrayTemplate<CPlayfield>* const library = GetPlayfieldLibrary();
    library->Open("Playfield", "Resources", 0);

    // An override comes first, then the editor's choice, then the level of the shop. With none of
    // them there is no current playfield.
    CPlayfield level;
    EXPECT_EQ(GetCurrentPlayfield(), nullptr);
    ShopWithLevel shop(&level);
    CServiceBinding<CShopService> binding(GetShopService(), shop);
    EXPECT_EQ(GetCurrentPlayfield(), &level);

    SetEditorPlayfieldIndex(0);
    EXPECT_EQ(GetEditorPlayfieldIndex(), 0);
    EXPECT_EQ(GetCurrentPlayfield(), library->GetAt(0));
    // An index beyond the library's single entry gives no playfield; it does not fall back to the
    // level.
    SetEditorPlayfieldIndex(5);
    EXPECT_EQ(GetCurrentPlayfield(), nullptr);

    CPlayfield microGame;
    // Setting an override returns the one it replaces, which lets a caller put that one back. Here
    // it was null.
    EXPECT_EQ(SetPlayfieldOverride(&microGame), nullptr);
    EXPECT_EQ(GetCurrentPlayfield(), &microGame);
    EXPECT_EQ(SetPlayfieldOverride(nullptr), &microGame);
    // The editor's choice outlives this test unless it is cleared. Doing so also uncovers the
    // level again.
    ClearEditorPlayfieldIndex();
    EXPECT_EQ(GetEditorPlayfieldIndex(), -1);
    EXPECT_EQ(GetCurrentPlayfield(), &level);

    library->ClearEntries();
}

TEST(PlayfieldOverrideScope, PutsBackThePlayfieldServedBeforeHoweverTheScopeIsLeft)
{
    CPlayfield outer;
    CPlayfield microGame;
    // Even the outer playfield is set through a scope, so nothing stays overridden when the test
    // ends.
    const CPlayfieldOverrideScope outerScope(&outer);
    const auto serveAndLeaveEarly = [&](bool early) {
        const CPlayfieldOverrideScope served(&microGame);
        EXPECT_EQ(GetCurrentPlayfield(), &microGame);
        if (early)
            return;
        // A null scope inside another hides the outer override for as long as it lives. Scopes end
        // in reverse order, so this one restores the micro game's playfield before the other
        // restores the outer one.
        const CPlayfieldOverrideScope none(nullptr);
        EXPECT_EQ(GetPlayfieldOverride(), nullptr);
    };
    for (const bool early : {true, false}) {
        // Both ways out are taken, by the early return and by reaching the end, and each must
        // bring the outer playfield back.
        serveAndLeaveEarly(early);
        EXPECT_EQ(GetCurrentPlayfield(), &outer) << "early " << early;
    }
}

TEST_F(SpriteTest, SpawnsAnEffectThatPlaysOnceOnTopOfItsLayer)
{
    // Two frames at sixty a second, so the effect lasts two updates.
    const int32_t puff = AddSquares(2, 60.0f, 2, MakeColor(255, 0, 0, 255), "Puff");
    CPlayfield level;
    // No shop is bound yet, so there is no current playfield to put the effect on and nothing is
    // made.
    EXPECT_EQ(SpawnEffectSprite(puff, 1.0f, 2.0f, "Effects"), nullptr);
    level.AddSpriteToLayer(MakeSprite("Below"), "Effects");
    CSprite* effect = nullptr;
    {
        // The shop is needed only to find the current playfield while spawning. From then on the
        // effect lives in the level, which is updated directly.
        ShopWithLevel shop(&level);
        CServiceBinding<CShopService> binding(GetShopService(), shop);
        effect = SpawnEffectSprite(puff, 5.0f, 6.0f, "Effects");
    }

    ASSERT_NE(effect, nullptr);
    CPlayfieldLayer* const layer = level.FindLayer("Effects");
    // First in the list is the front of the layer, so the effect lies over the sprite that was
    // there before.
    EXPECT_EQ(layer->GetSprites().GetFirst(), effect);
    EXPECT_TRUE(effect->IsDeferredImage());
    EXPECT_EQ(effect->GetSequenceId(), puff);
    EXPECT_EQ(effect->GetPosition().m_X, 5.0f);
    EXPECT_NE(effect->FindAIOfClass(CPlayAnimationOnceSpriteAI::SGetClassInfo()), nullptr);

    level.Update(1.0f / 60.0f);
    EXPECT_EQ(layer->GetSprites().GetCount(), 2);
    // The second update ends the animation and takes the effect out of the layer. After that the
    // pointer is only compared and no longer followed.
    level.Update(1.0f / 60.0f);
    EXPECT_EQ(layer->GetSprites().GetCount(), 1);
    EXPECT_FALSE(layer->Contains(effect));
}

} // namespace
