/*
 * Connects sprites to the plug-in classes through a table of plain functions, so that sprite code
 * needs no plug-in types. Most of the functions forward to the matching virtual method of the
 * container, which CreateContainer makes and Destroy deletes. The table is installed during static
 * initialisation and can be installed again by an explicit call.
 */
#include "game/framework/plugins/SpritePlugInHooksInstall.h"

#include "game/framework/plugins/SpritePlugInSimultaneous.h"
#include "game/framework/sprites/SpritePlugInHooks.h"
#include "object/Object.h"

namespace {

CSpritePlugIn* CreateContainer()
{
    return new CSpritePlugInSimultaneous;
}

void Destroy(CSpritePlugIn* plugIn)
{
    delete plugIn;
}

void SetSprite(CSpritePlugIn* plugIn, CSprite* sprite)
{
    plugIn->SetSprite(sprite);
}

void Start(CSpritePlugIn* plugIn)
{
    plugIn->Start(CPlugInStartContext{});
}

bool Update(CSpritePlugIn* plugIn, float dt)
{
    // The flag starts false on each call, so the result speaks for this step alone and not for an
    // earlier one.
    CPlugInUpdateInfo info{dt, false};
    plugIn->Update(info);
    return info.m_Done;
}

void OnMessage(CSpritePlugIn* plugIn, CMessage& message)
{
    plugIn->OnMessage(message);
}

void Draw(CSpritePlugIn* plugIn, ESpritePlugInDraw moment, CFrameInterface& proxy, CFrameInterface& target)
{
    const CPlugInDrawInfo info{&proxy, &target};
    // Exactly one hook runs per call; the sprite's drawing code decides the order of the moments.
    switch (moment) {
    case ESpritePlugInDraw::PreDraw:
        plugIn->OnPreDraw(info);
        break;
    case ESpritePlugInDraw::DrawBegin:
        plugIn->OnDrawBegin(info);
        break;
    case ESpritePlugInDraw::DrawEnd:
        plugIn->OnDrawEnd(info);
        break;
    case ESpritePlugInDraw::PostDraw:
        plugIn->OnPostDraw(info);
        break;
    case ESpritePlugInDraw::DrawDeferred:
        plugIn->OnDrawDeferred(info);
        break;
    }
}

// Takes ownership in every case: the container keeps the plug-in or it is deleted here, so the
// caller must not use the pointer afterwards unless it knows the container accepted it.
void Append(CSpritePlugIn* container, CSpritePlugIn* plugIn)
{
    auto* const proxy = dynamic_cast<CSpritePlugInProxy*>(container);
    // The caller handed the plug-in over: one that no container takes must not leak.
    if (!proxy || !proxy->Append(plugIn))
        delete plugIn;
}

// Looks at the container's direct children only, active or not, and does not descend into nested
// containers. The first match wins, and an object of a derived class counts as a match.
CSpritePlugIn* FindChildOfClass(CSpritePlugIn* container, const CClassInfo* classInfo)
{
    const auto* const proxy = dynamic_cast<CSpritePlugInProxy*>(container);
    if (!proxy)
        return nullptr;
    for (int32_t i = 0; i < proxy->GetChildCount(); ++i)
        if (CSpritePlugIn* const child = proxy->GetChild(i); child && child->IsKindOf(classInfo))
            return child;
    return nullptr;
}

// Sprites read from the first object file on have their container.
const bool g_Installed = (InstallSpritePlugInHooks(), true);

} // namespace

void InstallSpritePlugInHooks()
{
    CSpritePlugInHooks hooks;
    hooks.m_CreateContainer = &CreateContainer;
    hooks.m_Destroy = &Destroy;
    hooks.m_SetSprite = &SetSprite;
    hooks.m_Start = &Start;
    hooks.m_Update = &Update;
    hooks.m_OnMessage = &OnMessage;
    hooks.m_Draw = &Draw;
    hooks.m_Append = &Append;
    hooks.m_FindChildOfClass = &FindChildOfClass;
    SetSpritePlugInHooks(hooks);
}
