/*
 * Gives a playfield layer its behaviour by passing updates, draws and messages on to the sprite
 * list it holds, and converts points and rectangles between screen and layer space. The point
 * mappings are virtual and the rectangle mappings are built on them, so a subclass that overrides
 * the two point methods gets matching rectangles without further work. Registration exposes the
 * name and the sprite array as properties, and AfterRead tidies the list once the object has been
 * read.
 */
#include "game/framework/playfield/PlayfieldLayer.h"

#include "object/properties/JStringProperty.h"
#include "object/properties/PObjectProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Rect.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterPlayfieldLayerProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CJStringProperty("Name", TATTERLY_MEMBER(CPlayfieldLayer, m_Name), kPropertyListed, "", nullptr, 1));
    // Describes one slot of the array, which is a pointer to a sprite: hence offset 0 and the size
    // of a pointer, not of a CSprite.
    auto* const sprite = new CPObjectProperty("Sprites", 0, static_cast<int32_t>(sizeof(CSprite*)),
                                              CSprite::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
    // The layer owns its sprites through this array, which lies inside the sprite list.
    classInfo->AddProperty(new CPropertyArrayProperty("Sprites List",
                                                      TATTERLY_MEMBER(CPlayfieldLayer, m_Sprites.m_Array),
                                                      "m_Sprites", true, sprite, kPropertyListed));
}

// Calling through the member pointer still dispatches virtually, so a subclass's mapping is the
// one used. The corners are not sorted afterwards: a mapping that flips an axis returns a left
// greater than its right.
CRect MapRect(const CPlayfieldLayer& layer, const CRect& rect,
              void (CPlayfieldLayer::*map)(CFPoint&, const CFPoint&) const)
{
    CFPoint topLeft;
    CFPoint bottomRight;
    (layer.*map)(topLeft, {static_cast<float>(rect.m_Left), static_cast<float>(rect.m_Top)});
    (layer.*map)(bottomRight, {static_cast<float>(rect.m_Right), static_cast<float>(rect.m_Bottom)});
    return CRect{RoundFloatToInt(topLeft.m_X), RoundFloatToInt(topLeft.m_Y), RoundFloatToInt(bottomRight.m_X),
                 RoundFloatToInt(bottomRight.m_Y)};
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPlayfieldLayer, CObject, 1.0f, &RegisterPlayfieldLayerProperties)

void CPlayfieldLayer::AfterRead(CGenericTypedCObjectPointer* handle)
{
    // The walk below runs from the last slot down, so a removal disturbs only slots already
    // checked.
    CObject::AfterRead(handle);
    // An entry that named no sprite is dropped, so that every slot of the list holds one.
    for (int32_t i = m_Sprites.GetCount() - 1; i >= 0; --i)
        if (!m_Sprites.At(i))
            m_Sprites.RemoveAt(i);
}

void CPlayfieldLayer::Update(float)
{
    m_Sprites.UpdateAll();
}

void CPlayfieldLayer::Draw(CFrameInterface& frame)
{
    m_Sprites.Draw(frame);
}

void CPlayfieldLayer::DrawDeferred(CFrameInterface& frame)
{
    m_Sprites.DrawDeferred(frame);
}

void CPlayfieldLayer::OnMessage(CMessage& message)
{
    m_Sprites.BroadcastMessage(message);
}

void CPlayfieldLayer::ScreenToLayer(CFPoint& out, const CFPoint& point) const
{
    out = point;
}

void CPlayfieldLayer::LayerToScreen(CFPoint& out, const CFPoint& point) const
{
    out = point;
}

CRect CPlayfieldLayer::ScreenRectToLayer(const CRect& rect) const
{
    return MapRect(*this, rect, &CPlayfieldLayer::ScreenToLayer);
}

CRect CPlayfieldLayer::LayerRectToScreen(const CRect& rect) const
{
    return MapRect(*this, rect, &CPlayfieldLayer::LayerToScreen);
}

void CPlayfieldLayer::AddPanels(std::vector<CRect>&) const {}

bool CPlayfieldLayer::Contains(const CSprite* sprite) const
{
    return m_Sprites.Contains(sprite);
}
