// The level editor's side of dragging thumbnails out of the sprite palette.
#include "editor/level/LevelEditor.h"

#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/backgrounds/Scenery.h"
#include "editor/browsers/BrowserItemDroppedMessage.h"
#include "editor/browsers/ImageBrowser.h"
#include "editor/browsers/ImageBrowserFrameWindow.h"

// Turns a drop message into a new sprite in stages: it turns away drops that are not a sequence
// let go over the editor, looks for a layer to take the sprite, then builds and inserts it. False
// comes back just from the first stage. With no playfield, no editable layer or a refused edit the
// result is still true, though nothing is placed.
bool CLevelEditor::PlaceDroppedBrowserItem(CMessage& message)
{
    // The cast is unchecked, so the caller must pass no other type of message.
    auto& dropped = static_cast<CBrowserItemDroppedMessage&>(message);
    const CPoint point{dropped.m_X, dropped.m_Y};
    auto* const browser = dynamic_cast<CImageBrowserFrameWindow*>(dropped.m_Source);
    if (!browser || !GetScreenRect().Contains(point))
        return false;
    // Only a sequence becomes a sprite's picture: an entry of another library would name some other sequence.
    const int32_t sequence = browser->GetSelectedItem();
    if (browser->GetBrowser()->GetList() != &GetSequenceList() || sequence < 0)
        return false;
    CPlayfield* const playfield = GetPlayfield();
    CPlayfieldLayer* const layer = playfield ? playfield->GetTopEditableLayer() : nullptr;
    if (!layer)
        return true;
    if (!m_Editable) {
        RefuseEdit();
        return true;
    }
    const CPoint content = ToContentPoint(point);
    auto* const sprite = new CSprite;
    sprite->ResetToDefaults();
    sprite->AddAI(new CScenery);
    sprite->SetSequence(sequence);
    CFPoint position;
    layer->ScreenToLayer(position, CFPoint{static_cast<float>(content.m_X), static_cast<float>(content.m_Y)});
    sprite->SetPosition(position.m_X, position.m_Y);
    // Index 0 is the layer's front, so a later hit test finds this sprite before its neighbours.
    layer->GetSprites().Insert(0, sprite);
    return true;
}
