/*
 * Gives each mouse message class its type id, registered by name on the first call and kept in a
 * static for later calls.
 */
#include "game/framework/sprites/MouseMessages.h"

int32_t CMouseDownMessage::GetTypeId()
{
    static const int32_t type = RegisterMessageType("CMouseDownMessage");
    return type;
}

int32_t CMouseUpMessage::GetTypeId()
{
    static const int32_t type = RegisterMessageType("CMouseUpMessage");
    return type;
}

int32_t CMouseMovedMessage::GetTypeId()
{
    static const int32_t type = RegisterMessageType("CMouseMovedMessage");
    return type;
}
