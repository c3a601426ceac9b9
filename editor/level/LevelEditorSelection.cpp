// The level editor's selection and what the designer does with it: picking, rubber bands, moves, stacking order,
// layers, the clipboard, the highlight drawn around selected sprites and painting the path grid.
#include "editor/level/LevelEditor.h"

#include "object/history/EditHistory.h"
#include "object/streams/ObjectClipboard.h"
#include "graphics/blit/shapes/HitPolygon.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/proxies/OffsetRotateScaleProxyFrame.h"
#include "core/input/MouseState.h"
#include "ui/JWindowDefaults.h"
#include "game/framework/paths/MapGridTile.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "editor/level/LevelPalette.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/options/LevelEditorOptions.h"
#include "editor/selection/SelectedObjects.h"
#include "editor/tools/RotateAndScaleTool.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The sprite's bounds on the screen: its own bounds at its position mapped from the layer, both rounded.
CRect ScreenBoundsOf(CSprite& sprite, const CPlayfieldLayer& layer)
{
    CRect bounds;
    sprite.GetBounds(bounds);
    // The bounds are relative to the sprite's position, so they are shifted by the mapped
    // position. If (10.6, 20.2) rounds to (11, 20) and the layer maps that to (61, 70), bounds
    // running from -5 to 5 across become 56 to 66.
    const CFPoint position = sprite.GetPosition();
    CFPoint onScreen;
    layer.LayerToScreen(onScreen, {static_cast<float>(RoundFloatToInt(position.m_X)),
                                   static_cast<float>(RoundFloatToInt(position.m_Y))});
    bounds.Offset(RoundFloatToInt(onScreen.m_X), RoundFloatToInt(onScreen.m_Y));
    return bounds;
}

// Picking, Select All and the rubber band share this test, so sprites in hidden or locked layers
// cannot be picked up by them. A sprite already selected stays selected when its layer is locked
// afterwards.
bool IsEditableLayer(const CPlayfieldLayer* layer)
{
    return layer && layer->IsVisible() && layer->IsSelectable();
}

CPlayfieldLayer* FindLayerNamed(CPlayfield* playfield, const CJString& name)
{
    return playfield ? playfield->FindLayer(name.GetText()) : nullptr;
}

// The list index of the sprite in the named layer of the playfield; -1 when that layer does not hold it.
int32_t IndexInLayer(CPlayfield* playfield, const CLevelEditor::CSelected& entry, CPlayfieldLayer*& layer)
{
    // The layer is written even when the result is -1 and may then be null, so callers use it only
    // after checking for an index of 0 or more. An entry stores the layer's name and not a
    // pointer, hence the lookup on each call.
    layer = FindLayerNamed(playfield, entry.m_LayerName);
    return layer ? layer->GetSprites().IndexOf(entry.m_Sprite) : -1;
}

int32_t LayerIndexOf(const CPlayfield& playfield, const CPlayfieldLayer* layer)
{
    for (int32_t i = 0; i < playfield.GetLayerCount(); ++i)
        if (playfield.GetLayer(i) == layer)
            return i;
    return -1;
}

CObject* CurrentLevelPlayfield()
{
    CLevelOptions* const level = GetCurrentLevel();
    return level ? static_cast<CObject*>(level->GetPlayfield()) : nullptr;
}

} // namespace

// Searches from the highest layer down and from index 0 up within a layer, which is front to back,
// so the first hit is the sprite seen on top. The layer name is written only on a hit.
CSprite* CLevelEditor::HitTest(const CPoint& point, CJString& layerName) const
{
    CPlayfield* const playfield = GetPlayfield();
    if (!playfield)
        return nullptr;
    for (int32_t i = playfield->GetLayerCount() - 1; i >= 0; --i) {
        CPlayfieldLayer* const layer = playfield->GetLayer(i);
        if (!IsEditableLayer(layer))
            continue;
        CFPoint mapped;
        // The point is mapped anew for each layer, since each layer does its own mapping between
        // screen and layer coordinates.
        layer->ScreenToLayer(mapped, {static_cast<float>(point.m_X), static_cast<float>(point.m_Y)});
        const float x = static_cast<float>(RoundFloatToInt(mapped.m_X));
        const float y = static_cast<float>(RoundFloatToInt(mapped.m_Y));
        const CSpriteList& sprites = layer->GetSprites();
        for (int32_t j = 0; j < sprites.GetCount(); ++j)
            if (CSprite* const sprite = sprites.At(j); sprite && sprite->HitTestPoint(x, y, 0)) {
                layerName = layer->GetName();
                return sprite;
            }
    }
    return nullptr;
}

