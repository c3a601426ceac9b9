#pragma once

#include "core/strings/JString.h"
#include "game/framework/plugins/SpritePlugIn.h"

#include <cstdint>

// Waits until its sprite hears a message of the named type, which it takes. Only messages after its start count.
class CSpritePlugInWaitForMessage : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInWaitForMessage)

public:
    // The type a plug-in waits for before its first start: none.
    static constexpr int32_t kNoType = -1;

    CSpritePlugInWaitForMessage() { ConstructMembers(); }
    ~CSpritePlugInWaitForMessage() override { DestroyMembers(); }

    // Forgets any message heard and registers the name's type, so that it has an id to compare.
    void Start(const CPlugInStartContext& context) override;
    void OnMessage(CMessage& message) override;
    void Update(CPlugInUpdateInfo& info) override;

    CJString m_MessageToWaitFor; // "Message To Wait For"
    // Not saved.
    bool m_Received = false;
    int32_t m_MessageType = kNoType;
};
