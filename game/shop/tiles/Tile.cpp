/*
 * Moves and draws a single tile. The tile belongs to a fixed cell, and an offset says how far from
 * it the tile appears; Update shrinks that offset to zero with growing speed and may start a small
 * hop on arrival, while Draw adds it to the cell's position. Everything specific to a style,
 * including the frame, comes from the sheet found by GetStyleSheet, and an empty cell has none.
 */
#include "game/shop/tiles/Tile.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "game/shop/tiles/GridGameOptions.h"
#include "game/shop/tiles/TileStyleSheet.h"

#include <algorithm>

namespace {

void RegisterTile(CClassInfo* classInfo)
{
    auto* const style = new CListProperty("Tile Style", TATTERLY_MEMBER(CTile, m_TileStyle), GetTileStyleSheetArray(),
                                          kPropertyListed, nullptr, nullptr);
    // On the board style 0 is an empty cell.
    style->SetZeroMeansNone(true);
    classInfo->AddProperty(style);
    classInfo->AddProperty(
        new CFPointProperty("Offset", TATTERLY_MEMBER(CTile, m_Offset), kPropertyListed, 0.0f, 0.0f, nullptr));
    classInfo->AddProperty(
        new CFPointProperty("Velocity", TATTERLY_MEMBER(CTile, m_Velocity), kPropertyListed, 0.0f, 0.0f, nullptr));
    classInfo->AddProperty(
        new CBoolProperty("Marked", TATTERLY_MEMBER(CTile, m_Marked), kPropertyListed, false, nullptr));
    classInfo->AddProperty(
        new CFloatProperty("Age", TATTERLY_MEMBER(CTile, m_Age), kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 0.1f));
}

// A negative speed carries the tile away from its cell (the hop after landing); a positive one brings it back, and
// never past the cell.
void MoveTowardOrAway(float& offset, float speed)
{
    if (speed < 0.0f)
        offset += speed;
    else if (offset > 0.0f)
        offset = std::max(0.0f, offset - speed);
    else
        offset = std::min(0.0f, offset + speed);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTile, CObject, 1.0f, &RegisterTile)

CTileStyleSheet* CTile::GetStyleSheet() const
{
    CObjectArrayTemplate<CTileStyleSheet>& styles = *GetTileStyleSheetArray();
    if (m_TileStyle <= 0 || static_cast<uint32_t>(m_TileStyle) >= styles.GetCount())
        return nullptr;
    return styles.GetAt(m_TileStyle);
}

void CTile::Update(float dt, float topSpeed)
{
    // Age advances in a cell without a style too.
    m_Age += dt;
    if (CTileStyleSheet* const style = GetStyleSheet())
        style->UpdateTile(*this, dt);
    const CGridGameOptions& options = *GetGridGameOptions();
    const auto tileWidth = static_cast<float>(options.m_TileSize[0]);
    const float accelerationStep = dt * options.m_Acceleration * tileWidth;
    // Scaled by dt like the speeds it is compared with: 4 with 50-pixel tiles and a dt of 0.02
    // gives 4 pixels per step.
    const float bounceThreshold = dt * options.m_BounceThreshold * tileWidth;
    for (int axis = 0; axis < 2; ++axis) {
        float& offset = m_Offset[axis];
        float& velocity = m_Velocity[axis];
        if (offset == 0.0f) {
            // Landing at 10 pixels per step with a bounce of 0.1 gives -1. The next update adds
            // its acceleration before moving, so the hop slows, turns and ends in another, slower
            // landing.
            if (velocity > bounceThreshold) {
                velocity = -velocity * options.m_Bounce;
                // A tiny offset makes the next update take the moving branch; at exactly 0 the
                // negative speed would be below the threshold and be cleared.
                offset = -0.01f;
            } else {
                velocity = 0.0f;
            }
        } else {
            // Only the speed toward the cell is capped.
            velocity = std::min(topSpeed, velocity + accelerationStep);
            MoveTowardOrAway(offset, velocity);
        }
    }
}

void CTile::Draw(CFrameInterface& target, int32_t x, int32_t y) const
{
    CTileStyleSheet* const style = GetStyleSheet();
    CFrame* const frame = style ? style->GetFrame(*this) : nullptr;
    CBlitType* const transparentMask = GetBlitTypeList().GetBlitType(0);
    // The offset is rounded apart from the cell's position, so a tile at rest lands on the very
    // pixel the caller passed.
    if (frame && transparentMask)
        target.BlitAt(*frame, x + RoundFloatToInt(m_Offset[0]), y + RoundFloatToInt(m_Offset[1]), *transparentMask);
}
