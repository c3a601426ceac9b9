#pragma once

#include "core/lists/DynamicList.h"

#include <cstdint>
#include <vector>

class CBlitAmplifyLight;
class CBlitAsShadow;
class CBlitNormal;
class CBlitTrans;
class CBlitType;

// The named blit types, in the order whose indices "Blit Type" properties store: 0 "Transparent Mask", 1 "Blend
// Black Bias", 2 "Blend Test Light", 3 "Blit As Shadow", 4 "Normal", 5 "Normal Scale", 6 "Blend Amplify Light".
// Each entry's value is the blit type's slot in this list, never a pointer.
class CBlitTypeList : public CDynamicList {
public:
    CBlitTypeList() = default;
    CBlitTypeList(const CBlitTypeList&) = delete;
    CBlitTypeList& operator=(const CBlitTypeList&) = delete;

    int32_t Add(const char* name, CBlitType& blitType);
    // An index outside the list (from a damaged object file) answers entry 0, the default of every "Blit Type"
    // property; null only while the list is empty.
    CBlitType* GetBlitType(int32_t index) const;
    // -1 when the blit type is not listed.
    int32_t FindBlitType(const CBlitType* blitType) const;

private:
    std::vector<CBlitType*> m_Types;
};

// Built on the first call, which constructs every listed blit type in list order.
CBlitTypeList& GetBlitTypeList();
// "Transparent Mask", the default blit type.
CBlitTrans& GetBlitTrans();
// "Normal", with which frames are copied between depths.
CBlitNormal& GetBlitNormal();
// "Blit As Shadow".
CBlitAsShadow& GetBlitAsShadow();
// "Blend Amplify Light".
CBlitAmplifyLight& GetBlitAmplifyLight();
