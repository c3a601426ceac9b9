/*
 * Sends text either through SDL, converted between Latin-1 and UTF-8 on the way, or into a
 * process-wide store, and keeps named format bytes in that store in both cases. Each setter drops
 * the other kind's flag, and the flags decide what the getters may take from the store. The route
 * is chosen anew on each call, so it can change when SDL's video starts or stops.
 */
#include "platform/system/Clipboard.h"

#include "platform/Platform.h"
#include "platform/system/NoCase.h"

#include <SDL.h>

namespace platform {
namespace {

// What the last copy left; the text part stands for the system clipboard only when no real window runs.
struct ClipboardStore {
    bool hasText = false;
    std::string text;
    bool hasFormat = false;
    std::string formatName;
    std::vector<uint8_t> formatBytes;
};

ClipboardStore& Store()
{
    static ClipboardStore store;
    return store;
}

bool UsesSystemClipboard()
{
    return !IsHeadless() && SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

std::string Latin1ToUtf8(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (const char ch : text) {
        const unsigned char byte = static_cast<unsigned char>(ch);
        if (byte < 0x80) {
            result += ch;
        } else {
            // Codes 128 to 255 take two bytes: 0xE9 becomes 0xC3 0xA9.
            result += static_cast<char>(0xC0 | (byte >> 6));
            result += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return result;
}

// Malformed sequences, encoded zeros and characters beyond 255 become "?", one for each.
std::string Utf8ToLatin1(const char* text)
{
    std::string result;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char lead = *p++;
        if (lead < 0x80) {
            result += static_cast<char>(lead);
            continue;
        }
        // The lead byte tells how many bytes follow; a stray continuation byte, or 0xF8 and above,
        // gives -1.
        int following = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        if (following < 0) {
            result += '?';
            continue;
        }
        // The mask keeps the lead's own bits, 0x1F, 0x0F or 0x07 for one, two or three following
        // bytes: 0xC3 0xA9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        uint32_t code = lead & (0x3F >> following);
        bool wellFormed = true;
        for (; following > 0; --following) {
            // The byte that breaks a sequence is not consumed, so it is read next as a lead of its
            // own. The closing zero fails this test too, which keeps p inside the text.
            if ((*p & 0xC0) != 0x80) {
                wellFormed = false;
                break;
            }
            code = (code << 6) | (*p++ & 0x3F);
        }
        result += wellFormed && code != 0 && code <= 0xFF ? static_cast<char>(code) : '?';
    }
    return result;
}

} // namespace

bool SetClipboardText(const std::string& text)
{
    ClipboardStore& store = Store();
    store.hasFormat = false;
    store.formatBytes.clear();
    if (UsesSystemClipboard()) {
        // Keeps an older stored text from coming back if the window goes away later.
        store.hasText = false;
        return SDL_SetClipboardText(Latin1ToUtf8(text).c_str()) == 0;
    }
    store.hasText = true;
    store.text = text;
    return true;
}

bool GetClipboardText(std::string& text)
{
    if (UsesSystemClipboard()) {
        if (!SDL_HasClipboardText())
            return false;
        char* utf8 = SDL_GetClipboardText();
        if (!utf8)
            return false;
        text = Utf8ToLatin1(utf8);
        SDL_free(utf8);
        return true;
    }
    const ClipboardStore& store = Store();
    if (!store.hasText)
        return false;
    text = store.text;
    return true;
}

bool SetClipboardFormat(const std::string& name, const void* bytes, size_t size)
{
    ClipboardStore& store = Store();
    // Emptied first, so a copy that fails leaves nothing stale behind.
    store.hasText = false;
    store.hasFormat = false;
    store.text.clear();
    if (UsesSystemClipboard() && SDL_SetClipboardText("") != 0)
        return false;
    const uint8_t* first = static_cast<const uint8_t*>(bytes);
    // A null pointer stores no bytes whatever the size; the format still counts as present, since
    // hasFormat marks it.
    store.formatBytes.assign(first, first + (first ? size : 0));
    store.formatName = name;
    store.hasFormat = true;
    return true;
}

bool GetClipboardFormat(const std::string& name, std::vector<uint8_t>& bytes)
{
    ClipboardStore& store = Store();
    // Another program that copied since has emptied the clipboard, and with it this program's formats.
    if (store.hasFormat && UsesSystemClipboard() && SDL_HasClipboardText()) {
        // The drop is final: emptying the system clipboard later does not bring the format back.
        store.hasFormat = false;
        store.formatBytes.clear();
    }
    if (!store.hasFormat || !EqualsNoCase(store.formatName, name))
        return false;
    bytes = store.formatBytes;
    return true;
}

} // namespace platform
