/*
 * Opens an element for editing when its list is an object file list and yields an object for it;
 * in the other cases a message box names the element and its list. The early return keeps the box
 * from following a successful open.
 */
#include "editor/browsers/EditListElement.h"

#include "core/lists/VirtualArray.h"
#include "core/strings/JString.h"
#include "ui/JWindow.h"
#include "editor/level/LevelEditor.h"

void EditListElement(CJWindow& asker, CVirtualArray& list, int32_t element)
{
    if (list.IsObjectFileList())
        if (CObject* const object = list.GetItemObjectForEditing(element)) {
            CLevelEditor::EditObject(object, object);
            return;
        }
    CJString name;
    list.GetItemNameString(name, element);
    CJString listName;
    list.GetListName(listName);
    CJString text("\"");
    text.Append(name);
    text.Append("\" in \"");
    text.Append(listName);
    text.Append("\" is not an object, so the property window cannot open it.");
    asker.ShowMessageBox(CJString("Can't edit"), text);
}
