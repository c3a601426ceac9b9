#include "game/framework/plugins/SpritePlugInRandomOrderSequence.h"

#include "core/math/Random.h"

#include <utility>

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInRandomOrderSequence, CSpritePlugInSequence, 1.0f, nullptr)

void CSpritePlugInRandomOrderSequence::Start(const CPlugInStartContext& context)
{
    // Each step swaps with any step, drawn from the logic generator so that a reseeded level replays its order.
    const int32_t count = m_PlugIns.GetCount();
    CRandom& random = GetLogicRandom();
    for (int32_t i = 0; i < count; ++i) {
        const auto other = static_cast<int32_t>(random.Next(static_cast<uint32_t>(count)));
        std::swap(m_PlugIns[i], m_PlugIns[other]);
    }
    CSpritePlugInSequence::Start(context);
}
