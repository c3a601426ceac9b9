#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "graphics/frames/colours/Color.h"
#include "game/framework/plugins/SpritePlugInSimultaneous.h"
#include "game/framework/sprites/FPoint.h"

#include <cstdint>
#include <memory>

class CBlitType;
class CClassInfo;
class CFrame;
class CFrameInterface;
class CHitPolygon;
class CMessage;
class CSequence;
class CSpriteAI;
class CSpritePlugIn;
struct CRect;

// Bits of a sprite's "Flags".
enum : uint32_t {
    SpriteVisible = 0x01,      // draws; point hit tests and collisions answer false without it
    SpriteInteractive = 0x02,  // QueryAI asks the AI chain; collision parts count; needed to be touched
    SpriteDeleted = 0x04,      // the owning list destroys the sprite at the end of its update pass
    SpriteNoMotion = 0x08,     // velocity and acceleration are not applied
    SpriteNoShadow = 0x20,     // the shadow pass draws nothing
    SpriteBringToFront = 0x40, // the owning list moves the sprite to index 0 at the end of its update pass
    SpriteDefaultFlags = SpriteVisible | SpriteInteractive
};

// What the level editor's move-and-rotate tools need of an object they transform.
struct CEditTransformRecord {
    CFPoint m_Offset;
    float m_Scale = 1.0f;
    float m_Rotation = 0.0f;
    float m_StepX = 0.1f;
    float m_StepY = 0.1f;
};

// The game's object on a playfield: every customer, station, worker, button, effect and decoration. A sprite has a
// position, an angle, a scale, a tint whose alpha is its opacity, an animation in an "Image Sequence", flags, a
// chain of AIs (which it owns through its head) and a container of plug-ins. Sprites live in sprite lists, which
// update, draw and message them in a fixed order.
class CSprite : public CObject {
    TATTERLY_DECLARE_CLASS(CSprite)

public:
    CSprite();
    // Clears the dragged-sprite record and the currently-updating sprite when they name this sprite, and destroys
    // the AI chain and the plug-ins.
    ~CSprite() override;

    // The draw passes; each draws at the sprite's place through a rotate-and-scale proxy over the target, and
    // nothing while the sprite is hidden.
    virtual void Draw(CFrameInterface& target);
    virtual void PreDraw(CFrameInterface& target);
    virtual void PostDraw(CFrameInterface& target);
    virtual void DrawDeferred(CFrameInterface& target);
    // PreDraw, Draw, PostDraw and DrawDeferred in that order.
    virtual void DrawAllPasses(CFrameInterface& target);
    virtual void DrawShadow(CFrameInterface& target);
    virtual void ForwardToAI(int32_t value);
    // Fetches the current frame so that it is loaded; draws nothing.
    virtual void PreloadFrame(CFrameInterface& target);
    // One fixed step of 1/60 s.
    virtual void Update();
    // The AI chain, then the plug-ins.
    virtual void OnMessage(CMessage& message);
    virtual void FillEditTransform(CEditTransformRecord& record);
    virtual void SetVelocity(const CSprite& other);
    virtual void ScaleAbout(float factorX, float factorY, const CFPoint& pivot, bool keepScale);
    virtual void SetScale(const CFPoint& scale);
    virtual void SetUniformScale(float scale);
    virtual CFPoint GetScale() const;
    // True for a sprite that is not interactive; else the AI chain's Query, false without an AI.
    virtual bool QueryAI(int32_t question, int32_t argument);
    // The bounds of everything the four passes draw, relative to the position.
    virtual void GetBounds(CRect& bounds);
    virtual CFPoint GetPosition() const;
    virtual bool TouchesSprite(const CSprite& other) const;
    virtual bool CollidesWith(CSprite& other);
    virtual const CHitPolygon* GetCustomShape();
    virtual CFrame* GetCollisionPart(int32_t index);
    virtual CFrame* GetCurrentFrame();
    virtual int32_t GetCollisionPartCount();
    virtual CFPoint GetCollisionPartOffset(int32_t index);
    // True when every bit of the mask is set.
    virtual bool HasFlags(uint32_t mask) const;
    virtual void SetVisible(bool visible);
    virtual void SetNoShadow(bool noShadow);

    // Links the AI at the end of the chain (the sprite owns it from now on) and calls its OnAttach.
    void AddAI(CSpriteAI* ai);
    // The same for an AI its maker held: the sprite owns it from here on.
    void AdoptAI(std::unique_ptr<CSpriteAI> ai);
    CSpriteAI* GetAI() const { return m_AI; }
    // The first AI of the chain that is of the class or derives from it; null when none.
    CSpriteAI* FindAIOfClass(const CClassInfo* classInfo) const;
    // Appends the plug-in to "PlugIns" and starts it at once; null is ignored. The sprite owns it from now on.
    void AddPlugIn(CSpritePlugIn* plugIn);
    // Without a class the container itself; else its first direct child of that class (or derived), or null.
    CSpritePlugIn* FindPlugInOfClass(const CClassInfo* classInfo);
    CSpritePlugInSimultaneous& GetPlugIns() { return m_PlugIns; }
    const CSpritePlugInSimultaneous& GetPlugIns() const { return m_PlugIns; }
    void StartPlugIns();
    bool IsStarted() const { return m_Started; }

