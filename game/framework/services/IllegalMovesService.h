#pragma once

#include "core/services/Service.h"

class CFrameInterface;

// The message that says why the player's last move was refused, drawn over the shop floor.
class CIllegalMovesService {
public:
    virtual ~CIllegalMovesService() = default;
    virtual void Draw(CFrameInterface& frame) = 0;
};

CService<CIllegalMovesService>& GetIllegalMovesService();
