#pragma once

class CFrameInterface;
class CJWindow;
class COffsetClippedProxyFrame;

// The offset-and-clip proxy a window draws through: the frame itself, or the one under the opacity proxies that
// translucent windows pushed onto it. Null when the caller drew into a frame of another kind.
COffsetClippedProxyFrame* FindOffsetClip(CFrameInterface* frame);

// The proxy FindOffsetClip finds; for a frame of another kind, `own` is put over the frame, and `frame` is moved to
// it, so that a caller drawing in screen coordinates still maps each window.
COffsetClippedProxyFrame& FindOrPutOffsetClip(CFrameInterface*& frame, COffsetClippedProxyFrame& own);

// Maps the window's content coordinates to the screen and clips to what of it is visible.
void MapWindowContent(COffsetClippedProxyFrame& offsetClip, const CJWindow& window);
