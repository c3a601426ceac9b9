/*
 * Spreads the calls made on a container over its child plug-ins. Subclasses say which children
 * exist through GetChildCount and GetChild, and may narrow the active ones through GetActiveCount
 * and GetActiveChild, which is how a sequence runs one step at a time. Updates, starts, events,
 * messages and draws reach active children, while the owner sprite and value filtering reach them
 * all. Empty slots are passed over throughout.
 */
#include "game/framework/plugins/SpritePlugInProxy.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"

namespace {

void RegisterSpritePlugInProxy(CClassInfo* classInfo)
{
    classInfo->SetCategory("Script");
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CSpritePlugInProxy, CSpritePlugIn, 1.0f, &RegisterSpritePlugInProxy)

bool CSpritePlugInProxy::Append(CSpritePlugIn*)
{
    return false;
}

void CSpritePlugInProxy::AppendToArray(const char* arrayName, CSpritePlugIn* plugIn)
{
    if (!plugIn)
        return;
    // The name must be that of an array property registered for the object's class, because the
    // result is cast and used without a test.
    const auto* const array = static_cast<const CPropertyArrayProperty*>(GetClassInfo()->FindProperty(arrayName));
    const int32_t count = array->GetCount(this);
    // The array grows before the slot is addressed: with two children the count becomes 3 and the
    // plug-in goes into slot 2.
    array->SetCount(this, count + 1);
    *static_cast<CSpritePlugIn**>(array->GetElement(this, count)) = plugIn;
}

int32_t CSpritePlugInProxy::GetActiveCount() const
{
    return GetChildCount();
}

CSpritePlugIn* CSpritePlugInProxy::GetActiveChild(int32_t index) const
{
    return GetChild(index);
}

// Every walk below re-reads the active count after each call: a child's hook may advance a sequence or change the
// children, and the walk must then neither run past the end nor miss the new active child.

void CSpritePlugInProxy::OnMessage(CMessage& message)
{
    for (int32_t i = 0; i < GetActiveCount(); ++i)
        if (CSpritePlugIn* const child = GetActiveChild(i)) {
            // Refreshes the owner first, so that a child added since the last SetSprite still
            // knows its sprite when it handles the message.
            child->SetSprite(GetSprite());
            child->OnMessage(message);
        }
}

void CSpritePlugInProxy::SetSprite(CSprite* sprite)
{
    // The container stores the sprite too, since OnMessage hands GetSprite() on to the children.
    CSpritePlugIn::SetSprite(sprite);
    for (int32_t i = 0; i < GetChildCount(); ++i)
        if (CSpritePlugIn* const child = GetChild(i))
            child->SetSprite(sprite);
}

void CSpritePlugInProxy::Update(CPlugInUpdateInfo& info)
{
    // Collected apart from info.m_Done, which is reset for each child. If the first of three
    // finishes and the others do not, the flag is false after the last call, yet the container
    // reports done. The remaining children are still updated.
    bool anyDone = false;
    for (int32_t i = 0; i < GetActiveCount(); ++i)
        if (CSpritePlugIn* const child = GetActiveChild(i)) {
            info.m_Done = false;
            child->Update(info);
            anyDone = anyDone || info.m_Done;
        }
    // With no active child this gives false, even if the flag came in set.
    info.m_Done = anyDone;
}

void CSpritePlugInProxy::Start(const CPlugInStartContext& context)
{
    for (int32_t i = 0; i < GetActiveCount(); ++i)
        if (CSpritePlugIn* const child = GetActiveChild(i))
            child->Start(context);
}

void CSpritePlugInProxy::OnEvent(CPlugInEvent& event)
{
    for (int32_t i = 0; i < GetActiveCount() && !event.m_Handled; ++i)
        if (CSpritePlugIn* const child = GetActiveChild(i))
            child->OnEvent(event);
}

namespace {

using DrawHook = void (CSpritePlugIn::*)(const CPlugInDrawInfo&);

// The hook is a pointer to a virtual method, so the call reaches the child's own override.
void DrawActiveChildren(const CSpritePlugInProxy& proxy, DrawHook hook, const CPlugInDrawInfo& info)
{
    for (int32_t i = 0; i < proxy.GetActiveCount(); ++i)
        if (CSpritePlugIn* const child = proxy.GetActiveChild(i))
            (child->*hook)(info);
}

} // namespace

void CSpritePlugInProxy::OnPreDraw(const CPlugInDrawInfo& info)
{
    DrawActiveChildren(*this, &CSpritePlugIn::OnPreDraw, info);
}

void CSpritePlugInProxy::OnDrawBegin(const CPlugInDrawInfo& info)
{
    DrawActiveChildren(*this, &CSpritePlugIn::OnDrawBegin, info);
}

void CSpritePlugInProxy::OnDrawEnd(const CPlugInDrawInfo& info)
{
    DrawActiveChildren(*this, &CSpritePlugIn::OnDrawEnd, info);
}

void CSpritePlugInProxy::OnPostDraw(const CPlugInDrawInfo& info)
{
    DrawActiveChildren(*this, &CSpritePlugIn::OnPostDraw, info);
}

void CSpritePlugInProxy::OnDrawDeferred(const CPlugInDrawInfo& info)
{
    DrawActiveChildren(*this, &CSpritePlugIn::OnDrawDeferred, info);
}

float CSpritePlugInProxy::FilterValue(float value, int32_t extra)
{
    // Order matters: for a value of 10, a child that doubles followed by one that adds 1 gives 21,
    // the reverse 22.
    for (int32_t i = 0; i < GetChildCount(); ++i)
        if (CSpritePlugIn* const child = GetChild(i))
            value = child->FilterValue(value, extra);
    return value;
}
