#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "game/framework/sprites/FPoint.h"
#include "game/framework/sprites/SpriteList.h"

#include <vector>

class CFrameInterface;
class CMessage;
class CSprite;
struct CRect;

// A named layer of a playfield: a sprite list it owns (through "Sprites List") and two editor flags that the level
// editor keeps in its settings file rather than in the playfield.
class CPlayfieldLayer : public CObject {
    TATTERLY_DECLARE_CLASS(CPlayfieldLayer)

public:
    CPlayfieldLayer() { ConstructMembers(); }
    ~CPlayfieldLayer() override { DestroyMembers(); }

    void AfterRead(CGenericTypedCObjectPointer* handle) override;

    // The sprites step by 1/60 s whatever dt is.
    virtual void Update(float dt);
    virtual void Draw(CFrameInterface& frame);
    virtual void DrawDeferred(CFrameInterface& frame);
    virtual void OnMessage(CMessage& message);
    // Between screen and layer coordinates; the identity here.
    virtual void ScreenToLayer(CFPoint& out, const CFPoint& point) const;
    virtual void LayerToScreen(CFPoint& out, const CFPoint& point) const;
    // Both corners mapped, each coordinate rounded.
    virtual CRect ScreenRectToLayer(const CRect& rect) const;
    virtual CRect LayerRectToScreen(const CRect& rect) const;
    virtual bool Contains(const CSprite* sprite) const;
    // Adds the rectangles of the screen where the layer shows panels over the shop floor now (the day's figures),
    // which the floating messages stand clear of; none here.
    virtual void AddPanels(std::vector<CRect>& panels) const;

    CSpriteList& GetSprites() { return m_Sprites; }
    const CSpriteList& GetSprites() const { return m_Sprites; }
    const CJString& GetName() const { return m_Name; }
    void SetName(const CJString& name) { m_Name = name; }
    bool IsVisible() const { return m_Visible; }
    void SetVisible(bool visible) { m_Visible = visible; }
    bool IsSelectable() const { return m_Selectable; }
    void SetSelectable(bool selectable) { m_Selectable = selectable; }

    CJString m_Name;
    CSpriteList m_Sprites;
    bool m_Visible = true;
    bool m_Selectable = true;
};
