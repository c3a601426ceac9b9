/*
 * Flushes the playfield's queue of deferred images in the middle of the drawing pass, at its
 * sprite's turn.
 */
#include "game/framework/plugins/effects/SpritePlugInDrawDefferedImagesOnTop.h"

#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInDrawDefferedImagesOnTop, CSpritePlugIn, 1.0f, nullptr)

void CSpritePlugInDrawDefferedImagesOnTop::OnDrawEnd(const CPlugInDrawInfo& info)
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    // Without a target frame the queue is left as it is.
    if (playfield && info.m_TargetFrame)
        playfield->DrawDeferredBlits(*info.m_TargetFrame);
}
