#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

class CSpritePlugIn;

// The shop-wide tuning of customers, read from the general object "Customer Options": the hearts row and how fast
// hearts drain, pacifier limits, the script every customer sprite gets, the highlight, wish icons, waiting too
// long, the check-out balloon, slide timings and which micro-game moments make a customer grunt. Sequences, fonts
// and layouts are entries of their libraries, entry 0 standing for none.
class CCustomerOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CCustomerOptions)

public:
    CCustomerOptions() { ConstructMembers(); }
    ~CCustomerOptions() override { DestroyMembers(); }

    int32_t m_LevelTimeFont = 0;
    float m_GetMadWhenHeartsReaches = 2.0f;

    int32_t m_HeartsBackgroundSequence = 0;
    int32_t m_RushedHeartBackgroundSequence = 0;
    // The background's animation speed is this raised to a power the hearts row chooses.
    float m_HeartsBackgroundAnimationSpeedMultiplier = 2.5f;
    float m_HeartsBackgroundOffset[2] = {0.0f, 0.0f};
    // From the customer sprite.
    float m_FirstHeartOffset[2] = {0.0f, 0.0f};
    float m_OffsetBetweenHearts[2] = {0.0f, 0.0f};
    int32_t m_HeartsSittingYOffset = 0;
    int32_t m_HeartsBehindCounterYOffset = 0;
    int32_t m_FullHeartSequence = 0;
    int32_t m_EmptyHeartSequence = 0;
    int32_t m_EmptyHeartWarningSequence = 0;
    float m_RushedFirstHeartOffset[2] = {0.0f, 0.0f};
    float m_RushedOffsetBetweenHearts[2] = {0.0f, 0.0f};
    int32_t m_RushedFullHeartSequence = 0;
    int32_t m_RushedEmptyHeartSequence = 0;
    int32_t m_RushedEmptyHeartWarningSequence = 0;
    // Rushed customers lose hearts this many times as fast.
    float m_RushedMultiplier = 1.2f;
    float m_SecondsPerHeart = 10.0f;
    int32_t m_ReceivedFullHeartSequence = 0;
    int32_t m_ReceivedHalfHeartSequence = 0;
    int32_t m_ReceivedQuarterHeartSequence = 0;
    int32_t m_GroupPacifierOnSequence = 0;
    float m_GroupPacifierOnOffset[2] = {0.0f, 0.0f};

    uint32_t m_MaxNumberOfCustomerHearts = 6;
    float m_MaxHeartPercentToFill = 0.5f;

    // Owned; a clone goes to every new customer sprite. Null when the content gives none.
    CSpritePlugIn* m_CustomerScript = nullptr;

    int32_t m_CustomerHighlightSequence = 0;
    int32_t m_CustomerHighlightOffset[2] = {0, 0};
    // Seconds of play before the first customer may arrive.
    float m_FirstCustomerDelay = 1.5f;
    int32_t m_WantToGoToFont = 0;
    float m_WantToGoToOffset[2] = {0.0f, 0.0f};
    float m_WaitingTooLongDelay = 5.0f;
    int32_t m_WaitingTooLongSequence = 0;
    int32_t m_ScoreBalloonFoo = 0;
    float m_ScoreBalloonDuration = 2.0f;
    // From the customer sprite.
    float m_ScoreBalloonPosition[2] = {0.0f, 0.0f};
    // Hearts per second at which added hearts show up.
    float m_AnimateHeartsPerSecond = 0.8f;
    float m_SlideEaseInOut = 0.1f;
    float m_SlideToWaitingChair = 0.4f;
    float m_SlideToRegister = 0.4f;
    float m_SlideInCashRegisterLine = 0.15f;
    float m_SlideOffScreen = 0.4f;
    float m_CheckoutAudioRepeatDelay = 2.0f;

    bool m_GruntTorsoClickCostume = true;
    bool m_GruntMeasuringFinished = true;
    bool m_GruntAlterationsFinished = true;
    bool m_GruntFaceFinished = true;
    bool m_GruntHairGoodChoice = true;
    bool m_GruntHairFirstGoodChoiceOnly = false;
    bool m_GruntHairBadChoice = false;
    bool m_GruntHairOK = false;
    bool m_GruntForPacifier = true;
    bool m_GruntForWaitingTooLong = true;
    bool m_GruntForHeartsTooLow = true;
};

// The general object "Customer Options", looked up by name on every call, so that a reloaded file takes effect at
// once. A general-object library without it, or one whose entry of that name holds another class, ends the
// program with the fatal report.
CCustomerOptions* GetCustomerOptions();
