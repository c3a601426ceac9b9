#pragma once

#include "game/progression/menus/MenuScreen.h"

#include <memory>

class CSprite;
class CTextSubstitutionList;

// The result of a level over its still-running floor: the money the level took, its goals and the win or fail
// message, with the buttons that lead on to the world map, a replay of the level or the main menu's dress-up.
class CEndOfLevelWindow : public CMenuScreen {
public:
    explicit CEndOfLevelWindow(bool won);
    ~CEndOfLevelWindow() override;

    // The script sprite's update, then the toolkit's.
    bool Update(float dt) override;
    void Draw(CFrameInterface* frame) override;
    void SetActive(bool active) override;
    // The result's panels, not the shade it lays over the whole floor.
    void AddPanelRects(std::vector<CRect>& rects) const override;

    void OnContinue();
    void OnReplay();
    void OnStoreWindow();
    // Leaves the result for the world map, the day's chapter told when it had one: a chapter ends on its own last
    // page, so the result does not come back after it for a second Continue.
    void GoToWorldMap();
    // After the last chapter, to the credits over the main menu.
    void GoToCreditsAfterStory();
    // The player has a chapter to be told before leaving the result: the alternate ending once the standard levels
    // are perfected, or the level's own chapter when it is not yet unlocked.
    bool IsStoryTime() const;

    bool HasWon() const { return m_Won; }
    const CJString& GetAdviceTitle() const { return m_AdviceTitle; }
    const CJString& GetAdvice() const { return m_Advice; }
    // The screen's own "%s[...]" tokens. Not the play record's bare keys ("Level", "Revenue"), which would rewrite
    // those words in every text of the layout, and inside the tokens themselves.
    void AddSubstitutions(CTextSubstitutionList& substitutions) const;
    // The invisible sprite that runs the win or the fail script of the end-of-level options.
    CSprite& GetScriptSprite() const { return *m_ScriptSprite; }

    // The money the scripts have counted up so far: the share "SalesFraction" of the revenue without the move-in
    // bonuses, the share "BonusFraction" of those bonuses, and their sum.
    struct CCountedMoney {
        int32_t m_Base = 0;
        int32_t m_Bonus = 0;
        int32_t m_Total = 0;
    };
    CCountedMoney GetCountedMoney() const;

    // The customers of the level shown so far, in the order they left the floor; the next one fades in at `fade`
    // (0 to 1) and `scale`.
    int32_t GetRevealedCount() const { return m_Revealed; }
    void SetRevealProgress(float fade, float scale);
    // One more customer shows; the one after it starts transparent at the scale.
    void RevealNext(float initialScale);
    // Among the customers shown, those who paid and those who left without paying.
    int32_t CountServedCustomers() const;
    int32_t CountLostCustomers() const;

    bool IsCountingEffectPlaying() const { return m_CountingEffect.m_Frame >= 0; }
    bool IsFoundItemsEffectPlaying() const { return m_FoundItemsEffect.m_Frame >= 0; }
    float GetNewItemsFlashCountdown() const { return m_FlashCountdown; }
    // The costumes found flash: for a while after they show, and while the pointer rests on their region.
    bool IsFlashingNewItems() const;
    // The last draw drew the customers without the costumes found.
    bool AreNewItemsHidden() const { return m_NewItemsHidden; }

private:
    // A one-shot animation of a sequence of the sequence list: frame -1 when it is not playing.
    struct CEffect {
        float m_Time = 0.0f;
        int32_t m_Frame = -1;
        void Start();
        void Advance(float dt, int32_t sequence);
        void DrawAt(CFrameInterface& frame, CFrameOverlayOptions& layout, int32_t sequence, const char* marker) const;
    };

    // What the scripts asked for by their variables since the last draw: the counting effect, the found items.
    void TakeScriptRequests();
    // Lists the costumes found as hidden from the customers drawn in this frame, on every other beat of a flash.
    void HideNewItemsOnBeat();
    void DrawCustomerRows(CFrameInterface& frame, CFrameOverlayOptions& layout);
    // Among the customers shown, those whose check-out is the one asked for.
    int32_t CountRevealedCustomers(bool paid) const;
    void BuildButtons();
    // Hides the result and tells a chapter over it: the last one for the alternate ending, else the level's own.
    void ShowStory(bool alternate);
    // Counts the level in the player's advice history and picks the advice to show, recording it as given.
    void ChooseAdvice();

    // The win and fail audio, each played once.
    void PlayMessageAudio(bool reachedGoal);

    bool m_Won;
    CJString m_Message;
    CJString m_AdviceTitle;
    CJString m_Advice;
    // The advice that could have been given, for the debug mode's list.
    CJString m_AdviceList;
    std::unique_ptr<CSprite> m_ScriptSprite;
    bool m_WinAudioPlayed = false;
    bool m_FailAudioPlayed = false;
    int32_t m_Revealed = 0;
    float m_RevealFade = 0.0f;
    float m_RevealScale = 1.0f;
    CEffect m_CountingEffect;
    CEffect m_FoundItemsEffect;
    // Seconds the new items keep flashing.
    float m_FlashCountdown = 0.0f;
    bool m_NewItemsHidden = false;
};

// The open end-of-level screen, or null.
CEndOfLevelWindow* GetEndOfLevelWindow();
