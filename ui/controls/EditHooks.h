#pragma once

#include "ui/JWindow.h"

class CJEdit;

// Windows an edit opens that belong to parts of the toolkit built beside it: the pull-down context menu and the
// larger text editor. Each is installed by its own code; a null hook opens nothing.
struct CEditHooks {
    // Builds the edit's context menu, adds it at the screen point and answers it (or null).
    CJWindow* (*m_OpenContextMenu)(CJEdit& edit, const CJWindow::CPoint& screenPoint) = nullptr;
    void (*m_OpenZoomWindow)(CJEdit& edit) = nullptr;
};

CEditHooks& GetEditHooks();
