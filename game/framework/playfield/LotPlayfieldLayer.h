#pragma once

#include "game/framework/playfield/PlayfieldLayer.h"

// The shop floor: a layer whose drawing is clipped to the game screen (1024 x 768) and whose mouse messages are
// mapped into its own coordinates for the time of their broadcast. Its offset is (0, 0), so the floor and the
// screen share coordinates.
class CLotPlayfieldLayer : public CPlayfieldLayer {
    TATTERLY_DECLARE_CLASS(CLotPlayfieldLayer)

public:
    CLotPlayfieldLayer() { ConstructMembers(); }
    ~CLotPlayfieldLayer() override { DestroyMembers(); }

    void Draw(CFrameInterface& frame) override;
    void DrawDeferred(CFrameInterface& frame) override;
    void OnMessage(CMessage& message) override;
    void ScreenToLayer(CFPoint& out, const CFPoint& point) const override;
    void LayerToScreen(CFPoint& out, const CFPoint& point) const override;

private:
    CFPoint m_Offset;
};
