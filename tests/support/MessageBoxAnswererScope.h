#pragma once

#include "platform/window/MessageBox.h"

#include <utility>

// For its life the boxes that nothing can show are answered by the given answerer, which may hold references into
// the test; the answerer it replaced (the default answer, or an outer scope's) comes back at the end, however the test
// ends, so that no later box calls into a test that has gone.
class MessageBoxAnswererScope {
public:
    explicit MessageBoxAnswererScope(platform::MessageBoxAnswerer answerer)
        : m_Previous(platform::SetMessageBoxAnswerer(std::move(answerer)))
    {
    }
    ~MessageBoxAnswererScope() { platform::SetMessageBoxAnswerer(std::move(m_Previous)); }
    MessageBoxAnswererScope(const MessageBoxAnswererScope&) = delete;
    MessageBoxAnswererScope& operator=(const MessageBoxAnswererScope&) = delete;

private:
    platform::MessageBoxAnswerer m_Previous;
};
