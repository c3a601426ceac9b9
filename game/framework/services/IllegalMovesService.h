#pragma once

#include "core/services/Service.h"

class CFrameInterface;

// The message that says why the player's last move was refused, drawn over the shop floor. Its time runs with the
// playfield's steps, so it stands still while the playfield does.
class CIllegalMovesService {
public:
    virtual ~CIllegalMovesService() = default;
    // Once per playfield step.
    virtual void Update(float dt) = 0;
    virtual void Draw(CFrameInterface& frame) = 0;
    // Every press of a mouse button hides the message before the press is handled.
    virtual void Hide() = 0;
    // The message of the id at no offset.
    virtual void Show(const char* messageID) = 0;
};

// What the game does while nothing stands behind the service. A test derives from it to answer only what it needs.
class CNoIllegalMoves : public CIllegalMovesService {
public:
    void Update(float) override {}
    void Draw(CFrameInterface&) override {}
    void Hide() override {}
    void Show(const char*) override {}
};

CService<CIllegalMovesService>& GetIllegalMovesService();
