#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/SpriteAI.h"

#include <cstdint>
#include <vector>

class CCustomerStyleSheet;
class COutfit;
class CSpritePlugInMoveToPoint;
class CStation;
class CStationType;

// One customer of the shop: the AI of its sprite in layer "Customers". It arrives in a waiting chair with a wish
// (a character's costume) and a row of hearts, wants the stations of its wish one after another in the shop's
// station order, is dragged onto the station it wants, is served there, pays at the register and slides away; when
// its hearts run out first it leaves without paying. It draws itself in layers, with its hearts and wish icons.
class CCustomer : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CCustomer)

public:
    enum EState : int32_t {
        kIdle = 0,
        kWantToGoToStation = 1,
        kWaitingInLineForStation = 2,
        kWantService = 3,
        kIsBeingServiced = 4,
    };
    enum EMood : int32_t { kNeutral = 0, kHappy = 1, kSad = 2 };

    CCustomer() { ConstructMembers(); }
    // Lets go of the station it occupies.
    ~CCustomer() override;

    // A customer is drawn by its AI alone: the sprite's own image sequence is cleared.
    void OnAttach(CSprite* sprite) override;
    void Update(const CSpriteAIUpdateRecord& record) override;
    void PreDraw(const CSpriteAIDrawRecord& record) override;
    void Draw(const CSpriteAIDrawRecord& record) override;
    void DrawDeferred(const CSpriteAIDrawRecord& record) override;
    void OnMessage(CMessage& message) override;

    // Seconds in state 0, the state, the waiting-too-long countdown back to its delay.
    void SetState(int32_t state);
    // Seated in the waiting chair with its starting hearts, then wanting the first station of its wish.
    void Arrive(CStation& waitingStation);
    // The station type after `current` in the shop's station order that this customer still needs; 0 for none.
    int32_t NextWantedStation(int32_t current) const;
    // Refused when the station holds a customer or is not of the wanted type; otherwise the customer moves (or
    // slides) to its spot and wants service there. Only CStation::AcceptCustomer calls it.
    bool PlaceAtStation(CStation& station, float slideSeconds);
    // Called by a station that goes away while holding this customer.
    void ForgetStation(const CStation* station);
    void SlideTo(float x, float y, float seconds);
    void StartService();
    void OnServiceFinished();
    void PutOnStationItems(int32_t stationType);
    void RemoveWantedItemsForStationType(int32_t stationType);
    void SetCharacterWanted(int32_t character);
    void WearCharacter(int32_t character);
    // Hearts stay within [0.01, the row's length]; amounts of 1, 1/2 and 1/4 show a balloon when asked.
    void AddHearts(float amount, bool showBalloon);
    float GetDisplayedHearts() const;
    float GetHeartRateMultiplier() const;
    void CheckOut();
    // Hearts ran out: sad, invisible, and told to its scripts.
    void Leave();
    void SetMood(int32_t mood) { m_Mood = mood; }
    bool HasCheckedOut() const { return m_CheckedOut; }
    bool IsWantingService() const { return m_CustomerState == kWantService; }
    bool IsRushed() const { return m_Rushed > 0.0f; }
    void SetRushed(bool rushed) { m_Rushed = rushed ? 1.0f : 0.0f; }
    CStation* GetStation() const { return m_Station; }
    float GetSecondsInState() const { return m_SecondsInState; }
    // The waiting-too-long countdown starts again from its delay.
    void RestartWaitingTooLong();
    // The style sheet entry, else entry 0; null only while the library is empty.
    CCustomerStyleSheet* GetStyleSheet() const;
    // The station types chosen at arrival beyond those the wish needs.
    std::vector<int32_t>& GetExtraStations() { return m_ExtraStations; }
    const std::vector<int32_t>& GetExtraStations() const { return m_ExtraStations; }
    // Set by the scripts that take the sprite off the floor at the end.
    void SetTakenOffFloor(bool taken) { m_TakenOffFloor = taken; }
    void SetTempClothingRequired(bool required) { m_TempClothingRequired = required; }
    bool IsTakenOffFloor() const { return m_TakenOffFloor; }
    // At the register or in its line, a happy customer carries the bonus items of its wish, and gives them back
    // when its hearts drop again.
    void UpdateRegisterBonusItem();
    bool HasBonusItem() const { return m_BonusItemGiven; }
    // A press or a release on this customer; true when it is taken.
    virtual bool HandleClick(bool isRelease, int32_t x, int32_t y);

    // Index in the customer style-sheet library.
    int32_t m_CustomerStyleSheet = 0;
    int32_t m_CustomerState = kIdle;
    bool m_Highlighted = false;
    // Index in the station-type library; 0 is none.
    int32_t m_WantsToGoToStation = 0;
    float m_Hearts = 0.0f;
    // Index in the character library.
    int32_t m_CharacterWanted = 0;
    // Owned: the items still wished for, and those put on so far.
    COutfit* m_OutfitWanted = nullptr;
    COutfit* m_OutfitWearing = nullptr;
    bool m_DrawBody = true;
    // Shown only: no update, no input.
    bool m_IsNonUpdatingDummy = false;
    int32_t m_Mood = kNeutral;
    // Dollars earned at stations so far.
    float m_Revenue = 0.0f;
    float m_RecentlyAddedHeartsNotDisplayedYet = 0.0f;
    // Clip rectangles of the head and body layers in image pixels; all four at 0 is no clip.
    float m_HeadClipTopLeft[2] = {0.0f, 0.0f};
    float m_HeadClipBottomRight[2] = {0.0f, 0.0f};
    float m_BodyClipTopLeft[2] = {0.0f, 0.0f};
    float m_BodyClipBottomRight[2] = {0.0f, 0.0f};
    // Owned; the slide in progress.
    CSpritePlugInMoveToPoint* m_MoverPlugIn = nullptr;

