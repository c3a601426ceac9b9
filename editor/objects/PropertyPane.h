#pragma once

#include "ui/JSolidWindow.h"

class CObjectEditor;

// The page of one category of the object editor: its labels and their controls, one row after another. A press in
// a row focuses the row's control; the current row is shaded.
class CPropertyPane : public CJSolidWindow {
public:
    CPropertyPane(CObjectEditor& editor, const CJString& category);
    ~CPropertyPane() override;

    void Draw(CFrameInterface* frame) override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;

    // The band of a row around its label, in the pane's content coordinates.
    CRect GetRowRect(const CJWindow& label) const;

private:
    CObjectEditor& m_Editor;
};
