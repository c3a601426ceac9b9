#pragma once

// Lays the level buttons of the level-select layout around their periods' towns, once at start when the rules ask
// for it: each period's levels stand on a circle of the rules' radius around the position marker named after the
// period, one rules' angle apart in level order, the first to the east of the town. A layout button of the level's
// name is moved there; a level without one gets a copy of the rules' marker to clone.
void PlaceLevelButtonsOnPeriods();
