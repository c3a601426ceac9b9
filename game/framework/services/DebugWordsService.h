#pragma once

#include "core/services/Service.h"

// The typed debug words of the hidden debug mode, registered when the game object is made.
class CDebugWordsService {
public:
    virtual ~CDebugWordsService() = default;
    // The cheat words only when the option gate allows them.
    virtual void Register(bool withCheatWords) = 0;
};

CService<CDebugWordsService>& GetDebugWordsService();
