#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

#include <cstdint>

// A container of plug-ins. Each hook goes to the active children from the first up (the active count is read again
// after every call, since a child may change it); SetSprite and FilterValue go to every child.
class CSpritePlugInProxy : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInProxy)

public:
    CSpritePlugInProxy() { ConstructMembers(); }
    ~CSpritePlugInProxy() override { DestroyMembers(); }

    void OnMessage(CMessage& message) override;
    void SetSprite(CSprite* sprite) override;
    // Clears the done flag before each child; reports done when any child did.
    void Update(CPlugInUpdateInfo& info) override;
    void Start(const CPlugInStartContext& context) override;
    // Stops at the first child that takes the event.
    void OnEvent(CPlugInEvent& event) override;
    void OnPreDraw(const CPlugInDrawInfo& info) override;
    void OnDrawBegin(const CPlugInDrawInfo& info) override;
    void OnDrawEnd(const CPlugInDrawInfo& info) override;
    void OnPostDraw(const CPlugInDrawInfo& info) override;
    void OnDrawDeferred(const CPlugInDrawInfo& info) override;
    // Each child answers the value for the next.
    float FilterValue(float value, int32_t extra) override;

    virtual int32_t GetChildCount() const = 0;
    // May be null: a damaged file can leave an empty slot.
    virtual CSpritePlugIn* GetChild(int32_t index) const = 0;
    // All children by default.
    virtual int32_t GetActiveCount() const;
    virtual CSpritePlugIn* GetActiveChild(int32_t index) const;
    // Adds a plug-in as the last child, which the container owns from then on; null is ignored. False, with the
    // plug-in still the caller's, for containers that take no appended children (the base).
    virtual bool Append(CSpritePlugIn* plugIn);

protected:
    // Appends an owned plug-in to the container's array property of that name; null is ignored.
    void AppendToArray(const char* arrayName, CSpritePlugIn* plugIn);
};
