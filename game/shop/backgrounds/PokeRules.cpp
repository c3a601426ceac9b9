#include "game/shop/backgrounds/PokeRules.h"

namespace {

PokeRulesSource g_Source = nullptr;

} // namespace

void SetPokeRulesSource(PokeRulesSource source)
{
    g_Source = source;
}

CPokeRules GetPokeRules()
{
    return g_Source ? g_Source() : CPokeRules{};
}
