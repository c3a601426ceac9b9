#include "ui/JSolidWindow.h"

bool CJSolidWindow::Cut(bool doIt)
{
    return GetFrontChild() && GetFrontChild()->Cut(doIt);
}

bool CJSolidWindow::Copy(bool doIt)
{
    return GetFrontChild() && GetFrontChild()->Copy(doIt);
}

bool CJSolidWindow::Paste(bool doIt)
{
    return GetFrontChild() && GetFrontChild()->Paste(doIt);
}

bool CJSolidWindow::Delete(bool doIt)
{
    return GetFrontChild() && GetFrontChild()->Delete(doIt);
}

bool CJSolidWindow::OnHover(const CPoint&)
{
    // Taking the hover keeps the windows behind from showing their tips through this one, and the bare window
    // shows none of its own.
    ShowToolTip(0, CJString(), -1, -1);
    return true;
}
