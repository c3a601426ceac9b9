/*
 * Moves floating messages off each other, off panels and away from the screen's edges. The
 * rectangles of panels, windows and other messages are gathered afresh for each call, brought into
 * screen coordinates and handed to a search for the cheapest move, which is then added to the
 * sprite's position. Nothing is remembered between calls, so a message keeps clear of moving
 * things only by being placed again. The sprite must already be on a layer of the current
 * playfield, or the call does nothing.
 */
#include "game/framework/display/FloatingMessagePlacement.h"

#include "graphics/frames/screen/ScreenFrame.h"
#include "ui/ScreenWindow.h"
#include "game/framework/display/FloatingMessage.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAI.h"
#include "game/framework/sprites/SpriteList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

bool Overlap(const CRect& a, const CRect& b)
{
    CRect common;
    return common.Intersect(a, b);
}

// Shared edges count as within, so a box moved right up to the area's edge is accepted.
bool Within(const CRect& inner, const CRect& outer)
{
    return inner.m_Left >= outer.m_Left && inner.m_Top >= outer.m_Top && inner.m_Right <= outer.m_Right &&
           inner.m_Bottom <= outer.m_Bottom;
}

// The first floating message among the sprite's AIs.
CFloatingMessage* FloatingMessageOf(const CSprite& sprite)
{
    // CFloatingMessage is not a sprite AI itself but a second base beside it, hence the dynamic
    // cast on each link of the chain.
    for (CSpriteAI* ai = sprite.GetAI(); ai; ai = ai->GetSuccessor())
        if (auto* const message = dynamic_cast<CFloatingMessage*>(ai))
            return message;
    return nullptr;
}

// The game's area, where the floor is laid out.
CRect ScreenRect()
{
    return CRect{0, 0, GetGameScreenWidth(), GetGameScreenHeight()};
}

} // namespace

std::vector<SFloatingMessageOnFloor> FindFloatingMessages(const CPlayfield& playfield)
{
    std::vector<SFloatingMessageOnFloor> found;
    for (int32_t i = 0; i < playfield.GetLayerCount(); ++i) {
        const CPlayfieldLayer* const layer = playfield.GetLayer(i);
        if (!layer)
            continue;
        const CSpriteList& sprites = layer->GetSprites();
        for (int32_t j = 0; j < sprites.GetCount(); ++j) {
            CSprite* const sprite = sprites.At(j);
            // A sprite already marked deleted can still be in the list; it is passed over so that
            // a finished message holds no place.
            if (CFloatingMessage* const message = sprite ? FloatingMessageOf(*sprite) : nullptr)
                if ((sprite->GetFlags() & SpriteDeleted) == 0)
                    found.push_back({sprite, message});
        }
    }
    return found;
}

std::vector<CRect> FindPanelsOverTheFloor(const CPlayfield& playfield)
{
    std::vector<CRect> panels;
    for (int32_t i = 0; i < playfield.GetLayerCount(); ++i)
        if (const CPlayfieldLayer* const layer = playfield.GetLayer(i))
            layer->AddPanels(panels);
    // The root window may not exist yet. Only its direct children are walked here, and hidden ones
    // add nothing.
    if (CScreenWindow* const root = CScreenWindow::Get())
        for (CJWindow* window = root->GetFrontChild(); window; window = window->GetNextSibling())
            if (window->IsVisible())
                window->AddPanelRects(panels);
    return panels;
}

