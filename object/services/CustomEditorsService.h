#pragma once

#include "core/services/Service.h"

class CFont;
class CFrame;
class CObjectEditor;
class CSequence;

// The previews that fonts, frames and sequences add to their object editor page from their AddCustomEditors hook:
// the editors stand above the floors these classes live on, so the hooks reach them through this service, which the
// editors implement.
class CCustomEditorsService {
public:
    virtual ~CCustomEditorsService() = default;

    // The font's character map.
    virtual void AddFontEditor(CObjectEditor& editor, CFont& font) = 0;
    // The picture of the frame.
    virtual void AddFrameEditor(CObjectEditor& editor, CFrame& frame) = 0;
    // The player of the sequence, and its "File / Save As AVI" menu in the editor's menu bar.
    virtual void AddSequenceEditor(CObjectEditor& editor, CSequence& sequence) = 0;
    // Whether the level editor window exists: a stand-alone frame rebuilds itself after an option change only then.
    virtual bool IsLevelEditorOpen() const = 0;
};

CService<CCustomEditorsService>& GetCustomEditorsService();
