/*
 * Builds the listed blit types together in one static registry and finds them by index or by
 * address. Whichever accessor is called first constructs the whole registry, and the references it
 * gives out stay valid until the program ends. The list holds plain pointers to the registry's
 * members and does not own them.
 */
#include "graphics/blit/BlitTypeList.h"

#include "graphics/blit/BlitAmplifyLight.h"
#include "graphics/blit/BlitAsShadow.h"
#include "graphics/blit/BlitBlackBias.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTrans.h"

namespace {

// Every listed blit type, constructed in list order in one place, so the stored indices cannot drift: a blit type
// joins the list right after it is built. "Transparent Mask" comes first.
struct CBlitTypeRegistry {
    // Members are constructed in the order declared, so the list and m_Trans must stay ahead of
    // the blit types that are handed m_Trans, and m_BlackBias ahead of m_AmplifyLight.
    CBlitTypeList m_List;
    CBlitTrans m_Trans;
    CBlitBlackBias m_BlackBias{m_Trans};
    // A second object of the same class, so its opacity is separate from that of m_BlackBias.
    CBlitBlackBias m_TestLight{m_Trans};
    CBlitAsShadow m_Shadow;
    CBlitNormal m_Normal{m_Trans};
    CBlitNormalScale m_NormalScale;
    CBlitAmplifyLight m_AmplifyLight{m_Trans, m_BlackBias};

    CBlitTypeRegistry()
    {
        m_List.Add("Transparent Mask", m_Trans);
        m_List.Add("Blend Black Bias", m_BlackBias);
        m_List.Add("Blend Test Light", m_TestLight);
        m_List.Add("Blit As Shadow", m_Shadow);
        m_List.Add("Normal", m_Normal);
        m_List.Add("Normal Scale", m_NormalScale);
        m_List.Add("Blend Amplify Light", m_AmplifyLight);
    }
};

CBlitTypeRegistry& GetRegistry()
{
    static CBlitTypeRegistry registry;
    return registry;
}

} // namespace

int32_t CBlitTypeList::Add(const char* name, CBlitType& blitType)
{
    // The size before the push is the position the pointer is about to take: the third blit type
    // gets slot 2.
    const auto slot = static_cast<unsigned int>(m_Types.size());
    m_Types.push_back(&blitType);
    return CDynamicList::Add(name, slot);
}

CBlitType* CBlitTypeList::GetBlitType(int32_t index) const
{
    if (GetCount() == 0)
        return nullptr;
    if (index < 0 || static_cast<uint32_t>(index) >= GetCount())
        index = 0;
    // The entry's value, not its index, leads to the pointer.
    const unsigned int slot = GetValue(index);
    return slot < m_Types.size() ? m_Types[slot] : nullptr;
}

int32_t CBlitTypeList::FindBlitType(const CBlitType* blitType) const
{
    for (size_t slot = 0; slot < m_Types.size(); ++slot) {
        if (m_Types[slot] == blitType)
            return FindByValue(static_cast<unsigned int>(slot));
    }
    return -1;
}

CBlitTypeList& GetBlitTypeList()
{
    return GetRegistry().m_List;
}

CBlitTrans& GetBlitTrans()
{
    return GetRegistry().m_Trans;
}

CBlitNormal& GetBlitNormal()
{
    return GetRegistry().m_Normal;
}

CBlitAsShadow& GetBlitAsShadow()
{
    return GetRegistry().m_Shadow;
}

CBlitAmplifyLight& GetBlitAmplifyLight()
{
    return GetRegistry().m_AmplifyLight;
}
