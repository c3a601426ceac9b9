#include "core/services/WindowReportBox.h"

namespace {

// Without the screen floor there is no window to draw in: the box reaches standard error alone.
class CNoWindowReportBox final : public CWindowReportBox {
public:
    bool Open(const char*, const char*) override { return false; }
    void WaitForAnswer() override {}
};

} // namespace

CService<CWindowReportBox>& GetWindowReportBoxService()
{
    static CNoWindowReportBox none;
    static CService<CWindowReportBox> service("Window Report Box", none);
    return service;
}
