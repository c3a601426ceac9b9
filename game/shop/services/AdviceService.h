#pragma once

#include "core/services/Service.h"
#include "core/strings/JString.h"

// The advice the game gives the player during a level, as the level's texts name it.
class CAdviceService {
public:
    virtual ~CAdviceService() = default;
    // The name of the advice selected last; empty when none was.
    virtual CJString GetLastAdviceName() const = 0;
};

CService<CAdviceService>& GetAdviceService();
