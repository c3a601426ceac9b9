#pragma once

// A ratio drawn anew for a play between two limits that a designer may have written either way round: from the
// smaller, included, to the larger.
float DrawRatioBetween(float limit, float otherLimit);
