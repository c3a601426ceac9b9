/*
 * Adds two optional values to sequences without giving CSequence members for them, and reads them
 * back with a fallback. Each property object is created and registered once, and its address then
 * serves as the key for looking up the value in a sequence.
 */
#include "game/framework/sprites/SpriteSequenceProperties.h"

#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/sequences/Sequence.h"

namespace {

const CBoolProperty& GetEditorOnlyProperty()
{
    // The static initializer runs once, so later calls return the same registered object and the
    // lookup key stays the same.
    static const CBoolProperty* const property = [] {
        auto* const made = new CBoolProperty("Image/Editor Only", 0, static_cast<int32_t>(sizeof(bool)),
                                             kPropertyListed, false, nullptr);
        RegisterDynamicProperty(made, CSequence::SGetClassInfo(), kDynamicPropertyInsertable, nullptr);
        return made;
    }();
    return *property;
}

const CFloatProperty& GetYSortProperty()
{
    static const CFloatProperty* const property = [] {
        auto* const made = new CFloatProperty("Image/Y-Sort", 0, static_cast<int32_t>(sizeof(float)),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 0.0f);
        RegisterDynamicProperty(made, CSequence::SGetClassInfo(), kDynamicPropertyInsertable, nullptr);
        return made;
    }();
    return *property;
}

} // namespace

void RegisterSpriteSequenceProperties()
{
    // Called only for the registration they cause; the returned references are not needed.
    GetEditorOnlyProperty();
    GetYSortProperty();
}

bool IsSequenceEditorOnly(const CSequence& sequence)
{
    const void* const value = sequence.GetDynamicValueOffset(&GetEditorOnlyProperty());
    // A sequence without the value yields null and counts as not editor-only.
    return value && *static_cast<const bool*>(value);
}

float GetSequenceYSort(const CSequence& sequence)
{
    const void* const value = sequence.GetDynamicValueOffset(&GetYSortProperty());
    return value ? *static_cast<const float*>(value) : 0.0f;
}
