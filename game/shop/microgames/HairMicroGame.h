#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/shop/microgames/ChoiceVerdict.h"
#include "game/shop/microgames/MicroGame.h"

#include <cstdint>
#include <vector>

class CCustomer;

// The player browses hair pieces on a figure of the customer with "Next" and "Previous" and confirms one with OK:
// the wanted piece (or one the station upgrade makes acceptable) wins hearts, another loses them.
class CHairMicroGame : public CMicroGame {
    TATTERLY_DECLARE_CLASS(CHairMicroGame)

public:
    struct CChoice {
        int32_t m_Item = -1;
        bool m_Acceptable = false;
    };

    CHairMicroGame() { ConstructMembers(); }
    ~CHairMicroGame() override { DestroyMembers(); }

    bool OnMessage(CMessage& message) override;
    float GetHeartsWhenSkipped() const override { return m_HeartsToAddWhenHappy; }
    const std::vector<CChoice>& GetChoices() const { return m_Choices; }
    int32_t GetCurrentChoice() const { return m_Current; }

    int32_t m_NumberOfOptions = 0;
    float m_HeartsToAddWhenHappy = 1.0f;
    float m_HeartsToAddWhenSad = -1.0f;
    int32_t m_HairSelectedAudio = 0;
    int32_t m_OKHappyAudio = 0;
    int32_t m_OKSadAudio = 0;
    int32_t m_WrongChoiceTutorial = 0;
    int32_t m_WrongChoiceTutorialAudio = 0;

protected:
    void OnStart() override;

private:
    void BuildChoices();
    void Cycle(int32_t step);
    void Confirm();

    CCustomer* m_ShownCustomer = nullptr;
    std::vector<CChoice> m_Choices;
    int32_t m_Current = -1;
    int32_t m_WantedItem = -1;
    bool m_TutorialShown = false;
    bool m_GoodChoiceSeen = false;
};

