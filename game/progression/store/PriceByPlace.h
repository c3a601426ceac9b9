#pragma once

#include "core/strings/JString.h"

#include <cstdint>

class CUpgrade;

// What a station's offer costs at each place of its slot, when the places price it differently (the second sewing
// table's machine costs more than the first's): "The price goes by the place: $120 at the first sewing table (this
// one), $180 at the second." Empty for an assistant (priced by the assistant hired, not the place), for a slot of one
// place, and for an offer that costs the same everywhere.
CJString DescribePriceByPlace(const CUpgrade& offer, int32_t slot, uint32_t instance);
