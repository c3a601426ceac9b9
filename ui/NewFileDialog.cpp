/*
 * Asks for a location and a name, writes them into the caller's options and runs the options'
 * command once the target is free and its folder exists. Save and Return both lead to Create,
 * which either finishes and requests closing or puts up a message box and leaves the dialog open.
 * If the folder is missing, the box offers a button that leads through CreateFolder back into
 * Create. The options are held by pointer, so they must outlive the dialog.
 */
#include "ui/NewFileDialog.h"

#include "core/files/DataPath.h"
#include "core/files/File.h"
#include "core/input/TypedKey.h"
#include "core/localisation/LocalizableText.h"
#include "object/commands/Command.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "object/libraries/NewFileOptions.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JStatic.h"
#include "ui/JMessageBox.h"
#include "ui/NewFileDialogCObject.h"

namespace {

// A path under the options' root folder. Libraries name their root without a trailing separator ("Resources"),
// hand-made options with one ("Resources/"): both reach the same place.
CJString UnderRootFolder(const CNewFileOptions& options, const CJString& relative)
{
    // "Resources" with "a/b.txt" gives "Resources/a/b.txt". An empty relative path returns the
    // root as it stands, and an empty root gets no slash in front.
    CJString path = options.m_RootFolder;
    const int32_t length = path.GetLength();
    if (length > 0 && path.GetAt(length - 1) != '/' && path.GetAt(length - 1) != '\\' && relative.IsNotEmpty())
        path.Append("/");
    path.Append(relative);
    return path;
}

CLocalizableText g_Location("Location:");
CLocalizableText g_Name("Name:");
CLocalizableText g_Extension("Extension:");
CLocalizableText g_Save("Save");
CLocalizableText g_Cancel("Cancel");
CLocalizableText g_Error("Error");
CLocalizableText g_NoName("You must specify a file name.");
CLocalizableText g_Exists("Cannot create file.  File with same name already exists.");
CLocalizableText g_NoFolder("Folder does not exist.  Would you like to create a new folder named");
CLocalizableText g_CreateFolder("Create Folder");
CLocalizableText g_CouldNotCreate("Could not create folder");

// Edits are as wide as these texts: 30 and 10 digits.
const char* const kWideSizing = "123456789012345678901234567890";
const char* const kNarrowSizing = "1234567890";
// What a file or folder name may not hold; the location may hold "/", which separates its folders.
const char* const kForbiddenInPaths = "\\:;*?\"><|";

// Boxes of the dialog are as wide as this before their text wraps.
constexpr int32_t kBoxWidth = 500;

CJEdit* MakeEdit(CJWindow* parent, const char* sizing, const CJString& text)
{
    auto* const edit = new CJEdit(parent, CJString(sizing));
    edit->SetText(text);
    return edit;
}

} // namespace

CNewFileDialog::CNewFileDialog(CJWindow* parent, CNewFileOptions& options)
    : CJFrameWindow(parent, options.m_Title), m_Options(&options)
{
    CreateCloseButton();
    m_LocationLabel = new CJStatic(this, g_Location);
    AddChild(m_LocationLabel, PlaceTopLeft);
    m_LastLabel = m_LocationLabel;
    m_LocationEdit = MakeEdit(this, kWideSizing, options.m_Location);
    m_LocationEdit->SetForbiddenCharacters(CJString(kForbiddenInPaths));
    AddChild(m_LocationEdit, PlaceRightOfPrevious);

    m_NameLabel = AddLabelBelow(g_Name.GetString().GetText());
    m_NameEdit = MakeEdit(this, kWideSizing, options.m_Name);
    CJString forbiddenInNames("/");
    forbiddenInNames.Append(kForbiddenInPaths);
    m_NameEdit->SetForbiddenCharacters(forbiddenInNames);
    AddChild(m_NameEdit, PlaceRightOfPrevious);

    m_ExtensionLabel = AddLabelBelow(g_Extension.GetString().GetText());
    m_ExtensionEdit = MakeEdit(this, kNarrowSizing, options.m_Extension);
    // The extension is shown but cannot be edited; GatherFields still reads it back from this
    // field.
    m_ExtensionEdit->SetEnabled(false);
    AddChild(m_ExtensionEdit, PlaceRightOfPrevious);

    m_SaveButton = new CJButton(this, g_Save.GetString());
    AddChild(m_SaveButton, PlaceRightOf, m_NameEdit);
    m_CancelButton = new CJButton(this, g_Cancel.GetString());
    AddChild(m_CancelButton, PlaceBelowPrevious);
    // EqualizeWidths follows sibling links from Save to Cancel, so the two are added one right
    // after the other. A window added between them would be widened too.
    EqualizeWidths(m_SaveButton, m_CancelButton);

    // Done after the buttons are placed, because they may have widened the dialog. With a width of
    // 500, a margin of 10 and a left edge at 90, the edit becomes 400 wide and ends one margin
    // short of the right edge.
    m_LocationEdit->SetWidth(GetWidth() - GetMargin() - m_LocationEdit->GetRect().m_Left);
    // Left until last, since the placements by previous sibling and EqualizeWidths depend on the
    // order of the children.
    BringChildToFront(m_NameEdit);
}

