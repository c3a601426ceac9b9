/*
 * Shows a frame in a browsable image window beside the preview label.
 */
#include "editor/custom/FrameEditor.h"

#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/FrameList.h"
#include "editor/browsers/WindowedBrowsableImage.h"

void CFrameEditor::CreateControls(CJWindow* pane, CJWindow* lastLabel, CObject* object, CObject*)
{
    m_Frame = dynamic_cast<CFrame*>(object);
    // With no pane, or an object that is not a frame, no controls are made and GetPreview stays
    // null.
    if (!pane || !m_Frame)
        return;
    AddPreviewLabel(*pane, lastLabel);
    m_Preview = new CWindowedBrowsableImage(pane);
    m_Preview->SetItem(new CFrameBrowserItem(m_Frame));
    pane->AddChild(m_Preview, CJWindow::PlaceRightOfPrevious);
}
