#pragma once

struct CMouseEvent;
class CInputRoadService;
class CMessage;

// The road of the player's mouse to the sprites: the game's listener queues the events that belong to the shop
// floor, and each update step drains them into mouse messages for the dragged sprite, the running micro-game or the
// current playfield. The composition root binds it as the input road service.
CInputRoadService& GetInputRoad();

// One queued event: a move or a left press that no leaf window lies under becomes a message; a press of another
// button ends the drag; a release always becomes a message and ends the drag.
void DispatchInputEvent(const CMouseEvent& event);
// A screen that takes the floor's input in place of the day's play (the store) alone; else the dragged sprite first
// (a handled message goes no further), then the running micro-game's playfield (presses in the strips of the shop's
// HUD excepted), else the current playfield.
void DeliverInputMessage(CMessage& message);
