#include "game/framework/Game.h"

#include "game/framework/StartTheGame.h"

namespace {

// The game steps in 1/60 s and catches up at most 1/12 s after a stall (five steps).
constexpr float kGameStep = 1.0f / 60.0f;
constexpr float kCatchUpCap = 1.0f / 12.0f;

} // namespace

CGame::CGame() : CGameBase(kGameStep, kGameStep, kCatchUpCap) {}

CGame::~CGame() = default;

void StartTheGame()
{
    new CGame();   // owned by the shell: the quit sequence deletes it through GetGameBase
}
