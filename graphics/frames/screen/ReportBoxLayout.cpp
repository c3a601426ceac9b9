/*
 * Works out where the parts of a report box go, without drawing anything. The text is first
 * wrapped to the widest line the screen allows, then cut to the number of lines that fit, and only
 * then is the box sized around what is left and centred. Every position is therefore an offset
 * from the box's corner. Widths come from the status font, and nothing is kept between calls.
 */
#include "graphics/frames/screen/ReportBoxLayout.h"

#include "core/system/StatusFont.h"

#include <algorithm>

namespace {

constexpr int kMargin = 24;          // the least room between the box and the screen's edges
constexpr int kPadding = 14;         // inside the box, around its text and button
constexpr int kTitleHeight = 24;
constexpr int kLinePitch = CStatusFont::kLineHeight + 3;
constexpr int kWidestText = 720;     // lines longer than this are hard to follow
constexpr int kNarrowestBox = 300;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 14;       // between the text and the button
constexpr const char* kMore = "...";

int AdvanceOf(char c)
{
    return CStatusFont::GetGlyph(static_cast<unsigned char>(c)).m_Advance;
}

int WidthOf(const std::string& text)
{
    return CStatusFont::GetTextWidth(text.c_str());
}

// The paragraph's lines: each as long as fits, broken at its last blank that fits, the blanks at a break dropped.
void WrapParagraph(const std::string& paragraph, int width, std::vector<std::string>& lines)
{
    size_t start = 0;
    for (;;) {
        int used = 0;
        size_t end = start;
        size_t lastBlank = std::string::npos;
        // At least one character a line, however narrow the room.
        while (end < paragraph.size() && (used + AdvanceOf(paragraph[end]) <= width || end == start)) {
            if (paragraph[end] == ' ')
                lastBlank = end;
            used += AdvanceOf(paragraph[end]);
            ++end;
        }
        // The rest fits. An empty paragraph ends here as well and gives one empty line, which
        // keeps the text's blank lines.
        if (end >= paragraph.size()) {
            lines.push_back(paragraph.substr(start));
            return;
        }
        // A blank just past the fitting part means a word ended at the edge, so the cut stays.
        // Otherwise it moves back to the last blank: with room for 8 equally wide characters,
        // "hello world" stops at the "r" and is cut after "hello".
        size_t cut = end;
        if (paragraph[end] != ' ' && lastBlank != std::string::npos && lastBlank > start)
            cut = lastBlank;
        std::string line = paragraph.substr(start, cut - start);
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(line);
        start = cut;
        while (start < paragraph.size() && paragraph[start] == ' ')
            ++start;
        if (start >= paragraph.size())
            return;
    }
}

// The text cut to the width, ending in "..." when it had to be cut.
std::string FitLine(const std::string& text, int width)
{
    if (WidthOf(text) <= width)
        return text;
    std::string cut = text;
    // Measured with the dots attached; if not even they fit, the dots alone are returned.
    while (!cut.empty() && WidthOf(cut + kMore) > width)
        cut.pop_back();
    return cut + kMore;
}

} // namespace

std::vector<std::string> WrapReportText(const std::string& text, int width)
{
    std::vector<std::string> lines;
    std::string paragraph;
    // Runs one step past the end, where a made-up line break flushes the last paragraph. The
    // result thus has at least one line, even for an empty text.
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '\n';
        if (c == '\n') {
            WrapParagraph(paragraph, width, lines);
            paragraph.clear();
        } else if (c == '\t') {
            paragraph += "    ";
        } else if (c != '\r') {
            paragraph += c;
        }
    }
    return lines;
}

CReportBoxLayout LayOutReportBox(const std::string& caption, const std::string& text, int screenWidth,
                                 int screenHeight)
{
    // 720 on a screen 1024 wide, 564 on one 640 wide, and never less than the button needs.
    const int textRoom = std::max(kButtonWidth, std::min(kWidestText, screenWidth - 2 * (kMargin + kPadding)));
    std::vector<std::string> lines = WrapReportText(text, textRoom);
    // The last line needs no gap below it, so one gap is given back before dividing by the pitch.
    const int roomForLines =
        screenHeight - 2 * kMargin - kTitleHeight - 2 * kPadding - kButtonGap - kButtonHeight + (kLinePitch - CStatusFont::kLineHeight);
    const size_t mostLines = static_cast<size_t>(std::max(1, roomForLines / kLinePitch));
    if (lines.size() > mostLines) {
        // The dots take the place of the last line kept, so the height stays within the limit.
        lines.resize(mostLines);
        lines.back() = kMore;
    }

    CReportBoxLayout layout;
    const std::string fittedCaption = FitLine(caption, textRoom);
    int contentWidth = std::max({WidthOf(fittedCaption), kButtonWidth, kNarrowestBox - 2 * kPadding});
    for (const std::string& line : lines)
        contentWidth = std::max(contentWidth, WidthOf(line));
    // On a narrow screen the least box width can exceed the room, and the room wins.
    contentWidth = std::min(contentWidth, textRoom);
    const int textHeight = static_cast<int>(lines.size()) * kLinePitch - (kLinePitch - CStatusFont::kLineHeight);

    CReportBoxPart& box = layout.box;
    box.width = contentWidth + 2 * kPadding;
    box.height = kTitleHeight + kPadding + textHeight + kButtonGap + kButtonHeight + kPadding;
    box.x = (screenWidth - box.width) / 2;
    box.y = (screenHeight - box.height) / 2;
    layout.titleBar = {box.x, box.y, box.width, kTitleHeight};
    layout.caption = {box.x + kPadding, box.y + (kTitleHeight - CStatusFont::kLineHeight) / 2, fittedCaption};
    int y = box.y + kTitleHeight + kPadding;
    for (std::string& line : lines) {
        // The strings are moved out, so `lines` must not be read after this loop.
        layout.lines.push_back({box.x + kPadding, y, std::move(line)});
        y += kLinePitch;
    }
    layout.okButton = {box.x + (box.width - kButtonWidth) / 2, box.y + box.height - kPadding - kButtonHeight,
                       kButtonWidth, kButtonHeight};
    const std::string ok = "OK";
    layout.okLabel = {layout.okButton.x + (kButtonWidth - WidthOf(ok)) / 2,
                      layout.okButton.y + (kButtonHeight - CStatusFont::kLineHeight) / 2, ok};
    return layout;
}
