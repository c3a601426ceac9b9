#include "graphics/frames/cache/FrameCacheProperty.h"

#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/PObjectProperty.h"
#include "graphics/frames/frame/FrameInterface.h"

#include <cstdint>

CPObjectProperty* MakeFrameCacheProperty(const char* name, CClassInfo* requiredClass)
{
    // Caches are rebuilt from the pixels whenever they are missing, so they are never written to any file.
    auto* const property = new CPObjectProperty(name, 0, static_cast<int32_t>(sizeof(CObject*)), requiredClass,
                                                kPropertyDebug, nullptr, nullptr);
    RegisterDynamicProperty(property, CFrameInterface::SGetClassInfo(), kDynamicPropertySetByCode, nullptr);
    return property;
}
