#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/floor/UpgradableSpriteAI.h"

#include <cstdint>

class CWorkerStyleSheet;

// The people who work in the shop, the player character and the hired assistants: they share a look (a worker
// style sheet) with its walking speed and feet offset, and walk between stations.
class CWorker : public CUpgradableSpriteAI {
    TATTERLY_DECLARE_CLASS(CWorker)

public:
    CWorker() { ConstructMembers(); }
    ~CWorker() override { DestroyMembers(); }

    uint32_t GetSlotInstance() const override { return 0; }
    // The library entry "Worker Style Sheet" names (the first entry for an index out of range); null only while
    // the library is empty.
    virtual CWorkerStyleSheet* GetStyleSheet() const;

    // Index in the worker style-sheet library.
    int32_t m_WorkerStyleSheet = 0;

protected:
    // The unit vector of a move from `before` to `after`; none for no move. Workers face the way they walk.
    static CFPoint DirectionOfMove(const CFPoint& before, const CFPoint& after);
};
