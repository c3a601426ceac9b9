#include "game/progression/endoflevel/FrameOverlayCustomerRow.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "game/shop/goods/Item.h"

namespace {

void RegisterCustomerRow(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CPointProperty("Position", TATTERLY_MEMBER(CFrameOverlayCustomerRow, m_Position), kPropertyListed, 300, 300, nullptr));
    classInfo->AddProperty(new CFloatProperty("Scale", nullptr, TATTERLY_MEMBER(CFrameOverlayCustomerRow, m_Scale),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CUintProperty("Max Customers In Row",
                                             TATTERLY_MEMBER(CFrameOverlayCustomerRow, m_MaxCustomersInRow),
                                             kPropertyListed, 1, nullptr, 0, 0));
    classInfo->AddProperty(new CUintProperty("Space Between Customers",
                                             TATTERLY_MEMBER(CFrameOverlayCustomerRow, m_SpaceBetweenCustomers),
                                             kPropertyListed, 20, nullptr, 0, 0));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Extra Items", TATTERLY_MEMBER(CFrameOverlayCustomerRow, m_ExtraItems), "m_ExtraItems", true,
        CItem::NewItemChoice("Item", 0, static_cast<int32_t>(sizeof(int32_t))), kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameOverlayCustomerRow, CFrameOverlay, 1.0f, &RegisterCustomerRow)

CFrameOverlayCustomerRow::CFrameOverlayCustomerRow()
{
    ConstructMembers();
}

CFrameOverlayCustomerRow::~CFrameOverlayCustomerRow()
{
    DestroyMembers();
}

void CFrameOverlayCustomerRow::Draw(CFrameOverlayDrawParams&)
{
    // The end-of-level screen draws the customers where the row says.
}

void CFrameOverlayCustomerRow::Offset(int32_t dx, int32_t dy)
{
    m_Position[0] += dx;
    m_Position[1] += dy;
}
