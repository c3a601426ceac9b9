#pragma once

class CJString;
class CObjectEditor;
class CProperty;

// Makes the rows of one property on `object` (the edited object, an embedded object, an array element or a dynamic
// value block) and hands them to the editor: each property kind its own row, while embedded objects, owned objects
// shown in place, arrays and dynamic values make the rows of what they hold. `root` is the edited object's property
// whose category places the rows.
void CreatePropertyEditor(CObjectEditor& editor, const CProperty& property, void* object, const CProperty& root,
                          const CJString& label);
