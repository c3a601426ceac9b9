#include "ui/services/MenusService.h"

namespace {

// What the toolkit does while no menus stand behind the service: no menu opens.
class CNoMenus final : public CMenusService {
public:
    CJWindow* OpenEditContextMenu(CJEdit&, const CJWindow::CPoint&) override { return nullptr; }
};

} // namespace

CService<CMenusService>& GetMenusService()
{
    static CNoMenus none;
    static CService<CMenusService> service("Menus", none);
    return service;
}
