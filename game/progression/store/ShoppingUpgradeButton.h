#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/SpriteAI.h"

#include <cstdint>
#include <vector>

struct CRect;
class CUpgradableSpriteAI;

// The store's hold on one place of the shop floor (a slot's station instance) while the store is open: it takes
// the sprite's AIs over, keeps the station's own AI to draw the station as it would look with the installed or the
// offered upgrade, tags the place's offer with the layout of its state (owned, unaffordable, assistant to move,
// recommended), and turns presses and moves over the sprite or its tags into the store's selection and hover.
class CShoppingUpgradeButton : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CShoppingUpgradeButton)

public:
    CShoppingUpgradeButton();
    ~CShoppingUpgradeButton() override;

    // The sprite's chain becomes this button alone; its head AI, kept as the original AI, refreshes the station's
    // look. A station not bought yet stays on the floor in silhouette when the place has an offer. False, and
    // nothing changed, when the sprite's head AI is no upgradable AI.
    bool AttachToSprite(CSprite& sprite);
    // Reads the place's installed upgrade and offer again.
    void Refresh();

    void Update(const CSpriteAIUpdateRecord& record) override;
    void Draw(const CSpriteAIDrawRecord& record) override;
    void PostDraw(const CSpriteAIDrawRecord& record) override;
    void OnMessage(CMessage& message) override;

    int32_t GetInstalledUpgrade() const { return m_Installed; }
    int32_t GetOfferedUpgrade() const { return m_Offered; }
    bool IsSilhouette() const { return m_Silhouette; }
    bool IsHovered() const { return m_Hovered; }
    // The layout index drawn over the place for its offer's state (0 without an offer).
    int32_t GetStateLayout() const;
    // The sprite's drawn bounds without the store's marks, relative to its position.
    CRect GetSpriteBounds();
    // Where the tags of the place's offer stand on the screen (its state's, then "Try me!" where it carries one);
    // none without an offer.
    std::vector<CRect> GetTagRects() const;

    // Index of the "UpgradeSlot" library.
    int32_t m_UpgradeSlot = 0;
    uint32_t m_StationInstance = 0;
    // Owned: the sprite's chain as it was before the store took it over.
    CUpgradableSpriteAI* m_OriginalAI = nullptr;

private:
    bool IsSelected() const;
    // The sprite's picture or one of its tags lies under the point.
    bool HitsPlace(int32_t x, int32_t y);
    // The layouts of the tags, in the order they are drawn.
    std::vector<int32_t> GetTagLayouts() const;
    void DrawPlaceLayout(CFrameInterface& target, int32_t layout) const;

    int32_t m_Installed = 0;
    int32_t m_Offered = 0;
    bool m_Hovered = false;
    bool m_Selectable = true;
    // Set while the sprite's bounds are measured: the overlays are left out of them.
    bool m_HitTesting = false;
    bool m_Silhouette = false;
};

// What a sprite of the store's floor shows there, on the screen (a place's picture without the store's marks), and
// whether it is a worker (the shopkeeper or an assistant); false for a sprite hidden, without an AI or showing
// nothing.
bool GetFloorPicture(CSprite& sprite, CRect& picture, bool& worker);
