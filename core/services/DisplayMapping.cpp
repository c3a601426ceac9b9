#include "core/services/DisplayMapping.h"

namespace {

// Without a view the window's pixels are the game's.
class CIdentityDisplayMapping final : public CDisplayMapping {
public:
    void ProjectPoint(float&, float&) const override {}
    void MapDisplayToGame(float&, float&) const override {}
};

} // namespace

CService<CDisplayMapping>& GetDisplayMappingService()
{
    static CIdentityDisplayMapping identity;
    static CService<CDisplayMapping> service("Display Mapping", identity);
    return service;
}
