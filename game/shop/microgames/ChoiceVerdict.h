#pragma once

#include <cstdint>

class CCustomer;

// The tuning of a game in which the player confirms one of several choices with OK.
struct CChoiceTuning {
    float m_HeartsWhenHappy = 1.0f;
    float m_HeartsWhenSad = -1.0f;
    int32_t m_OKHappyAudio = 0;
    int32_t m_OKSadAudio = 0;
    int32_t m_WrongChoiceTutorial = 0;
    int32_t m_WrongChoiceTutorialAudio = 0;
};

// The verdict on a confirmed choice: "GameWon" with the happy hearts for a pleasing one; "GameLost" with the sad
// hearts for another; or null while the wrong-choice tutorial stands, which a player sees the first time ever she
// confirms a wrong choice and which lets her choose again in this game. The customer may be null (she has left):
// then no hearts are given.
const char* JudgeChoice(bool pleases, const CChoiceTuning& tuning, CCustomer* customer, bool& tutorialShown);
