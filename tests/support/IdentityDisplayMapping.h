#pragma once

#include "core/services/DisplayMapping.h"
#include "core/services/Service.h"

// Binds, for its lifetime, a display mapping under which the window's pixels are the game's: a test of the mouse
// reads the points it gave, whatever view the tests before it left behind.
class CIdentityDisplayMappingBinding {
public:
    CIdentityDisplayMappingBinding() : m_Binding(GetDisplayMappingService(), m_Mapping) {}

private:
    class CIdentity final : public CDisplayMapping {
    public:
        void ProjectPoint(float&, float&) const override {}
        void MapDisplayToGame(float&, float&) const override {}
    };

    CIdentity m_Mapping;
    CServiceBinding<CDisplayMapping> m_Binding;
};
