#pragma once

#include "object/classes/NormalClassInfo.h"
#include "graphics/frames/frame/Rect.h"
#include "game/shop/microgames/MicroGame.h"

#include <cstdint>
#include <vector>

class CCustomer;
class CDropZoneSpriteAI;

// The player drags the pieces the customer wants at this station from the shelves onto her; every piece on offer is
// a wanted one, so once all lie on her OK lights up and wins. A station upgrade carries the first pieces over itself.
class CFaceMicroGame : public CMicroGame {
    TATTERLY_DECLARE_CLASS(CFaceMicroGame)

public:
    CFaceMicroGame() { ConstructMembers(); }
    ~CFaceMicroGame() override { DestroyMembers(); }

    void Update(float dt) override;
    bool OnMessage(CMessage& message) override;

    float m_PickupSlop = 10.0f;
    float m_Snap = 30.0f;
    int32_t m_PlaceItemAudio = 0;
    float m_AutoPlaceSpeed = 800.0f;
    uint32_t m_DragPadding = 35;

protected:
    void OnStart() override;

private:
    void SetUpZonesAndOptions();
    CDropZoneSpriteAI* PickEmptiestZone() const;
    void ComputeDragArea();
    // Applies the pieces that lie within "Snap" of the customer; answers whether every piece is applied.
    bool CheckDrops();
    // Keeps every piece inside the drag area.
    void ConfineOptions();

    CCustomer* m_ShownCustomer = nullptr;
    std::vector<CDropZoneSpriteAI*> m_Zones;
    std::vector<CCustomer*> m_Options;
    CRect m_DragArea;
};
