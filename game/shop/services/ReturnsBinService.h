#pragma once

#include "core/services/Service.h"

// The returns station's bin as the shop's workers see it: whether the floor has one, how full it is, and the
// laundry assistant's hand in it.
class CReturnsBinService {
public:
    virtual ~CReturnsBinService() = default;
    // Whether a returns station with its board stands on the running floor.
    virtual bool HasBin() const = 0;
    virtual bool IsFull() const = 0;
    // The board's fill, 0 (empty) to 1 (full).
    virtual float GetFillFraction() const = 0;
    // Clears one random group of tiles; false when the board has none to clear.
    virtual bool RemoveRandomGroup() = 0;
    // Someone waits at a station that a full bin blocks.
    virtual void SetWaitingForBin(bool waiting) = 0;
};

CService<CReturnsBinService>& GetReturnsBinService();
