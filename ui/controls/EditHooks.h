#pragma once

#include "ui/JWindow.h"

class CJEdit;

// The edit's context menu is a pull-down menu of the toolkit's menus, which install this; null opens none.
struct CEditHooks {
    // Builds the edit's context menu, adds it at the screen point and answers it (or null).
    CJWindow* (*m_OpenContextMenu)(CJEdit& edit, const CJWindow::CPoint& screenPoint) = nullptr;
};

CEditHooks& GetEditHooks();
