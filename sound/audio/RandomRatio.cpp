/*
 * Orders the two limits, then draws between them from the general generator.
 */
#include "sound/audio/RandomRatio.h"

#include "core/math/Random.h"

#include <algorithm>

float DrawRatioBetween(float limit, float otherLimit)
{
    return GetRandom().RangeF(std::min(limit, otherLimit), std::max(limit, otherLimit));
}