bool CLevelEditor::IsSelected(const CSprite* sprite) const
{
    return sprite && std::any_of(m_Selection.begin(), m_Selection.end(),
                                 [sprite](const CSelected& entry) { return entry.m_Sprite == sprite; });
}

// Looks at the first entry only, which is enough for EditSpriteProperties, as that edits the first
// entry too.
bool CLevelEditor::HasSelection() const
{
    return !m_Selection.empty() && m_Selection.front().m_Sprite;
}

// Without `add` the sprite replaces the selection. A null sprite clears it even with `add`, which
// is how a click on empty floor can be passed on. A sprite already selected is not entered twice,
// and the change is announced in every case.
void CLevelEditor::Select(const CJString& layerName, CSprite* sprite, bool add)
{
    if (!add || !sprite)
        m_Selection.clear();
    if (sprite && !IsSelected(sprite))
        m_Selection.push_back({sprite, layerName});
    OnSelectionChanged();
}

// Erasing one entry is enough because Select and SelectInRect refuse duplicates. The change is
// announced even when the sprite was not selected.
void CLevelEditor::Deselect(const CSprite* sprite)
{
    const auto found = std::find_if(m_Selection.begin(), m_Selection.end(),
                                    [sprite](const CSelected& entry) { return entry.m_Sprite == sprite; });
    if (found != m_Selection.end())
        m_Selection.erase(found);
    OnSelectionChanged();
}

// Unlike Select and Deselect, this announces nothing: the current tool and an open property window
// are not told. A caller that needs them to follow has to see to it, as DeleteSelection does for
// the default tool's frame.
void CLevelEditor::ClearSelection()
{
    m_Selection.clear();
}

// The list is emptied first, so no duplicate check is needed, and the change is announced once at
// the end rather than for each sprite.
void CLevelEditor::SelectAll()
{
    m_Selection.clear();
    if (CPlayfield* const playfield = GetPlayfield())
        for (int32_t i = 0; i < playfield->GetLayerCount(); ++i) {
            const CPlayfieldLayer* const layer = playfield->GetLayer(i);
            if (!IsEditableLayer(layer))
                continue;
            for (int32_t j = 0; j < layer->GetSprites().GetCount(); ++j)
                if (CSprite* const sprite = layer->GetSprites().At(j))
                    m_Selection.push_back({sprite, layer->GetName()});
        }
    OnSelectionChanged();
}

// Adds to the selection and removes nothing from it; a caller that wants a fresh selection clears
// it beforehand. The rectangle is in screen coordinates, with left and top the smaller values.
void CLevelEditor::SelectInRect(const CRect& rect)
{
    CPlayfield* const playfield = GetPlayfield();
    if (!playfield)
        return;
    for (int32_t i = 0; i < playfield->GetLayerCount(); ++i) {
        const CPlayfieldLayer* const layer = playfield->GetLayer(i);
        if (!IsEditableLayer(layer))
            continue;
        for (int32_t j = 0; j < layer->GetSprites().GetCount(); ++j) {
            CSprite* const sprite = layer->GetSprites().At(j);
            if (!sprite || IsSelected(sprite))
                continue;
            const CRect bounds = ScreenBoundsOf(*sprite, *layer);
            // Touching edges do not count: a rectangle from 0 to 10 misses bounds from 10 to 20,
            // because 10 < 10 fails. A rectangle of no width at 15 still hits them, because 10 <
            // 15 and 15 < 20 hold.
            if (bounds.m_Left < rect.m_Right && rect.m_Left < bounds.m_Right && bounds.m_Top < rect.m_Bottom &&
                rect.m_Top < bounds.m_Bottom) {
                m_Selection.push_back({sprite, layer->GetName()});
                OnSelectionChanged();
            }
        }
    }
}

