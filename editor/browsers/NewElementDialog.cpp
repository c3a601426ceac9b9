/*
 * Works out where a new library element goes and opens the dialog that describes it. The folder
 * comes from the chosen tree row or from the chosen element's path, and is then handed to the
 * dialog through the options. The options are filled in completely before the dialog is made from
 * them.
 */
#include "editor/browsers/NewElementDialog.h"

#include "core/files/PathRoutines.h"
#include "core/lists/DirectoryTree.h"
#include "core/lists/VirtualArray.h"
#include "object/classes/Object.h"
#include "object/libraries/NewFileOptions.h"
#include "ui/JWindow.h"
#include "ui/NewFileDialog.h"

#include <cstring>

CJString NewFileFolderFor(const CVirtualTree* tree, int32_t row, const CVirtualArray& list, int32_t element)
{
    CJString folder;
    const auto* const directories = dynamic_cast<const CDirectoryTree*>(tree);
    if (directories && row >= 0 && directories->IsFolder(row)) {
        // Walks from the row up to the root and puts each parent's name in front, so "dark" under
        // "skins" becomes "skins/dark". The root's own name is left out.
        for (int32_t node = row; node != directories->Root() && node >= 0; node = directories->Parent(node)) {
            CJString name;
            directories->GetName(name, node);
            if (folder.IsNotEmpty()) {
                name += "/";
                name += folder;
            }
            folder = name;
        }
    } else if (element >= 0 && static_cast<uint32_t>(element) < list.GetCount()) {
        const CJString path(list.GetItemName(element));
        // For "skins/dark/blue.txt" this is 19 - 8 - 1 = 10, which keeps "skins/dark". A bare file
        // name gives -1 and the folder stays empty.
        const int32_t folderLength =
            path.GetLength() - static_cast<int32_t>(std::strlen(GetFileNamePart(path.GetText()))) - 1;
        if (folderLength > 0)
            folder = path.Left(folderLength);
    }
    return folder;
}

CJWindow* OpenNewElementDialog(CJWindow& root, CNewFileOptions& options, const CJString& folder,
                               const CObject* original, CCommand* completion)
{
    options.m_Location = folder;
    // The name of the file made last is taken.
    options.m_Name = CJString();
    // The options get a clone, not the library's own object.
    options.SetObject(original ? original->Clone(0, -1) : nullptr);
    options.m_Title = "Create new ";
    options.m_Title += options.m_DefaultClassName;
    options.SetCommand(completion);
    CNewFileDialog* const dialog = MakeNewFileDialog(&root, options);
    root.AddModalWindow(dialog, CJWindow::PlaceCentred);
    return dialog;
}
