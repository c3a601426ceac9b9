#pragma once

#include "core/services/Service.h"

// The game's named options, which the shell's game object answers: properties meant only for the maker's own tools
// ask "Corvane Only Property" before they are listed.
class CGameOptionsService {
public:
    virtual ~CGameOptionsService() = default;
    virtual bool IsOptionEnabled(const char* option) const = 0;
};

CService<CGameOptionsService>& GetGameOptionsService();
