#include "game/progression/advice/AdviceForGame.h"

#include "game/shop/services/AdviceService.h"
#include "game/progression/advice/Advice.h"
#include "game/progression/advice/AdviceOptions.h"

namespace {

class CAdviceForGame final : public CAdviceService {
public:
    // Only a look ahead: the advice is recorded as given when the end-of-level screen shows it.
    CJString GetNextAdviceText() const override
    {
        CAdviceOptions* const options = FindAdviceOptions();
        const CAdvice* const advice = options ? options->PickNext(false) : nullptr;
        return advice ? advice->GetRandomText() : CJString();
    }
};

} // namespace

CAdviceService& GetAdviceForGame()
{
    static CAdviceForGame advice;
    return advice;
}
