#include "core/messages/Message.h"

#include "core/lists/DynamicList.h"
#include "core/strings/StringRoutines.h"

namespace {

// Every type the engine, the toolkit and the editors send. They open the list, so that their ids come in this order
// whatever registers first; a registration at start-up in another file may run before any code of this one. Game
// events get their types from object files and scripts.
const char* const kRegisteredTypeNames[] = {
    "CItemAddedToVirtualArrayMessage",
    "CCharacterTypedMessage",
    "CDoIdleProcessingMessage",
    "CPlaySoundMessage",
    "CChangedGammaMessage",
    "CMouseDownMessage",
    "CMouseUpMessage",
    "CMouseMovedMessage",
    "CMouseWheelMovedMessage",
    "CMouseDoubleClickedMessage",
    "AdvanceToNextItemInSequence",
    "SpriteDestroyed",
    "CBrowserItemDroppedMessage",
    "Remove Button Border",
};

} // namespace

CDynamicList& GetMessageTypeList()
{
    static CDynamicList list;
    static const bool opened = [] {
        for (const char* name : kRegisteredTypeNames)
            list.AddItem(name);
        return true;
    }();
    (void)opened;
    return list;
}

int32_t RegisterMessageType(const char* name)
{
    CDynamicList& list = GetMessageTypeList();
    const int32_t type = list.Find(name, -1);
    return type != -1 ? type : list.AddItem(name);
}

CMessage::CMessage(const char* typeName) : m_Type(RegisterMessageType(typeName)) {}

const char* CMessage::GetTypeName(int32_t type)
{
    return GetMessageTypeList().GetItemName(type);
}

bool CMessage::IsType(const char* name) const
{
    const char* const typeName = GetTypeName(m_Type);
    return typeName && name && CompareNoCaseForSort(typeName, name) == 0;
}

int32_t CItemAddedToVirtualArrayMessage::GetTypeId()
{
    static const int32_t type = RegisterMessageType("CItemAddedToVirtualArrayMessage");
    return type;
}

int32_t CCharacterTypedMessage::GetTypeId()
{
    static const int32_t type = RegisterMessageType("CCharacterTypedMessage");
    return type;
}

int32_t CPlaySoundMessage::GetTypeId()
{
    static const int32_t type = RegisterMessageType("CPlaySoundMessage");
    return type;
}

int32_t CChangedGammaMessage::GetTypeId()
{
    static const int32_t type = RegisterMessageType("CChangedGammaMessage");
    return type;
}
