// The level editor's rotate-and-scale handles and wheel in the running game: a corner handle dragged to twice its
// reach doubles the hat stand about the frame's centre, an edge handle scales it one way only, and Ctrl with the
// wheel turns it five degrees a notch (with Shift, scales it), each drag or run of notches one undo step, but not
// from over the palette; with the handles hidden by "X" only the wheel works.
#include "core/input/TypedKey.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JSpin.h"
#include "game/framework/Game.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/sprites/Sprite.h"
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"
#include "editor/options/LevelEditorOptions.h"
#include "editor/properties/PointPropertyEditor.h"
#include "editor/tools/RotateAndScaleTool.h"

#include "GameScenario.h"
#include "LevelEditorSteps.h"
#include "PropertyWindowSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The hat stand stands at (830, 440), well away from the palette, with room around it for its handles.
const CJWindow::CPoint kEditorHatStandSpot{830, 440};
// Over the editor, away from its palette.
const CJWindow::CPoint kOverTheFloor{700, 260};

struct CHandleDrag {
    CFPoint m_Pivot;
    CFPoint m_Position;
    CJWindow::CPoint m_To;
};

// The drag under way: where the pivot and the hat stand stood, and where the handle goes.
CHandleDrag g_Drag;

CSprite& HatStand()
{
    return FloorSprite("Hat Stand");
}

bool Near(float value, float expected, float tolerance)
{
    return std::fabs(value - expected) <= tolerance;
}

std::string ScaleText()
{
    const CFPoint scale = HatStand().GetScale();
    return std::to_string(scale.m_X) + " by " + std::to_string(scale.m_Y);
}

// Presses the handle and remembers where its drag is to end: `across` and `down` times its reach from the pivot.
void PressHandle(CRotateAndScaleTool::EHandle handle, float across, float down)
{
    const CRotateAndScaleTool& tool = EditorWindow().GetDefaultTool();
    const CFPoint at = tool.ComputeHandles()[handle];
    const CFPoint& pivot = tool.GetPivot();
    g_Drag = {pivot, HatStand().GetPosition(),
              RoundedScreenPoint({pivot.m_X + (at.m_X - pivot.m_X) * across, pivot.m_Y + (at.m_Y - pivot.m_Y) * down})};
    PressEditorAt(RoundedScreenPoint(at));
}

void DragHandleThere()
{
    QueueButton(platform::MessageKind::MouseMove, g_Drag.m_To, platform::kButtonLeft);
}

void ReleaseHandle()
{
    QueueRelease(g_Drag.m_To);
}

// Over the palette's playfield pop-up.
CJWindow::CPoint PlayfieldChooser()
{
    return CentreOf(*EditorWindow().GetPalette()->GetPlayfieldChooser()->GetList());
}

void SelectHatStand()
{
    PressEditorAt(kEditorHatStandSpot);
}

void ExpectHatStandAsFirst(const char* what)
{
    const CFPoint scale = HatStand().GetScale();
    if (!Near(scale.m_X, 1.0f, 0.001f) || !Near(scale.m_Y, 1.0f, 0.001f) || std::fabs(HatStand().GetAngle()) > 0.001f ||
        FloorPosition("Hat Stand") != "830,440")
        Finish(std::string(what) + " left the hat stand scaled " + ScaleText() + ", turned " +
               std::to_string(HatStand().GetAngle()) + ", at " + FloorPosition("Hat Stand") + "\n");
}

} // namespace

using LevelEditorHandlesInTheGame = GameScenarioTest;