void CLevelEditor::OnSelectionChanged()
{
    ResetCheckpointName();
    if (m_CurrentTool)
        m_CurrentTool->OnSelectionChanged();
    // An open property window follows the selection; with none open, selecting opens none.
    if (CObjectEditor* const open = CObjectEditor::GetCurrent()) {
        // The old window is closed whatever is selected now, and a new one opens for exactly one
        // sprite. With none or several selected, the property window therefore goes away.
        open->CloseForReplacement(false);
        if (m_Selection.size() == 1 && m_Selection.front().m_Sprite) {
            auto* const editor = new CObjectEditor(this, m_Selection.front().m_Sprite, CurrentLevelPlayfield(), false);
            AddChildOnTop(editor);
        }
    }
}

// The common walk over the selection. Null sprites and sprites no longer in their named layer are
// skipped, so the visitor gets a valid layer that holds the sprite. The visitor may take sprites
// out of the layer, as DeleteSelection does, but must not change m_Selection, which is being
// iterated.
void CLevelEditor::ForEachSelectedSprite(const std::function<void(CSprite&, CPlayfieldLayer&)>& visit) const
{
    CPlayfield* const playfield = GetPlayfield();
    for (const CSelected& entry : m_Selection) {
        CPlayfieldLayer* layer = nullptr;
        if (entry.m_Sprite && IndexInLayer(playfield, entry, layer) >= 0)
            visit(*entry.m_Sprite, *layer);
    }
}

// In screen coordinates, since each part comes from ScreenBoundsOf. With nothing selected on the
// floor the rectangle stays as it was constructed.
CRect CLevelEditor::GetSelectionBounds() const
{
    CRect bounds;
    ForEachSelectedSprite([&](CSprite& sprite, CPlayfieldLayer& layer) { JoinBounds(bounds, ScreenBoundsOf(sprite, layer)); });
    return bounds;
}

void CLevelEditor::MoveSelection(int32_t dx, int32_t dy)
{
    if (!m_Editable) {
        RefuseEdit();
        return;
    }
    ForEachSelectedSprite([&](CSprite& sprite, CPlayfieldLayer&) {
        // The distance is added to the unrounded position, so fractions survive a drag: 10.25
        // moved by 3 becomes 13.25. It is applied in layer coordinates, without mapping.
        const CFPoint position = sprite.GetPosition();
        sprite.SetPosition(position.m_X + static_cast<float>(dx), position.m_Y + static_cast<float>(dy));
    });
    // Done after the sprites have moved, so that the tool's frame is worked out from their new
    // positions.
    m_DefaultTool->RecomputeFrame();
}

// The order matters: the checkpoint has to hold the positions before the move, and the baseline
// the positions after it.
void CLevelEditor::DragSelection(int32_t dx, int32_t dy)
{
    MakeUndoCheckpoint("DraggingCheckpoint", "");
    MoveSelection(dx, dy);
    SetEditBaseline();
}

