/*
 * Runs a tutorial pop-up as the AI of a sprite: it counts the time shown, draws the tutorial and
 * watches for its end. Update and OnMessage each work out an outcome and hand it to End, which
 * marks the sprite deleted, sends the outcome's message and shows the next tutorial. The deleted
 * flag is the shared sign that a pop-up is over, and the playfield-wide functions skip sprites
 * that carry it.
 */
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"

#include "core/messages/Message.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/sprites/Sprite.h"
#include "game/progression/tutorials/DrawTutorial.h"
#include "game/progression/tutorials/ShowTutorial.h"
#include "game/progression/tutorials/Tutorial.h"

namespace {

void RegisterTutorialPopUpSpriteAI(CClassInfo* classInfo)
{
    auto* const tutorial = new CListProperty("Tutorial", TATTERLY_MEMBER(CTutorialPopUpSpriteAI, m_Tutorial),
                                             GetTutorialArray(), kPropertyListed, nullptr, nullptr);
    tutorial->SetZeroMeansNone(true);
    classInfo->AddProperty(tutorial);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTutorialPopUpSpriteAI, CSpriteAI, 1.0f, &RegisterTutorialPopUpSpriteAI)

bool IsTutorialPopUpShowing(const CPlayfield& playfield)
{
    return playfield.FindSpriteIf([](const CSprite& sprite) {
        // The cast gives null for a sprite with another AI or with none, so other sprites never
        // count as pop-ups.
        return !sprite.HasFlags(SpriteDeleted) && dynamic_cast<const CTutorialPopUpSpriteAI*>(sprite.GetAI());
    }) != nullptr;
}

void DrawTutorialPopUpsOver(const CPlayfield& playfield, CFrameInterface& frame)
{
    // Every pop-up is drawn: the walk is asked to go on after each.
    playfield.FindSpriteIf([&frame](const CSprite& sprite) {
        if (const auto* const popUp = dynamic_cast<const CTutorialPopUpSpriteAI*>(sprite.GetAI());
            popUp && !sprite.HasFlags(SpriteDeleted))
            popUp->DrawPopUp(frame);
        return false;
    });
}

CTutorialPopUpSpriteAI::CTutorialPopUpSpriteAI()
{
    ConstructMembers();
}

CTutorialPopUpSpriteAI::~CTutorialPopUpSpriteAI()
{
    DestroyMembers();
}

CTutorial* CTutorialPopUpSpriteAI::GetTutorial() const
{
    return GetTutorialArray()->GetAt(m_Tutorial);
}

bool CTutorialPopUpSpriteAI::IsEnded() const
{
    const CSprite* const sprite = GetOwner();
    // An AI without a sprite counts as ended, so End can use the owner without a null test as long
    // as its callers check this first, as Update and OnMessage do.
    return !sprite || sprite->HasFlags(SpriteDeleted);
}

void CTutorialPopUpSpriteAI::End(const CTutorial& tutorial, CTutorial::EOutcome outcome)
{
    if (outcome == CTutorial::EOutcome::None)
        return;
    // Copied first: the message may reach code that changes the library.
    const CJString messageToSend = tutorial.GetMessageToSendOn(outcome);
    // Read before sending for the same reason as the copy above: the tutorial reference is not
    // touched once the message is out.
    const int32_t next = tutorial.GetTutorialAfter(outcome);
    // Ended before the message goes out: a tutorial that sends the message it waits for would otherwise hear it
    // again while it is being sent, without end.
    GetOwner()->MarkDeleted();
    SendTutorialMessage(messageToSend);
    if (next != 0)
        ShowTutorial(next, false, false);
}

void CTutorialPopUpSpriteAI::Update(const CSpriteAIUpdateRecord& record)
{
    ForwardUpdate(record);
    m_ElapsedSeconds += record.m_Dt;
    CTutorial* const tutorial = GetTutorial();
    if (!tutorial || IsEnded())
        return;
    // While neither expression holds, the outcome is None and End returns at once, leaving the
    // pop-up for the next update.
    End(*tutorial, tutorial->EvaluateOutcome());
}

void CTutorialPopUpSpriteAI::Draw(const CSpriteAIDrawRecord& record)
{
    CSpriteAI::Draw(record);
    // DrawTutorialPopUpsOver calls DrawPopUp directly and so bypasses this store test.
    if (record.m_Target && !GetGameScreensService().Get().IsOpen(EGameWindow::Store))
        DrawPopUp(*record.m_Target);
}

void CTutorialPopUpSpriteAI::DrawPopUp(CFrameInterface& frame) const
{
    if (CTutorial* const tutorial = GetTutorial())
        DrawTutorial(*tutorial, frame, m_ElapsedSeconds);
}

void CTutorialPopUpSpriteAI::OnMessage(CMessage& message)
{
    CSpriteAI::OnMessage(message);
    const CTutorial* const tutorial = GetTutorial();
    if (!tutorial || IsEnded())
        return;
    // The tutorial's own conditions are tested before "PlayerInteractionComplete", so a tutorial
    // that waits for that very message still sends its reply and chains on. Otherwise that message
    // only closes the pop-up.
    if (const CTutorial::EOutcome outcome = tutorial->OutcomeOfMessage(message); outcome != CTutorial::EOutcome::None)
        End(*tutorial, outcome);
    else if (message.IsType("PlayerInteractionComplete"))
        GetOwner()->MarkDeleted();
}
