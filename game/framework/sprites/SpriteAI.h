#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

class CFrameInterface;
class CHitPolygon;
class CMessage;
class CSprite;
struct CRect;

// What an AI's Update gets: the sprite and the step (the sprites always pass 1/60 s).
struct CSpriteAIUpdateRecord {
    CSprite* m_Sprite = nullptr;
    float m_Dt = 0.0f;
};

// What an AI's chain draw operations get: the sprite, a proxy that draws at the sprite's origin turned, scaled and
// placed with the sprite, and the frame the proxy draws into.
struct CSpriteAIDrawRecord {
    CSprite* m_Sprite = nullptr;
    CFrameInterface* m_Proxy = nullptr;
    CFrameInterface* m_Target = nullptr;
};

// A behaviour of a sprite. A sprite talks to the head of its chain only; each AI owns its successor and passes draw
// calls, queries and messages on by itself. The update is different: an AI passes it on only when it calls
// ForwardUpdate, so a head can keep the AIs behind it still. An AI that overrides a chain operation takes over the
// rest of the chain for that call and must call the successor itself if the successor is to see it.
class CSpriteAI : public CObject {
    TATTERLY_DECLARE_CLASS(CSpriteAI)

public:
    CSpriteAI() { ConstructMembers(); }
    // Destroys the successor, and so the rest of the chain.
    ~CSpriteAI() override;

    // Called by CSprite::AddAI once the AI is linked.
    virtual void OnAttach(CSprite* sprite);
    // Called by the sprite on the head AI once, before its first Update.
    virtual void Start();
    virtual void Update(const CSpriteAIUpdateRecord& record) = 0;
    // The hooks get the target frame, in which the hook applies the sprite's position itself.
    virtual void PreDrawHook(CSprite* sprite, CFrameInterface& target);
    virtual void PreDraw(const CSpriteAIDrawRecord& record);
    virtual void DrawHook(CSprite* sprite, CFrameInterface& target);
    virtual void Draw(const CSpriteAIDrawRecord& record);
    virtual void PostDrawHook(CSprite* sprite, CFrameInterface& target);
    virtual void PostDraw(const CSpriteAIDrawRecord& record);
    virtual void DrawDeferred(const CSpriteAIDrawRecord& record);
    // An AI that covers an area fills in its rectangle; the base leaves it as it is.
    virtual void GetExtent(CRect& extent);
    // A question code and its argument, from CSprite::QueryAI: the successor's answer; false at the end of the chain.
    virtual bool Query(CSprite* sprite, int32_t question, int32_t argument);
    virtual void OnMessage(CMessage& message);
    // Called on the head by CSprite::DrawShadow after the shadow.
    virtual void ShadowHook(CSprite* sprite, CFrameInterface& target);
    // Called on the head by CSprite::ForwardToAI.
    virtual void Notify(CSprite* sprite, int32_t value);
    // The successor's answer, null at the end; a shape replaces the sprite's pixel hit test. Points are relative
    // to the sprite's position.
    virtual const CHitPolygon* GetCustomShape();

    // The successor's Update with the same record; nothing at the end of the chain.
    void ForwardUpdate(const CSpriteAIUpdateRecord& record);

    CSpriteAI* GetSuccessor() const { return m_Successor; }
    // Links an AI (or null) behind this one and answers the one that stood there, which the caller now owns.
    CSpriteAI* ReplaceSuccessor(CSpriteAI* successor);
    CSprite* GetOwner() const { return m_Owner; }
    void SetOwner(CSprite* owner) { m_Owner = owner; }
    bool HasBeenUpdated() const { return m_HasBeenUpdated; }
    void SetHasBeenUpdated(bool updated) { m_HasBeenUpdated = updated; }

    // Owned; written as the nested "Next AI" of each AI object, so a chain is stored as nested objects.
    CSpriteAI* m_Successor = nullptr;
    bool m_HasBeenUpdated = false;

private:
    CSprite* m_Owner = nullptr;
};
