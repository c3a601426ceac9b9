// The object editor's array rows on a window tree fed by the mouse as the game feeds it: the count row's
// "Delete Slot" and "Ins Slot Before" act on the element whose row holds the focus, the add row appends, and each
// rebuilds the editor with the focus (and so the selection) on the element the change leaves.
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"
#include "object/properties/UintProperty.h"
#include "ui/controls/JButton.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/objects/PropertyEditor.h"
#include "editor/properties/ArrayPropertyEditor.h"

#include "support/TestClasses.h"
#include "ui/ToolkitRootTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// A pin cushion: a row of pins, each a number.
class CArrayRowsCushion : public CObject {
    TATTERLY_DECLARE_CLASS(CArrayRowsCushion)

public:
    CArrayRowsCushion() { ConstructMembers(); }
    ~CArrayRowsCushion() override { DestroyMembers(); }
    CPropertyArray<uint32_t> m_Pins;
};

namespace {

// Filled in by RegisterCushion when the class registers, null before that. SetPins resizes the
// array through it and FocusElement finds a row through it, so both need the class registered
// first.
const CPropertyArrayProperty* g_PinsProperty = nullptr;

void RegisterCushion(CClassInfo* classInfo)
{
    // Describes one element rather than a member of the cushion, hence offset 0 and the size of a
    // single uint32_t; the array property below is built around it.
    auto* const pin = new CUintProperty("Pin", 0, static_cast<int32_t>(sizeof(uint32_t)), kPropertyListed, 0, nullptr,
                                        0, 0);
    auto* const pins = new CPropertyArrayProperty("Pins", TATTERLY_MEMBER(CArrayRowsCushion, m_Pins), "m_Pins", true,
                                                  pin, kPropertyListed);
    g_PinsProperty = pins;
    classInfo->AddProperty(pins);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CArrayRowsCushion, CObject, 1.0f, &RegisterCushion)

namespace {

// Exists for its initialiser: the class registers during static initialisation, before gtest
// starts a test that needs a cushion.
const bool g_CushionRegistered = RegisterTestClasses({&CArrayRowsCushion::SGetClassInfo});

// The editor on a screen the size of the game's.
class ArrayRowsTest : public ToolkitRootTest {
protected:
    ArrayRowsTest()
    {
        // The old root window goes before the canvas is remade, since a root is built on a pointer
        // to that canvas.
        m_Root.reset();
        MakeCanvas(m_Canvas, 1024, 768);
        m_Root = std::make_unique<CScreenWindow>(&m_Canvas, &m_Font);
        m_Cushion.ResetToDefaults();
    }
    ~ArrayRowsTest() override
    {
        // The editor works on m_Cushion, which is destroyed as soon as this body ends, so it has
        // to be closed here and not left to the base class. The step lets the close take effect.
        if (CObjectEditor* const editor = CObjectEditor::GetCurrent())
            editor->CloseForReplacement(false);
        Step();
    }

    void SetPins(const std::vector<uint32_t>& pins)
    {
        // The count is set first because the loop assigns into elements that must already exist.
        // An empty list leaves the array empty and the loop does nothing.
        g_PinsProperty->SetCount(&m_Cushion, static_cast<int32_t>(pins.size()));
        for (size_t i = 0; i < pins.size(); ++i)
            m_Cushion.m_Pins[static_cast<int32_t>(i)] = pins[i];
    }

    std::vector<uint32_t> Pins() const
    {
        std::vector<uint32_t> pins;
        for (int32_t i = 0; i < m_Cushion.m_Pins.GetCount(); ++i)
            pins.push_back(m_Cushion.m_Pins[i]);
        return pins;
    }

    void OpenEditor()
    {
        m_Root->AddChildOnTop(new CObjectEditor(m_Root.get(), &m_Cushion, nullptr, false));
        Step();
    }

    static CObjectEditor& Editor()
    {
        // Looked up afresh on each call because a click on a slot button replaces the editor. A
        // function returning a reference cannot use ASSERT_NE, so callers must have an editor
        // open.
        CObjectEditor* const editor = CObjectEditor::GetCurrent();
        EXPECT_NE(editor, nullptr);
        return *editor;
    }

    static CTopArrayPropertyEditor* CountRow()
    {
        // Finds the row by its dynamic type. The pointer belongs to the current editor's rows and
        // goes stale when a click rebuilds them, so ask again after ClickButton.
        for (const auto& row : Editor().GetPropertyEditors())
            if (auto* const count = dynamic_cast<CTopArrayPropertyEditor*>(row.get()))
                return count;
        return nullptr;
    }

    static CAddNewElementPropertyEditor* AddRow()
    {
        for (const auto& row : Editor().GetPropertyEditors())
            if (auto* const add = dynamic_cast<CAddNewElementPropertyEditor*>(row.get()))
                return add;
        return nullptr;
    }

