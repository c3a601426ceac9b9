/*
 * Registers the settings of the illegal-move display as class properties and finds a message's
 * text by its id. The settings are the layout, the showing time and the list of messages that
 * FindMessage searches.
 */
#include "game/progression/messages/IllegalMoveMessageOptions.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "game/progression/messages/IllegalMoveMessage.h"

namespace {

void RegisterIllegalMoveMessageOptions(CClassInfo* classInfo)
{
    // The member holds an index into the frame overlay options list, which the display passes to
    // GetAt when it draws.
    classInfo->AddProperty(new CListProperty("Frame Overlay Options",
                                             TATTERLY_MEMBER(CIllegalMoveMessageOptions, m_FrameOverlayOptions),
                                             &GetFrameOverlayOptionsList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CFloatProperty("Seconds To Show Message",
                                              TATTERLY_MEMBER(CIllegalMoveMessageOptions, m_SecondsToShowMessage),
                                              kPropertyListed, 10.0f, nullptr, 0.0f, 0.0f, 1.0f));
    // Describes one element of the list below. The list stores pointers, so the size is that of a
    // pointer and not of a message.
    auto* const message =
        new CPObjectProperty("Message", 0, static_cast<int32_t>(sizeof(CIllegalMoveMessage*)),
                             CIllegalMoveMessage::SGetClassInfo(), kPropertyListed,
                             CIllegalMoveMessage::SGetClassInfo(), nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Message List",
                                                      TATTERLY_MEMBER(CIllegalMoveMessageOptions, m_MessageList),
                                                      "m_MessageList", true, message, kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CIllegalMoveMessageOptions, CObject, 1.0f, &RegisterIllegalMoveMessageOptions)

CJString CIllegalMoveMessageOptions::FindMessage(const CJString& id) const
{
    for (int32_t i = 0; i < m_MessageList.GetCount(); ++i) {
        const CIllegalMoveMessage* const message = m_MessageList[i];
        // Null entries are skipped. The first match ends the search, so a later entry whose id
        // differs only in case is not reached.
        if (message && message->m_MessageID.CompareNoCase(id) == 0)
            return message->m_Message.GetTranslated();
    }
    // The empty string tells the display that there is no text, and its timer is then not started.
    return CJString();
}
