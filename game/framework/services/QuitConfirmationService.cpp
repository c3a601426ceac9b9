#include "game/framework/services/QuitConfirmationService.h"

namespace {

// What the game does while nothing stands behind the service.
class CNoQuitConfirmation final : public CQuitConfirmationService {
public:
    void Show(const CJString&, const CJString&, const CJString&, const CJString&) override {}
};

} // namespace

CService<CQuitConfirmationService>& GetQuitConfirmationService()
{
    static CNoQuitConfirmation none;
    static CService<CQuitConfirmationService> service("Quit Confirmation", none);
    return service;
}
