#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class CAdvice;

// Every piece of advice in priority order: the general object "Advice Options".
class CAdviceOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CAdviceOptions)

public:
    CAdviceOptions();
    ~CAdviceOptions() override;

    // The first advice that applies and was not given recently; failing that the first that applies; null when none
    // does. With `record` the current profile's history notes it as given now.
    CAdvice* PickNext(bool record);
    // A numbered line per advice that could be given next (title, " - ", a text), for a designer's check.
    CJString DescribeCandidates();

    // Owned; entries may be null in a damaged file.
    CPropertyArray<CAdvice*> m_AdviceList;

private:
    bool IsEligible(int32_t index, bool ignoreRecency) const;
    CJString DescribeEligible(bool ignoreRecency) const;
};

// Null when the content has no "Advice Options": such a game simply gives no advice.
CAdviceOptions* FindAdviceOptions();
