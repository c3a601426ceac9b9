#pragma once

#include <functional>
#include <string>

// Modal message boxes, available before the window exists and after it is gone. The real back end shows a system
// dialog over the game window while it shows, else in the middle of the display; the headless one prints the caption
// and text to standard error and answers the default button, unless a test installed its own answerer.
namespace platform {

enum class MessageBoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageBoxAnswer { Ok, Cancel, Yes, No };

// The system's dialog, else AnswerUnshownMessageBox.
MessageBoxAnswer ShowMessageBox(const std::string& caption, const std::string& text,
                                MessageBoxButtons buttons = MessageBoxButtons::Ok);

// The system's dialog alone: false when it cannot show, headless or without a display, or on X11 without the core
// fonts the dialog is drawn with. A caller may then show the box another way.
bool ShowSystemMessageBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons,
                          MessageBoxAnswer& answer);
// The caption and text on standard error, as every box that the system's dialog could not show is written there.
void PrintMessageBox(const std::string& caption, const std::string& text);
// A box that nothing could show: printed, then answered by the installed answerer or with the default button.
MessageBoxAnswer AnswerUnshownMessageBox(const std::string& caption, const std::string& text,
                                         MessageBoxButtons buttons);

using MessageBoxAnswerer = std::function<MessageBoxAnswer(const std::string& caption, const std::string& text,
                                                          MessageBoxButtons buttons)>;
// Replaces the headless back end's default answer; an empty function restores it. Answers the answerer it replaces
// (empty for the default), so that whoever installs one for a while can put the previous one back.
MessageBoxAnswerer SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

} // namespace platform
