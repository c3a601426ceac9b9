#pragma once

class CAdviceService;

// The advice of the "Advice Options" for the level's texts.
CAdviceService& GetAdviceForGame();
