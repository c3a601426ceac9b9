#pragma once

#include "ui/JWindow.h"

class CLevelEditor;

// A window that hears the level editor's mouse, keyboard, wheel, cursor and clipboard events before the editor acts
// on them, draws over the editor and hears when the selection changes. The editor does not show its tools as
// children: a tool receives input only as the editor forwards it.
class CEditorTool : public CJWindow {
public:
    // The level editor open now (possibly none) lends its theme; the tool covers the whole screen.
    explicit CEditorTool(const char* name);

    virtual void OnSelectionChanged() {}
    // When true, the editor's Cut, Copy, Paste and Delete go to the tool.
    virtual bool HandlesClipboard() { return false; }

protected:
    CLevelEditor* GetEditor() const { return m_Editor; }

private:
    CLevelEditor* m_Editor;
};
