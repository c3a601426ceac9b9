#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

class CExpression;
class CFrameInterface;
class CJString;
class CMessage;
class CSprite;

// What one update step hands a plug-in. The callee sets m_Done to say it has finished; containers read it to decide
// when to move on. m_Dt is the sprite's fixed step (1/60 s), not the measured frame time.
struct CPlugInUpdateInfo {
    float m_Dt = 0.0f;
    bool m_Done = false;
};

// What a draw hook gets: the proxy draws at the sprite's origin, rotated, scaled and placed with the sprite; the
// target is the untransformed destination.
struct CPlugInDrawInfo {
    CFrameInterface* m_ProxyFrame = nullptr;
    CFrameInterface* m_TargetFrame = nullptr;
};

// The base of event records offered to plug-ins one after another until one of them takes the event.
struct CPlugInEvent {
    bool m_Handled = false;
};

// What a start hands a plug-in; nothing travels in it yet, but every plug-in's Start takes it so that a later
// kind of start can carry data without touching the protocol.
struct CPlugInStartContext {};

// A small scripted behaviour of a sprite. Plug-ins compose into trees of containers (sequences, simultaneous sets)
// in object files; every hook here does nothing in the base, so a leaf overrides only what it needs.
class CSpritePlugIn : public CObject {
    TATTERLY_DECLARE_CLASS(CSpritePlugIn)

public:
    CSpritePlugIn() { ConstructMembers(); }
    ~CSpritePlugIn() override { DestroyMembers(); }

    virtual void OnMessage(CMessage& message);
    // Stores the owner; containers pass it on to every child.
    virtual void SetSprite(CSprite* sprite);
    virtual void Update(CPlugInUpdateInfo& info);
    virtual void Start(const CPlugInStartContext& context);
    virtual void OnEvent(CPlugInEvent& event);
    virtual void OnPreDraw(const CPlugInDrawInfo& info);
    // Before the sprite's own image.
    virtual void OnDrawBegin(const CPlugInDrawInfo& info);
    // After the AI chain's draw.
    virtual void OnDrawEnd(const CPlugInDrawInfo& info);
    virtual void OnPostDraw(const CPlugInDrawInfo& info);
    virtual void OnDrawDeferred(const CPlugInDrawInfo& info);
    // A value passed through the plug-ins for each to adjust (containers thread it through every child); the base
    // answers it unchanged.
    virtual float FilterValue(float value, int32_t extra);

    CSprite* GetSprite() const { return m_Sprite; }

    // The expression evaluated on behalf of the owner, with this plug-in as the asking scope: its float value, or 0
    // for no expression.
    float EvaluateFloat(CExpression* expression);
    // The same evaluation's text form; the empty text for no expression.
    CJString EvaluateText(CExpression* expression);

private:
    // Not saved: the sprite sets it (and containers refresh it before each dispatch).
    CSprite* m_Sprite = nullptr;
};
