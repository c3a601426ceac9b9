#pragma once

// The tuning of poked decorations, which the game's "Rules" object holds.
struct CPokeRules {
    // The growth of the larger scaled side at the poke, in pixels, and the clamps of that growth as a fraction.
    float m_PokePixelsToGrowBy = 10.0f;
    float m_MinPokeGrowFraction = 0.001f;
    float m_MaxPokeGrowFraction = 0.2f;
    // Seconds the poked decoration takes to shrink back.
    float m_PokeDuration = 1.5f;
};

// Where the values come from: the rules object installs its reader; without one (or after null) the values are
// the rules' defaults above.
using PokeRulesSource = CPokeRules (*)();
void SetPokeRulesSource(PokeRulesSource source);
CPokeRules GetPokeRules();
