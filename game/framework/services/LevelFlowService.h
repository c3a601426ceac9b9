#pragma once

#include "core/services/Service.h"

class CFrameInterface;

// The running level as the game object steps and draws it: the level options' timers and goals, whether a level is in
// progress, and the level's debug lines.
class CLevelFlowService {
public:
    virtual ~CLevelFlowService() = default;
    // Paused while the store, the end-of-level screen or the main menu is open.
    virtual void Update(float dt, bool paused) = 0;
    virtual bool IsLevelInProgress() const = 0;
    virtual void DrawDebugLines(CFrameInterface& frame) = 0;
};

CService<CLevelFlowService>& GetLevelFlowService();
