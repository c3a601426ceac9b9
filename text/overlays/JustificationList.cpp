/*
 * Builds one justification list at its first use and hands out list properties that all point to
 * it.
 */
#include "text/overlays/JustificationList.h"

#include "core/lists/CodeTableList.h"
#include "object/properties/ListProperty.h"
#include "text/fonts/Font.h"

namespace {

const CCodeTableRow kJustifications[] = {
    {JustifyLeft, "Justify Left", nullptr},
    {JustifyCenter, "Justify Center", nullptr},
    {JustifyRight, "Justify Right", nullptr},
    {0, nullptr, nullptr},
};

} // namespace

CCodeTableList& GetJustificationList()
{
    // As a static local, the list is built at the first call, so callers do not depend on the
    // order in which globals are set up.
    static CCodeTableList list(kJustifications);
    return list;
}

CListProperty* NewJustificationProperty(const char* displayName, int32_t memberOffset, int32_t valueSize,
                                        const char* defaultName)
{
    auto* const property = new CListProperty(displayName, memberOffset, valueSize, &GetJustificationList(),
                                             kPropertyListed, defaultName, nullptr);
    property->SetStoresItemData(true);
    return property;
}
