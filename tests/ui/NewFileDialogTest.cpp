/*
 * Drives the new-file dialog against a temporary data folder, from typed text to the path and
 * folder that result. The fixture fills in the options, MakeNewFileDialog builds the dialog from
 * them, and the tests read results back from the same options object, from a counter of command
 * runs and from the disk. Refusals and questions show up as a message box in front of the dialog,
 * which has to be answered before the dialog is used again. The last test uses the options variant
 * that also picks a class.
 */
#include "ui/NewFileDialog.h"

#include "core/files/DataPath.h"
#include "core/input/TypedKey.h"
#include "object/libraries/NewFileOptions.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JStatic.h"
#include "ui/JMessageBox.h"
#include "ui/NewFileDialogCObject.h"
#include "ui/themes/JWindowAlphaTheme.h"
#include "ui/themes/JWindowClassicTheme.h"
#include "ui/themes/SkinTheme.h"

#include "ToolkitRootTest.h"

#include "support/DataRootScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The text of the message box on top of the root, or "" when none is.
std::string BoxText(CJWindow& root)
{
    // The cast gives null both for an empty root and for a front window of another type, such as
    // the dialog itself, so both read as "no box".
    auto* const box = dynamic_cast<CJMessageBox*>(root.GetFrontChild());
    if (!box)
        return "";
    for (CJWindow* child = box->GetFrontChild(); child; child = child->GetNextSibling())
        if (auto* const text = dynamic_cast<CJStatic*>(child))
            return text->GetText().GetText();
    return "";
}

// A dialog on the root over a data folder of its own, for files ending ".Style.txt" under "Resources/".
class NewFileDialogTest : public ToolkitRootTest {
protected:
    NewFileDialogTest()
    {
        // Gives the tests an existing folder, Hats, and a name already taken in it, Bonnet.
        m_Folder.Write("Resources/Hats/Bonnet.Style.txt", "CObject\r\n{\r\n}\r\n");
        m_Options.m_Title = "New Style";
        m_Options.m_RootFolder = "Resources/";
        m_Options.m_Location = "Hats";
        m_Options.m_Extension = ".Style.txt";
        m_Options.SetCommand(new CCountingCommand(m_Writes));
        MakeCanvas(m_Canvas, 640, 480);
        m_Root->SizeToFrame(&m_Canvas);
    }

    CNewFileDialog* Open()
    {
        CNewFileDialog* const dialog = MakeNewFileDialog(m_Root.get(), m_Options);
        m_Root->AddChildOnTop(dialog, CJWindow::PlaceCentred);
        return dialog;
    }
    void TypeInto(CJEdit& edit, const char* text)
    {
        // Cleared first, then fed one key at a time, so the edit's own filtering of characters
        // applies; setting the whole text at once would not go through OnKey.
        edit.SetText(CJString());
        for (const char* c = text; *c; ++c)
            edit.OnKey(*c);
    }
    void CloseBox()
    {
        Type(TypedReturn);
        Step();
    }

    TempFolder m_Folder;
    // Needs m_Folder's path, so it must stay declared after it; it is also destroyed first, ending
    // the scope while the folder object still exists.
    const DataRootScope m_DataRoot{m_Folder.Path()};
    CNewFileOptions m_Options;
    int m_Writes = 0;
};

} // namespace

TEST_F(NewFileDialogTest, SavesOnlyANewNamedFileInAnExistingFolder)
{
    CNewFileDialog* const dialog = Open();
    EXPECT_EQ(dialog->GetFrontChild(), dialog->GetNameEdit()) << "the name edit has the focus";
    EXPECT_FALSE(dialog->GetExtensionEdit()->IsEnabled());

    Type(TypedReturn);
    EXPECT_EQ(BoxText(*m_Root), "You must specify a file name.");
    CloseBox();
    EXPECT_EQ(m_Root->GetFrontChild(), dialog) << "the dialog stays";

    TypeInto(*dialog->GetNameEdit(), "Bonnet");
    // Goes through the save button's notification instead of calling Create() directly, so the
    // button's wiring is covered too.
    dialog->OnChildCommand(dialog->GetSaveButton(), CJWindow::ChildActivated);
    EXPECT_EQ(BoxText(*m_Root), "Cannot create file.  File with same name already exists.");
    CloseBox();

    TypeInto(*dialog->GetNameEdit(), "Cap");
    EXPECT_TRUE(dialog->Create());
    EXPECT_EQ(m_Writes, 1);
    // Location "Hats", a slash, the typed "Cap" and the extension ".Style.txt"; the root folder
    // "Resources/" is not part of the result.
    EXPECT_EQ(std::string(m_Options.m_ResultPath.GetText()), "Hats/Cap.Style.txt");
    Step();
    EXPECT_EQ(m_Root->GetFrontChild(), nullptr);
}

