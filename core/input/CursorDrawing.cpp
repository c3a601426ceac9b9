/*
 * Hands out the shared cursor-drawing service, built over a fallback that is constructed first and
 * so outlives it.
 */
#include "core/input/CursorDrawing.h"

CService<CCursorDrawingService>& GetCursorDrawingService()
{
    static CNoCursorDrawing none;
    static CService<CCursorDrawingService> service("Cursor Drawing", none);
    return service;
}
