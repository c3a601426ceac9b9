/*
 * Picks one fixed image by its index in the default frame list. The image, its name and the hash
 * all derive from m_Frame, where 0 stands for none.
 */
#include "game/framework/frameselectors/FrameFrameSelector.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "graphics/frames/sequences/DefaultFrameList.h"

namespace {

void RegisterFrameFrameSelector(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Frame", TATTERLY_MEMBER(CFrameFrameSelector, m_Frame),
                                             &GetDefaultFrameList(), kPropertyListed, nullptr, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameFrameSelector, CNonAnimatedFrameSelector, 1.0f, &RegisterFrameFrameSelector)

CFrame* CFrameFrameSelector::GetFrame(CSprite*)
{
    // Negative indices count as none too.
    return m_Frame > 0 ? GetFirstFrameOfSequence(m_Frame) : nullptr;
}

void CFrameFrameSelector::GetImageName(CJString& out) const
{
    GetChosenEntryName(GetDefaultFrameList(), m_Frame, out);
}

void CFrameFrameSelector::SetImageByName(const CJString& name)
{
    // A name the list lacks clears the choice to 0, after which GetFrame returns null.
    m_Frame = FindChosenEntry(GetDefaultFrameList(), name);
}

uint32_t CFrameFrameSelector::Hash(uint32_t seed) const
{
    // The index is hashed, not the name, so the same frame at another place in the list gives
    // another hash.
    return HashWord(seed, m_Frame);
}
