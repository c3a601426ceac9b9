// The shape editor in the running game: a shape's row in the property window opens the shape editor window on the
// member, clicks draw a closed triangle, a drag moves a corner with the closing point, the keys and the wheel turn
// and flip the shape, the context menu deletes a point, and a second "Edit" brings the open window forward.
#include "core/input/MouseState.h"
#include "core/input/TypedKey.h"
#include "core/strings/JString.h"
#include "graphics/blit/shapes/Shape2DContainer.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "ui/controls/JButton.h"
#include "ui/ScreenWindow.h"
#include "editor/level/LevelEditor.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/shapes/Shape2DEditorFrame.h"
#include "editor/shapes/Shape2DPropertyEditor.h"

#include "EditorMenuSteps.h"
#include "GameScenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

CShape2DContainer* g_Container = nullptr;

CShape2DPropertyEditor& ShapeRow()
{
    CObjectEditor* const editor = CObjectEditor::GetCurrent();
    if (!editor)
        Finish("no property window is open\n");
    for (const auto& row : editor->GetPropertyEditors())
        if (auto* const shape = dynamic_cast<CShape2DPropertyEditor*>(row.get()))
            return *shape;
    Finish("the property window has no shape row\n");
}

CShape2DEditorFrame& ShapeWindow()
{
    CShape2DEditorFrame* const frame = ShapeRow().GetShapeEditor();
    if (!frame)
        Finish("no shape editor window is open\n");
    return *frame;
}

// A point of the shape editor's drawing area on the screen.
CJWindow::CPoint InShapeEditor(int32_t x, int32_t y)
{
    const CRect& area = ShapeWindow().GetTool()->GetScreenRect();
    return CJWindow::CPoint{area.m_Left + x, area.m_Top + y};
}

const Corvane::CShape2D& Member()
{
    return g_Container->m_Shape;
}

std::string DescribeShape(const Corvane::CShape2D& shape)
{
    std::string text = std::to_string(shape.GetPointCount()) + " points:";
    for (uint32_t i = 0; i < shape.GetPointCount(); ++i)
        text += " (" + std::to_string(static_cast<int>(std::lround(shape.GetPoint(i).m_X))) + "," +
                std::to_string(static_cast<int>(std::lround(shape.GetPoint(i).m_Y))) + ")";
    return text + "\n";
}

bool NearPoint(const CShape2DPoint& p, float x, float y)
{
    return std::fabs(p.m_X - x) < 0.5f && std::fabs(p.m_Y - y) < 0.5f;
}

// Whether the pointer shows the sequence of that name, which the sample content holds.
void ExpectCursor(const char* name, const char* where)
{
    CSequenceList& sequences = GetSequenceList();
    const int32_t found = sequences.Find(name, -1);
    if (found < 0)
        Finish(std::string("the content has no cursor \"") + name + "\"\n");
    if (GetMouseState().GetCursorImage() != sequences.GetObjectAt(found))
        Finish(std::string("the pointer ") + where + " does not show \"" + name + "\"\n");
}

// Opens the shape editor on a new shape member from the property window of the level editor's live editing.
std::vector<CScenario::CStep> OpenShapeEditorOnANewMember()
{
    return {
        [] { QueueTyped(TypedF7); },
        [] {
            g_Container = new CShape2DContainer;
            CLevelEditor::EditObject(g_Container, nullptr);
        },
        [] {
            if (!ShapeRow().GetEditButton() || !ShapeRow().GetEditButton()->IsEnabled())
                Finish("the shape row has no enabled \"Edit\"\n");
            PressEditorAt(CentreOf(*ShapeRow().GetEditButton()));
        },
        ReleaseEditorPress,
    };
}

} // namespace

using ShapeEditorInTheGame = GameScenarioTest;