CJStatic* CNewFileDialog::AddLabelBelow(const char* text)
{
    auto* const label = new CJStatic(this, CJString(text));
    // Anchored to the last label because the previous sibling is an edit by now. Right edges line
    // up, and moving m_LastLabel on puts the next label under this one.
    AddChild(label, PlaceBelowRightAligned, m_LastLabel);
    m_LastLabel = label;
    return label;
}

bool CNewFileDialog::OnKey(int32_t key)
{
    if (CJFrameWindow::OnKey(key))
        return true;
    if (key == TypedReturn) {
        Create();
        return true;
    }
    if (key == TypedEscape) {
        RequestClose();
        return true;
    }
    return false;
}

int32_t CNewFileDialog::OnChildCommand(CJWindow* child, int32_t code)
{
    // The null test keeps a command without a child from matching a button pointer that is null.
    if (code == ChildActivated && child && child == m_SaveButton) {
        Create();
        return code;
    }
    if (code == ChildActivated && child && child == m_CancelButton) {
        RequestClose();
        return code;
    }
    return CJFrameWindow::OnChildCommand(child, code);
}

// Changes the caller's options straight away, even if Create then stops at an error. The result
// path is built last, from the fields just stored.
void CNewFileDialog::GatherFields()
{
    m_Options->m_Location = m_LocationEdit->GetText();
    m_Options->m_Name = m_NameEdit->GetText();
    m_Options->m_Extension = m_ExtensionEdit->GetText();
    m_Options->BuildResultPath();
}

// The box goes on top in the dialog's parent, centred on the dialog, so the dialog's own size does
// not confine it. Without a parent it is centred inside the dialog.
CJMessageBox* CNewFileDialog::ShowError(const CJString& text)
{
    CJWindow* const host = GetParent() ? GetParent() : this;
    auto* const box = new CJMessageBox(this, g_Error, text, nullptr, nullptr, false, kBoxWidth);
    host->AddChildOnTop(box, host == this ? PlaceCentred : PlaceCentredOn, host == this ? nullptr : this);
    return box;
}

// True means that the command, if there is one, has run and closing was requested. False means
// that a box is up and the dialog stays.
bool CNewFileDialog::Create()
{
    GatherFields();
    if (m_Options->m_Name.IsEmpty()) {
        ShowError(g_NoName);
        return false;
    }
    const CJString path = UnderRootFolder(*m_Options, m_Options->m_ResultPath);
    if (CanOpenFile(path.GetText(), 0)) {
        ShowError(g_Exists);
        return false;
    }
    const CJString folder = UnderRootFolder(*m_Options, m_Options->m_Location);
    // An empty location tests the root folder itself.
    if (DiskPathExists(folder.GetText(), 0)) {
        if (CCommand* const command = m_Options->GetCommand())
            command->Execute();
        RequestClose();
        return true;
    }
    // Quotes the location as typed, without the root: for "maps/new" the text ends in "maps/new"
    // within quotation marks.
    CJString question = g_NoFolder;
    question.Append(" \"");
    question.Append(m_Options->m_Location);
    question.Append("\"");
    CJWindow* const host = GetParent() ? GetParent() : this;
    auto* const box = new CJMessageBox(this, g_Error, question, &g_Cancel.GetString(), nullptr, false, kBoxWidth);
    box->AddButton(g_CreateFolder, new CObjectFunctionCommand<CNewFileDialog>(this, &CNewFileDialog::CreateFolder));
    host->AddChildOnTop(box, host == this ? PlaceCentred : PlaceCentredOn, host == this ? nullptr : this);
    return false;
}

// Makes the folder from the location gathered last, then starts Create over, which reads the
// fields again and repeats its checks before running the command.
void CNewFileDialog::CreateFolder()
{
    const CJString folder = UnderRootFolder(*m_Options, m_Options->m_Location);
    if (EnsureFolderExists(folder.GetText(), 0))
        Create();
    else
        ShowError(g_CouldNotCreate);
}

CNewFileDialog* MakeNewFileDialog(CJWindow* parent, CNewFileOptions& options)
{
    // The run-time type of the options picks the dialog. The result is not added to the parent
    // here; that is left to the caller.
    if (auto* const withClass = dynamic_cast<CNewFileOptionsCObject*>(&options))
        return new CNewFileDialogCObject(parent, *withClass);
    return new CNewFileDialog(parent, options);
}
