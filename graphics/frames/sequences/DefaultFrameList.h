#pragma once

#include "object/libraries/ObjectFileArrayProxy.h"

#include <cstdint>

class CClassInfo;
class CFrame;
class CJString;
class CObject;

// "Frames": a list without entries of its own, whose entry i is the first frame of the sequence list's entry i.
class CDefaultFrameList : public CObjectFileArrayProxy {
public:
    CObjectFileArray& GetTarget() const override;
    CJString& GetListName(CJString& name) const override;
    CClassInfo* GetElementClassInfo() const override;
    // The first frame of the sequence, which is read whole.
    CObject* GetObjectAt(int32_t index) override;
    CObject* GetItemObject(int32_t index) override { return GetObjectAt(index); }
    CObject* GetItemObjectForEditing(int32_t index) override { return GetObjectAt(index); }

    void LoadAllItems();
    void PreloadAllItems();
};

// Frame 0 of the sequence list's entry at that index; null when the sequence has no frame.
CFrame* GetFirstFrameOfSequence(int32_t index);

CDefaultFrameList& GetDefaultFrameList();