std::vector<CLevelEditor::CSelected> CLevelEditor::SelectionInStackingOrder(bool frontFirst) const
{
    // Front first: the top layer first, each layer's front sprite (index 0) first. Entries that are not on the
    // floor keep their selection order after the others.
    CPlayfield* const playfield = GetPlayfield();
    // Smaller pairs lie further forward. Index 0 of layer 2 gives (-2, 0), index 3 of layer 2
    // gives (-2, 3) and index 0 of layer 1 gives (-1, 0), so they sort in that order. A sprite not
    // on the floor gives (1, -1), and its index of -1 marks it.
    const auto rank = [playfield](const CSelected& entry) {
        CPlayfieldLayer* layer = nullptr;
        const int32_t index = entry.m_Sprite ? IndexInLayer(playfield, entry, layer) : -1;
        const int32_t layerIndex = index >= 0 ? LayerIndexOf(*playfield, layer) : -1;
        return std::make_pair(-layerIndex, index);
    };
    std::vector<CSelected> order = m_Selection;
    // Entries not on the floor go last in both directions, so they are dealt with before the
    // direction is looked at. Two of them compare as equal, and the stable sort then keeps their
    // selection order.
    std::stable_sort(order.begin(), order.end(), [&](const CSelected& a, const CSelected& b) {
        const auto ra = rank(a), rb = rank(b);
        if (ra.second < 0 || rb.second < 0)
            return ra.second >= 0 && rb.second < 0;
        return frontFirst ? ra < rb : rb < ra;
    });
    return order;
}

// Runs one stacking rule over the selection, between a checkpoint and a new baseline. The sorted
// copy fixes the order of the sprites, but each index is looked up again because earlier moves
// shift it. A rule can rely on its sprite being in the layer.
void CLevelEditor::Reorder(bool frontFirst, const std::function<void(CSprite&, CPlayfieldLayer&)>& rule)
{
    MakeUndoCheckpoint("OrderChangeCheckpoint", "");
    // A group keeps its own stacking order, whichever of its sprites was selected first.
    CPlayfield* const playfield = GetPlayfield();
    for (const CSelected& entry : SelectionInStackingOrder(frontFirst)) {
        CPlayfieldLayer* layer = nullptr;
        if (entry.m_Sprite && IndexInLayer(playfield, entry, layer) >= 0)
            rule(*entry.m_Sprite, *layer);
    }
    SetEditBaseline();
}

// Works from the back, because each sprite inserted at 0 pushes the earlier ones behind it. With B
// and D selected in A B C D, D goes first, giving D A B C, then B, giving B D A C: B is still in
// front of D.
void CLevelEditor::BringToFront()
{
    Reorder(false, [](CSprite& sprite, CPlayfieldLayer& layer) {
        CSpriteList& list = layer.GetSprites();
        if (const int32_t i = list.IndexOf(&sprite); i > 0) {
            list.RemoveAt(i);
            list.Insert(0, &sprite);
        }
    });
}

// The mirror of BringToFront, working from the front. With A and C selected in A B C D, A is
// appended first, giving B C D A, then C, giving B D A C: A stays in front of C.
void CLevelEditor::SendToBack()
{
    Reorder(true, [](CSprite& sprite, CPlayfieldLayer& layer) {
        CSpriteList& list = layer.GetSprites();
        list.RemoveAt(list.IndexOf(&sprite));
        list.Append(&sprite);
    });
}

// Moves each sprite past one unselected sprite, starting with the foremost. With A and B selected
// in X A B, A passes X, giving A X B, and then B does, giving A B X. The other order would let the
// sprites of a group get in each other's way.
void CLevelEditor::BringForward()
{
    Reorder(true, [this](CSprite& sprite, CPlayfieldLayer& layer) {
        CSpriteList& list = layer.GetSprites();
        const int32_t i = list.IndexOf(&sprite);
        if (i <= 0)
            return;
        int32_t j = i - 1;
        while (j >= 0 && IsSelected(list.At(j)))
            --j;
        // With only selected sprites in front of it the sprite stays, so a group at the front keeps its order.
        if (j < 0)
            return;
        // Removing at i leaves j valid, because j is smaller than i and only later entries shift.
        list.RemoveAt(i);
        list.Insert(j, &sprite);
    });
}

// The mirror of BringForward, starting with the rearmost sprite. With A and B selected in A B X, B
// passes X, giving A X B, and then A does, giving X A B.
void CLevelEditor::SendBackward()
{
    Reorder(false, [this](CSprite& sprite, CPlayfieldLayer& layer) {
        CSpriteList& list = layer.GetSprites();
        const int32_t i = list.IndexOf(&sprite);
        const int32_t count = list.GetCount();
        int32_t j = i + 1;
        while (j < count && IsSelected(list.At(j)))
            ++j;
        // With only selected sprites behind it the sprite stays, so a group at the back keeps its order.
        if (j < count) {
            // The removal shifts the sprite found at j down to j - 1, so inserting at j lands
            // directly behind it. When j was the last index, this amounts to appending.
            list.RemoveAt(i);
            list.Insert(j, &sprite);
        }
    });
}

