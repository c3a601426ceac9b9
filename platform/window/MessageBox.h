#pragma once

#include <functional>
#include <string>

// Modal message boxes, available before the window exists and after it is gone. The real back end shows a system
// dialog over the game window; the headless one prints the caption and text to standard error and answers the
// default button, unless a test installed its own answerer.
namespace platform {

enum class MessageBoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageBoxAnswer { Ok, Cancel, Yes, No };

MessageBoxAnswer ShowMessageBox(const std::string& caption, const std::string& text,
                                MessageBoxButtons buttons = MessageBoxButtons::Ok);

using MessageBoxAnswerer = std::function<MessageBoxAnswer(const std::string& caption, const std::string& text,
                                                          MessageBoxButtons buttons)>;
// Replaces the headless back end's default answer; an empty function restores it.
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

} // namespace platform
