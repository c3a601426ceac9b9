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

#include "CampaignDays.h"
#include "GameScenario.h"
#include "LevelEditorSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int32_t IndexInLot(const char* name)
{
    return FloorLayer("Lot").GetSprites().IndexOf(&FloorSprite(name));
}

// The Edit box of the layer at the playfield index.
void PressEditBoxOfLayer(int32_t layer)
{
    PressEditorCentreOf(EditorWindow().GetPalette()->GetLayerBox(layer, 1), "Edit box of a layer");
}

// The fitting room and the hair chair stand side by side in the Lot, at these indices to begin with.
constexpr int32_t kFittingRoomAt = 2, kHairChairAt = 3;
const CJWindow::CPoint kFittingRoom{370, 290};
const CJWindow::CPoint kHairChair{530, 320};

std::string ArrangedPair()
{
    return "the fitting room at " + std::to_string(IndexInLot("Fitting Room")) + ", the hair chair at " +
           std::to_string(IndexInLot("Hair Chair")) + " of " + FloorLayerOrder("Lot") + "\n";
}

// The Crew's own sprites, front first, before the pair joins them.
std::string g_CrewBefore;

// After the sort, the pair stands in the order of its base lines: the one lower on the screen in front.
std::string PairFrontFirst()
{
    return FloorSprite("Fitting Room").GetBaseY() < FloorSprite("Hair Chair").GetBaseY() ? "Hair Chair,Fitting Room"
                                                                                        : "Fitting Room,Hair Chair";
}

} // namespace

using LevelEditorArrangingInTheGame = GameScenarioTest;

TEST_F(LevelEditorArrangingInTheGame, OrdersSortsAndMovesAPairBetweenLayersFromTheAlignMenu)
{
    EXPECT_EXIT(
        Play({
            [] {
                // A day whose floor has the hair chair beside the fitting room.
                if (!StartLevelNamed("Dress Rehearsal"))
                    Finish("the level set has no Dress Rehearsal\n");
                QueueTyped(TypedF6);
            },
            // Only the Lot is editable to begin with: the Crew's Edit box makes the Crew the top editable layer.
            [] {
                if (IndexInLot("Fitting Room") != kFittingRoomAt || IndexInLot("Hair Chair") != kHairChairAt)
                    Finish("the Lot begins as " + FloorLayerOrder("Lot") + "\n");
                if (GetCurrentPlayfield()->GetLayer(2) != &FloorLayer("Crew"))
                    Finish("the Crew is not the third layer\n");
                g_CrewBefore = FloorLayerOrder("Crew");
                if (GetCurrentPlayfield()->GetTopEditableLayer() != &FloorLayer("Lot"))
                    Finish("a layer above the Lot is editable to begin with\n");
                PressEditBoxOfLayer(2);
            },
            ReleaseEditorPress,
            // The hair chair clicked first, the fitting room in front of it added with Ctrl.
            [] {
                if (GetCurrentPlayfield()->GetTopEditableLayer() != &FloorLayer("Crew"))
                    Finish("the Edit box did not make the Crew editable on top\n");
                PressEditorAt(kHairChair);
            },
            [] {
                ReleaseEditorPress();
                QueueCtrlKey(true);
            },
            [] { PressEditorAt(kFittingRoom); },
            [] {
                ReleaseEditorPress();
                QueueCtrlKey(false);
            },
            [] {
                CLevelEditor& editor = EditorWindow();
                if (editor.GetSelection().size() != 2 || editor.GetSelection()[0].m_Sprite != &FloorSprite("Hair Chair") ||
                    editor.GetSelection()[1].m_Sprite != &FloorSprite("Fitting Room"))
                    Finish("the clicks selected " + std::to_string(editor.GetSelection().size()) +
                           " sprites, not the hair chair and then the fitting room\n");
                OpenEditorMenu("Align");
            },
            ReleaseEditorPress,
            [] { PressEditorMenuItem("Bring Forward"); },
            ReleaseEditorPress,
            // The pair steps over its one unselected neighbour and stays in its order.
            [] {
                if (IndexInLot("Fitting Room") != kFittingRoomAt - 1 || IndexInLot("Hair Chair") != kHairChairAt - 1)
                    Finish("Bring Forward left " + ArrangedPair());
                OpenEditorMenu("Align");
            },
            ReleaseEditorPress,
            [] { PressEditorMenuItem("Send Backward"); },
            ReleaseEditorPress,
            [] {
                if (IndexInLot("Fitting Room") != kFittingRoomAt || IndexInLot("Hair Chair") != kHairChairAt)
                    Finish("Send Backward left " + ArrangedPair());
                OpenEditorMenu("Align");
            },
            ReleaseEditorPress,
            [] { PressEditorMenuItem("Automatic Z sort"); },
            ReleaseEditorPress,
            // Both go to the back of the Lot, the one whose base line is higher up the screen farthest back.
            [] {
                const int32_t last = FloorLayer("Lot").GetSprites().GetCount() - 1;
                const bool fittingRoomHigher =
                    FloorSprite("Fitting Room").GetBaseY() < FloorSprite("Hair Chair").GetBaseY();
                const char* const back = fittingRoomHigher ? "Fitting Room" : "Hair Chair";
                const char* const before = fittingRoomHigher ? "Hair Chair" : "Fitting Room";
                if (IndexInLot(back) != last || IndexInLot(before) != last - 1)
                    Finish("Automatic Z sort left " + ArrangedPair());
                OpenEditorMenu("Align");
            },
            ReleaseEditorPress,
            [] { PressEditorMenuItem("Move To Selected Layer"); },
            ReleaseEditorPress,
            // Appended to the Crew behind its own sprites, the front one of the pair first.
            [] {
                const std::string lot = FloorLayerOrder("Lot");
                if (lot.find("Fitting Room") != std::string::npos || lot.find("Hair Chair") != std::string::npos)
                    Finish("the pair is still in the Lot: " + lot + "\n");
                if (FloorLayerOrder("Crew") != g_CrewBefore + "," + PairFrontFirst())
                    Finish("the Crew holds " + FloorLayerOrder("Crew") + "\n");
                for (const CLevelEditor::CSelected& entry : EditorWindow().GetSelection())
                    if (entry.m_LayerName.Compare("Crew") != 0)
                        Finish(std::string("a moved sprite's entry names the layer ") + entry.m_LayerName.GetText() +
                               "\n");
                OpenEditorMenu("Align");
            },
            ReleaseEditorPress,
            [] { PressEditorMenuItem("Bring To Front"); },
            ReleaseEditorPress,
            [] {
                if (FloorLayerOrder("Crew") != PairFrontFirst() + "," + g_CrewBefore)
                    Finish("Bring To Front left the Crew as " + FloorLayerOrder("Crew") + "\n");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}
