/*
 * Declares a custom editor that only displays: CreateControls builds its one preview, and commands
 * and updates change nothing.
 */
#pragma once

#include "editor/objects/CustomEditor.h"

#include <cstdint>

class CFrame;
class CWindowedBrowsableImage;

// The picture of a frame on its object editor's "General" page.
class CFrameEditor : public CCustomEditor {
public:
    CFrameEditor() : CCustomEditor(nullptr) {}

    void CreateControls(CJWindow* pane, CJWindow* lastLabel, CObject* object, CObject* owner) override;
    // False leaves the command to whoever passed it on.
    bool OnCommand(CJWindow*, int32_t) override { return false; }
    void Update(float) override {}

    CWindowedBrowsableImage* GetPreview() const { return m_Preview; }

private:
    CFrame* m_Frame = nullptr;
    // Null until CreateControls has run with a pane and a frame.
    CWindowedBrowsableImage* m_Preview = nullptr;
};
