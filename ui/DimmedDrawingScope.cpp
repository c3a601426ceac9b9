/*
 * Saves both opacities on entry and restores them on exit, so nested scopes must end innermost
 * first.
 */
#include "ui/DimmedDrawingScope.h"

#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"

CDimmedDrawingScope::CDimmedDrawingScope(bool dimmed) : m_Dimmed(dimmed)
{
    if (!m_Dimmed)
        return;
    // A nested scope saves 0.4 and 0.6 and sets them again, so dimming does not compound.
    m_TransOpacity = GetBlitTrans().GetOpacity();
    m_MultOpacity = GetBlitTransBlendMultColor().GetOpacity();
    GetBlitTrans().SetOpacity(0.4f);
    GetBlitTransBlendMultColor().SetOpacity(0.6f);
}

CDimmedDrawingScope::~CDimmedDrawingScope()
{
    if (!m_Dimmed)
        return;
    GetBlitTrans().SetOpacity(m_TransOpacity);
    GetBlitTransBlendMultColor().SetOpacity(m_MultOpacity);
}
