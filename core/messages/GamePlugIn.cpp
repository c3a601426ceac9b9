#include "core/messages/GamePlugIn.h"

#include "core/timing/Timing.h"

namespace {

void FreeGamePlugInStorage()
{
    GetGamePlugInList().FreeStorage();
}

// Plug-ins that die after this has run find the list empty; one made after it registers in a fresh array.
CAtExitCall g_FreeGamePlugInStorageAtExit(&FreeGamePlugInStorage);

} // namespace

CGamePlugIn::CGamePlugIn()
{
    GetGamePlugInList().Add(this);
}

CGamePlugIn::~CGamePlugIn()
{
    GetGamePlugInList().Remove(this);
}

void CGamePlugInList::Remove(CGamePlugIn* plugIn)
{
    const uint32_t countBefore = m_PlugIns.GetCount();
    const uint32_t index = m_PlugIns.RemoveValue(plugIn);
    if (index >= countBefore)
        return;
    for (SWalk* walk = m_Walks; walk; walk = walk->m_Outer) {
        if (index < walk->m_Next)
            --walk->m_Next;
        if (index < walk->m_End)
            --walk->m_End;
    }
}

bool CGamePlugInList::Broadcast(CMessage& message)
{
    // Handlers may make and destroy plug-ins (a key that closes a window, a sound that ends an effect): the walk
    // goes by index over the plug-ins that were there when it began, and removals shift its positions, so no
    // plug-in is called after its destruction or skipped because another left.
    SWalk walk{0, m_PlugIns.GetCount(), m_Walks};
    m_Walks = &walk;
    bool handled = false;
    while (walk.m_Next < walk.m_End) {
        CGamePlugIn* const plugIn = m_PlugIns[walk.m_Next++];
        if (plugIn->HandleMessage(message))
            handled = true;
    }
    m_Walks = walk.m_Outer;
    return handled;
}

CGamePlugInList& GetGamePlugInList()
{
    static CGamePlugInList* const list = new CGamePlugInList;
    return *list;
}
