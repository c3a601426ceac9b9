#pragma once

#include "core/memory/SmallBlockPool.h"

#include <cstdint>

// Something that can be told of a change by whatever it subscribed to. The notice carries two words whose meaning
// the sender and the subscriber agree on; a subscriber that expects none ignores it.
class CSubscriber : public CPooledClassBase {
public:
    CSubscriber() = default;
    virtual ~CSubscriber() = default;
    CSubscriber(const CSubscriber&) = delete;
    CSubscriber& operator=(const CSubscriber&) = delete;

    virtual void Notify(intptr_t first, intptr_t second);
};
