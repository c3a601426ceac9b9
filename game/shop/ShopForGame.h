#pragma once

class CShopService;

// The shop floor as the game object reaches it (the libraries of customers and backgrounds, the current level's
// playfields and picture, its period, the held level's release), answered from the level options. The composition
// root binds it as the shop service.
CShopService& GetShopForGame();