// Sorts by base line, greatest Y first, and appends in that order, so a sprite lower on the screen
// ends up in front of a higher one. For base lines A 10, B 30 and C 20, all selected in one layer,
// the result is B C A. Each sprite stays in its own layer and goes behind the unselected ones
// there.
void CLevelEditor::AutomaticZSort()
{
    std::vector<CSelected> order = m_Selection;
    std::stable_sort(order.begin(), order.end(), [](const CSelected& a, const CSelected& b) {
        return a.m_Sprite && b.m_Sprite && a.m_Sprite->GetBaseY() > b.m_Sprite->GetBaseY();
    });
    CPlayfield* const playfield = GetPlayfield();
    for (const CSelected& entry : order) {
        CPlayfieldLayer* layer = nullptr;
        const int32_t i = entry.m_Sprite ? IndexInLayer(playfield, entry, layer) : -1;
        // A sprite already at the end is where appending would put it, so it is left there.
        if (i < 0 || i == layer->GetSprites().GetCount() - 1)
            continue;
        layer->GetSprites().RemoveAt(i);
        layer->GetSprites().Append(entry.m_Sprite);
    }
}

void CLevelEditor::MoveToSelectedLayer()
{
    CPlayfield* const playfield = GetPlayfield();
    CPlayfieldLayer* const target = playfield ? playfield->GetTopEditableLayer() : nullptr;
    if (!target)
        return;
    // Appended front first, so that the moved sprites keep their stacking order in the target.
    for (const CSelected& moved : SelectionInStackingOrder(true)) {
        CPlayfieldLayer* layer = nullptr;
        const int32_t i = moved.m_Sprite ? IndexInLayer(playfield, moved, layer) : -1;
        // Sprites already in the target keep their places. The others are appended and so come to
        // lie behind what the target held before.
        if (i < 0 || layer == target)
            continue;
        layer->GetSprites().RemoveAt(i);
        target->GetSprites().Append(moved.m_Sprite);
        // The entry has to take the new layer's name: under the old one IndexInLayer would answer
        // -1, and later moves, reorders and deletions would skip the sprite. The outer loop walks
        // a copy, so changing m_Selection here is harmless to it.
        for (CSelected& entry : m_Selection)
            if (entry.m_Sprite == moved.m_Sprite)
                entry.m_LayerName = target->GetName();
    }
}

void CLevelEditor::DeleteSelection()
{
    if (m_Editable) {
        // The property window may be showing one of the sprites about to be deleted, so it is
        // closed first.
        if (CObjectEditor* const open = CObjectEditor::GetCurrent())
            open->CloseForReplacement(false);
        std::vector<CSprite*> removed;
        // The sprites are taken out of their layers and collected here, and destroyed only after
        // the walk has ended, so no sprite is freed while the selection is still being read.
        ForEachSelectedSprite([&](CSprite& sprite, CPlayfieldLayer& layer) {
            layer.GetSprites().RemoveAt(layer.GetSprites().IndexOf(&sprite));
            removed.push_back(&sprite);
        });
        // The editor keeps no reference to what it took off the floor.
        for (CSprite* const sprite : removed)
            delete sprite;
    }
    // The entries still point at the deleted sprites, so they have to go before the tool
    // recomputes its frame from the selection.
    ClearSelection();
    m_DefaultTool->RecomputeFrame();
}