TEST_F(LevelEditorHandlesInTheGame, ScalesWithTheCornerAndEdgeHandlesAndTurnsAndScalesWithCtrlAndTheWheel)
{
    EXPECT_EXIT(
        Play({
            [] {
                GetGame()->StartFirstLevel();
                QueueTyped(TypedF6);
            },
            SelectHatStand,
            ReleaseEditorPress,
            // The top left corner, dragged out to twice its distance from the pivot.
            [] {
                if (!EditorWindow().IsSelected(&HatStand()))
                    Finish("the press did not select the hat stand\n");
                PressHandle(CRotateAndScaleTool::TopLeft, 2.0f, 2.0f);
            },
            DragHandleThere,
            ReleaseHandle,
            [] {
                const CFPoint scale = HatStand().GetScale();
                if (!Near(scale.m_X, 2.0f, 0.05f) || !Near(scale.m_Y, 2.0f, 0.05f))
                    Finish("the corner handle scaled the hat stand " + ScaleText() + "\n");
                const CFPoint position = HatStand().GetPosition();
                if (!Near(position.m_X, g_Drag.m_Pivot.m_X + (g_Drag.m_Position.m_X - g_Drag.m_Pivot.m_X) * 2.0f, 2.0f) ||
                    !Near(position.m_Y, g_Drag.m_Pivot.m_Y + (g_Drag.m_Position.m_Y - g_Drag.m_Pivot.m_Y) * 2.0f, 2.0f))
                    Finish("the hat stand did not move twice as far from the pivot: it stands at " +
                           FloorPosition("Hat Stand") + "\n");
                QueueTyped(TypedCtrlZ);
            },
            // The whole drag is one undo step, which empties the selection.
            [] {
                ExpectHatStandAsFirst("one undo of the corner drag");
                SelectHatStand();
            },
            ReleaseEditorPress,
            // The right edge, dragged out to half as far again: only the width grows.
            [] { PressHandle(CRotateAndScaleTool::Right, 1.5f, 1.0f); },
            DragHandleThere,
            ReleaseHandle,
            [] {
                const CFPoint scale = HatStand().GetScale();
                if (!Near(scale.m_X, 1.5f, 0.05f) || !Near(scale.m_Y, 1.0f, 0.001f))
                    Finish("the edge handle scaled the hat stand " + ScaleText() + "\n");
                QueueTyped(TypedCtrlZ);
            },
            [] {
                ExpectHatStandAsFirst("one undo of the edge drag");
                SelectHatStand();
            },
            ReleaseEditorPress,
            // Three notches with Ctrl held: fifteen degrees.
            [] {
                QueuePointerTo(kOverTheFloor);
                QueueCtrlKey(true);
            },
            [] { QueueWheelNotches(kOverTheFloor, 3); },
            [] {
                QueueCtrlKey(false);
                if (!Near(HatStand().GetAngle(), 0.2617994f, 0.002f))
                    Finish("three notches turned the hat stand " + std::to_string(HatStand().GetAngle()) +
                           " radians\n");
            },
            [] { QueueTyped(TypedCtrlZ); },
            [] {
                ExpectHatStandAsFirst("one undo of three notches");
                SelectHatStand();
            },
            ReleaseEditorPress,
            // With Shift too, two notches toward the player: five per cent smaller each.
            [] {
                QueuePointerTo(kOverTheFloor);
                QueueCtrlKey(true);
                QueueShiftKey(true);
            },
            [] { QueueWheelNotches(kOverTheFloor, -2); },
            [] {
                QueueCtrlKey(false);
                QueueShiftKey(false);
                const CFPoint scale = HatStand().GetScale();
                if (!Near(scale.m_X, 0.9070295f, 0.001f) || !Near(scale.m_Y, 0.9070295f, 0.001f) ||
                    std::fabs(HatStand().GetAngle()) > 0.001f)
                    Finish("two notches with Shift scaled the hat stand " + ScaleText() + "\n");
            },
            // Without Ctrl the wheel leaves the selection alone, and the palette's focused playfield pop-up does
            // not take it from over the floor.
            [] { QueueWheelNotches(kOverTheFloor, -2); },
            [] {
                std::string failures;
                if (!Near(HatStand().GetScale().m_X, 0.9070295f, 0.001f) || std::fabs(HatStand().GetAngle()) > 0.001f)
                    failures += "the wheel without Ctrl changed the hat stand\n";
                if (GetEditorPlayfieldIndex() != -1)
                    failures += "the wheel over the floor chose another playfield\n";
                if (!failures.empty())
                    Finish(failures);
                QueuePointerTo(PlayfieldChooser());
                QueueCtrlKey(true);
            },
            // With Ctrl over the palette's playfield pop-up, which the player has not chosen: the wheel is the
            // palette's, which leaves it unused, rather than the tool's under it.
            [] { QueueWheelNotches(PlayfieldChooser(), 2); },
            [] {
                QueueCtrlKey(false);
                std::string failures;
                if (std::fabs(HatStand().GetAngle()) > 0.001f)
                    failures += "Ctrl and the wheel over the palette turned the hat stand " +
                                std::to_string(HatStand().GetAngle()) + " radians\n";
                if (GetEditorPlayfieldIndex() != -1)
                    failures += "the wheel over the palette's pop-up chose another playfield\n";
                if (!failures.empty())
                    Finish(failures);
                QueuePointerTo(kOverTheFloor);
                QueueTyped('x');
            },
            // "X" hides the handles: a press on a corner no longer scales, but Ctrl with the wheel still turns.
            [] {
                if (CLevelEditorOptions::Get().m_AddRotateAndScaleHandles)
                    Finish("\"X\" left the handles on\n");
                PressHandle(CRotateAndScaleTool::TopLeft, 2.0f, 2.0f);
            },
            DragHandleThere,
            ReleaseHandle,
            // The press fell to the floor, where its band selected nothing.
            [] {
                if (std::fabs(HatStand().GetScale().m_X - 0.9070295f) > 0.001f)
                    Finish("a hidden handle scaled the hat stand " + ScaleText() + "\n");
                SelectHatStand();
            },
            [] {
                ReleaseEditorPress();
                QueuePointerTo(kOverTheFloor);
                QueueCtrlKey(true);
            },
            [] { QueueWheelNotches(kOverTheFloor, 1); },
            [] {
                QueueCtrlKey(false);
                QueueTyped('x');
                if (!Near(HatStand().GetAngle(), 0.08726646f, 0.002f))
                    Finish("with the handles hidden a notch turned the hat stand " +
                           std::to_string(HatStand().GetAngle()) + " radians\n");
            },
            [] {
                Finish(CLevelEditorOptions::Get().m_AddRotateAndScaleHandles ? "" : "a second \"X\" left the handles off\n");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

// A Position typed into the property window moves the hat stand, and the handles' frame goes with it.
TEST_F(LevelEditorHandlesInTheGame, TheFrameFollowsAPositionTypedIntoThePropertyWindow)
{
    static CFRect before;
    static CJSpin* x = nullptr;
    EXPECT_EXIT(
        Play({
            [] {
                GetGame()->StartFirstLevel();
                QueueTyped(TypedF6);
            },
            SelectHatStand,
            ReleaseEditorPress,
            [] {
                if (!EditorWindow().IsSelected(&HatStand()))
                    Finish("the press did not select the hat stand\n");
                before = EditorWindow().GetDefaultTool().GetFrame();
                QueueTyped(TypedReturn);
            },
            [] {},
            [] {
                for (CJWindow* child = FindPropertyRow<CFPointPropertyEditor>("Position").GetLabel(); child && !x;
                     child = child->GetNextSibling())
                    x = dynamic_cast<CJSpin*>(child);
                if (!x)
                    Finish("the Position row has no spin\n");
                PressEditorAt(CentreOf(*x->GetEdit()));
            },
            [] {
                ReleaseEditorPress();
                QueueTyped(TypedEnd);
                for (int i = 0; i < 6; ++i)
                    QueueTyped(TypedBackspace);
                QueueTypedText("700");
            },
            [] { QueueTyped(TypedReturn); },
            [] {},
            [] {
                if (!Near(HatStand().GetPosition().m_X, 700.0f, 0.5f))
                    Finish("the typed Position did not move the hat stand: it stands at " +
                           FloorPosition("Hat Stand") + "\n");
                const CFRect& after = EditorWindow().GetDefaultTool().GetFrame();
                if (!Near(after.m_Left - before.m_Left, -130.0f, 1.0f) || !Near(after.m_Top, before.m_Top, 0.5f) ||
                    !Near(after.m_Right - after.m_Left, before.m_Right - before.m_Left, 0.5f))
                    Finish("the handles' frame stayed at " + std::to_string(after.m_Left) + "," +
                           std::to_string(after.m_Top) + " (it stood at " + std::to_string(before.m_Left) + "," +
                           std::to_string(before.m_Top) + ")\n");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}
