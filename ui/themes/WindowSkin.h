#pragma once

#include "core/memory/SmallBlockPool.h"

class CJWindow;
class CProperty;

// What a theme makes for one window to draw it. The window owns its skin and outlives it; the skin keeps a pointer
// to the window.
class CWindowSkin : public CPooledClassBase {
public:
    explicit CWindowSkin(CJWindow& window) : m_Window(&window) {}
    virtual ~CWindowSkin() = default;
    CWindowSkin(const CWindowSkin&) = delete;
    CWindowSkin& operator=(const CWindowSkin&) = delete;

    // A property of the window's skin data changed; true when the skin acted on it. The base acts on none.
    virtual bool OnNotify(const CProperty& changed);

    CJWindow& GetWindow() const { return *m_Window; }

private:
    CJWindow* m_Window;
};
