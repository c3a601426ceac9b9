/*
 * Ties the shop-wide station settings to named properties and finds the object that holds them.
 * RegisterStationOptions is handed to the class macro below it, and each property it adds reaches
 * its member of CStationOptions by offset and size. Other code gets at the values through
 * GetStationOptions.
 */
#include "game/shop/stations/StationOptions.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/PropertyArrayProperty.h"
#include "text/fonts/FontList.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/GeneralObject.h"
#include "game/shop/stations/StationType.h"

namespace {

void RegisterStationOptions(CClassInfo* classInfo)
{
    // The inner list property describes one array element, not a member of the class, so its
    // offset is 0 and its size is that of a single int32_t. Its choices come from the station-type
    // library, which makes each entry an index there.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Station Order List", TATTERLY_MEMBER(CStationOptions, m_StationOrder), "m_StationOrder", true,
        new CListProperty("Station Order", 0, static_cast<int32_t>(sizeof(int32_t)), GetStationTypeArray(),
                          kPropertyListed, nullptr, nullptr),
        kPropertyListed));
    classInfo->AddProperty(NewChoiceOfNone("Queue Font", TATTERLY_MEMBER(CStationOptions, m_QueueFont), &GetFontList()));
    classInfo->AddProperty(new CFPointProperty("Queue Offset", TATTERLY_MEMBER(CStationOptions, m_QueueOffset),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
    classInfo->AddProperty(NewSequenceChoice("Queue Sequence", TATTERLY_MEMBER(CStationOptions, m_QueueSequence)));
    classInfo->AddProperty(NewSequenceChoice("Station Highlight Sequence",
                                             TATTERLY_MEMBER(CStationOptions, m_StationHighlightSequence)));
    classInfo->AddProperty(new CPointProperty("Station Highlight Offset",
                                              TATTERLY_MEMBER(CStationOptions, m_StationHighlightOffset),
                                              kPropertyListed, 0, 0, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CStationOptions, CObject, 1.0f, &RegisterStationOptions)

CStationOptions* GetStationOptions()
{
    // A fresh local on each call, so whatever position the lookup leaves in it is dropped and
    // nothing is remembered between calls.
    int32_t index = -1;
    return &FindGeneralObject<CStationOptions>("Station Options", index);
}
