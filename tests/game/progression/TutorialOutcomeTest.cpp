/*
 * Checks how a tutorial decides that it has succeeded or failed, and what follows from that. An
 * outcome can come from evaluating its two expressions or from comparing a message's type with the
 * two names it waits for. The outcome then selects the message to send and the tutorial to show
 * next.
 */
#include "core/messages/Message.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/progression/tutorials/Tutorial.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using EOutcome = CTutorial::EOutcome;

// Answers a fixed integer and keeps the owner of the last evaluation and the number of evaluations.
class CProbeExpression : public CExpression {
public:
    explicit CProbeExpression(int32_t answer) : m_Answer(answer) {}

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override
    {
        // The owner stays null until the first evaluation, so it also shows whether the expression
        // was reached at all.
        m_Owner = context.m_Owner;
        ++m_Evaluations;
        value.SetInt(m_Answer);
    }

    int32_t m_Answer;
    CObject* m_Owner = nullptr;
    int32_t m_Evaluations = 0;
};

TEST(TutorialOutcome, ComesFromTheSuccessExpressionFirstThenTheFailureOne)
{
    // Any value other than zero is true, as the 7 shows. Success is asked first: with {1, 1} the
    // failure expression is never evaluated, while with {0, 0} it is evaluated once and the
    // outcome stays None.
    struct Case {
        int32_t success; // -1: no expression
        int32_t failure;
        EOutcome outcome;
        int32_t failureEvaluations;
    } const cases[] = {
        {-1, -1, EOutcome::None, 0},   {0, -1, EOutcome::None, 0},    {1, -1, EOutcome::Success, 0},
        {-1, 1, EOutcome::Failure, 1}, {0, 7, EOutcome::Failure, 1},  {1, 1, EOutcome::Success, 0},
        {0, 0, EOutcome::None, 1},
    };
    for (const Case& c : cases) {
        CTutorial tutorial;
        // -1 leaves the expression null, which must count as not fulfilled rather than be
        // evaluated.
        auto* const success = c.success >= 0 ? new CProbeExpression(c.success) : nullptr;
        auto* const failure = c.failure >= 0 ? new CProbeExpression(c.failure) : nullptr;
        tutorial.m_SuccessExpression = success;
        tutorial.m_FailureExpression = failure;
        EXPECT_EQ(tutorial.EvaluateOutcome(), c.outcome) << c.success << " " << c.failure;
        if (success) {
            // The tutorial itself must be the owner in the context, so that an expression can
            // refer to it.
            EXPECT_EQ(success->m_Owner, &tutorial);
        }
        if (failure) {
            EXPECT_EQ(failure->m_Evaluations, c.failureEvaluations) << c.success << " " << c.failure;
            EXPECT_EQ(failure->m_Owner, c.failureEvaluations ? &tutorial : nullptr);
        }
    }
}

TEST(TutorialOutcome, ComesFromTheMessagesWaitedForWithoutCaseAndNeverFromAnEmptyName)
{
    CTutorial tutorial;
    tutorial.m_SuccessMessageToWaitFor = "Customer Checked Out";
    tutorial.m_FailureMessageToWaitFor = "Customer Left";
    struct Case {
        const char* type;
        EOutcome outcome;
    } const cases[] = {
        {"Customer Checked Out", EOutcome::Success},
        {"customer checked out", EOutcome::Success},
        {"Customer Left", EOutcome::Failure},
        {"Customer Arrived", EOutcome::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tutorial.OutcomeOfMessage(CMessage(c.type)), c.outcome) << c.type;

    // A name left empty means that no message is waited for, so even a message with an empty type
    // must not match it.
    tutorial.m_SuccessMessageToWaitFor = "";
    tutorial.m_FailureMessageToWaitFor = "";
    EXPECT_EQ(tutorial.OutcomeOfMessage(CMessage("")), EOutcome::None);
}

TEST(TutorialOutcome, SendsAndChainsWhatItsEndNames)
{
    CTutorial tutorial;
    tutorial.m_SuccessMessageToSend = "Won";
    tutorial.m_NextTutorialAfterSuccess = 4;
    tutorial.m_FailureMessageToSend = "Lost";
    tutorial.m_TutorialAfterFailure = 2;
    EXPECT_STREQ(tutorial.GetMessageToSendOn(EOutcome::Success).GetText(), "Won");
    EXPECT_EQ(tutorial.GetTutorialAfter(EOutcome::Success), 4);
    EXPECT_STREQ(tutorial.GetMessageToSendOn(EOutcome::Failure).GetText(), "Lost");
    EXPECT_EQ(tutorial.GetTutorialAfter(EOutcome::Failure), 2);
    // Without an outcome nothing is sent, and index 0 stands for no tutorial to follow.
    EXPECT_TRUE(tutorial.GetMessageToSendOn(EOutcome::None).IsEmpty());
    EXPECT_EQ(tutorial.GetTutorialAfter(EOutcome::None), 0);
}

} // namespace
