/*
 * Keeps a label equal to the clipboard's description by comparing the two at each update and
 * setting the text only when they differ.
 */
#include "editor/scrapbook/ClipboardLine.h"

#include "editor/scrapbook/ScrapBookData.h"

CClipboardLine::CClipboardLine(CJWindow* parent) : CJStatic(parent, GetClipboardDescription()) {}

bool CClipboardLine::Update(float dt)
{
    const CJString description = GetClipboardDescription();
    if (description.Compare(GetText()) != 0)
        SetText(description);
    return CJStatic::Update(dt);
}
