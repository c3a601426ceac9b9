#pragma once

#include "core/math/Random.h"

#include <cstdint>
#include <utility>

// The games' shuffle: each position in turn exchanged with one drawn over the whole list, so a seeded generator
// always deals the same order.
template <class List>
void ShuffleInPlace(List& list, int32_t count, CRandom& random)
{
    for (int32_t i = 0; i < count; ++i)
        std::swap(list[static_cast<uint32_t>(i)], list[random.Next(static_cast<uint32_t>(count))]);
}
