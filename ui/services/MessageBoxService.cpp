#include "ui/services/MessageBoxService.h"

namespace {

// What the game does while no message box stands behind the service: no box shows, and nobody is asked to quit.
class CNoMessageBox final : public CMessageBoxService {
public:
    CJWindow* CreateMessageBox(CJWindow*, const CJString&, const CJString&) override { return nullptr; }
    void ShowQuitConfirmation(const CJString&, const CJString&, const CJString&, const CJString&) override {}
};

} // namespace

CService<CMessageBoxService>& GetMessageBoxService()
{
    static CNoMessageBox none;
    static CService<CMessageBoxService> service("Message Box", none);
    return service;
}
