#pragma once

#include "core/strings/JString.h"
#include "game/framework/plugins/SpritePlugIn.h"

// Sends a message of the named type to the current level, which may take it as a control message, and then to
// every sprite of the current playfield; finishes in the same update.
class CBroadcastMessageSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CBroadcastMessageSpritePlugIn)

public:
    CBroadcastMessageSpritePlugIn() { ConstructMembers(); }
    ~CBroadcastMessageSpritePlugIn() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    CJString m_MessageToSend; // "Message To Send"
};
