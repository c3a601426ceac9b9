#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

class CFrame;
class CFrameInterface;
class CJString;
class CSprite;
class CVirtualArray;

// What advancing a frame selector hands it: the sprite it draws for and the step, and back the news that an
// animation ran past its end (or turned) during the step.
struct CFrameSelectorAdvance {
    CSprite* m_Sprite = nullptr;
    float m_Dt = 0.0f;
    bool m_Wrapped = false;
};

// A small object that says which image to draw: a fixed frame, a fixed frame of a sequence, a sequence looping at a
// speed, or one running back and forth. Its owner advances it with the time step and asks it for the frame.
class CFrameSelector : public CObject {
    TATTERLY_DECLARE_CLASS(CFrameSelector)

public:
    CFrameSelector() { ConstructMembers(); }
    ~CFrameSelector() override { DestroyMembers(); }

    // The frame to draw, or null; `context` is the sprite the owner draws for (may be null).
    virtual CFrame* GetFrame(CSprite* context) = 0;
    // The frame, when there is one, blitted at (x, y) with the transparent blit.
    virtual void Draw(CFrameInterface& frame, int32_t x, int32_t y, CSprite* context);
    // The name of the chosen sequence or frame; empty for none.
    virtual void GetImageName(CJString& out) const;
    // Chooses the sequence or frame of that name.
    virtual void SetImageByName(const CJString& name);
    // The seed carried on with the choice, so that a change of choice changes the answer.
    virtual uint32_t Hash(uint32_t seed) const;
    virtual void Advance(CFrameSelectorAdvance& record);
};

// The engine's CRC step of a seed with one 32-bit word.
uint32_t HashWord(uint32_t seed, int32_t word);

// The name of the entry a selector chooses, empty for none (0) or an index the list does not have; and the entry of
// a name, 0 for none when the list lacks it.
void GetChosenEntryName(const CVirtualArray& list, int32_t index, CJString& out);
int32_t FindChosenEntry(const CVirtualArray& list, const CJString& name);
