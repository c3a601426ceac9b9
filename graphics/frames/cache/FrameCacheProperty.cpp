#include "graphics/frames/cache/FrameCacheProperty.h"

#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/PObjectProperty.h"
#include "graphics/frames/frame/FrameInterface.h"

#include <cstdint>
#include <vector>

namespace {

// Every cache property made, so that a frame's caches can be let go together. Filled as the properties are made
// (at start-up, by their getters) and never emptied.
std::vector<const CPObjectProperty*>& GetFrameCacheProperties()
{
    static std::vector<const CPObjectProperty*> properties;
    return properties;
}

} // namespace

CPObjectProperty* MakeFrameCacheProperty(const char* name, CClassInfo* requiredClass)
{
    // Caches are rebuilt from the pixels whenever they are missing, so they are never written to any file.
    auto* const property = new CPObjectProperty(name, 0, static_cast<int32_t>(sizeof(CObject*)), requiredClass,
                                                kPropertyDebug, nullptr, nullptr);
    RegisterDynamicProperty(property, CFrameInterface::SGetClassInfo(), kDynamicPropertySetByCode, nullptr);
    GetFrameCacheProperties().push_back(property);
    return property;
}

void ReleaseFrameCaches(CFrameInterface& frame, const CPObjectProperty* keep)
{
    for (const CPObjectProperty* const property : GetFrameCacheProperties())
        if (property != keep && property->GetDynamicValue(&frame))
            property->SetDynamicObject(&frame, nullptr);
}
