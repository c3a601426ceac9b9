#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

class CFrameInterface;
class CSprite;
struct CSpriteAIUpdateRecord;

// What a print plug-in prints: a value's text, into a frame, at a point, for a sprite (the context, which frame
// selectors may consult; may be null).
struct CPrintRecord {
    CJString m_Text;
    CFrameInterface* m_Frame = nullptr;
    float m_X = 0.0f;
    float m_Y = 0.0f;
    CSprite* m_Context = nullptr;
};

// A way of showing a value on a sprite, owned by the plug-in that prints: as text, as a row of dots, or not at all.
// Not a sprite plug-in itself.
class CPrintPlugIn : public CObject {
    TATTERLY_DECLARE_CLASS(CPrintPlugIn)

public:
    CPrintPlugIn() { ConstructMembers(); }
    ~CPrintPlugIn() override { DestroyMembers(); }

    virtual void Print(const CPrintRecord& record) = 0;
    // One step of whatever the printer animates; nothing in the base.
    virtual void Advance(const CSpriteAIUpdateRecord& record);
};
