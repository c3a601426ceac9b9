#pragma once

#include "core/services/Service.h"

// The game's named options, which the shell's game object answers: properties meant only for the maker's own tools
// ask "Corvane Only Property" before they are listed.
class CGameOptionsService {
public:
    virtual ~CGameOptionsService() = default;
    virtual bool IsOptionEnabled(const char* option) const = 0;
};

// What the engine does while no game stands behind the service: no option is on.
// A test derives from it to answer only what it needs.
class CNoGameOptions : public CGameOptionsService {
public:
    bool IsOptionEnabled(const char*) const override { return false; }
};

CService<CGameOptionsService>& GetGameOptionsService();
