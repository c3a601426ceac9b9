#include "core/input/CursorDrawing.h"

namespace {

// What the mouse state does while no frame library stands behind the service: a cursor without frames.
class CNoCursorDrawing final : public CCursorDrawingService {
public:
    int32_t GetFrameCount(const CSequence&) override { return 0; }
    void DrawFrame(CFrameInterface&, const CCursorDrawing&) override {}
    bool GetFrameBounds(const CCursorDrawing&, CRect&) override { return false; }
};

} // namespace

CService<CCursorDrawingService>& GetCursorDrawingService()
{
    static CNoCursorDrawing none;
    static CService<CCursorDrawingService> service("Cursor Drawing", none);
    return service;
}
