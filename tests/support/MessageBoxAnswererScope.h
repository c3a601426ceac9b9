#pragma once

#include "platform/window/MessageBox.h"

#include <utility>

// For its life the boxes that nothing can show are answered by the given answerer, which may hold references into
// the test; the default answer comes back at the end, however the test ends, so that no later box calls into a test
// that has gone.
class MessageBoxAnswererScope {
public:
    explicit MessageBoxAnswererScope(platform::MessageBoxAnswerer answerer)
    {
        platform::SetMessageBoxAnswerer(std::move(answerer));
    }
    ~MessageBoxAnswererScope() { platform::SetMessageBoxAnswerer({}); }
    MessageBoxAnswererScope(const MessageBoxAnswererScope&) = delete;
    MessageBoxAnswererScope& operator=(const MessageBoxAnswererScope&) = delete;
};
