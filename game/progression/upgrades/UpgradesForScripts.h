#pragma once

class CUpgradesService;

// The upgrade library and the live game state's purchases, as scripts ask for them. The composition root binds it as
// the upgrades service.
CUpgradesService& GetUpgradesForScripts();
