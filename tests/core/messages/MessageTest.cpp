/*
 * Checks the registry that turns message type names into ids, and the message kinds that take
 * their type from it. Names match in any case, and a name registered again gives the id it already
 * has, so a class and a plain string with the same name mean the same type. The built-in types
 * must also stand in the registry in a fixed order.
 */
#include "core/messages/Message.h"

#include "core/lists/DynamicList.h"
#include "core/strings/JString.h"

#include <gtest/gtest.h>

namespace {

TEST(Message, RegisteringANameAgainInAnyCaseGivesTheSameId)
{
    const int32_t id = RegisterMessageType("CPlaySoundMessage");
    EXPECT_EQ(RegisterMessageType("cplaysoundmessage"), id);
    EXPECT_EQ(CPlaySoundMessage::GetTypeId(), id);
    EXPECT_STREQ(CMessage::GetTypeName(id), "CPlaySoundMessage");

    const int32_t fresh = RegisterMessageType("Customer Checked Out");
    EXPECT_NE(fresh, id);
    EXPECT_EQ(RegisterMessageType("CUSTOMER CHECKED OUT"), fresh);
    EXPECT_EQ(CMessage("customer checked out").GetType(), fresh);
    // An id of -1 belongs to no type and gives null, not some entry's name.
    EXPECT_EQ(CMessage::GetTypeName(-1), nullptr);
}

TEST(Message, TheTypesOfEngineToolkitAndEditorAreRegisteredBeforeStart)
{
    const char* const names[] = {
        "CItemAddedToVirtualArrayMessage", "CCharacterTypedMessage", "CDoIdleProcessingMessage",
        "CPlaySoundMessage", "CChangedGammaMessage", "CMouseDownMessage", "CMouseUpMessage", "CMouseMovedMessage",
        "CMouseWheelMovedMessage", "CMouseDoubleClickedMessage", "AdvanceToNextItemInSequence", "SpriteDestroyed",
        "CBrowserItemDroppedMessage", "Remove Button Border",
    };
    const CDynamicList& types = GetMessageTypeList();
    // Each id must be greater than the one before, starting above -1. This fixes the order of the
    // names but lets other types stand between them.
    int32_t previous = -1;
    for (const char* name : names) {
        const int32_t id = types.Find(name, -1);
        EXPECT_GT(id, previous) << name;
        previous = id;
    }
}

TEST(Message, EachKindCarriesItsTypeAndFields)
{
    const CCharacterTypedMessage typed(26);
    EXPECT_EQ(typed.GetType(), RegisterMessageType("CCharacterTypedMessage"));
    EXPECT_EQ(typed.m_Code, 26);
    EXPECT_FALSE(typed.IsHandled());

    const CPlaySoundMessage sound(CJString("Bell"));
    EXPECT_TRUE(sound.IsType("CPLAYSOUNDMESSAGE"));
    EXPECT_FALSE(sound.IsType("CCharacterTypedMessage"));
    EXPECT_STREQ(sound.m_SoundName.GetText(), "Bell");

    const CChangedGammaMessage gamma(0.75f);
    EXPECT_TRUE(gamma.IsType("cchangedgammamessage"));
    EXPECT_EQ(gamma.m_Brightness, 0.75f);

    // Not const like the others, because SetHandled changes the message.
    CItemAddedToVirtualArrayMessage added(nullptr, 3);
    EXPECT_TRUE(added.IsType("CItemAddedToVirtualArrayMessage"));
    EXPECT_EQ(added.m_Index, 3);
    added.SetHandled();
    EXPECT_TRUE(added.IsHandled());
}

} // namespace
