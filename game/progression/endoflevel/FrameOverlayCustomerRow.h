#pragma once

#include "object/properties/PropertyArrayProperty.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// One row of the end-of-level screen's layout where the level's customers stand: the screen places up to the row's
// number of customers along it, scaled, and centres a short first row. In play the row itself draws nothing; in the
// editor it previews a full row of customers of one look wearing its extra items.
class CFrameOverlayCustomerRow : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CFrameOverlayCustomerRow)

public:
    CFrameOverlayCustomerRow();
    ~CFrameOverlayCustomerRow() override;

    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    int32_t m_Position[2] = {300, 300};
    float m_Scale = 1.0f;
    uint32_t m_MaxCustomersInRow = 1;
    uint32_t m_SpaceBetweenCustomers = 20;
    // Item library indices the editor's preview customers wear.
    CPropertyArray<int32_t> m_ExtraItems;
};
