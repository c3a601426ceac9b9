#pragma once

#include "object/properties/PropertyArrayProperty.h"
#include "game/framework/plugins/SpritePlugInProxy.h"

#include <cstdint>

// Children that run side by side: every child gets every update, and the container reports done in any update in
// which a child did (children that finished go on being updated). Every sprite owns one as its "PlugIns".
class CSpritePlugInSimultaneous : public CSpritePlugInProxy {
    TATTERLY_DECLARE_CLASS(CSpritePlugInSimultaneous)

public:
    CSpritePlugInSimultaneous() { ConstructMembers(); }
    ~CSpritePlugInSimultaneous() override { DestroyMembers(); }

    int32_t GetChildCount() const override { return m_PlugIns.GetCount(); }
    CSpritePlugIn* GetChild(int32_t index) const override;

    bool Append(CSpritePlugIn* plugIn) override;

    // Owned; "Simultaneous PlugIns".
    CPropertyArray<CSpritePlugIn*> m_PlugIns;
};
