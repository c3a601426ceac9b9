#pragma once

class CEditorButtonsService;
class CLevelEditorService;

// The level editor and the object editor as the lower floors reach them.
CLevelEditorService& GetLevelEditorForGame();
CEditorButtonsService& GetObjectEditorButtons();
