/*
 * Exposes a group pacifier's rate, working look and, for the movable kind, allowed stations as
 * editable properties, and answers whether a station type is allowed. CGroupPacifier reads the
 * rate when it claims a station type and the look when it draws; DropAtStation asks for the
 * whitelist before it changes anything.
 */
#include "game/shop/pacifiers/GroupPacifierUpgrade.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/framework/ContentChoice.h"
#include "game/shop/stations/StationType.h"

namespace {

void RegisterGroupPacifierUpgrade(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFloatProperty("Seconds Per Heart", "seconds",
                                              TATTERLY_MEMBER(CGroupPacifierUpgrade, m_SecondsPerHeart),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(
        NewSequenceChoice("Active Sequence", TATTERLY_MEMBER(CGroupPacifierUpgrade, m_ActiveSequence)));
    // The misspelt name is the one level files hold.
    classInfo->AddProperty(new CFPointProperty("Acitve Sequence Offset",
                                               TATTERLY_MEMBER(CGroupPacifierUpgrade, m_ActiveSequenceOffset),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
}

void RegisterGroupPacifierMovableUpgrade(CClassInfo* classInfo)
{
    // The inner list property describes a single array element, hence its offset of 0 and the size
    // of one int32_t. Entries are station-type indices, the form IsWhitelisted compares.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Station Type Whitelist", TATTERLY_MEMBER(CGroupPacifierMovableUpgrade, m_StationTypeIndexWhitelist),
        "m_StationTypeIndexWhitelist", true,
        new CListProperty("Whitelisted Station Type", 0, static_cast<int32_t>(sizeof(int32_t)), GetStationTypeArray(),
                          kPropertyListed, nullptr, nullptr),
        kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CGroupPacifierUpgrade, CUpgrade, 1.0f, &RegisterGroupPacifierUpgrade)
TATTERLY_IMPLEMENT_CLASS(CGroupPacifierMovableUpgrade, CGroupPacifierUpgrade, 1.0f,
                         &RegisterGroupPacifierMovableUpgrade)

bool CGroupPacifierMovableUpgrade::IsWhitelisted(int32_t stationType) const
{
    // Order and duplicates do not matter to this scan: with 2 and 5 listed, 5 is allowed and 3
    // refused. An empty list allows no station.
    for (int32_t i = 0; i < m_StationTypeIndexWhitelist.GetCount(); ++i)
        if (m_StationTypeIndexWhitelist[i] == stationType)
            return true;
    return false;
}
