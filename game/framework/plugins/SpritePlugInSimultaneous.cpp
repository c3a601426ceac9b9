/*
 * Publishes the child array of the side-by-side container to the class system and gives the proxy
 * base access to it by index and by append.
 */
#include "game/framework/plugins/SpritePlugInSimultaneous.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"

namespace {

void RegisterSpritePlugInSimultaneous(CClassInfo* classInfo)
{
    // The element property describes one pointer slot inside the array, not a member of the class,
    // hence offset 0 and a pointer's size.
    auto* const element = new CPObjectProperty("Simultaneous PlugIn", 0, static_cast<int32_t>(sizeof(CSpritePlugIn*)),
                                                CSpritePlugIn::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Simultaneous PlugIns",
                                                      TATTERLY_MEMBER(CSpritePlugInSimultaneous, m_PlugIns),
                                                      "m_PlugIns", true, element, kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInSimultaneous, CSpritePlugInProxy, 1.0f, &RegisterSpritePlugInSimultaneous)

CSpritePlugIn* CSpritePlugInSimultaneous::GetChild(int32_t index) const
{
    // With two children, index 2 or -1 gives null.
    return index >= 0 && index < m_PlugIns.GetCount() ? m_PlugIns[index] : nullptr;
}

bool CSpritePlugInSimultaneous::Append(CSpritePlugIn* plugIn)
{
    // The name must match the one registered above.
    AppendToArray("Simultaneous PlugIns", plugIn);
    return true;
}