    void MarkDeleted() { m_Flags |= SpriteDeleted; }
    void ClearDeleted() { m_Flags &= ~SpriteDeleted; }
    void RequestBringToFront() { m_Flags |= SpriteBringToFront; }
    void CancelBringToFront() { m_Flags &= ~SpriteBringToFront; }
    uint32_t GetFlags() const { return m_Flags; }
    void SetFlags(uint32_t flags) { m_Flags = flags; }

    void SetPosition(float x, float y);
    float GetAngle() const { return m_Angle; }
    void SetAngle(float radians) { m_Angle = radians; }
    // The colour's alpha becomes round(opacity x 255); red, green and blue stay.
    void SetOpacity(float opacity);
    const CColor& GetColor() const { return m_Color; }
    void SetColor(const CColor& color) { m_Color = color; }
    void SetDeferredImage(bool deferred) { m_DeferredImage = deferred; }
    bool IsDeferredImage() const { return m_DeferredImage; }
    CBlitType* GetImageBlitType() const { return m_ImageBlitType; }
    void SetImageBlitType(CBlitType* blitType) { m_ImageBlitType = blitType; }
    int32_t GetHueStyle() const { return m_HueStyle; }
    // -1 draws the frames as they are.
    void SetHueStyle(int32_t style) { m_HueStyle = style; }
    CFPoint GetVelocity() const { return m_Velocity; }
    void SetVelocity(float x, float y) { m_Velocity = {x, y}; }
    CFPoint GetAcceleration() const { return m_Acceleration; }
    void SetAcceleration(float x, float y) { m_Acceleration = {x, y}; }
    const CJString& GetScriptingName() const { return m_ScriptingName; }
    void SetScriptingName(const CJString& name) { m_ScriptingName = name; }
    bool IsHitTestDrawing() const { return m_HitTestDrawing; }

    // Stores the frame position and its floor as the frame index.
    void SetFrame(float frame);
    float GetFramePosition() const { return m_FramePosition; }
    int32_t GetFrameIndex() const { return m_FrameIndex; }
    // Moves the frame position on by the sequence's rate; true when it wrapped past the end.
    bool AdvanceFrame(float dt);
    // The sequence of the id, null for 0 (or an id the list does not know).
    CSequence* GetSequence() const;
    int32_t GetSequenceId() const { return m_ImageSequence; }
    // Keeps the frame inside the new sequence.
    void SetSequence(int32_t id);
    // The y by which sprites sort: the position's y minus the sequence's "Image/Y-Sort".
    float GetBaseY() const;
    // True when the point was within the distance, which then puts the sprite exactly on it.
    bool MoveTowards(const CFPoint& point, float distance);
    void RotateAbout(float angle, const CFPoint& pivot, bool keepAngle);
    float DistanceSquaredTo(const CSprite& other) const;
    // With threshold 0 any non-zero channel of the drawn pixel hits; above 0, an alpha above the threshold.
    bool HitTestPoint(float x, float y, int32_t threshold);
    bool HitTestCollisionParts(float x, float y);

    // Members in the order the class lays them out; the properties name some of them.
    CSpriteAI* m_AI = nullptr; // "AI": owned head of the chain
    CBlitType* m_ImageBlitType = nullptr;
    CFPoint m_Velocity;     // pixels per step
    CFPoint m_Acceleration; // pixels per step per step
    CJString m_ScriptingName;
    bool m_Started = false;
    float m_FramePosition = 0.0f; // in frames
    int32_t m_FrameIndex = 0;
    CFPoint m_Position;
    float m_Angle = 0.0f; // radians
    CFPoint m_Scale{1.0f, 1.0f};
    CColor m_Color;
    int32_t m_ImageSequence = 0;
    int32_t m_HueStyle = -1;
    uint32_t m_Flags = SpriteDefaultFlags;
    bool m_DeferredImage = false;
    CSpritePlugInSimultaneous m_PlugIns; // "PlugIns"
    bool m_HitTestDrawing = false;

private:
    void DrawOwnImage(CFrameInterface& proxy);
    void DrawPass(CFrameInterface& target, int32_t pass);
};

// The sprite running its Update now, or null; cleared when that sprite is destroyed during its own update.
CSprite* GetCurrentlyUpdatingSprite();

// The half-size of the square TouchesSprite puts around a sprite, and the offset of shadows (pixels).
constexpr float kSpriteTouchHalfSize = 8.0f;
constexpr int32_t kSpriteShadowOffsetX = 10;
constexpr int32_t kSpriteShadowOffsetY = 10;
