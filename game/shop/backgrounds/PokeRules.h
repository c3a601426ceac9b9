#pragma once

// The tuning of poked decorations, which the game's "Rules" object holds.
struct CPokeRules {
    // The growth of the larger scaled side at the poke, in pixels, and the clamps of that growth as a fraction.
    float m_PokePixelsToGrowBy;
    float m_MinPokeGrowFraction;
    float m_MaxPokeGrowFraction;
    // Seconds the poked decoration takes to shrink back.
    float m_PokeDuration;
};

// The values of the general object "Rules" (game/progression/rules/Rules.h), read at each call so that edits of the
// rules show at the next poke.
CPokeRules GetPokeRules();