    // The focus in the element's row, as a press there puts it; the editor tells its rows at its next update.
    void FocusElement(int32_t index)
    {
        // One element property serves the whole array, so the element's address is what tells the
        // rows apart.
        CPropertyEditor* const row = Editor().FindPropertyEditor(g_PinsProperty->GetElement(&m_Cushion, index),
                                                                 g_PinsProperty->GetElementProperty(), 0);
        ASSERT_NE(row, nullptr) << index;
        Editor().FocusPropertyEditor(*row);
        Step();
    }

    // A click on the button; the rebuilt editor takes over at the next update.
    void ClickButton(CJButton* button)
    {
        // A failed ASSERT leaves this helper alone and not the calling test, which goes on to its
        // own checks.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsEnabled()) << button->GetTextCStr();
        const CRect& rect = button->GetScreenRect();
        // The middle of the button in screen coordinates: edges at 100 and 140 give 120. Both
        // values are worked out before the press, so the rect reference is not read once the click
        // has started a rebuild.
        Click((rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2);
        Step();
    }

    CArrayRowsCushion m_Cushion;
};

TEST_F(ArrayRowsTest, ShowTheCountAndOfferTheSlotButtonsOnlyForASelectedElement)
{
    SetPins({4, 5, 6});
    OpenEditor();
    // This pointer is used again after FocusElement, which holds because moving the focus updates
    // the row in place; the changes to the array are what rebuild the editor.
    CTopArrayPropertyEditor* const count = CountRow();
    ASSERT_NE(count, nullptr);
    EXPECT_STREQ(count->GetLabel()->GetTextCStr(), "Pins Count:");
    EXPECT_EQ(count->GetSelectedElement(), -1);
    EXPECT_FALSE(count->GetDeleteButton()->IsEnabled());
    EXPECT_FALSE(count->GetInsertButton()->IsEnabled());
    ASSERT_NE(AddRow(), nullptr);
    EXPECT_STREQ(AddRow()->GetButton()->GetTextCStr(), "<new pin slot>");

    FocusElement(1);
    EXPECT_EQ(count->GetSelectedElement(), 1);
    EXPECT_TRUE(count->GetDeleteButton()->IsEnabled());
    EXPECT_TRUE(count->GetInsertButton()->IsEnabled());
}

// The selection follows the index, not the value. Deleting index 1 of 4, 5, 6 leaves 1 selected,
// now holding 6; deleting index 2 steps back to 1, the new last; deleting the sole element gives
// -1. An inserted element holds 0 and takes the selected index, pushing the old one along, while
// an appended one lands at the old count, so 4, 5 selects 2.
TEST_F(ArrayRowsTest, DeleteInsertAndAppendChangeTheArrayAndSelectTheElementTheyLeave)
{
    enum EAction { DeleteSlot, InsertSlot, Append };
    struct Case {
        const char* name;
        std::vector<uint32_t> pins;
        // Index of the element to focus before the action, or -1 to leave the focus out of the
        // rows, which the append case on an empty array needs.
        int32_t selected;
        EAction action;
        std::vector<uint32_t> after;
        int32_t selectedAfter;
    } const cases[] = {
        {"delete in the middle", {4, 5, 6}, 1, DeleteSlot, {4, 6}, 1},
        {"delete the last moves to the new last", {4, 5, 6}, 2, DeleteSlot, {4, 5}, 1},
        {"delete the only one leaves none", {4}, 0, DeleteSlot, {}, -1},
        {"insert before the first", {4, 5}, 0, InsertSlot, {0, 4, 5}, 0},
        {"insert before the last", {4, 5}, 1, InsertSlot, {4, 0, 5}, 1},
        {"append after a selection", {4, 5}, 0, Append, {4, 5, 0}, 2},
        {"append to none", {}, -1, Append, {0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPins(c.pins);
        OpenEditor();
        if (c.selected >= 0)
            FocusElement(c.selected);
        ASSERT_NE(CountRow(), nullptr);
        switch (c.action) {
        case DeleteSlot: ClickButton(CountRow()->GetDeleteButton()); break;
        case InsertSlot: ClickButton(CountRow()->GetInsertButton()); break;
        case Append: ClickButton(AddRow()->GetButton()); break;
        }
        EXPECT_EQ(Pins(), c.after);
        // Fetched again, as the row whose button was clicked went with the replaced editor.
        ASSERT_NE(CountRow(), nullptr);
        EXPECT_EQ(CountRow()->GetSelectedElement(), c.selectedAfter);
        EXPECT_EQ(CountRow()->GetDeleteButton()->IsEnabled(), c.selectedAfter >= 0);
        // The cases share one cushion, so the editor is closed and its closing stepped through
        // before SetPins changes the array for the next case.
        Editor().CloseForReplacement(false);
        Step();
        EXPECT_EQ(CObjectEditor::GetCurrent(), nullptr);
    }
}

} // namespace
