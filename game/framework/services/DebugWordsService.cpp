#include "game/framework/services/DebugWordsService.h"

namespace {

// What the game does while nothing stands behind the service.
class CNoDebugWords final : public CDebugWordsService {
public:
    void Register(bool) override {}
    bool IsForcedLevelCompletionPending() const override { return false; }
    bool IsForcedFailurePending() const override { return false; }
    bool IsPerfectPlayPending() const override { return false; }
    void ClearLevelRequests() override {}
};

} // namespace

CService<CDebugWordsService>& GetDebugWordsService()
{
    static CNoDebugWords none;
    static CService<CDebugWordsService> service("Debug Words", none);
    return service;
}
