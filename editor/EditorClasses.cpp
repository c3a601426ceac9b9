/*
 * Hands the class registry the SGetClassInfo function of each editor class for options, selection,
 * tool settings and scrapbook data; the functions' addresses are passed, and none is called here.
 */
#include "editor/EditorClasses.h"

#include "object/classes/ClassInfoList.h"
#include "editor/options/LevelEditorOptions.h"
#include "editor/scrapbook/ScrapBookData.h"
#include "editor/selection/SelectedObjects.h"
#include "editor/tools/RotateAndScaleToolOptions.h"

void RegisterEditorClasses()
{
    RegisterClass(&CLevelEditorOptions::SGetClassInfo);
    RegisterClass(&CSelectedObjectInfo::SGetClassInfo);
    RegisterClass(&CSelectedObjects::SGetClassInfo);
    RegisterClass(&CRotateAndScaleToolHandleOptions::SGetClassInfo);
    RegisterClass(&CRotateAndScaleToolOptions::SGetClassInfo);
    RegisterClass(&CScrapBookData::SGetClassInfo);
}
