#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/shop/microgames/MicroGame.h"

#include <cstdint>
#include <vector>

class CCustomer;
class CHoverButtonSpritePlugIn;

// The player picks the costume body from two racks of two places each: hovering over a place opens its rack and
// shows the costume, a click dresses the figure and the customer, OK confirms. The wanted character's costume (or
// one the station upgrade makes acceptable) wins hearts, another loses them; a customer who takes another costume
// now wants that character.
class CTorsoMicroGame : public CMicroGame {
    TATTERLY_DECLARE_CLASS(CTorsoMicroGame)

public:
    struct COption {
        CCustomer* m_Display = nullptr;
        CHoverButtonSpritePlugIn* m_Hover = nullptr;
        int32_t m_Character = 0;
        bool m_Acceptable = false;
    };
    static constexpr uint32_t kNoOption = 0xFFFFFFFFu;

    CTorsoMicroGame() { ConstructMembers(); }
    ~CTorsoMicroGame() override { DestroyMembers(); }

    void Update(float dt) override;
    bool OnMessage(CMessage& message) override;
    float GetHeartsWhenSkipped() const override { return m_HeartsToAddWhenHappy; }
    // The racks hang the costumes that come back washed.
    bool IsFedByReturns() const override { return true; }
    void SelectOption(int32_t index);
    const std::vector<COption>& GetOptions() const { return m_Options; }
    const std::vector<int32_t>& GetCrossedOff() const { return m_CrossedOff; }
    bool IsWaitingForReturns() const { return m_BinWasFull; }

    int32_t m_NumberOfOptions = 0;
    float m_HeartsToAddWhenHappy = 1.0f;
    float m_HeartsToAddWhenSad = -1.0f;
    uint32_t m_OptionIndexPicked = kNoOption;
    int32_t m_ClickSlopAllowed = 25;
    int32_t m_TopRackEmptySequence = 0;
    int32_t m_TopRackClosedSequence = 0;
    int32_t m_TopRackOpen1Sequence = 0;
    int32_t m_TopRackOpen2Sequence = 0;
    int32_t m_BottomRackEmptySequence = 0;
    int32_t m_BottomRackClosedSequence = 0;
    int32_t m_BottomRackOpen3Sequence = 0;
    int32_t m_BottomRackOpen4Sequence = 0;
    int32_t m_RackOpenAudio = 0;
    int32_t m_CostumeSelectedAudio = 0;
    int32_t m_OKHappyAudio = 0;
    int32_t m_OKSadAudio = 0;
    int32_t m_WrongChoiceTutorial = 0;
    int32_t m_WrongChoiceTutorialAudio = 0;
    int32_t m_RacksFilledAudio = 0;

protected:
    void OnStart() override;

private:
    void BuildOptions();
    bool OptionPleases(uint32_t index) const;
    void UpdateDisplay();
    void SetRackDisplay(int32_t hovered);
    void Confirm();

    CCustomer* m_ShownCustomer = nullptr;
    std::vector<COption> m_Options;
    std::vector<int32_t> m_CrossedOff;
    CSprite* m_TopRack = nullptr;
    CSprite* m_BottomRack = nullptr;
    bool m_TutorialShown = false;
    // The returns bin was full when the game started: the racks stay empty until it is no longer full, and the
    // game then starts afresh.
    bool m_BinWasFull = false;
};