// Libraries name their root folder without a trailing separator: the dialog still looks in the right place.
TEST_F(NewFileDialogTest, ARootFolderWithoutItsSeparatorReachesTheSameFolder)
{
    m_Options.m_RootFolder = "Resources";
    CNewFileDialog* const dialog = Open();
    TypeInto(*dialog->GetNameEdit(), "Bonnet");
    EXPECT_FALSE(dialog->Create());
    EXPECT_EQ(BoxText(*m_Root), "Cannot create file.  File with same name already exists.");
    CloseBox();

    TypeInto(*dialog->GetNameEdit(), "Cap");
    EXPECT_TRUE(dialog->Create()) << "the existing folder Resources/Hats is found";
    EXPECT_EQ(m_Writes, 1);
    // The name that "Resources" and "Hats" would make if joined with no separator between them.
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "ResourcesHats"));
}

TEST_F(NewFileDialogTest, AMissingFolderIsOfferedAndCreated)
{
    CNewFileDialog* const dialog = Open();
    TypeInto(*dialog->GetLocationEdit(), "Gowns/Ball");
    EXPECT_EQ(std::string(dialog->GetLocationEdit()->GetTextCStr()), "Gowns/Ball") << "a slash separates folders";
    TypeInto(*dialog->GetNameEdit(), "Silk:Blue");
    EXPECT_EQ(std::string(dialog->GetNameEdit()->GetTextCStr()), "SilkBlue") << "a colon is refused";

    EXPECT_FALSE(dialog->Create());
    EXPECT_EQ(BoxText(*m_Root), "Folder does not exist.  Would you like to create a new folder named \"Gowns/Ball\"");
    // BoxText gives non-empty text only when the front child is a CJMessageBox, which is what this
    // static_cast relies on.
    auto* const box = static_cast<CJMessageBox*>(m_Root->GetFrontChild());
    EXPECT_EQ(std::string(box->GetFirstButton()->GetText().GetText()), "Cancel");
    CJWindow* createFolder = box->GetFrontChild();
    // Found by its caption, so the test does not depend on the order of the box's children. The
    // loop ends with null when no caption matches, and the ASSERT then stops the test before the
    // pointer is used.
    while (createFolder && createFolder->GetText().Compare("Create Folder") != 0)
        createFolder = createFolder->GetNextSibling();
    ASSERT_NE(createFolder, nullptr);
    // Create() returned false with the question still open; this click alone makes both levels,
    // Gowns and Ball, and carries on to run the command once.
    static_cast<CJButton*>(createFolder)->Click();
    EXPECT_TRUE(std::filesystem::is_directory(m_Folder / "Resources/Gowns/Ball"));
    EXPECT_EQ(m_Writes, 1);
}

TEST_F(NewFileDialogTest, TheClassVariantOffersTheConcreteClassesAndTakesTheChoice)
{
    CNewFileOptionsCObject options;
    options.m_Title = "New Theme";
    options.m_RootFolder = "Resources/";
    options.m_BaseClass = CSkinTheme::SGetClassInfo();
    // The downcast depends on MakeNewFileDialog choosing the dialog type that goes with the
    // options it is given.
    auto* const dialog = static_cast<CNewFileDialogCObject*>(MakeNewFileDialog(m_Root.get(), options));
    m_Root->AddChildOnTop(dialog, CJWindow::PlaceCentred);
    ASSERT_NE(dialog->GetClassChooser(), nullptr);
    std::vector<std::string> names;
    for (uint32_t i = 0; i < dialog->GetClassNames().GetCount(); ++i)
        names.emplace_back(dialog->GetClassNames().GetItemName(static_cast<int32_t>(i)));
    EXPECT_EQ(names.size(), 2u) << "the two concrete themes, not the abstract base";
    // Read before anything is selected, so the dialog must already have put a class in the options
    // when it was built. Either theme is accepted, as the order of the list is not fixed here;
    // selecting the item with data 1 must then change the choice to the other one.
    CClassInfo* const first = options.m_ChosenClass;
    EXPECT_TRUE(first == CJWindowClassicTheme::SGetClassInfo() || first == CJWindowAlphaTheme::SGetClassInfo());
    dialog->GetClassChooser()->SelectItemByData(1, false);
    EXPECT_NE(options.m_ChosenClass, first);
    EXPECT_TRUE(options.m_ChosenClass == CJWindowClassicTheme::SGetClassInfo() ||
                options.m_ChosenClass == CJWindowAlphaTheme::SGetClassInfo());
}
