/*
 * Creates the service on first use, after the closed-editor fallback it refers to.
 */
#include "ui/services/LevelEditorWindowService.h"

CService<CLevelEditorWindowService>& GetLevelEditorWindowService()
{
    static CNoLevelEditorWindow none;
    static CService<CLevelEditorWindowService> service("Level Editor Window", none);
    return service;
}