private:
    void UpdateHearts(float dt);
    void UpdateWaitingTooLong(float dt);
    bool IsDragged() const;
    bool HitsPoint(float x, float y);
    // The grab point of a press: the point when the drawing is opaque there, else above the sprite's position.
    void GrabAt(int32_t x, int32_t y);
    // Drawing, in CustomerDrawing.cpp.
    void DrawLayers(CFrameInterface& frame);
    void DrawLayer(CFrameInterface& frame, float scale, const float (&topLeft)[2], const float (&bottomRight)[2],
                   int32_t frameIndex);
    void DrawHeartsAtSprite(CFrameInterface& frame);
    bool IsBehindClosedDoor() const;
    void DrawHearts(CFrameInterface& frame, float hearts, float x, float y);
    void DrawWishIcons(CFrameInterface& frame);

    CStation* m_Station = nullptr;
    float m_Rushed = 0.0f;
    float m_SecondsInState = 0.0f;
    float m_WaitingTooLongCountdown = 0.0f;
    std::vector<int32_t> m_ExtraStations;
    bool m_CheckedOut = false;
    bool m_BonusItemGiven = false;
    bool m_TakenOffFloor = false;
    bool m_TempClothingRequired = true;
};

// The dragged sprite's head AI when it is a customer, else null; the Take form also ends the drag.
CCustomer* GetDraggedCustomer();
CCustomer* TakeDraggedCustomer();
// The customers of layer "Customers" that wait: with no station or in state 0, or seated at a "Waiting" station.
int32_t CountWaitingCustomers();
// The first customer of layer "Customers" in state 1 that wants the station type; null when none does.
CCustomer* FindCustomerWantingStationType(int32_t stationType);
// Every customer of the level was sent and those left stand only at the register or in its line, or want the
// register; customers without a station are not counted.
bool NoMoreCustomersToServe();
// Drops the dragged customer on the station nearest to the point; a refused drop leaves it where it was.
void DropCustomerAtPoint(CCustomer& customer, int32_t x, int32_t y);
// The station-type library's entry of that name, looked up once; 0 when there is none.
int32_t FindStationTypeNamed(const char* name);