// With doIt false this only answers whether a copy is possible. A tool that handles the clipboard
// takes the request outright; then the base window has its turn, and the selected sprites come
// last. Cut, Paste and Delete ask in the same order.
bool CLevelEditor::Copy(bool doIt)
{
    if (m_CurrentTool && m_CurrentTool->HandlesClipboard())
        return m_CurrentTool->Copy(doIt);
    if (CJWindow::Copy(doIt))
        return true;
    if (!HasSelection())
        return false;
    if (doIt) {
        CSelectedObjects copied;
        // The copy is filled with clones, so the sprites on the floor stay where they are and are
        // not shared with it.
        ForEachSelectedSprite([&](CSprite& sprite, CPlayfieldLayer& layer) {
            copied.Add(sprite.Clone(), layer.GetName());
        });
        GetObjectClipboard().CopyObject(&copied);
    }
    return true;
}

bool CLevelEditor::Cut(bool doIt)
{
    if (m_CurrentTool && m_CurrentTool->HandlesClipboard())
        return m_CurrentTool->Cut(doIt);
    if (CJWindow::Cut(doIt))
        return true;
    // The focus is checked before Copy runs, so a refused cut leaves the clipboard as it was. Copy
    // fails without a selection, and then nothing is deleted.
    if (!FloorHoldsTheKeys() || !Copy(doIt))
        return false;
    if (doIt)
        DeleteSelection();
    return true;
}

bool CLevelEditor::Paste(bool doIt)
{
    if (m_CurrentTool && m_CurrentTool->HandlesClipboard())
        return m_CurrentTool->Paste(doIt);
    if (CJWindow::Paste(doIt))
        return true;
    // Tests the class of what is on the clipboard, so objects copied from elsewhere are not taken
    // for sprites.
    if (!GetObjectClipboard().HasObjectOfClassOnClipboard(CSelectedObjects::SGetClassInfo()))
        return false;
    if (doIt)
        PasteSelection();
    return true;
}

bool CLevelEditor::Delete(bool doIt)
{
    if (m_CurrentTool && m_CurrentTool->HandlesClipboard())
        return m_CurrentTool->Delete(doIt);
    if (CJWindow::Delete(doIt))
        return true;
    if (!FloorHoldsTheKeys())
        return false;
    if (doIt)
        DeleteSelection();
    return true;
}

// Tells whether Cut and Delete may act on the sprites. It keeps a key pressed in another window,
// such as the property window, from removing what is selected on the floor.
bool CLevelEditor::FloorHoldsTheKeys() const
{
    const CJWindow* const chosen = GetJWindowDefaults().m_ChosenControl;
    // A press on the floor chooses no control.
    if (!chosen || chosen == this)
        return true;
    // Climbs from the chosen control to the ancestor that is a direct child of the editor. The
    // palette counts as part of the floor, while other children of the editor do not.
    for (const CJWindow* window = chosen; window; window = window->GetParent())
        if (window->GetParent() == this)
            return window == static_cast<const CJWindow*>(m_Palette);
    // A window of the screen beside the editor (an image browser).
    return false;
}

void CLevelEditor::PasteSelection()
{
    if (!m_Editable)
        return;
    // The pointer owns the pasted object and deletes it on return, the early returns included;
    // what stays on the floor are clones made below.
    const std::unique_ptr<CObject> pasted(GetObjectClipboard().Paste(false));
    auto* const objects = dynamic_cast<CSelectedObjects*>(pasted.get());
    CPlayfield* const playfield = GetPlayfield();
    if (!objects || !playfield)
        return;
    m_Selection.clear();
    for (int32_t i = 0; i < objects->m_Objects.GetCount(); ++i) {
        const CSelectedObjectInfo* const entry = objects->m_Objects[i];
        auto* const sprite = entry ? dynamic_cast<CSprite*>(entry->m_Object) : nullptr;
        // A layer is matched by name in the playfield shown now. An entry whose layer does not
        // exist here is skipped, not moved to another layer.
        CPlayfieldLayer* const layer = entry ? FindLayerNamed(playfield, entry->m_LayerName) : nullptr;
        if (!sprite || !layer)
            continue;
        auto* const clone = static_cast<CSprite*>(sprite->Clone());
        if (!clone)
            continue;
        // Each clone goes to the front of its layer, so of two sprites pasted into one layer the
        // later lies on top.
        layer->GetSprites().Insert(0, clone);
        m_Selection.push_back({clone, layer->GetName()});
    }
    // The pasted group comes to the pointer, centred on it.
    const CRect bounds = GetSelectionBounds();
    int32_t x = 0, y = 0;
    GetMouseState().GetPosition(x, y);
    const float centreX = static_cast<float>(bounds.m_Left + bounds.m_Right) / 2.0f;
    const float centreY = static_cast<float>(bounds.m_Top + bounds.m_Bottom) / 2.0f;
    // The bounds can be measured only now that m_Selection holds the clones. With bounds from 100
    // to 140 the centre is 120, and a pointer at 300 gives a move of 180. If nothing was pasted
    // the selection is empty and nothing moves.
    MoveSelection(RoundFloatToInt(static_cast<float>(x) - centreX), RoundFloatToInt(static_cast<float>(y) - centreY));
    OnSelectionChanged();
}

