#pragma once

#include <cstdint>

// What a won day's savings came to: they reached the player's savings (the money of the days to come, which the
// town map counts), took the place of what an earlier win of the same day had put there, or reached them not at
// all, as a later day had been played first.
enum class EDaySavings : uint8_t { Added, InPlaceOfEarlier, NotReached };
