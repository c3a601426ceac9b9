#pragma once

#include "ui/JWindow.h"

// An opaque window: clipboard commands go to its front child alone, and hovering it hides any tool tip.
class CJSolidWindow : public CJWindow {
public:
    using CJWindow::CJWindow;

    // False without children.
    bool Cut(bool doIt) override;
    bool Copy(bool doIt) override;
    bool Paste(bool doIt) override;
    bool Delete(bool doIt) override;
    bool OnHover(const CPoint& point) override;
};
