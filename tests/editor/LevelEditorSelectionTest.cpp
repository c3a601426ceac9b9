// The level editor's selection on a floor of its own: what the designer selects, how the stacking commands move a
// selected group within its layer, how a group moves to the top editable layer, and how undo and redo put a
// reordered floor back. The editor runs over a bare root window, as it does over the game's, editing the running
// floor (so that nothing is saved).
#include "text/fonts/FontList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/sprites/Sprite.h"
#include "editor/level/LevelEditor.h"

#include "ui/ToolkitRootTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Each sprite stands at x = its number, so a layer's order reads as the numbers front to back.
class LevelEditorSelectionTest : public ToolkitRootTest {
protected:
    // The layers must exist before the editor opens on the playfield, and the visibility flags are
    // set after it, since opening applies the editor's own choices.
    LevelEditorSelectionTest()
    {
        m_Root.reset();
        MakeCanvas(m_Canvas, 1024, 768);
        m_Root = std::make_unique<CScreenWindow>(&m_Canvas, &m_Font);
        // The editor's options name their font from the game's font list.
        if (GetFontList().Find(kEditorFont, -1) < 0)
            m_AddedFont = GetFontList().AddEntry(new CTinyFont, kEditorFont);
        AddLayer("Floor", {1, 2, 3, 4, 5});
        AddLayer("Hidden", {6});
        AddLayer("Fixed", {7});
        AddLayer("Top", {8, 9});
        CLevelEditor::Open(ELevelEditorMode::LiveEditing);
        // The designer's choices of what shows and what may be picked, made after the editor read its own.
        Layer("Hidden").SetVisible(false);
        Layer("Fixed").SetSelectable(false);
        for (const char* const editable : {"Floor", "Top"}) {
            Layer(editable).SetVisible(true);
            Layer(editable).SetSelectable(true);
        }
    }
    ~LevelEditorSelectionTest() override
    {
        // The selection holds pointers to sprites of m_Playfield, so the editor goes while that
        // member is still alive.
        if (CLevelEditor* const editor = CLevelEditor::GetWindow())
            editor->Destroy();
        if (m_AddedFont >= 0)
            GetFontList().RemoveEntry(m_AddedFont);
    }

    // Appends in the order given, so the first number is the front of the layer and the last its
    // back.
    CPlayfieldLayer& AddLayer(const char* name, const std::vector<int>& numbers)
    {
        auto* const layer = new CPlayfieldLayer;
        layer->SetName(CJString(name));
        for (const int number : numbers) {
            auto* const sprite = new CSprite;
            sprite->SetPosition(static_cast<float>(number), 0.0f);
            layer->GetSprites().Append(sprite);
        }
        m_Playfield.AppendLayer(layer);
        return *layer;
    }

    // Dereferences the lookup unchecked, so the name must be one of the four layers the
    // constructor adds.
    CPlayfieldLayer& Layer(const char* name) const { return *m_Playfield.FindLayer(name); }

    // Finds a sprite by its x cut to an int. The number is the position itself, so once
    // MoveSelection has shifted a sprite by 10, number 9 must be asked for as 19. Gives null when
    // no sprite stands there.
    CSprite* Sprite(const char* layerName, int number) const
    {
        const CSpriteList& sprites = Layer(layerName).GetSprites();
        for (int32_t i = 0; i < sprites.GetCount(); ++i)
            if (static_cast<int>(sprites.At(i)->GetPosition().m_X) == number)
                return sprites.At(i);
        return nullptr;
    }

    std::vector<int> Order(const char* layerName) const
    {
        std::vector<int> numbers;
        const CSpriteList& sprites = Layer(layerName).GetSprites();
        for (int32_t i = 0; i < sprites.GetCount(); ++i)
            numbers.push_back(static_cast<int>(sprites.At(i)->GetPosition().m_X));
        return numbers;
    }

    // Lists the numbers in the order they were selected, which can differ from the stacking order
    // that Order gives.
    std::vector<int> Selected() const
    {
        std::vector<int> numbers;
        for (const CLevelEditor::CSelected& entry : Editor().GetSelection())
            numbers.push_back(static_cast<int>(entry.m_Sprite->GetPosition().m_X));
        return numbers;
    }

