#include "ui/services/ScreenWindowService.h"

namespace {

// What the toolkit does while no screen window stands behind the service: there is no root, and no tip shows.
class CNoScreenWindow final : public CScreenWindowService {
public:
    CJWindow* GetScreenWindow() override { return nullptr; }
    void ShowToolTip(CJWindow&, const CJString&, const CJWindow::CPoint&, bool, int32_t, int32_t, int32_t) override {}
};

} // namespace

CService<CScreenWindowService>& GetScreenWindowService()
{
    static CNoScreenWindow none;
    static CService<CScreenWindowService> service("Screen Window", none);
    return service;
}
