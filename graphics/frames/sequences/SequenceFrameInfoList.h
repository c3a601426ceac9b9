#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

// Where one frame of a sequence lies in its cache strip (left, top, right, bottom) and where its upper-left corner
// lies relative to its hot spot.
class CFrameInfo : public CObject {
    TATTERLY_DECLARE_CLASS(CFrameInfo)

public:
    CFrameInfo() { ConstructMembers(); }
    ~CFrameInfo() override { DestroyMembers(); }

    int32_t m_Left = 0;
    int32_t m_Top = 0;
    int32_t m_Right = 0;
    int32_t m_Bottom = 0;
    int32_t m_UpperLeftXOffset = 0;
    int32_t m_UpperLeftYOffset = 0;
};

// The record a sequence cache keeps beside the sequence: how its frames were built and where each lies in the strip;
// a null element stands for a frame that is missing.
class CSequenceFrameInfoList : public CObject {
    TATTERLY_DECLARE_CLASS(CSequenceFrameInfoList)

public:
    CSequenceFrameInfoList() { ConstructMembers(); }
    ~CSequenceFrameInfoList() override { DestroyMembers(); }

    // Files of an older form name the blit type "BlitType", with its index as a number.
    void ReadCustomProperties(const CJString& name, const CJString& value, CObjectStream& stream) override;

    int32_t GetInfoCount() const { return m_ChildList.GetCount(); }
    CFrameInfo* GetInfo(int32_t index) const { return m_ChildList[index]; }
    // Appends the info (may be null), which the list then owns.
    void AddInfo(CFrameInfo* info);

    bool m_WasRLE = false;
    uint32_t m_Flags = 0;
    int32_t m_BlitTypeIndex = 0;
    float m_FramesPerSecond = 0.0f;
    CPropertyArray<CFrameInfo*> m_ChildList;
};
