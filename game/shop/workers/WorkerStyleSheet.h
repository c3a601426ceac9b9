#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"

#include <cstdint>

// The look of a worker of the shop (the player character, an assistant): its animations, walking speed and where
// its feet are.
class CWorkerStyleSheet : public CObject {
    TATTERLY_DECLARE_CLASS(CWorkerStyleSheet)

public:
    CWorkerStyleSheet() { ConstructMembers(); }
    ~CWorkerStyleSheet() override { DestroyMembers(); }

    // Sequence list indices; 0 is none.
    int32_t m_IdleSequence = 0;
    int32_t m_WorkingSequence = 0;
    float m_WalkingSpeed = 450.0f; // pixels per second
    // From the sprite's origin to the feet: walking targets are feet positions.
    float m_FeetOffset[2] = {0.0f, 60.0f};
    // Drawn mirrored for walking right.
    int32_t m_WalkLeftSequence = 0;
    int32_t m_WalkDownSequence = 0;
    int32_t m_WalkUpSequence = 0;
    // The store's picture of an assistant.
    int32_t m_ShoppingSilhouetteSequence = 0;
    int32_t m_WaitingForBinSequence = 0;
};

template <>
struct CObjectFileTraits<CWorkerStyleSheet> {
    static constexpr CObjectFileKind kKind{"WorkerStyleSheet.txt"};
};

// "WorkerStyleSheet": every "WorkerStyleSheet.txt" file under "Resources", listed on first use. Hired assistants
// look like its entries "Assistant1" and "Assistant2".
CObjectArrayTemplate<CWorkerStyleSheet>* GetWorkerStyleSheetArray();