void CLevelEditor::EditSpriteProperties()
{
    if (HasSelection())
        EditObject(m_Selection.front().m_Sprite, CurrentLevelPlayfield());
}

// False means the grid is not shown and the click is free for other uses. Once it is shown the
// click counts as used, even where there is no tile or the edit is refused.
bool CLevelEditor::PaintGrid(const CPoint& point, bool pressed)
{
    if (!CLevelEditorOptions::Get().m_ShowGrid)
        return false;
    if (!m_Editable) {
        RefuseEdit();
        return true;
    }
    CPlayfield* const playfield = GetPlayfield();
    CMapGridTile* const tile = playfield ? playfield->GetMapGrid().GetTileAtPixel(point.m_X, point.m_Y) : nullptr;
    if (!tile)
        return true;
    // The press decides what the whole stroke paints, namely the opposite of the first tile.
    // Pressing on a passable tile stores 0, and dragging on then makes each tile crossed
    // impassable instead of flipping it.
    if (pressed)
        m_GridPaintValue = tile->m_Passable ? 0 : 1;
    tile->m_Passable = m_GridPaintValue != 0;
    return true;
}

void CLevelEditor::DrawSprite(CFrameInterface& frame, CSprite& sprite)
{
    const CLevelEditorOptions& options = CLevelEditorOptions::Get();
    const CLevelEditor* const editor = GetWindow();
    if (editor && options.m_OutlineSelectedItems && editor->IsSelected(&sprite)) {
        // A tinted, slightly larger copy behind the sprite: its halo.
        COffsetRotateScaleProxyFrame halo;
        halo.SetTarget(&frame);
        const CFPoint position = sprite.GetPosition();
        // Scaling about the sprite's own position makes the copy grow around it instead of
        // drifting away from it. It is drawn before the sprite, which covers the middle and leaves
        // the rim showing.
        halo.SetCenter({position.m_X, position.m_Y});
        halo.SetScale(options.m_SelectedItemScale);
        halo.SetColor(options.m_SelectedItemTint);
        sprite.Draw(halo);
    }
    sprite.Draw(frame);
    const CFPoint position = sprite.GetPosition();
    if (options.m_ShowYSort) {
        CColor yellow;
        yellow.Set(255, 255, 100, 255);
        // The line marks the base Y that AutomaticZSort sorts by, not the sprite's position. It
        // reaches 15 to either side, so a sprite at x 100 gets a line from 85 to 115.
        const int32_t x = RoundFloatToInt(position.m_X);
        const int32_t y = RoundFloatToInt(sprite.GetBaseY());
        frame.DrawLine(x - 15, y, x + 15, y, yellow);
    }
    // Only sprites with a custom shape have an outline to draw. It comes after the sprite so that
    // it lies on top.
    if (options.m_ShowPolygons)
        if (const CHitPolygon* const shape = sprite.GetCustomShape()) {
            CColor white;
            white.Set(255, 255, 255, 255);
            const_cast<CHitPolygon*>(shape)->DrawOutline(frame, position.m_X, position.m_Y, white);
        }
}
