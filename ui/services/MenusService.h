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

// What the toolkit does while no menus stand behind the service: no menu opens.
// A test derives from it to answer only what it needs.
class CNoMenus : public CMenusService {
public:
    CJWindow* OpenEditContextMenu(CJEdit&, const CJWindow::CPoint&) override { return nullptr; }
};

CService<CMenusService>& GetMenusService();