    // Looks each sprite up by number at the time of the call, so it also works after an undo has
    // put other sprites on the floor. A number that is not there would pass null to Select, which
    // empties the selection.
    void SelectOnFloor(const std::vector<int>& numbers)
    {
        Editor().ClearSelection();
        for (const int number : numbers)
            Editor().Select(CJString("Floor"), Sprite("Floor", number), true);
    }

    static CLevelEditor& Editor() { return *CLevelEditor::GetWindow(); }

    static constexpr const char* kEditorFont = "Plain White 12";

    CPlayfield m_Playfield;
    // The playfield the game's code reaches while the test runs; the one before it comes back just before the
    // playfield goes, after the test's own sprites are deleted.
    const CPlayfieldOverrideScope m_Served{&m_Playfield};
    int32_t m_AddedFont = -1;
};

// Selecting a sprite again with add set neither repeats it nor moves it: 2, 4, 2 leaves 2, 4. A
// null sprite clears the selection even with add set.
TEST_F(LevelEditorSelectionTest, SelectsAddsAndDeselectsAndSelectAllLeavesHiddenAndFixedLayersAlone)
{
    ASSERT_TRUE(CLevelEditor::IsOpen());
    EXPECT_FALSE(Editor().HasSelection());

    Editor().Select(CJString("Floor"), Sprite("Floor", 2), false);
    Editor().Select(CJString("Floor"), Sprite("Floor", 4), true);
    Editor().Select(CJString("Floor"), Sprite("Floor", 2), true);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 4})) << "a sprite is selected once";
    Editor().Select(CJString("Top"), Sprite("Top", 9), false);
    EXPECT_EQ(Selected(), (std::vector<int>{9})) << "without add the selection starts again";
    Editor().Deselect(Sprite("Top", 9));
    EXPECT_FALSE(Editor().HasSelection());
    Editor().Select(CJString("Floor"), Sprite("Floor", 1), true);
    Editor().Select(CJString("Floor"), nullptr, true);
    EXPECT_FALSE(Editor().HasSelection()) << "selecting nothing empties the selection";

    Editor().SelectAll();
    // 6 is left out because its layer is hidden and 7 because its layer cannot be selected; the
    // rest follow layer by layer, front to back.
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4, 5, 8, 9}));
    EXPECT_FALSE(Editor().IsSelected(Sprite("Hidden", 6)));
    EXPECT_FALSE(Editor().IsSelected(Sprite("Fixed", 7)));
}

