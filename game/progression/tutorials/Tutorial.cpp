/*
 * Describes a tutorial to the property system and answers how it ends and what follows. An outcome
 * can come from two sources: EvaluateOutcome tests the tutorial's expressions, and
 * OutcomeOfMessage compares an incoming message with the awaited names. Either result can then be
 * given to GetMessageToSendOn and GetTutorialAfter, which look up the matching message and next
 * tutorial. These methods change no field of the tutorial themselves; acting on the answers is
 * left to the caller.
 */
#include "game/progression/tutorials/Tutorial.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/script/ExpressionValue.h"

namespace {

// Tutorial texts run to a few sentences; the editor's field shows this many lines.
constexpr int32_t kTextLines = 6;

// The choices are the tutorial library itself, which lets tutorials be chained by index, even back
// to an earlier one.
CListProperty* NewTutorialChoice(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return NewChoiceOfNone(displayName, memberOffset, valueSize, GetTutorialArray());
}

bool IsTrue(CExpression* expression, CTutorial& tutorial)
{
    // An expression that was never set counts as false, so a tutorial without one cannot succeed
    // or fail by it.
    if (!expression)
        return false;
    const CExpressionContext context(&tutorial);
    CExpressionValue value;
    expression->Evaluate(context, value);
    return value.AsBool();
}

// An empty name waits for nothing.
bool IsAwaited(const CMessage& message, const CJString& typeName)
{
    // The empty test comes first, so a tutorial with no awaited name is not matched against the
    // message at all.
    return typeName.IsNotEmpty() && message.IsType(typeName.GetEightBitForm().GetText());
}

// TATTERLY_MEMBER fills both the offset and the size parameter, which is why the calls below seem
// to pass one argument too few.
void AddText(CClassInfo* classInfo, const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    classInfo->AddProperty(
        new CJStringProperty(displayName, memberOffset, valueSize, kPropertyListed, "", nullptr, 1));
}

void AddAngle(CClassInfo* classInfo, const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    classInfo->AddProperty(new CFloatProperty(displayName, "degrees", memberOffset, valueSize, kPropertyListed, 0.0f,
                                              nullptr, 0.0f, 360.0f, 1.0f));
}

void RegisterTutorial(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Text", TATTERLY_MEMBER(CTutorial, m_Text), kPropertyListed,
                                                "Blah text blah", nullptr, kTextLines, true));
    classInfo->AddProperty(new CFPointProperty("Arrow Point", TATTERLY_MEMBER(CTutorial, m_ArrowPoint),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
    AddAngle(classInfo, "Arrow Angle", TATTERLY_MEMBER(CTutorial, m_ArrowAngle));
    AddText(classInfo, "Arrow Optional Sprite To Point At", TATTERLY_MEMBER(CTutorial, m_ArrowSpriteName));
    classInfo->AddProperty(new CFPointProperty("Arrow 2 Point", TATTERLY_MEMBER(CTutorial, m_Arrow2Point),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
    AddAngle(classInfo, "Arrow 2 Angle", TATTERLY_MEMBER(CTutorial, m_Arrow2Angle));
    AddText(classInfo, "Arrow2 Optional Sprite To Point At", TATTERLY_MEMBER(CTutorial, m_Arrow2SpriteName));
    AddText(classInfo, "Script/Message To Send", TATTERLY_MEMBER(CTutorial, m_MessageToSend));
    AddText(classInfo, "Script/Success Message To Wait For", TATTERLY_MEMBER(CTutorial, m_SuccessMessageToWaitFor));
    classInfo->AddProperty(new CExpressionProperty("Script/Success Expression To Wait For",
                                                   TATTERLY_MEMBER(CTutorial, m_SuccessExpression)));
    classInfo->AddProperty(NewTutorialChoice("Script/Next Tutorial After Success",
                                             TATTERLY_MEMBER(CTutorial, m_NextTutorialAfterSuccess)));
    AddText(classInfo, "Script/Success Message To Send", TATTERLY_MEMBER(CTutorial, m_SuccessMessageToSend));
    AddText(classInfo, "Script/Failure Message To Wait For", TATTERLY_MEMBER(CTutorial, m_FailureMessageToWaitFor));
    classInfo->AddProperty(new CExpressionProperty("Script/Failure Expression To Wait For",
                                                   TATTERLY_MEMBER(CTutorial, m_FailureExpression)));
    classInfo->AddProperty(
        NewTutorialChoice("Script/Tutorial After Failure", TATTERLY_MEMBER(CTutorial, m_TutorialAfterFailure)));
    AddText(classInfo, "Script/Failure Message To Send", TATTERLY_MEMBER(CTutorial, m_FailureMessageToSend));
    classInfo->AddProperty(NewLayoutChoice("Pop Up Layout", TATTERLY_MEMBER(CTutorial, m_PopUpLayout)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTutorial, CObject, 1.0f, &RegisterTutorial)

CTutorial::CTutorial()
{
    ConstructMembers();
    ResetToDefaults();
}

CTutorial::~CTutorial()
{
    DestroyMembers();
}

CTutorial::EOutcome CTutorial::EvaluateOutcome()
{
    // Success is tested first: if both expressions are true at the same moment the outcome is
    // Success, and the failure expression is not evaluated. The tutorial is passed on as a
    // non-const reference, so this method cannot be const as OutcomeOfMessage is.
    if (IsTrue(m_SuccessExpression, *this))
        return EOutcome::Success;
    if (IsTrue(m_FailureExpression, *this))
        return EOutcome::Failure;
    return EOutcome::None;
}

CTutorial::EOutcome CTutorial::OutcomeOfMessage(const CMessage& message) const
{
    // The same precedence as for expressions: if both awaited names are the same, that message
    // counts as success.
    if (IsAwaited(message, m_SuccessMessageToWaitFor))
        return EOutcome::Success;
    if (IsAwaited(message, m_FailureMessageToWaitFor))
        return EOutcome::Failure;
    return EOutcome::None;
}

const CJString& CTutorial::GetMessageToSendOn(EOutcome outcome) const
{
    switch (outcome) {
    case EOutcome::Success:
        return m_SuccessMessageToSend;
    case EOutcome::Failure:
        return m_FailureMessageToSend;
    case EOutcome::None:
        break;
    }
    // The method returns a reference, so the empty answer must outlive the call; a plain local
    // would leave the caller with a dangling reference. SendTutorialMessage sends nothing for an
    // empty name.
    static const CJString s_NoText;
    return s_NoText;
}

int32_t CTutorial::GetTutorialAfter(EOutcome outcome) const
{
    switch (outcome) {
    case EOutcome::Success:
        return m_NextTutorialAfterSuccess;
    case EOutcome::Failure:
        return m_TutorialAfterFailure;
    case EOutcome::None:
        break;
    }
    // 0 is the index ShowTutorial refuses, so with no outcome there is no tutorial to follow. A
    // success or failure whose choice was left at none gives the same answer.
    return 0;
}

bool CTutorial::HasArrow(const float point[2], const CJString& spriteName)
{
    // One coordinate other than zero is enough: (0, 5) has an arrow, while (0, 0) has one only
    // with a sprite name. An arrow meant for exactly (0, 0) on the screen therefore cannot be
    // expressed by its point alone.
    return point[0] != 0.0f || point[1] != 0.0f || spriteName.IsNotEmpty();
}

CObjectArrayTemplate<CTutorial>* GetTutorialArray()
{
    // Built on the first call, so code that registers properties can take the library's address
    // without depending on the order in which static objects of different files are initialised.
    // The address stays the same for later callers.
    static CObjectArrayTemplate<CTutorial> library("Tutorial", "Resources");
    return &library;
}
