#pragma once

#include "core/services/Service.h"

class CCommand;
class CObjectEditor;

// The object editor's row of buttons, as the objects it shows reach it from their AddEditorButtons hook: an audio
// object adds "Play".
class CEditorButtonsService {
public:
    virtual ~CEditorButtonsService() = default;
    // The editor takes the command; an editor without a button bar deletes it.
    virtual void AddButton(CObjectEditor& editor, const char* caption, CCommand* command) = 0;
};

CService<CEditorButtonsService>& GetEditorButtonsService();