void KeepFloatingMessageClear(CSprite& sprite, const CFloatingMessage& message)
{
    const CPlayfield* const playfield = GetCurrentPlayfield();
    const CPlayfieldLayer* const layer = playfield ? playfield->FindLayerOfSprite(&sprite) : nullptr;
    if (!layer)
        return;
    // Layers have coordinates of their own, so everything is compared on the screen.
    const CRect cover = layer->LayerRectToScreen(message.GetCover(sprite));
    if (cover.IsEmpty())
        return;
    std::vector<CRect> obstacles = FindPanelsOverTheFloor(*playfield);
    for (const SFloatingMessageOnFloor& other : FindFloatingMessages(*playfield)) {
        // Age decides who yields: a message shown 0.5 seconds avoids one shown 1.2 seconds, while
        // the older one ignores the newer. At equal ages each is an obstacle to the other, and
        // whichever is placed first moves.
        if (other.m_Sprite == &sprite || other.m_Message->GetSecondsShown() < message.GetSecondsShown())
            continue;
        if (const CPlayfieldLayer* const its = playfield->FindLayerOfSprite(other.m_Sprite))
            obstacles.push_back(its->LayerRectToScreen(other.m_Message->GetCover(*other.m_Sprite)));
    }
    // A message keeps the gap from the screen's edges too, as from what it stands clear of.
    CRect area = ScreenRect();
    // With a gap of 4, a screen of 800 by 600 leaves 4 to 796 across and 4 to 596 down.
    area.Inflate(-kFloatingMessageGap, -kFloatingMessageGap);
    // A sprite moved below its lowest place would not move what it draws.
    const float room = message.GetLowestPosition() - sprite.GetPosition().m_Y;
    // For example, a lowest position of 600 and a sprite at 590 leave room for 10 pixels; a cover
    // ending at 580 then gets an area ending at 590 instead of 596. A sprite already below its
    // lowest place has negative room, which counts as 0, so it may go up or aside but no further
    // down.
    if (room < static_cast<float>(area.m_Bottom - cover.m_Bottom))
        area.m_Bottom = cover.m_Bottom + std::max(0, static_cast<int32_t>(std::floor(room)));
    // Obstacles are tested here for a real overlap, without the gap. A message 2 pixels from a
    // panel therefore stays put, and the full gap is asked for only once it has to move, which
    // keeps messages from shifting over small changes.
    const bool clear = Within(cover, area) && std::none_of(obstacles.begin(), obstacles.end(), [&](const CRect& o) {
                           return Overlap(cover, o);
                       });
    CRect::CPoint move;
    if (clear || !FindClearPlace(cover, area, obstacles, kFloatingMessageGap, move))
        return;
    const CFPoint position = sprite.GetPosition();
    sprite.SetPosition(position.m_X + static_cast<float>(move.m_X), position.m_Y + static_cast<float>(move.m_Y));
}

bool FindClearPlace(const CRect& box, const CRect& area, const std::vector<CRect>& obstacles, int32_t gap,
                    CRect::CPoint& move)
{
    // The moves worth trying: none, to the screen's edges, and to each side of each obstacle.
    std::vector<int32_t> across = {0, area.m_Left - box.m_Left, area.m_Right - box.m_Right};
    // The cheapest clear place touches a limit in each direction or does not move in it, so these
    // values are enough. There are 3 + 2n of them each way for n obstacles: two obstacles give 7
    // by 7, or 49 moves to try.
    std::vector<int32_t> down = {0, area.m_Top - box.m_Top, area.m_Bottom - box.m_Bottom};
    for (const CRect& obstacle : obstacles) {
        across.push_back(obstacle.m_Left - gap - box.m_Right);
        across.push_back(obstacle.m_Right + gap - box.m_Left);
        down.push_back(obstacle.m_Top - gap - box.m_Bottom);
        down.push_back(obstacle.m_Bottom + gap - box.m_Top);
    }
    // The starting value also stands for "nothing found"; in that case `move` is left as the
    // caller passed it.
    int64_t best = std::numeric_limits<int64_t>::max();
    for (const int32_t dx : across)
        for (const int32_t dy : down) {
            // Aside counts twice as far as up or down.
            const int64_t cost = 2 * int64_t{dx} * dx + int64_t{dy} * dy;
            // Going up 10 costs 100 and going aside 8 costs 128, so up wins. On equal costs the
            // move tried first stays, and moves that cannot win skip the tests below.
            if (cost >= best)
                continue;
            CRect apart = box;
            apart.Offset(dx, dy);
            if (!Within(apart, area))
                continue;
            // One less than the gap, so that a move leaving exactly the gap passes. With a gap of
            // 4 and an obstacle starting at 100, a box moved to end at 96 grows to 99 and still
            // stands apart.
            apart.Inflate(gap - 1, gap - 1);
            if (std::any_of(obstacles.begin(), obstacles.end(), [&](const CRect& o) { return Overlap(apart, o); }))
                continue;
            best = cost;
            move = CRect::CPoint{dx, dy};
        }
    return best != std::numeric_limits<int64_t>::max();
}
