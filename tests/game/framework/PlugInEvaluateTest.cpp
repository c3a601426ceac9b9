/*
 * Checks that a plug-in can evaluate an expression as a float or as text, with a context that
 * names its owner sprite and itself. A probe expression keeps that context for the test to read
 * afterwards.
 */
#include "PlugInTestSupport.h"

#include "core/strings/JString.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionNumber.h"
#include "game/framework/script/ExpressionValue.h"

#include <gtest/gtest.h>

namespace {

// Answers a fixed text and remembers on whose behalf it was asked.
class CContextProbe : public CExpression {
public:
    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override
    {
        m_Owner = context.m_Owner;
        // Any scope count other than one gives null, which fails the test.
        m_Scope = context.m_Scope.GetCount() == 1 ? context.m_Scope[0] : nullptr;
        value.SetText("2.5 apples");
    }

    // A non-null marker that is never dereferenced: finding null later proves that Evaluate ran
    // and wrote it.
    CObject* m_Owner = reinterpret_cast<CObject*>(1);
    CSpritePlugIn* m_Scope = nullptr;
};

} // namespace

TEST(PlugInEvaluate, AnswersTheFloatAndTextFormsOfTheExpression)
{
    CSpritePlugInTestStep plugIn("A");
    // Without an expression the answers are 0 and an empty text.
    EXPECT_EQ(plugIn.EvaluateFloat(nullptr), 0.0f);
    EXPECT_TRUE(plugIn.EvaluateText(nullptr).IsEmpty());

    CExpressionNumber number;
    number.m_Value = 3.0f;
    EXPECT_EQ(plugIn.EvaluateFloat(&number), 3.0f);
    EXPECT_STREQ(plugIn.EvaluateText(&number).GetText(), "3");

    CContextProbe probe;
    // The probe sets only a text, so the float is read from its leading number.
    EXPECT_EQ(plugIn.EvaluateFloat(&probe), 2.5f);
    EXPECT_EQ(probe.m_Owner, nullptr) << "the owner sprite, here none";
    EXPECT_EQ(probe.m_Scope, &plugIn) << "the asking plug-in is the one scope";
    EXPECT_STREQ(plugIn.EvaluateText(&probe).GetText(), "2.5 apples");
}
