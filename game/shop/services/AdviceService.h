#pragma once

#include "core/services/Service.h"
#include "core/strings/JString.h"

// The advice the game gives the player between levels, as the level's texts name it.
class CAdviceService {
public:
    virtual ~CAdviceService() = default;
    // A text of the advice that would be given next, for the level's texts; empty when none applies.
    virtual CJString GetNextAdviceText() const = 0;
};

// What the game does while no advice stands behind the service: none applies.
// A test derives from it to answer only what it needs.
class CNoAdvice : public CAdviceService {
public:
    CJString GetNextAdviceText() const override { return CJString(); }
};

CService<CAdviceService>& GetAdviceService();
