/*
 * Gives frame selectors their default behaviour and the helpers they share for names, indices and
 * hashes. Draw relies on the derived class's GetFrame; the other defaults suit a selector with no
 * choice and no animation.
 */
#include "game/framework/frameselectors/FrameSelector.h"

#include "core/archives/ZipEntry.h"
#include "core/lists/VirtualArray.h"
#include "core/strings/JString.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CFrameSelector, CObject, 1.0f, nullptr)

uint32_t HashWord(uint32_t seed, int32_t word)
{
    // The word's bytes are hashed as they lie in memory, so the result depends on the machine's
    // byte order.
    return UpdateCrc32(seed, &word, sizeof(word));
}

void GetChosenEntryName(const CVirtualArray& list, int32_t index, CJString& out)
{
    out = "";
    // The sign is tested before the cast to unsigned. Entry 0 is never named, since 0 means none.
    if (index > 0 && static_cast<uint32_t>(index) < list.GetCount())
        list.GetItemNameString(out, index);
}

int32_t FindChosenEntry(const CVirtualArray& list, const CJString& name)
{
    // A negative answer becomes 0, so a name found at entry 0 also reads as none.
    const int32_t index = list.Find(name, -1);
    return index < 0 ? 0 : index;
}

void CFrameSelector::Draw(CFrameInterface& frame, int32_t x, int32_t y, CSprite* context)
{
    if (CFrame* const image = GetFrame(context))
        frame.BlitAt(*image, x, y, GetBlitTrans());
}

void CFrameSelector::GetImageName(CJString& out) const
{
    out = "";
}

void CFrameSelector::SetImageByName(const CJString&) {}

uint32_t CFrameSelector::Hash(uint32_t seed) const
{
    return seed;
}

// The record is left untouched, so m_Wrapped keeps the value its caller gave it.
void CFrameSelector::Advance(CFrameSelectorAdvance&) {}