// The group keeps its order within the layer, not the order of selection: choosing 4 then 2 and
// bringing them to the front gives 2, 4, 1, 3, 5. A single step forward passes one unselected
// neighbour: with 2 and 3 chosen, 2 passes 1 and then 3 passes 1, giving 2, 3, 1, 4, 5. Sprites
// already at the end stay there and do not swap among themselves, so 1 and 2 chosen leave the
// floor unchanged.
TEST_F(LevelEditorSelectionTest, StackingCommandsMoveASelectedGroupInItsOwnOrder)
{
    using Command = void (CLevelEditor::*)();
    struct Case {
        const char* name;
        Command command;
        std::vector<int> selected;
        std::vector<int> after;
    } const cases[] = {
        {"to the front", &CLevelEditor::BringToFront, {4, 2}, {2, 4, 1, 3, 5}},
        {"to the back", &CLevelEditor::SendToBack, {4, 2}, {1, 3, 5, 2, 4}},
        {"forward one", &CLevelEditor::BringForward, {4, 2}, {2, 1, 4, 3, 5}},
        {"backward one", &CLevelEditor::SendBackward, {4, 2}, {1, 3, 2, 5, 4}},
        {"forward at the front stays", &CLevelEditor::BringForward, {1, 2}, {1, 2, 3, 4, 5}},
        {"backward at the back stays", &CLevelEditor::SendBackward, {4, 5}, {1, 2, 3, 4, 5}},
        {"forward past a selected neighbour", &CLevelEditor::BringForward, {3, 2}, {2, 3, 1, 4, 5}},
        {"backward past a selected neighbour", &CLevelEditor::SendBackward, {3, 4}, {1, 2, 5, 3, 4}},
        {"forward with the front one selected", &CLevelEditor::BringForward, {1, 3}, {1, 3, 2, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the deletes below, since the selection still points at the sprites of the
        // previous case.
        Editor().ClearSelection();
        CSpriteList& floor = Layer("Floor").GetSprites();
        while (floor.GetCount() > 0) {
            CSprite* const sprite = floor.At(0);
            // Taken off the list before it is deleted, so the list does not hold a dead pointer;
            // the next sprite then moves up to index 0, and the loop ends when none is left.
            floor.RemoveAt(0);
            delete sprite;
        }
        for (const int number : {1, 2, 3, 4, 5}) {
            auto* const sprite = new CSprite;
            sprite->SetPosition(static_cast<float>(number), 0.0f);
            floor.Append(sprite);
        }
        SelectOnFloor(c.selected);
        (Editor().*c.command)();
        EXPECT_EQ(Order("Floor"), c.after);
        EXPECT_EQ(Selected(), c.selected) << "the selection stays as it was chosen";
    }
}

// Chosen as 5, 1, 3, the sprites arrive behind 8 and 9 as 1, 3, 5, their order on the floor. 9 is
// selected too but already lies on that layer, so it keeps its place.
TEST_F(LevelEditorSelectionTest, AGroupMovedToTheTopLayerKeepsItsStackingOrderAndIsFoundThere)
{
    SelectOnFloor({5, 1, 3});
    Editor().Select(CJString("Top"), Sprite("Top", 9), true);
    Editor().MoveToSelectedLayer();
    EXPECT_EQ(Order("Floor"), (std::vector<int>{2, 4}));
    EXPECT_EQ(Order("Top"), (std::vector<int>{8, 9, 1, 3, 5}));
    // The entries store a layer name beside the sprite, so the move has to rewrite that name as
    // well.
    for (const CLevelEditor::CSelected& entry : Editor().GetSelection())
        EXPECT_STREQ(entry.m_LayerName.GetText(), "Top") << entry.m_Sprite->GetPosition().m_X;

    // The moved entries still act: a move reaches every one of them.
    Editor().MoveSelection(10, 0);
    // Each selected number is 10 higher, as the numbers are x positions; 8 was not selected and
    // stays.
    EXPECT_EQ(Order("Top"), (std::vector<int>{8, 19, 11, 13, 15}));
}

// Bringing 4 to the front gives 4, 1, 2, 3, 5, and sending 1 to the back then gives 4, 2, 3, 5, 1.
// Two undos return to the start, so selecting is not a step of its own. A further undo or redo
// past either end changes nothing.
TEST_F(LevelEditorSelectionTest, UndoPutsAReorderedFloorBackAndRedoDoesItAgain)
{
    SelectOnFloor({4});
    Editor().BringToFront();
    SelectOnFloor({1});
    Editor().SendToBack();
    EXPECT_EQ(Order("Floor"), (std::vector<int>{4, 2, 3, 5, 1}));

    Editor().Undo();
    EXPECT_EQ(Order("Floor"), (std::vector<int>{4, 1, 2, 3, 5}));
    EXPECT_FALSE(Editor().HasSelection()) << "the undone floor holds other sprites than those selected";
    Editor().Undo();
    EXPECT_EQ(Order("Floor"), (std::vector<int>{1, 2, 3, 4, 5}));
    Editor().Undo();
    EXPECT_EQ(Order("Floor"), (std::vector<int>{1, 2, 3, 4, 5})) << "nothing older to undo";

    Editor().Redo();
    Editor().Redo();
    EXPECT_EQ(Order("Floor"), (std::vector<int>{4, 2, 3, 5, 1}));
    Editor().Redo();
    EXPECT_EQ(Order("Floor"), (std::vector<int>{4, 2, 3, 5, 1})) << "nothing newer to redo";
}

// The selection spans two layers, so the delete has to work on each entry's own layer: 2 and 5
// leave the floor, 8 leaves the top.
TEST_F(LevelEditorSelectionTest, DeleteTakesTheSelectedSpritesOffTheFloorAndForgetsThem)
{
    SelectOnFloor({2, 5});
    Editor().Select(CJString("Top"), Sprite("Top", 8), true);
    Editor().DeleteSelection();
    EXPECT_EQ(Order("Floor"), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(Order("Top"), (std::vector<int>{9}));
    EXPECT_FALSE(Editor().HasSelection());
}

} // namespace
