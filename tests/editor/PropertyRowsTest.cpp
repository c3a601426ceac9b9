// The object editor's rows: each kind of property gets the row that edits it, labelled by its name, on its
// category's page; hidden properties get none, and a row's control writes what it shows into the member it is bound to
// (a bit row its own bit alone, a text row the text as typed).
#include "object/classes/ClassInfo.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/BitProperty.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/IntProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "ui/controls/JCheckBox.h"
#include "ui/controls/JEdit.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/objects/PropertyEditor.h"
#include "editor/properties/CheckBoxPropertyEditor.h"
#include "editor/properties/NumberSpinPropertyEditor.h"
#include "editor/properties/TextPropertyEditor.h"

#include "support/TestClasses.h"
#include "ui/ToolkitRootTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeinfo>

// A costume on the rail: what the designer sets about it.
class CPropertyRowsCostume : public CObject {
    TATTERLY_DECLARE_CLASS(CPropertyRowsCostume)

public:
    CPropertyRowsCostume()
    {
        // ResetToDefaults runs last, so the registered defaults replace the initialisers below: a
        // new costume has 2 pockets, a stock of 1 and the label Pirate, not zeros and an empty
        // string.
        ConstructMembers();
        ResetToDefaults();
    }
    ~CPropertyRowsCostume() override { DestroyMembers(); }

    int32_t m_Pockets = 0;
    uint32_t m_Stock = 0;
    float m_Price = 0.0f;
    bool m_Lined = false;
    // Shared by two bit properties, Lace on 0x1 and Sequins on 0x4. Sequins is on by default and
    // Lace off, so a reset gives 0x4.
    uint32_t m_Trims = 0;
    CJString m_Label;
    int32_t m_Serial = 0;
};

