/*
 * Makes the caption of a custom editor's preview. It copies the last label's width once, so a
 * page's labels must have their final width beforehand.
 */
#include "editor/objects/CustomEditor.h"

#include "ui/controls/JStatic.h"

CJStatic* CCustomEditor::AddPreviewLabel(CJWindow& pane, CJWindow* lastLabel)
{
    auto* const label = new CJStatic(&pane, CJString("Preview:"));
    label->SetJustification(JustifyRight);
    if (!lastLabel) {
        pane.AddChild(label, CJWindow::PlaceTopLeft);
        return label;
    }
    label->SetAutoSize(false);
    label->SetWidth(lastLabel->GetWidth());
    pane.AddChild(label, CJWindow::PlaceBelow, lastLabel);
    return label;
}
