#pragma once

#include "core/localisation/LocalizedString.h"
#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"

#include <cstdint>

class CExpression;
class CMessage;

// One pop-up message that teaches the player during play, with up to two pointing arrows. It stays up until its
// success or failure condition is met (a script message arrives or an expression turns true), and may chain to
// another tutorial on either outcome. Tutorials are known by their index in the "Tutorial" library; index 0 means
// no tutorial: it is never shown and never chained to.
class CTutorial : public CObject {
    TATTERLY_DECLARE_CLASS(CTutorial)

public:
    CTutorial();
    ~CTutorial() override;

    // How a shown tutorial ends.
    enum class EOutcome { None, Success, Failure };

    // Success when the success expression is true, else failure when the failure expression is true; each is
    // evaluated with the tutorial as the owner of the evaluation.
    EOutcome EvaluateOutcome();
    // Success when the message's type is the success message waited for, else failure when it is the failure one.
    EOutcome OutcomeOfMessage(const CMessage& message) const;
    // What the end sends (may be empty) and the tutorial it chains to (0 for none).
    const CJString& GetMessageToSendOn(EOutcome outcome) const;
    int32_t GetTutorialAfter(EOutcome outcome) const;

    // Whether an arrow has anything to point at: a point other than the origin, or a sprite to follow.
    static bool HasArrow(const float point[2], const CJString& spriteName);

    CLocalizedString m_Text;
    float m_ArrowPoint[2] = {0.0f, 0.0f};
    // Degrees.
    float m_ArrowAngle = 0.0f;
    // The scripting name of a sprite the arrow follows; the point is then an offset from it.
    CJString m_ArrowSpriteName;
    float m_Arrow2Point[2] = {0.0f, 0.0f};
    float m_Arrow2Angle = 0.0f;
    CJString m_Arrow2SpriteName;

    // Message type names; an empty one sends or matches nothing.
    CJString m_MessageToSend;
    CJString m_SuccessMessageToWaitFor;
    // Owned; null waits for no expression. Evaluated with the tutorial as the context's owner.
    CExpression* m_SuccessExpression = nullptr;
    int32_t m_NextTutorialAfterSuccess = 0;
    CJString m_SuccessMessageToSend;
    CJString m_FailureMessageToWaitFor;
    CExpression* m_FailureExpression = nullptr;
    int32_t m_TutorialAfterFailure = 0;
    CJString m_FailureMessageToSend;
    // The layout the pop-up is drawn with, placed where it hides nothing the player must reach where the tutorial
    // shows (the shop floor's wall, the foot of a station game); 0 draws "Tutorial Display Options"' layout.
    int32_t m_PopUpLayout = 0;
};

template <>
struct CObjectFileTraits<CTutorial> {
    static constexpr CObjectFileKind kKind{"Tutorial.txt"};
};

// "Tutorial": every "Tutorial.txt" file under "Resources", registered when first asked for and listed at its first
// lookup.
CObjectArrayTemplate<CTutorial>* GetTutorialArray();
