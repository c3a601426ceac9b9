#include "editor/EditorClasses.h"

#include "object/classes/ClassInfoList.h"
#include "editor/options/LevelEditorOptions.h"

void RegisterEditorClasses()
{
    RegisterClass(&CLevelEditorOptions::SGetClassInfo);
}
