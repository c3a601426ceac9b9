// The level editor's Align menu in the running game: a pair of sprites steps forward and backward through its layer
// keeping its own order whichever was clicked first, sorts itself by base line to the back, and moves to the layer
// the palette makes editable on top, where "Bring To Front" then acts.
#include "core/input/TypedKey.h"
#include "ui/controls/JImageCheckBox.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/Game.h"
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"

#include "GameScenario.h"
#include "LevelEditorSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int32_t IndexInLot(const char* name)
{
    return ShopFloorLayer("Lot").GetSprites().IndexOf(&ShopFloorSprite(name));
}

// The Edit box of the layer at the playfield index.
void PressEditBoxOfLayer(int32_t layer)
{
    PressCentreOf(OpenEditor().GetPalette()->GetLayerBox(layer, 1), "Edit box of a layer");
}

// The fitting room and the hair chair stand side by side in the Lot, at these indices to begin with.
constexpr int32_t kFittingRoomAt = 2, kHairChairAt = 3;
const CJWindow::CPoint kFittingRoom{370, 290};
const CJWindow::CPoint kHairChair{530, 320};

std::string ArrangedPair()
{
    return "the fitting room at " + std::to_string(IndexInLot("Fitting Room")) + ", the hair chair at " +
           std::to_string(IndexInLot("Hair Chair")) + " of " + LayerOrder("Lot") + "\n";
}

} // namespace

using LevelEditorArrangingInTheGame = GameScenarioTest;

TEST_F(LevelEditorArrangingInTheGame, OrdersSortsAndMovesAPairBetweenLayersFromTheAlignMenu)
{
    EXPECT_EXIT(
        Play({
            [] {
                GetGame()->StartFirstLevel();
                QueueTyped(TypedF6);
            },
            // Only the Lot is editable to begin with: the Crew's Edit box makes the Crew the top editable layer.
            [] {
                if (IndexInLot("Fitting Room") != kFittingRoomAt || IndexInLot("Hair Chair") != kHairChairAt)
                    Finish("the Lot begins as " + LayerOrder("Lot") + "\n");
                if (GetCurrentPlayfield()->GetLayer(2) != &ShopFloorLayer("Crew"))
                    Finish("the Crew is not the third layer\n");
                if (GetCurrentPlayfield()->GetTopEditableLayer() != &ShopFloorLayer("Lot"))
                    Finish("a layer above the Lot is editable to begin with\n");
                PressEditBoxOfLayer(2);
            },
            ReleasePress,
            // The hair chair clicked first, the fitting room in front of it added with Ctrl.
            [] {
                if (GetCurrentPlayfield()->GetTopEditableLayer() != &ShopFloorLayer("Crew"))
                    Finish("the Edit box did not make the Crew editable on top\n");
                PressAt(kHairChair);
            },
            [] {
                ReleasePress();
                QueueCtrl(true);
            },
            [] { PressAt(kFittingRoom); },
            [] {
                ReleasePress();
                QueueCtrl(false);
            },
            [] {
                CLevelEditor& editor = OpenEditor();
                if (editor.GetSelection().size() != 2 || editor.GetSelection()[0].m_Sprite != &ShopFloorSprite("Hair Chair") ||
                    editor.GetSelection()[1].m_Sprite != &ShopFloorSprite("Fitting Room"))
                    Finish("the clicks selected " + std::to_string(editor.GetSelection().size()) +
                           " sprites, not the hair chair and then the fitting room\n");
                OpenMenu("Align");
            },
            ReleasePress,
            [] { PressOpenMenuItem("Bring Forward"); },
            ReleasePress,
            // The pair steps over its one unselected neighbour and stays in its order.
            [] {
                if (IndexInLot("Fitting Room") != kFittingRoomAt - 1 || IndexInLot("Hair Chair") != kHairChairAt - 1)
                    Finish("Bring Forward left " + ArrangedPair());
                OpenMenu("Align");
            },
            ReleasePress,
            [] { PressOpenMenuItem("Send Backward"); },
            ReleasePress,
            [] {
                if (IndexInLot("Fitting Room") != kFittingRoomAt || IndexInLot("Hair Chair") != kHairChairAt)
                    Finish("Send Backward left " + ArrangedPair());
                OpenMenu("Align");
            },
            ReleasePress,
            [] { PressOpenMenuItem("Automatic Z sort"); },
            ReleasePress,
            // Both go to the back of the Lot, the one whose base line is higher up the screen farthest back.
            [] {
                const int32_t last = ShopFloorLayer("Lot").GetSprites().GetCount() - 1;
                const bool fittingRoomHigher =
                    ShopFloorSprite("Fitting Room").GetBaseY() < ShopFloorSprite("Hair Chair").GetBaseY();
                const char* const back = fittingRoomHigher ? "Fitting Room" : "Hair Chair";
                const char* const before = fittingRoomHigher ? "Hair Chair" : "Fitting Room";
                if (IndexInLot(back) != last || IndexInLot(before) != last - 1)
                    Finish("Automatic Z sort left " + ArrangedPair());
                OpenMenu("Align");
            },
            ReleasePress,
            [] { PressOpenMenuItem("Move To Selected Layer"); },
            ReleasePress,
            // Appended to the Crew behind the shopkeeper, the front one of the pair first.
            [] {
                const std::string lot = LayerOrder("Lot");
                if (lot.find("Fitting Room") != std::string::npos || lot.find("Hair Chair") != std::string::npos)
                    Finish("the pair is still in the Lot: " + lot + "\n");
                const bool fittingRoomHigher =
                    ShopFloorSprite("Fitting Room").GetBaseY() < ShopFloorSprite("Hair Chair").GetBaseY();
                const std::string expected =
                    fittingRoomHigher ? "Shopkeeper,Hair Chair,Fitting Room" : "Shopkeeper,Fitting Room,Hair Chair";
                if (LayerOrder("Crew") != expected)
                    Finish("the Crew holds " + LayerOrder("Crew") + "\n");
                for (const CLevelEditor::CSelected& entry : OpenEditor().GetSelection())
                    if (entry.m_LayerName.Compare("Crew") != 0)
                        Finish(std::string("a moved sprite's entry names the layer ") + entry.m_LayerName.GetText() +
                               "\n");
                OpenMenu("Align");
            },
            ReleasePress,
            [] { PressOpenMenuItem("Bring To Front"); },
            ReleasePress,
            [] {
                const bool fittingRoomHigher =
                    ShopFloorSprite("Fitting Room").GetBaseY() < ShopFloorSprite("Hair Chair").GetBaseY();
                const std::string expected =
                    fittingRoomHigher ? "Hair Chair,Fitting Room,Shopkeeper" : "Fitting Room,Hair Chair,Shopkeeper";
                if (LayerOrder("Crew") != expected)
                    Finish("Bring To Front left the Crew as " + LayerOrder("Crew") + "\n");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}
