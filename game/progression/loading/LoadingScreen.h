#pragma once

#include "game/framework/services/LoadingScreenService.h"

#include <array>
#include <cstdint>
#include <memory>

class CSprite;

// The screen shown while the game's libraries open: the "Splash" layout, the four mannequins of the main menu's
// shop floor appearing one after another as loading proceeds, and the "Splash2" layout with the counts and the
// bar. The object loader's progress callback redraws it, at most every 50 ms. The composition root binds it as the
// loading screen service.
class CLoadingScreen final : public CLoadingScreenService {
public:
    static constexpr int32_t kCardCount = 4;
    static constexpr int64_t kRedrawIntervalMs = 50;

    CLoadingScreen();
    ~CLoadingScreen() override;

    // Makes the cards, draws once and takes the loader's progress callback.
    void Begin(int32_t total) override;
    // Gives the callback back and deletes the cards.
    void End() override;

    // The loaded entries of the sequence list plus those of the default frame list, which is a view onto it.
    static int32_t CountLoadedResources();
    // Shows the cards for a fraction of the loading done, 0 to 1: card i from i quarters on.
    void UpdateLoadingCards(float fraction);
    // Redraws unless it drew less than 50 ms ago; a call from inside a draw does nothing.
    void Draw();

    // The fraction of the loading done since the cards were made, 0 to 1.
    float GetFraction() const;
    const CSprite* GetCard(int32_t index) const;
    int32_t GetTotal() const { return m_Total; }
    // The draws and the cards of the last Begin.
    int32_t GetDrawCount() const { return m_DrawCount; }
    int32_t GetCardsMade() const { return m_CardsMade; }

private:
    void LoadLoadingCards();
    void DeleteLoadingCards();
    static void OnLoadProgress();

    std::array<std::unique_ptr<CSprite>, kCardCount> m_Cards;
    int32_t m_Total = 0;
    int32_t m_Start = 0;
    int64_t m_LastDrawMs = 0;
    bool m_HasDrawn = false;
    bool m_Drawing = false;
    int32_t m_DrawCount = 0;
    int32_t m_CardsMade = 0;
};

CLoadingScreen& GetLoadingScreen();