TEST_F(ShapeEditorInTheGame, DrawsMovesTurnsAndDeletesPointsOfAShapeMember)
{
    EXPECT_EXIT(
        Play(Then(OpenShapeEditorOnANewMember(), {
            // Three clicks and one near the first point close a triangle.
            [] {
                if (ShapeWindow().GetText().Compare("Object Editor Shape Editor") != 0)
                    Finish("the shape editor window is titled otherwise\n");
                PressEditorAt(InShapeEditor(100, 100));
            },
            ReleaseEditorPress,
            [] { PressEditorAt(InShapeEditor(200, 100)); },
            ReleaseEditorPress,
            [] { PressEditorAt(InShapeEditor(150, 200)); },
            ReleaseEditorPress,
            [] { PressEditorAt(InShapeEditor(103, 102)); },
            ReleaseEditorPress,
            [] {
                const Corvane::CShape2D& shape = Member();
                if (shape.GetPointCount() != 4 || !shape.IsClosed() || !NearPoint(shape.GetPoint(1), 200, 100))
                    Finish("the clicks drew " + DescribeShape(shape));
                if (ShapeWindow().GetTool()->GetModel().IsCreating())
                    Finish("the closing click left the polygon open\n");
                // The first corner dragged by (10, 20): the closing point goes with it.
                PressEditorAt(InShapeEditor(101, 99));
            },
            [] { QueuePointerTo(InShapeEditor(111, 119)); },
            [] { QueueRelease(InShapeEditor(111, 119)); },
            [] {
                const Corvane::CShape2D& shape = Member();
                if (!NearPoint(shape.GetPoint(0), 110, 120) || !NearPoint(shape.GetPoint(3), 110, 120))
                    Finish("the drag left " + DescribeShape(shape));
                // Keys go to the window under the pointer: "d" clears the selection, "h" flips about the centre.
                QueuePointerTo(InShapeEditor(400, 300));
                QueueTyped('d');
                QueueTyped('h');
            },
            [] {
                const Corvane::CShape2D& shape = Member();
                // The bounds run from x 110 to 200, so the centre is 155: 200 flips to 110, 110 to 200.
                if (!NearPoint(shape.GetPoint(1), 110, 100) || !NearPoint(shape.GetPoint(0), 200, 120))
                    Finish("\"h\" left " + DescribeShape(shape));
                // The corner at (150, 200) right-clicked: its menu deletes it.
                PressEditorAt(InShapeEditor(160, 200), kRightButton);
            },
            [] {
                ReleaseEditorRightPress();
                if (ShapeWindow().GetTool()->GetModel().GetMenuPoint() != 2)
                    Finish("the context menu is not about point 3\n");
                CJWindow* const item = FindByText(CScreenWindow::Get(), "Delete Point");
                if (!item)
                    Finish("the context menu offers no \"Delete Point\"\n");
            },
            [] { PressEditorAt(CentreOf(*FindByText(CScreenWindow::Get(), "Delete Point"))); },
            ReleaseEditorPress,
            [] {
                const Corvane::CShape2D& shape = Member();
                if (shape.GetPointCount() != 3)
                    Finish("\"Delete Point\" left " + DescribeShape(shape));
                if (ShapeWindow().GetTool()->GetModel().GetMenuPoint() != -1)
                    Finish("the closed menu still marks a point\n");
                PressEditorAt(CentreOf(*ShapeRow().GetEditButton()));
            },
            ReleaseEditorPress,
            // A second "Edit" brings the same window forward.
            [] {
                int windows = 0;
                for (CJWindow* child = CObjectEditor::GetCurrent()->GetParent()->GetFrontChild(); child;
                     child = child->GetNextSibling())
                    windows += dynamic_cast<CShape2DEditorFrame*>(child) ? 1 : 0;
                if (windows != 1)
                    Finish("the second \"Edit\" left " + std::to_string(windows) + " shape editors\n");
                Finish("");
            },
        })),
        testing::ExitedWithCode(0), "all held");
}

// The pointer over the shape shows what a click would do: begin a shape over an empty member, add a point while one
// is drawn, and delete a point dragged onto its neighbour.
TEST_F(ShapeEditorInTheGame, ShowsWhatAClickWouldDoAsThePointersPicture)
{
    EXPECT_EXIT(
        Play(Then(OpenShapeEditorOnANewMember(), {
            [] { QueuePointerTo(InShapeEditor(100, 100)); },
            [] {
                ExpectCursor("New Polygon", "over an empty shape");
                PressEditorAt(InShapeEditor(100, 100));
            },
            ReleaseEditorPress,
            [] { QueuePointerTo(InShapeEditor(150, 120)); },
            [] {
                ExpectCursor("Add Point", "while a shape is drawn");
                PressEditorAt(InShapeEditor(200, 100));
            },
            ReleaseEditorPress,
            [] { PressEditorAt(InShapeEditor(150, 200)); },
            ReleaseEditorPress,
            [] { PressEditorAt(InShapeEditor(103, 102)); },
            ReleaseEditorPress,
            // The corner at (200, 100) dragged onto the one at (150, 200).
            [] { PressEditorAt(InShapeEditor(200, 100)); },
            [] { QueueButton(platform::MessageKind::MouseMove, InShapeEditor(151, 199), platform::kButtonLeft); },
            [] {
                ExpectCursor("Delete", "dragging a corner onto its neighbour");
                QueueRelease(InShapeEditor(151, 199));
            },
            [] {
                if (Member().GetPointCount() != 3)
                    Finish("the merge left " + DescribeShape(Member()));
                Finish("");
            },
        })),
        testing::ExitedWithCode(0), "all held");
}
