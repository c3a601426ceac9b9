#include "game/progression/endoflevel/FrameOverlayCustomerRow.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayTransformScope.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/goods/Item.h"
#include "game/shop/goods/Outfit.h"

#include <algorithm>
#include <memory>

namespace {

// The style the editor's preview shows standing in the row.
constexpr const char* kPreviewStyle = "Female_01Brown";
// A row longer than this would only be a damaged file: the preview stops there.
constexpr uint32_t kMostPreviewCustomers = 64;

// A customer of the preview style wearing the items, shown only: no hearts, no update, no input. Null when the
// content has no such style.
std::unique_ptr<CSprite> MakePreviewCustomer(const CPropertyArray<int32_t>& items)
{
    const int32_t style = GetCustomerStyleSheetArray()->Find(kPreviewStyle, -1);
    if (style < 0)
        return nullptr;
    auto sprite = std::make_unique<CSprite>();
    auto* const customer = new CCustomer;
    // As a customer read from a file: with its empty outfits.
    customer->ResetToDefaults();
    sprite->AddAI(customer);
    customer->m_CustomerStyleSheet = style;
    customer->m_IsNonUpdatingDummy = true;
    customer->SetTakenOffFloor(true);
    if (customer->m_OutfitWearing) {
        customer->m_OutfitWearing->SetItems(items);
        customer->m_OutfitWearing->Sort();
    }
    return sprite;
}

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

void CFrameOverlayCustomerRow::Draw(CFrameOverlayDrawParams& params)
{
    // In play the end-of-level screen draws the level's customers where the row says; the editor previews a full
    // row of one look, so the layout's maker sees the row's room.
    if (!params.m_bEditor || !params.m_pTarget)
        return;
    const std::unique_ptr<CSprite> preview = MakePreviewCustomer(m_ExtraItems);
    if (!preview)
        return;
    const CFrameInterface::CFloatPoint center{static_cast<float>(m_Position[0]), static_cast<float>(m_Position[1])};
    const CFrameOverlayTransformScope transform(params, center, CFrameOverlayTransformScope::EOpacity::kThroughFade);
    preview->SetUniformScale(m_Scale);
    const uint32_t count = std::min(m_MaxCustomersInRow, kMostPreviewCustomers);
    for (uint32_t k = 0; k < count; ++k) {
        preview->SetPosition(static_cast<float>(m_Position[0]) +
                                 static_cast<float>(k) * static_cast<float>(m_SpaceBetweenCustomers),
                             static_cast<float>(m_Position[1]));
        preview->Draw(*params.m_pTarget);
    }
}

void CFrameOverlayCustomerRow::Offset(int32_t dx, int32_t dy)
{
    m_Position[0] += dx;
    m_Position[1] += dy;
}
