/*
 * Ties the fields of CPlayerCharacterUpgrade to named properties of its class. The class macro at
 * the end is given the register function, which adds one property per field to the class info it
 * receives. Every property repeats as its default the initialiser its field has in the class, so
 * the two have to be changed together.
 */
#include "game/shop/workers/PlayerCharacterUpgrade.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"

namespace {

// The new properties are handed to classInfo as raw pointers; nothing here keeps or deletes them.
void RegisterPlayerCharacterUpgrade(CClassInfo* classInfo)
{
    // A multiplier of 1.0 is the neutral value: a speed of 450 stays 450, while 1.2 would make it
    // 540.
    classInfo->AddProperty(new CFloatProperty("Movement Speed Multiplier", "X",
                                              TATTERLY_MEMBER(CPlayerCharacterUpgrade, m_MovementSpeedMultiplier),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFloatProperty("Work Speed Multiplier", "x",
                                              TATTERLY_MEMBER(CPlayerCharacterUpgrade, m_WorkSpeedMultiplier),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CPointProperty("Ghosted Image Offset",
                                              TATTERLY_MEMBER(CPlayerCharacterUpgrade, m_GhostedImageOffset),
                                              kPropertyListed, 10, 10, nullptr));
    // On an alpha scale of 0 to 255 the default of 128 is about half opaque.
    classInfo->AddProperty(new CUintProperty("Ghosted Image Alpha",
                                             TATTERLY_MEMBER(CPlayerCharacterUpgrade, m_GhostedImageAlpha),
                                             kPropertyListed, 128, nullptr, 0, 255));
    classInfo->AddProperty(new CFloatProperty("Ghosted Image Alpha Multiplier",
                                              TATTERLY_MEMBER(CPlayerCharacterUpgrade, m_GhostedImageAlphaMultiplier),
                                              kPropertyListed, 0.9f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CUintProperty("Ghosted Location History Size",
                                             TATTERLY_MEMBER(CPlayerCharacterUpgrade, m_GhostedLocationHistorySize),
                                             kPropertyListed, 10, nullptr, 0, 0));
    classInfo->AddProperty(new CUintProperty("Ghosted Image Steps",
                                             TATTERLY_MEMBER(CPlayerCharacterUpgrade, m_GhostedImageSteps),
                                             kPropertyListed, 3, nullptr, 0, 0));
}

} // namespace

// The register function has internal linkage, so this line has to stay in the same source file and
// below it.
TATTERLY_IMPLEMENT_CLASS(CPlayerCharacterUpgrade, CUpgrade, 1.0f, &RegisterPlayerCharacterUpgrade)
