#include "core/strings/FoldedText.h"

#include "core/strings/StringRoutines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Byte by byte, A-Z as a-z: what the word-wide compare must answer.
bool IsSameByBytes(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldToLower(static_cast<unsigned char>(a[i])) != FoldToLower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The text in memory of exactly its size, so that the sanitizer build fails a read past it.
std::unique_ptr<char[]> Exactly(const std::string& text)
{
    std::unique_ptr<char[]> bytes(new char[text.size() + (text.empty() ? 1 : 0)]);
    std::memcpy(bytes.get(), text.data(), text.size());
    return bytes;
}

} // namespace

// Every length up to three words, with one byte changed at each place: a letter's other case is the same name,
// while the bytes that sit 32 away from a letter or from each other without being one ('@' and '`', '[' and '{',
// bytes above 127) and a letter changed for another are not.
TEST(FoldedText, ComparesEveryLengthAsByteByByteFoldingDoes)
{
    const std::string pattern = "Hat@Stand[7]Mirror`Box{\xC1}z";
    const std::pair<char, char> changes[] = {
        {'H', 'h'}, {'a', 'A'}, {'@', '`'}, {'[', '{'}, {'\xC1', '\xE1'}, {'z', 'Z'}, {'t', 'u'}, {'7', 'W'},
    };
    for (size_t length = 0; length <= 24; ++length) {
        const std::string text = pattern.substr(0, length);
        for (size_t at = 0; at < length; ++at) {
            for (const auto& [from, to] : changes) {
                std::string changed = text;
                if (changed[at] == from)
                    changed[at] = to;
                else if (changed[at] == to)
                    changed[at] = from;
                else
                    continue;
                const auto a = Exactly(text);
                const auto b = Exactly(changed);
                EXPECT_EQ(IsSameFolded({a.get(), length}, {b.get(), length}), IsSameByBytes(text, changed))
                    << "\"" << text << "\" against \"" << changed << "\"";
            }
        }
        const auto a = Exactly(text);
        EXPECT_TRUE(IsSameFolded({a.get(), length}, {a.get(), length})) << text;
        if (length > 0) {
            EXPECT_FALSE(IsSameFolded({a.get(), length}, {a.get(), length - 1})) << text;
        }
    }
}