namespace {

// The part of a name before the slash becomes the category and the rest the property's own name:
// "Sizes/Pockets" is Pockets on Sizes, while "Price" has an empty category. Row and the test table
// look properties up by the part after the slash.
void RegisterCostume(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CIntProperty("Sizes/Pockets", TATTERLY_MEMBER(CPropertyRowsCostume, m_Pockets),
                                            kPropertyListed, 2, nullptr, 0, 10));
    classInfo->AddProperty(new CUintProperty("Sizes/Stock", TATTERLY_MEMBER(CPropertyRowsCostume, m_Stock),
                                             kPropertyListed, 1, nullptr, 0, 99));
    classInfo->AddProperty(new CFloatProperty("Price", TATTERLY_MEMBER(CPropertyRowsCostume, m_Price),
                                              kPropertyListed, 9.5f, nullptr, 0.0f, 100.0f, 0.5f));
    classInfo->AddProperty(new CBoolProperty("Cloth/Lined", TATTERLY_MEMBER(CPropertyRowsCostume, m_Lined),
                                             kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CBitProperty("Cloth/Lace", TATTERLY_MEMBER(CPropertyRowsCostume, m_Trims), 0x1,
                                            kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CBitProperty("Cloth/Sequins", TATTERLY_MEMBER(CPropertyRowsCostume, m_Trims), 0x4,
                                            kPropertyListed, true, nullptr));
    classInfo->AddProperty(new CJStringProperty("Label", TATTERLY_MEMBER(CPropertyRowsCostume, m_Label),
                                                kPropertyListed, "Pirate", nullptr, 1));
    // The one hidden property, here to show that it gets no row.
    classInfo->AddProperty(new CIntProperty("Serial", TATTERLY_MEMBER(CPropertyRowsCostume, m_Serial),
                                            kPropertyHidden, 0, nullptr, 0, 0));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPropertyRowsCostume, CObject, 1.0f, &RegisterCostume)

namespace {

// Registers the class during static initialisation, so its properties are known before a fixture
// constructs a costume and resets it to their defaults.
const bool g_CostumeRegistered = RegisterTestClasses({&CPropertyRowsCostume::SGetClassInfo});

class PropertyRowsTest : public ToolkitRootTest {
protected:
    PropertyRowsTest()
    {
        // The root is dropped before its canvas is remade at the new size, then built again over
        // it. m_Costume is already constructed and holds its defaults, so the editor can be opened
        // on it at once.
        m_Root.reset();
        MakeCanvas(m_Canvas, 1024, 768);
        m_Root = std::make_unique<CScreenWindow>(&m_Canvas, &m_Font);
        m_Root->AddChildOnTop(new CObjectEditor(m_Root.get(), &m_Costume, nullptr, false));
        Step();
    }
    ~PropertyRowsTest() override
    {
        // Closed and stepped here because the rows are bound to members of m_Costume, which is
        // destroyed right after this body.
        if (CObjectEditor* const editor = CObjectEditor::GetCurrent())
            editor->CloseForReplacement(false);
        Step();
    }

    // The row bound to the costume's property of that name (without its category), or null.
    static CPropertyEditor* Row(const char* name)
    {
        const CObjectEditor* const editor = CObjectEditor::GetCurrent();
        if (!editor)
            return nullptr;
        // Compares names alone, so two properties with the same name in different categories would
        // give the first row; the names registered above are all different.
        for (const auto& row : editor->GetPropertyEditors())
            if (std::string(row->GetProperty().GetName()) == name)
                return row.get();
        return nullptr;
    }

    CPropertyRowsCostume m_Costume;
};

// Compares the exact dynamic type, so a class derived from the expected row would fail as well.
// Bool and bit properties share the check box row, while the three number kinds get separate
// instances of the spin template.
TEST_F(PropertyRowsTest, EachKindGetsItsOwnRowLabelledWithoutItsCategoryAndHiddenOnesNone)
{
    using CIntRow = CNumberSpinPropertyEditor<int32_t, CStringIntConverter>;
    using CUintRow = CNumberSpinPropertyEditor<uint32_t, CStringUintConverter>;
    using CFloatRow = CNumberSpinPropertyEditor<float, CStringFloatConverter>;
    struct Case {
        const char* name;
        const std::type_info& row;
        const char* category;
    } const cases[] = {
        {"Pockets", typeid(CIntRow), "Sizes"},  {"Stock", typeid(CUintRow), "Sizes"},
        {"Price", typeid(CFloatRow), ""},       {"Lined", typeid(CCheckBoxPropertyEditor), "Cloth"},
        {"Lace", typeid(CCheckBoxPropertyEditor), "Cloth"}, {"Label", typeid(CTextPropertyEditor), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPropertyEditor* const row = Row(c.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(typeid(*row), c.row);
        EXPECT_STREQ(row->GetProperty().GetCategory(), c.category);
        // The label is checked only if the row has one, and need only contain the name, so text
        // added around it does not fail the test.
        if (row->GetLabel()) {
            EXPECT_NE(std::string(row->GetLabel()->GetTextCStr()).find(c.name), std::string::npos)
                << row->GetLabel()->GetTextCStr();
        }
    }
    EXPECT_EQ(Row("Serial"), nullptr);
}

// Follows the shared word through both rows: 0x4 at the start, 0x5 once Lace is set, 0x1 once
// Sequins is cleared. A row that wrote the whole word would lose the other's bit. The bool row
// must leave the word alone.
TEST_F(PropertyRowsTest, ABitRowSetsAndClearsItsOwnBitAloneAndABoolRowItsBool)
{
    EXPECT_EQ(m_Costume.m_Trims, 0x4u);
    auto* const lace = dynamic_cast<CCheckBoxPropertyEditor*>(Row("Lace"));
    auto* const sequins = dynamic_cast<CCheckBoxPropertyEditor*>(Row("Sequins"));
    auto* const lined = dynamic_cast<CCheckBoxPropertyEditor*>(Row("Lined"));
    ASSERT_TRUE(lace && sequins && lined);
    EXPECT_EQ(lace->GetCheckBox()->IsChecked(), 0);
    EXPECT_EQ(sequins->GetCheckBox()->IsChecked(), 1);

    lace->GetCheckBox()->SetChecked(1);
    // The command is handed to the row directly, and that is what makes it read the box and write
    // the member; true means the row took the command as its own.
    EXPECT_TRUE(lace->OnControlCommand(lace->GetCheckBox(), 0));
    EXPECT_EQ(m_Costume.m_Trims, 0x5u);
    sequins->GetCheckBox()->SetChecked(0);
    EXPECT_TRUE(sequins->OnControlCommand(sequins->GetCheckBox(), 0));
    EXPECT_EQ(m_Costume.m_Trims, 0x1u);
    // The row compares the sending control with its own box, returns false for a stranger and
    // writes nothing.
    EXPECT_FALSE(lace->OnControlCommand(sequins->GetCheckBox(), 0)) << "another row's box is not this row's";
    EXPECT_EQ(m_Costume.m_Trims, 0x1u);

    lined->GetCheckBox()->SetChecked(1);
    EXPECT_TRUE(lined->OnControlCommand(lined->GetCheckBox(), 0));
    EXPECT_TRUE(m_Costume.m_Lined);
    EXPECT_EQ(m_Costume.m_Trims, 0x1u);
}

TEST_F(PropertyRowsTest, ATextRowShowsTheMemberAndStoresWhatIsTyped)
{
    auto* const label = dynamic_cast<CTextPropertyEditor*>(Row("Label"));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->GetEdit(), nullptr);
    EXPECT_STREQ(label->GetEdit()->GetText().GetText(), "Pirate");

    // The apostrophe and the space must come through unchanged, since the row stores the text as
    // typed.
    label->GetEdit()->SetText(CJString("Witch's hat"));
    EXPECT_TRUE(label->OnControlCommand(label->GetEdit(), 1));
    EXPECT_STREQ(m_Costume.m_Label.GetText(), "Witch's hat");

    m_Costume.m_Label = CJString("Ghost");
    // The member was written behind the row's back, so the edit box shows the new text once
    // Refresh has read it again.
    label->Refresh();
    EXPECT_STREQ(label->GetEdit()->GetText().GetText(), "Ghost");
}

} // namespace
