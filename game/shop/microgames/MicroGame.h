#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>
#include <memory>

class CButtonSpriteAI;
class CClassInfo;
class CCustomer;
class CMessage;
class CPlayfield;
class CSprite;
class CStation;
class CStationUpgrade;
class CSpriteAI;

// The head of the sprite's AI chain, with the sprite as its owner.
CSpriteAI* SpriteHeadAI(CSprite& sprite);

// The game a station type plays when work starts there. A station type owns the prototype; the running game is a
// clone the level holds, played on its own clone of "UI Playfield" over the shop floor. A game ends by giving a
// result ("GameWon" or "GameLost", which its playfield's scripts answer) and is let go once it is closed.
class CMicroGame : public CObject {
    TATTERLY_DECLARE_CLASS(CMicroGame)

public:
    // Out of line, as the destructor: the playfield clone's type is complete only where the game is implemented.
    CMicroGame();
    // Deletes the playfield clone.
    ~CMicroGame() override;

    // Begins a clone at the station for its customer, with the station upgrade's help: the two counts are the
    // upgrade's extra acceptable choices and its crossed-off choices.
    void Start(CStation& station, CCustomer& customer, uint32_t extraAcceptableItems, uint32_t choicesCrossedOff);
    virtual void Update(float dt);
    // A message from one of the game's buttons; the games answer "OK", "Next" and "Previous".
    virtual bool OnMessage(CMessage& message);
    // Hearts a customer gets when the station's upgrade skips the game.
    virtual float GetHeartsWhenSkipped() const { return 0.0f; }
    // Whether what the game offers comes out of the returns bin, so that it has nothing to play with while the bin
    // is full: the work at its station waits until the player has washed some of the bin away.
    virtual bool IsFedByReturns() const { return false; }

    void Close() { m_Closed = true; }
    void RequestRestart() { m_Restart = true; }
    bool IsClosed() const { return m_Closed; }
    bool WantsRestart() const { return m_Restart; }
    // Closed, with a result, or left without its customer at its station: the mouse goes back to the shop floor.
    bool IsFinished() const;
    // Whether the station still stands on the level's shop floor and still holds the customer the game serves.
    bool IsServing() const;
    // Registers the "OK Audio" property, for a game whose OK button plays a sound.
    static void AddOKAudioProperty(CClassInfo* classInfo);
    CPlayfield* GetPlayfield() const { return m_Playfield.get(); }
    // Null once the game is no longer serving, so no game touches a customer or a station that has gone.
    CCustomer* GetCustomer() const;
    CStation* GetStation() const;

    // Index in the playfield library.
    int32_t m_UIPlayfield = 0;
    // 0-based level index.
    uint32_t m_MinimumLevel = 0;
    // "OK Audio", the sound of the OK button of the games that list it (AddOKAudioProperty); 0 is none.
    int32_t m_OKAudio = 0;

protected:
    virtual void OnStart() = 0;

    // The sprite of the game's playfield with that scripting name; null when there is none.
    CSprite* FindSprite(const char* name) const;
    // The head AI of that sprite when it is a T.
    template <class T>
    T* FindAI(const char* name) const;
    // Shows the real customer on the playfield's figure: her style sheet and a copy of what she wears.
    void DressLikeCustomer(CCustomer& shown) const;
    // The playfield's figure of the customer (the head AI of "Customer"), dressed like the real one; null when the
    // playfield has none.
    CCustomer* FindShownCustomer() const;
    // The head AI of that sprite when it is a T, told how many of its steps the station's upgrade has done already.
    template <class T>
    T* FindCanvas(const char* name) const;
    // Finds the playfield's "OK" button; `enabled` false greys it out until the game is ready to be confirmed.
    void FindOKButton(bool enabled);
    void SetOKButtonEnabled(bool enabled) const;
    // Sets the finished flag, greys out the OK button and tells the playfield's scripts.
    void Finish(const char* result);
    // The station's type index; 0 without a station.
    int32_t GetStationType() const;
    const CStationUpgrade* GetStationUpgrade() const;
    uint32_t GetPreFinishedSteps() const;
    uint32_t GetExtraAcceptableChoices() const { return m_ExtraAcceptableChoices; }
    uint32_t GetCrossedOffChoices() const { return m_CrossedOffChoices; }
    // The real customer's grunt when the customer options' flag allows it.
    void PlayGrunt(bool allowed, bool positive) const;

    bool m_Finished = false;
    // The playfield's "OK" button once the game has looked for it; null when there is none.
    CButtonSpriteAI* m_OKButton = nullptr;

private:
    CCustomer* m_Customer = nullptr;
    CStation* m_Station = nullptr;
    std::unique_ptr<CPlayfield> m_Playfield;
    bool m_Closed = false;
    bool m_Restart = false;
    uint32_t m_ExtraAcceptableChoices = 0;
    uint32_t m_CrossedOffChoices = 0;
};

template <class T>
T* CMicroGame::FindAI(const char* name) const
{
    CSprite* const sprite = FindSprite(name);
    return sprite ? dynamic_cast<T*>(SpriteHeadAI(*sprite)) : nullptr;
}

template <class T>
T* CMicroGame::FindCanvas(const char* name) const
{
    T* const canvas = FindAI<T>(name);
    if (canvas)
        canvas->SetPreFinishedSteps(GetPreFinishedSteps());
    return canvas;
}

// The current level's running micro-game; null when none runs.
CMicroGame* GetActiveMicroGame();
// A message of that type broadcast on the current playfield (the game's own while it updates or hears a click).
void BroadcastOnCurrentPlayfield(const char* type);
// Plays an entry of the audio list; 0 is none.
void PlayGameAudio(int32_t audio);
