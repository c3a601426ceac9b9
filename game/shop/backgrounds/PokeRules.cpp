/*
 * Copies the poke values out of the global rules, so a caller holds a snapshot.
 */
#include "game/shop/backgrounds/PokeRules.h"

#include "game/progression/rules/Rules.h"

CPokeRules GetPokeRules()
{
    const CRules& rules = GetRules();
    return CPokeRules{rules.m_PokePixelsToGrowBy, rules.m_MinPokeGrowFraction, rules.m_MaxPokeGrowFraction,
                      rules.m_PokeDuration};
}
