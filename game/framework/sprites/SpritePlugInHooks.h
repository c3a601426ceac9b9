#pragma once

// Left from before the plug-in classes existed: a sprite now embeds its "PlugIns" container and calls it directly,
// so nothing reads these hooks any more. The plug-in library still installs them; delete this file together with
// game/framework/plugins/SpritePlugInHooksInstall.*.

#include <cstdint>

class CClassInfo;
class CFrameInterface;
class CMessage;
class CSprite;
class CSpritePlugIn;

// The moments at which a sprite offers drawing to its plug-ins.
enum class ESpritePlugInDraw : int32_t { PreDraw, DrawBegin, DrawEnd, PostDraw, DrawDeferred };

struct CSpritePlugInHooks {
    // A new, empty "simultaneous" container for a sprite's "PlugIns"; the sprite owns it.
    CSpritePlugIn* (*m_CreateContainer)() = nullptr;
    // Destroys a container (or any plug-in) with everything it owns.
    void (*m_Destroy)(CSpritePlugIn* plugIn) = nullptr;
    void (*m_SetSprite)(CSpritePlugIn* plugIn, CSprite* sprite) = nullptr;
    void (*m_Start)(CSpritePlugIn* plugIn) = nullptr;
    // One update with a fresh update record {dt, done = false}; the answer is the record's done flag.
    bool (*m_Update)(CSpritePlugIn* plugIn, float dt) = nullptr;
    void (*m_OnMessage)(CSpritePlugIn* plugIn, CMessage& message) = nullptr;
    // One of the draw operations with the record {proxy frame, target frame}.
    void (*m_Draw)(CSpritePlugIn* plugIn, ESpritePlugInDraw moment, CFrameInterface& proxy,
                   CFrameInterface& target) = nullptr;
    // Appends the plug-in as the last child of the container, which owns it from then on.
    void (*m_Append)(CSpritePlugIn* container, CSpritePlugIn* plugIn) = nullptr;
    // The first direct child of the container that is of the class or derives from it; null when none.
    CSpritePlugIn* (*m_FindChildOfClass)(CSpritePlugIn* container, const CClassInfo* classInfo) = nullptr;
};

// The installed hooks are copied; a hook left null does nothing (m_CreateContainer null: sprites have no plug-ins).
void SetSpritePlugInHooks(const CSpritePlugInHooks& hooks);
const CSpritePlugInHooks& GetSpritePlugInHooks();
