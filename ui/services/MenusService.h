#pragma once

#include "core/services/Service.h"
#include "ui/JWindow.h"

class CJEdit;

// The toolkit's pull-down menus, as the controls open them.
class CMenusService {
public:
    virtual ~CMenusService() = default;
    // Builds the edit's context menu, adds it at the screen point and answers it; null when none opens.
    virtual CJWindow* OpenEditContextMenu(CJEdit& edit, const CJWindow::CPoint& screenPoint) = 0;
};

CService<CMenusService>& GetMenusService();
