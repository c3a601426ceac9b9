/*
 * Implements the default link of a sprite's AI chain. The three main draw passes run the link's
 * own hook and then the same pass on the successor, so the head acts first and the tail last.
 * Deferred drawing, queries, messages and shape requests have no hook here and go straight to the
 * successor. Attach, start, extent, shadow and notify calls do nothing and are not handed on.
 */
#include "game/framework/sprites/SpriteAI.h"

#include "object/properties/BoolProperty.h"
#include "object/properties/PObjectProperty.h"

namespace {

void RegisterSpriteAIProperties(CClassInfo* classInfo)
{
    // The successor nests inside each AI's block, so the chain is stored as nested objects.
    classInfo->AddProperty(new CPObjectProperty("Next AI", TATTERLY_MEMBER(CSpriteAI, m_Successor),
                                                CSpriteAI::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
    // This flags the property added last, so it has to stay between the two AddProperty calls.
    classInfo->GetLastProperty()->SetSkipWhenDefault(true);
    classInfo->AddProperty(new CBoolProperty("Has Been Updated", TATTERLY_MEMBER(CSpriteAI, m_HasBeenUpdated),
                                             kPropertyHidden, false, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CSpriteAI, CObject, 1.0f, &RegisterSpriteAIProperties)

CSpriteAI::~CSpriteAI()
{
    // The "Next AI" property deletes the successor, which deletes its own.
    DestroyMembers();
}

void CSpriteAI::OnAttach(CSprite*) {}

void CSpriteAI::Start() {}

void CSpriteAI::PreDrawHook(CSprite*, CFrameInterface&) {}

// The hook receives only the target frame; the proxy stays in the record for links that override
// the whole pass. The target is dereferenced even when the hook is empty, so it must not be null.
void CSpriteAI::PreDraw(const CSpriteAIDrawRecord& record)
{
    PreDrawHook(record.m_Sprite, *record.m_Target);
    if (m_Successor)
        m_Successor->PreDraw(record);
}

void CSpriteAI::DrawHook(CSprite*, CFrameInterface&) {}

void CSpriteAI::Draw(const CSpriteAIDrawRecord& record)
{
    DrawHook(record.m_Sprite, *record.m_Target);
    if (m_Successor)
        m_Successor->Draw(record);
}

void CSpriteAI::PostDrawHook(CSprite*, CFrameInterface&) {}

void CSpriteAI::PostDraw(const CSpriteAIDrawRecord& record)
{
    PostDrawHook(record.m_Sprite, *record.m_Target);
    if (m_Successor)
        m_Successor->PostDraw(record);
}

void CSpriteAI::DrawDeferred(const CSpriteAIDrawRecord& record)
{
    if (m_Successor)
        m_Successor->DrawDeferred(record);
}

void CSpriteAI::GetExtent(CRect&) {}

bool CSpriteAI::Query(CSprite* sprite, int32_t question, int32_t argument)
{
    // A false answer can mean either "no" or that no link knew the question.
    return m_Successor ? m_Successor->Query(sprite, question, argument) : false;
}

void CSpriteAI::OnMessage(CMessage& message)
{
    if (m_Successor)
        m_Successor->OnMessage(message);
}

void CSpriteAI::ShadowHook(CSprite*, CFrameInterface&) {}

void CSpriteAI::Notify(CSprite*, int32_t) {}

const CHitPolygon* CSpriteAI::GetCustomShape()
{
    return m_Successor ? m_Successor->GetCustomShape() : nullptr;
}

void CSpriteAI::ForwardUpdate(const CSpriteAIUpdateRecord& record)
{
    if (m_Successor)
        m_Successor->Update(record);
}

// Only this one link changes. With A, B, C in a chain, A.ReplaceSuccessor(X) returns B with C
// still behind it, and X is not joined to B; to insert X, the caller must link B behind X. The
// owner of the new link is not set here.
CSpriteAI* CSpriteAI::ReplaceSuccessor(CSpriteAI* successor)
{
    CSpriteAI* const previous = m_Successor;
    m_Successor = successor;
    return previous;
}
