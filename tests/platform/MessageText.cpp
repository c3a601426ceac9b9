/*
 * Writes the name of the message's kind followed by the fields chosen for that kind, so whatever
 * other fields hold does not disturb a comparison. Two local helpers keep the layout the same for
 * key messages and for button messages; the other kinds are written in their own case.
 */
#include "MessageText.h"

#include <sstream>

using platform::MessageKind;

std::string Describe(const platform::Message& m)
{
    std::ostringstream text;
    // A repeated key gets a suffix, as in "KeyDown 67/46 repeat".
    const auto key = [&](const char* name) {
        text << name << " " << m.virtualKey << "/" << m.scanCode << (m.repeat ? " repeat" : "");
    };
    // m.button is the button the message is about, while m.buttons after "held" is the state of
    // the buttons together.
    const auto button = [&](const char* name) {
        text << name << " " << m.button << " " << m.x << "," << m.y << " held " << m.buttons;
    };
    // There is no default case, so a kind added to MessageKind without a case here gives an empty
    // string.
    switch (m.kind) {
    case MessageKind::KeyDown: key("KeyDown"); break;
    case MessageKind::KeyUp: key("KeyUp"); break;
    case MessageKind::SysKeyDown: key("SysKeyDown"); break;
    case MessageKind::SysKeyUp: key("SysKeyUp"); break;
    case MessageKind::Char: text << "Char " << m.character; break;
    case MessageKind::SysChar: text << "SysChar " << m.character; break;
    case MessageKind::ContextMenu: text << "ContextMenu"; break;
    case MessageKind::MouseMove: text << "MouseMove " << m.x << "," << m.y << " held " << m.buttons; break;
    case MessageKind::ButtonDown: button("ButtonDown"); break;
    case MessageKind::ButtonUp: button("ButtonUp"); break;
    case MessageKind::ButtonDoubleClick: button("ButtonDoubleClick"); break;
    case MessageKind::Wheel: text << "Wheel " << m.wheelDelta << " " << m.x << "," << m.y; break;
    case MessageKind::Activate: text << "Activate " << m.activeState << (m.minimised ? " minimised" : ""); break;
    case MessageKind::Move: text << "Move " << m.x << "," << m.y; break;
    // The width and height travel in x and y, so 640 by 480 reads "Size 640x480".
    case MessageKind::Size: text << "Size " << m.x << "x" << m.y << (m.minimised ? " minimised" : ""); break;
    case MessageKind::Close: text << "Close"; break;
    case MessageKind::MouseLeave: text << "MouseLeave"; break;
    case MessageKind::Paint: text << "Paint"; break;
    case MessageKind::Quit: text << "Quit"; break;
    case MessageKind::Destroy: text << "Destroy"; break;
    case MessageKind::AdvanceClock: text << "AdvanceClock " << m.milliseconds; break;
    case MessageKind::Probe: text << "Probe"; break;
    case MessageKind::EndOfPass: text << "EndOfPass"; break;
    case MessageKind::None: text << "None"; break;
    }
    return text.str();
}
