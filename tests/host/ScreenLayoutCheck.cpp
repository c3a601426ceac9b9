/*
 * Draws the running game into a surface that keeps no pixels but notes where drawing lands, and
 * reports texts, controls, tool tips and floating messages that are cut, overlap or leave the
 * screen. InstallLayoutProbes has to run first: it puts a probe round the overlays of the layouts,
 * so that later passes can tell which overlay drew what. During a pass g_Recorder is set and
 * g_Collecting is true; the probes then append to g_Elements, which CGroupCheck or
 * CheckFloatingMessages judges afterwards. Findings come back as text, one line for each, and an
 * empty string means none. The state of a pass sits in plain globals without a lock, so two checks
 * must not run at once.
 */
#include "ScreenLayoutCheck.h"

#include "core/strings/JString.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/RenderableObject.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "graphics/frames/proxies/ProxyFrame.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "text/overlays/BoxFrameOverlay.h"
#include "text/overlays/ConditionalFrameOverlay.h"
#include "text/overlays/FrameOverlayButton.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayFrameOverlay.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/FrameOverlayTextMadeOfImagesOverlay.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/FrameOverlayTimeline.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JTabControl.h"
#include "ui/JFrameWindow.h"
#include "ui/ScreenWindow.h"
#include "ui/WindowDrawingTarget.h"
#include "game/framework/Game.h"
#include "game/framework/display/PrintPowerUpTextAI.h"
#include "game/framework/display/ScoreBalloonAI.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteList.h"
#include "game/progression/hud/HUD.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Positions are judged against this fixed size through kScreen, whatever size the screen frame
// itself has. Right and bottom edges are exclusive, so the last column is 1023 and the last row
// 767.
constexpr int32_t kScreenWidth = 1024;
constexpr int32_t kScreenHeight = 768;
// Glyphs and anti-aliased edges may stand a pixel outside the box that holds them.
constexpr int32_t kSlack = 1;

// A rectangle that knows when nothing was drawn in it.
struct SInk {
    // Holds a meaningful rectangle only once m_Drawn is true; until then the zeros stand for
    // nothing, not for a point at the origin.
    CRect m_Rect{0, 0, 0, 0};
    bool m_Drawn = false;

    // Grows the rectangle to take in another one. The edges may come in either order: {10, 4, 6,
    // 8} is sorted to {6, 4, 10, 8} first.
    void Add(const CRect& rect)
    {
        const CRect sorted{std::min(rect.m_Left, rect.m_Right), std::min(rect.m_Top, rect.m_Bottom),
                           std::max(rect.m_Left, rect.m_Right), std::max(rect.m_Top, rect.m_Bottom)};
        // A rectangle is dropped only when it has neither width nor height. One that is 0 wide and
        // 5 tall still counts as drawn.
        if (sorted.m_Right <= sorted.m_Left && sorted.m_Bottom <= sorted.m_Top)
            return;
        // The first rectangle replaces the zeros instead of joining them. Otherwise a drawing at
        // {500, 300, 520, 310} would be measured as {0, 0, 520, 310}.
        if (!m_Drawn) {
            m_Rect = sorted;
            m_Drawn = true;
            return;
        }
        m_Rect.m_Left = std::min(m_Rect.m_Left, sorted.m_Left);
        m_Rect.m_Top = std::min(m_Rect.m_Top, sorted.m_Top);
        m_Rect.m_Right = std::max(m_Rect.m_Right, sorted.m_Right);
        m_Rect.m_Bottom = std::max(m_Rect.m_Bottom, sorted.m_Bottom);
    }
};

// The surface the check draws the screen into: it answers the screen's size and pixels, draws nothing, and adds
// every drawing to each measurement under way (they nest: a layout within a layout, a control within a window).
class CInkRecorder final : public CProxyFrame {
public:
    // Forwarding, it measures what passes on to the frame under it, which draws as before.
    explicit CInkRecorder(CFrameInterface* screen, bool forward = false) : CProxyFrame(screen), m_Forward(forward)
    {
    }

    // Opens a measurement that End closes, the innermost first. The calls must pair up, since End
    // takes the last entry without testing for an empty list. What a nested measurement takes in
    // reaches the outer ones as it is drawn, so End has nothing to merge.
    void Begin() { m_Open.emplace_back(); }
    SInk End()
    {
        const SInk ink = m_Open.back();
        m_Open.pop_back();
        return ink;
    }

    // A picture copied one to one adds the pixels it shows, not its whole frame: a glyph's cell runs from the
    // line's top to below its descent, while what it draws may stand well inside a small button.
    bool Blit(const CFrameInterface& source, const CRect& from, const CRect& destination, CBlitType& type) override
    {
        // Null for a source that is not a CFrame. Its content cannot be asked for, so the whole
        // destination counts as drawn, as it does for a stretched picture.
        const auto* const frame = dynamic_cast<const CFrame*>(&source);
        if (m_Forward)
            CProxyFrame::Blit(source, from, destination, type);
        if (!frame || from.GetWidth() != destination.GetWidth() || from.GetHeight() != destination.GetHeight()) {
            Grow(destination);
            return true;
        }
        // Content bounds are worked out once for a picture and kept under its address, so a
        // picture must stay alive and unchanged for as long as this recorder is in use.
        auto known = m_Content.find(frame);
        if (known == m_Content.end()) {
            CRect content;
            frame->GetContentBounds(content);
            // Moved by the frame's own left and top, so that the content is in the same
            // coordinates as the source rectangle it is cut with below.
            content = CRect{content.m_Left + frame->GetLeft(), content.m_Top + frame->GetTop(),
                            content.m_Right + frame->GetLeft(), content.m_Bottom + frame->GetTop()};
            known = m_Content.emplace(frame, content).first;
        }
        const CRect& content = known->second;
        // The part of the content that the source rectangle selects, moved to the destination.
        // Content {2, 3, 8, 12} copied from {0, 0, 10, 16} to {100, 50, 110, 66} gives dx 100 and
        // dy 50, and so {102, 53, 108, 62}.
        const CRect shown{std::max(content.m_Left, from.m_Left), std::max(content.m_Top, from.m_Top),
                          std::min(content.m_Right, from.m_Right), std::min(content.m_Bottom, from.m_Bottom)};
        // A copy that shows nothing of the content, such as a blank glyph, succeeds but adds no
        // ink.
        if (shown.m_Right <= shown.m_Left || shown.m_Bottom <= shown.m_Top)
            return true;
        const int32_t dx = destination.m_Left - from.m_Left;
        const int32_t dy = destination.m_Top - from.m_Top;
        Grow(CRect{shown.m_Left + dx, shown.m_Top + dy, shown.m_Right + dx, shown.m_Bottom + dy});
        return true;
    }
    bool Render(CRenderableObject& renderable) override
    {
        // m_Visible is 0 just for the length of the RenderTo call and then gets its old value
        // back, so measuring leaves the flag as the game had it. The bounds are read after
        // RenderTo, not before it.
        const uint8_t visible = renderable.m_Visible;
        renderable.m_Visible = 0;
        renderable.RenderTo(*this);
        renderable.m_Visible = visible;
        Grow(renderable.m_DrawnBounds);
        return true;
    }
    // Clears and fills of the whole surface add no ink and are not passed on, even when
    // forwarding. Counted, a single one would stretch a measurement over the whole frame and hide
    // what was drawn in it.
    void ClearRect(const CRect&) override {}
    void Clear() override {}
    void Fill(const CColor&) override {}
    void FillBytes(uint8_t) override {}
    void FillRect(const CRect& rect, const CColor& color) override
    {
        if (m_Forward)
            CProxyFrame::FillRect(rect, color);
        Grow(rect);
    }
    // The end pixels belong to the line, hence the 1 added on the right and at the bottom. A line
    // from (5, 9) to (2, 9) measures {2, 9, 6, 10}, so a level line still has a height.
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color) override
    {
        if (m_Forward)
            CProxyFrame::DrawLine(x1, y1, x2, y2, color);
        Grow(CRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1});
    }
    void DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colour, float width) override
    {
        if (m_Forward)
            CProxyFrame::DrawLineFloat(x1, y1, x2, y2, colour, width);
        // Half the width goes to either side, and the edges are rounded outwards so that partly
        // covered pixels count. A level line at y 5 from x 10 to x 20 with width 3 has h 1.5 and
        // measures {8, 3, 22, 7}.
        const float h = width * 0.5f;
        Grow(CRect{static_cast<int32_t>(std::floor(std::min(x1, x2) - h)),
                   static_cast<int32_t>(std::floor(std::min(y1, y2) - h)),
                   static_cast<int32_t>(std::ceil(std::max(x1, x2) + h)),
                   static_cast<int32_t>(std::ceil(std::max(y1, y2) + h))});
    }
    void SetPixel(int32_t x, int32_t y, const CColor& color) override
    {
        if (m_Forward)
            CProxyFrame::SetPixel(x, y, color);
        Grow(CRect{x, y, x + 1, y + 1});
    }
    void RemapRect(const CRect&, const CPaletteRemap&) override {}

private:
    // With no measurement open the loop has nothing to add to, so drawing outside a Begin and End
    // pair goes uncounted.
    void Grow(const CRect& rect)
    {
        for (SInk& ink : m_Open)
            ink.Add(rect);
    }

    // True for the recorder a probe puts in front of the real target, false for the one that
    // stands for the screen.
    bool m_Forward = false;
    // A stack, with the measurement begun last at the back.
    std::vector<SInk> m_Open;
    // What each picture drawn in this check shows, in its own coordinates.
    std::map<const CFrame*, CRect> m_Content;
};

// The kind decides which tests apply. Texts are held against their box, and texts and buttons
// against their window, the screen and the panel under them. Panels serve as that ground and are
// not tested themselves. kOther is dropped unless g_KeepEveryElement is set.
enum class EKind { kText, kPanel, kButton, kOther };

// What one overlay drew in one pass.
struct SElement {
    EKind m_Kind = EKind::kOther;
    std::string m_Layout;
    std::string m_What;
    // In the overlay's coordinates: the box a text is laid out in (a height of 0 runs on), what it drew, and what it
    // would have drawn without its box's bottom.
    bool m_HasBox = false;
    // False for a text that runs on downwards; then only its left and right edges are tested.
    bool m_HasHeight = false;
    CRect m_Box;
    SInk m_Ink;
    SInk m_Uncut;
    // On the screen.
    SInk m_Screen;
    // The window behind a kButton element. CheckWindow finds the element by this address and
    // reuses its m_Screen instead of drawing the control again.
    CJWindow* m_Control = nullptr;
    // The text as drawn, its figures put in.
    std::string m_Shown;
};

// Points at a recorder on the stack of the running check, so that check must set it back to null
// before it returns.
CInkRecorder* g_Recorder = nullptr;
// Set while the pass draws as the game does; the windows measured alone afterwards add no elements.
bool g_Collecting = false;
// Set while what is drawn counts whatever it is (a gauge, a marker), not only texts, panels and buttons.
bool g_KeepEveryElement = false;
// The elements of the current pass in drawing order, which CheckOnPanel relies on to tell what
// lies under what. Cleared before a new pass begins.
std::vector<SElement> g_Elements;
// Gathers over the checks of the whole run and is not cleared between them. RecordLayoutsDrawn and
// the two functions that name undrawn layouts read it.
std::set<std::string> g_DrawnLayouts;
std::vector<std::string> g_LayoutNames;

// Names an overlay in a finding: its ID in quotes, when it has one, followed by its description.
std::string DescribeWindow(CFrameOverlay& overlay)
{
    CJString description;
    overlay.GetDescription(description, nullptr);
    std::string text = description.GetText();
    if (!overlay.m_ID.IsEmpty())
        text = std::string("\"") + overlay.m_ID.GetText() + "\" " + text;
    // Cuts to 70 bytes in total: 67 of the text and the three dots.
    if (text.size() > 70)
        text = text.substr(0, 67) + "...";
    return text;
}

// Names a window by its actual class, since typeid on a reference to a polymorphic object gives
// the derived type, followed by its text if it has one.
std::string DescribeWindow(CJWindow& window)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below, which accepts null
    // too. When demangling fails, the raw type name is used.
    char* const demangled = abi::__cxa_demangle(typeid(window).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && demangled ? demangled : typeid(window).name();
    std::free(demangled);
    if (!window.GetText().IsEmpty())
        text += std::string(" \"") + window.GetText().GetText() + "\"";
    return text;
}

// Size first, then position: {10, 5, 50, 25} reads "40 x 20 at 10,5".
std::string Sizes(const CRect& rect)
{
    return std::to_string(rect.GetWidth()) + " x " + std::to_string(rect.GetHeight()) + " at " +
           std::to_string(rect.m_Left) + "," + std::to_string(rect.m_Top);
}

// A measuring stand-in for an overlay of a layout: it draws the overlay as before and, during a check's pass, notes
// what the overlay drew, where, and in which box. It owns the overlay.
class CLayoutProbe final : public CFrameOverlay {
public:
    // Takes ownership of the overlay: deleting the probe deletes it too.
    CLayoutProbe(CFrameOverlay* inner, std::string layout) : m_Inner(inner), m_Layout(std::move(layout)) {}
    ~CLayoutProbe() override = default;

    // This and the next calls go straight to the overlay, so a layout behaves the same with probes
    // in it. FindByName hands back what the overlay itself answers rather than the probe.
    void GetDescription(CJString& out, const char* remove) override { m_Inner->GetDescription(out, remove); }
    void Offset(int32_t dx, int32_t dy) override { m_Inner->Offset(dx, dy); }
    CFrameOverlay* FindByName(const char* name, const CTextSubstitutionList* substitutions,
                              CRect::CPoint* offset) override
    {
        return m_Inner->FindByName(name, substitutions, offset);
    }
    void SetInTimeline(bool inTimeline) override { m_Inner->SetInTimeline(inTimeline); }
    bool IsInTimeline() const override { return m_Inner->IsInTimeline(); }

    void Draw(CFrameOverlayDrawParams& params) override
    {
        // Outside a pass, or without a target, the probe is transparent. The checks depend on this
        // when they draw controls and sprites by themselves.
        if (!g_Collecting || !g_Recorder || !params.m_pTarget) {
            m_Inner->Draw(params);
            return;
        }
        // Noted before it is known whether the overlay draws anything, so a layout counts as drawn
        // once one of its probes is asked to draw in a pass.
        g_DrawnLayouts.insert(m_Layout);
        SElement element;
        element.m_Layout = m_Layout;
        element.m_Kind = Classify(element);
        CFrameInterface* const target = params.m_pTarget;
        // Measured alike in the overlay's coordinates and on the screen, so that the two compare.
        CInkRecorder local(target, true);
        // The drawing now goes through the local recorder, then the old target, then g_Recorder.
        // The first sees it before the target's offset and clip, the last after them. A text 300
        // wide in a window that shows 200 of it gives an m_Ink 300 wide and an m_Screen 200 wide.
        params.m_pTarget = &local;
        local.Begin();
        g_Recorder->Begin();
        // For a conditional or a timeline this runs Draw of the probes inside it. They open their
        // own measurements within these two and add their elements before this one.
        m_Inner->Draw(params);
        element.m_Screen = g_Recorder->End();
        // The local recorder ends with this call, so the caller's target has to be back in the
        // parameters before any return.
        params.m_pTarget = target;
        element.m_Ink = local.End();
        if ((element.m_Kind == EKind::kOther && !g_KeepEveryElement) || !element.m_Ink.m_Drawn)
            return;
        element.m_What = DescribeWindow(*m_Inner);
        // Comes after m_Ink is filled, since MeasureText may copy it. A text made of images gets a
        // box with a left and a right edge and no height, so just its width is tested.
        if (auto* const text = dynamic_cast<CFrameOverlayTextOverlay*>(m_Inner.get())) {
            MeasureText(*text, params, element);
            element.m_Shown = SubstituteOverlayText(text->m_Text.GetTranslated(), params.m_pSubstitutions).GetText();
        }
        else if (auto* const letters = dynamic_cast<CFrameOverlayTextMadeOfImagesOverlay*>(m_Inner.get()))
            element.m_Box = CRect{letters->m_HotSpot.m_X, 0, letters->m_HotSpot.m_X + static_cast<int32_t>(letters->m_Width), 0};
        g_Elements.push_back(element);
    }

private:
    // Besides the kind, sets m_HasBox for texts and m_Control for buttons. It runs before the
    // overlay is drawn, so it must not depend on the ink.
    EKind Classify(SElement& element) const
    {
        CFrameOverlay* const inner = m_Inner.get();
        if (dynamic_cast<CFrameOverlayTextOverlay*>(inner)) {
            element.m_HasBox = true;
            return EKind::kText;
        }
        if (dynamic_cast<CFrameOverlayTextMadeOfImagesOverlay*>(inner)) {
            element.m_HasBox = true;
            return EKind::kText;
        }
        if (dynamic_cast<CFrameOverlayFrameOverlay*>(inner) || dynamic_cast<CBoxFrameOverlay*>(inner))
            return EKind::kPanel;
        // A button without a proxy part falls through to kOther. If the part is not a window, the
        // element is still a button, but m_Control is null and CheckWindow will not match it.
        if (auto* const button = dynamic_cast<CFrameOverlayButton*>(inner))
            if (CFrameOverlayProxyDrawPart* const part = button->GetProxyDrawControl()) {
                element.m_Control = dynamic_cast<CJWindow*>(part);
                return EKind::kButton;
            }
        return EKind::kOther;
    }

    // The text's box, moved as the record moves it; a turned or scaled record is not checked against its box. What
    // the text draws without its box's bottom tells whether the bottom cut it.
    static void MeasureText(CFrameOverlayTextOverlay& text, CFrameOverlayDrawParams& params, SElement& element)
    {
        // The sizes are unsigned and may be huge. Capped at 1048576, they neither turn negative in
        // the cast, as 0xFFFFFFFF would by becoming -1, nor come near overflow when added to the
        // hot spot.
        const int32_t width = static_cast<int32_t>(std::min<uint32_t>(text.m_Width, 1u << 20));
        const int32_t height = static_cast<int32_t>(std::min<uint32_t>(text.m_Height, 1u << 20));
        element.m_Box = CRect{text.m_HotSpot.m_X, text.m_HotSpot.m_Y, text.m_HotSpot.m_X + width,
                              text.m_HotSpot.m_Y + height};
        element.m_HasHeight = height > 0;
        if (params.m_Scale.m_X != 1.0f || params.m_Scale.m_Y != 1.0f || params.m_Rotation != 0.0f) {
            element.m_HasBox = false;
            return;
        }
        const auto dx = static_cast<int32_t>(std::lround(params.m_Offset.m_X));
        const auto dy = static_cast<int32_t>(std::lround(params.m_Offset.m_Y));
        element.m_Box = CRect{element.m_Box.m_Left + dx, element.m_Box.m_Top + dy, element.m_Box.m_Right + dx,
                              element.m_Box.m_Bottom + dy};
        // With no bottom to cut it, or scaled to fit its box, the text as drawn is already the
        // whole text, and a second drawing would tell nothing new.
        if (!element.m_HasHeight || text.m_ScaleToFit) {
            element.m_Uncut = element.m_Ink;
            return;
        }
        CFrameInterface* const target = params.m_pTarget;
        CGetBoundsProxyFrame measure;
        params.m_pTarget = &measure;
        const uint32_t kept = text.m_Height;
        text.m_Height = 0;
        text.Draw(params);
        text.m_Height = kept;
        params.m_pTarget = target;
        // If nothing was measured, m_Uncut stays undrawn and CheckElements falls back on m_Ink.
        element.m_Uncut.Add(measure.GetBounds());
    }

    // Owned here, since WrapOverlay has put the probe in the place where the overlay's pointer
    // was.
    std::unique_ptr<CFrameOverlay> m_Inner;
    std::string m_Layout;
};

// Replaces the pointer in the slot with a probe that owns the old overlay, so the list or parent
// that held it needs no change. A slot must be wrapped once: a probe round a probe would class its
// content as kOther, because the casts in Classify would meet the inner probe.
void WrapOverlay(CFrameOverlay*& slot, const std::string& layout)
{
    if (!slot)
        return;
    // The overlays inside go first, while the slot still holds the container itself; once it holds
    // a probe, these casts no longer find it. The container is wrapped as well.
    if (auto* const conditional = dynamic_cast<CConditionalFrameOverlay*>(slot)) {
        WrapOverlay(conditional->m_WhenEmpty, layout);
        WrapOverlay(conditional->m_WhenNotEmpty, layout);
    } else if (auto* const timeline = dynamic_cast<CFrameOverlayTimeline*>(slot)) {
        for (int32_t i = 0; i < timeline->m_ListOfOverlays.GetCount(); ++i)
            WrapOverlay(timeline->m_ListOfOverlays[i], layout);
    }
    slot = new CLayoutProbe(slot, layout);
}

// The slack widens the outer rectangle on its four sides. With slack 1, a right edge at 101 passes
// for an outer edge at 100, and 102 does not.
bool Inside(const CRect& inner, const CRect& outer, int32_t slack)
{
    return inner.m_Left >= outer.m_Left - slack && inner.m_Top >= outer.m_Top - slack &&
           inner.m_Right <= outer.m_Right + slack && inner.m_Bottom <= outer.m_Bottom + slack;
}

// Edges that merely touch do not overlap: for {0, 0, 10, 10} and {10, 0, 20, 10} the test is 10 <
// 10. An empty rectangle overlaps nothing.
bool RectsOverlap(const CRect& a, const CRect& b)
{
    return std::max(a.m_Left, b.m_Left) < std::min(a.m_Right, b.m_Right) &&
           std::max(a.m_Top, b.m_Top) < std::min(a.m_Bottom, b.m_Bottom);
}

const CRect kScreen{0, 0, kScreenWidth, kScreenHeight};

// A token left as written, or a money sign with no sum after it.
bool HasUnfilledFigure(const std::string& text)
{
    // The start of a substitution token that is still in the text after the substitutions were
    // made.
    if (text.find("%s[") != std::string::npos)
        return true;
    // Tests each dollar sign, not just the first. "$5" passes, while "$ 5", "$-5" and a "$" at the
    // end are reported. The cast is needed because isdigit takes no negative values, which a plain
    // char may hold.
    for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1))
        if (at + 1 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at + 1])))
            return true;
    return false;
}

// The findings of one group (the shop floor, or one window of the root and what it holds) gather here.
class CGroupCheck {
public:
    CGroupCheck(std::string screen, std::string group) : m_Prefix(std::move(screen) + ": " + std::move(group)) {}

    // Writes one finding as one line: screen, group, place and text. CheckScreenLayout joins the
    // groups' texts as they are, so the line break at the end has to stay.
    void Fault(const std::string& where, const std::string& text) { m_Faults += m_Prefix + " / " + where + ": " + text + "\n"; }
    const std::string& GetFaults() const { return m_Faults; }

    // The layouts' elements drawn in the group, in their order.
    void CheckElements(const std::vector<SElement>& elements)
    {
        // The index matters as well as the element, because CheckOnPanel looks back from it to
        // what was drawn earlier.
        for (size_t i = 0; i < elements.size(); ++i) {
            const SElement& element = elements[i];
            const std::string where = element.m_Layout + " / " + element.m_What;
            if (element.m_Kind == EKind::kText && element.m_HasBox) {
                const CRect& box = element.m_Box;
                // Prefers the measurement without the box's bottom. The ink as drawn stops where
                // the box cut it and would seem to fit.
                const CRect& ink = element.m_Uncut.m_Drawn ? element.m_Uncut.m_Rect : element.m_Ink.m_Rect;
                if (ink.m_Left < box.m_Left - kSlack || ink.m_Right > box.m_Right + kSlack)
                    Fault(where, "the text is " + std::to_string(ink.GetWidth()) + " wide in a box of " +
                                     std::to_string(box.GetWidth()) + " (drawn " + Sizes(ink) + ", box " + Sizes(box) +
                                     ")");
                if (element.m_HasHeight && (ink.m_Bottom > box.m_Bottom + kSlack || ink.m_Top < box.m_Top - kSlack))
                    Fault(where, "the text is " + std::to_string(ink.GetHeight()) + " tall in a box of " +
                                     std::to_string(box.GetHeight()) + ", so it is cut (drawn " + Sizes(ink) +
                                     ", box " + Sizes(box) + ")");
            }
            // Applies to whatever kind, but m_Shown is filled for text overlays alone and is empty
            // otherwise, which passes.
            if (HasUnfilledFigure(element.m_Shown))
                Fault(where, "shows a figure it was not given: \"" + element.m_Shown + "\"");
            if (element.m_Kind == EKind::kText || element.m_Kind == EKind::kButton) {
                // Drawn less on the screen than in its own coordinates: the window it is drawn in cut it.
                if (element.m_Screen.m_Drawn && (element.m_Screen.m_Rect.GetWidth() < element.m_Ink.m_Rect.GetWidth() ||
                                                 element.m_Screen.m_Rect.GetHeight() < element.m_Ink.m_Rect.GetHeight()))
                    Fault(where, "cut by its window: " + Sizes(element.m_Screen.m_Rect) + " shows of " +
                                     Sizes(element.m_Ink.m_Rect));
                // No slack here: a single pixel past the edge is a finding. The recorder does not
                // clip, so drawing beyond the screen reaches this test unless a frame before it
                // cut it.
                if (element.m_Screen.m_Drawn && !Inside(element.m_Screen.m_Rect, kScreen, 0))
                    Fault(where, "off the screen: " + Sizes(element.m_Screen.m_Rect));
                if (element.m_Screen.m_Drawn)
                    CheckOnPanel(where, element.m_Screen.m_Rect, elements, i);
            }
        }
    }

    // A text or a control that lies on a panel drawn before it (a picture or box of a larger area) stays within it.
    void CheckOnPanel(const std::string& where, const CRect& rect, const std::vector<SElement>& elements, size_t before)
    {
        // Walks back from the element just before, so the panel drawn last is met first. The
        // decrement inside the condition lets the unsigned index reach 0 and stop, and a start of
        // 0 does nothing. For a window's own control, CheckWindow passes the size of the list,
        // which makes all its panels candidates.
        for (size_t j = before; j-- > 0;) {
            const SElement& panel = elements[j];
            if (panel.m_Kind != EKind::kPanel || !panel.m_Screen.m_Drawn)
                continue;
            const CRect& under = panel.m_Screen.m_Rect;
            const auto area = [](const CRect& r) { return int64_t{r.GetWidth()} * r.GetHeight(); };
            // A panel no larger than the element is not its ground. A text of 200 x 20 (4000) that
            // touches an icon of 32 x 32 (1024) is not held to the icon; the search goes on to an
            // earlier, larger panel.
            if (!RectsOverlap(rect, under) || area(under) <= area(rect))
                continue;
            if (!Inside(rect, under, kSlack))
                Fault(where, "runs past the panel under it (" + panel.m_Layout + " / " + panel.m_What + "): " +
                                 Sizes(rect) + " on " + Sizes(under));
            // The nearest fitting panel settles it; those further down are not looked at.
            return;
        }
    }

    // The window and what it holds: inside its parent and the screen, drawing within its own rectangle, buttons
    // apart.
    void CheckWindow(CJWindow& window, bool top, CInkRecorder& recorder, const std::vector<SElement>& elements)
    {
        // A hidden window, or below one with nothing left to show, ends the walk here, and the
        // windows it holds are skipped with it.
        if (!window.IsVisible())
            return;
        const CRect& rect = window.GetScreenRect();
        const CRect& clip = window.GetScreenClipRect();
        if (rect.IsEmpty() || clip.IsEmpty())
            return;
        const std::string where = DescribeWindow(window);
        CJWindow* const parent = window.GetParent();
        // A window that covers the whole screen and more (the level editor's) is not off it; what it holds is
        // checked against the screen as well as against it.
        const bool scrolled = parent && (parent->GetVerticalScrollBar() || parent->GetHorizontalScrollBar());
        // What a scrolling parent holds may rightly lie outside the parent and the screen, so both
        // tests are skipped for it. Otherwise at most one of the two is reported, with the screen
        // first.
        if (!scrolled && !Inside(rect, kScreen, 0) && !Inside(kScreen, rect, 0))
            Fault(where, "off the screen: " + Sizes(rect));
        else if (!top && !scrolled && parent && !Inside(rect, parent->GetScreenRect(), 0))
            Fault(where, "outside its parent " + DescribeWindow(*parent) + ": " + Sizes(rect) + " in " +
                             Sizes(parent->GetScreenRect()));
        // Where the control really drew, in screen coordinates. It stays undrawn for the top
        // window, whose own drawing is not measured here.
        SInk ink;
        bool drawnByLayout = false;
        // There is no early exit, so if several elements name this control, the one drawn last
        // counts.
        for (const SElement& element : elements)
            if (element.m_Control == &window) {
                ink = element.m_Screen;
                drawnByLayout = true;
            }
        // A control that no layout drew is drawn by itself. The offset is built from its scroll
        // and screen position so that the ink can be compared with rect, and the clip reaches far
        // past the screen so that drawing outside the rectangle shows up instead of being cut.
        if (!drawnByLayout && !top) {
            COffsetClippedProxyFrame unclipped(&recorder);
            unclipped.SetOffset(window.GetScrollX() - rect.m_Left, window.GetScrollY() - rect.m_Top);
            unclipped.SetClipRect(CRect{-100000, -100000, 100000, 100000});
            recorder.Begin();
            window.Draw(&unclipped);
            ink = recorder.End();
        }
        if (!top && ink.m_Drawn && !Inside(ink.m_Rect, rect, kSlack))
            Fault(where, "draws past its rectangle, so it is cut: " + Sizes(ink.m_Rect) + " in " + Sizes(rect));
        // Kept for CheckButtonsApart, which can compare them once the walk is done. What the
        // button drew is preferred to its rectangle, so empty margins that overlap are no finding.
        if (!top && dynamic_cast<CJButton*>(&window))
            m_Buttons.push_back({where, parent, ink.m_Drawn ? ink.m_Rect : rect});
        if (auto* const tabs = dynamic_cast<CJTabControl*>(&window))
            CheckTabsApart(where, *tabs);
        // A control of a window drawn from a layout lies on the layout's panels too, which the window drew first.
        if (!top && !drawnByLayout && parent && parent->GetParent() == CScreenWindow::Get())
            CheckOnPanel(where, ink.m_Drawn ? ink.m_Rect : rect, elements, elements.size());
        // Children are walked with top false, so the tests for parent, ink and overlap apply from
        // the first level down.
        for (CJWindow* child = window.GetFrontChild(); child; child = child->GetNextSibling())
            CheckWindow(*child, false, recorder, elements);
    }

    // A tab control's tabs are buttons too: the control pulls them over each other when they do not fit its width.
    void CheckTabsApart(const std::string& where, CJTabControl& tabs)
    {
        // Compares neighbours alone; with no tab or one, the loop does not run.
        for (int32_t i = 0; i + 1 < tabs.GetPageCount(); ++i)
            if (RectsOverlap(tabs.GetTabRect(i), tabs.GetTabRect(i + 1)))
                Fault(where, "the tab \"" + std::string(tabs.GetPage(i)->GetTextCStr()) + "\" lies under \"" +
                                 tabs.GetPage(i + 1)->GetTextCStr() + "\": " + Sizes(tabs.GetTabRect(i)) + " and " +
                                 Sizes(tabs.GetTabRect(i + 1)) + " in the control");
    }

    // Has to follow CheckWindow, which fills m_Buttons. A pair is compared once, without slack,
    // and just when both have the same parent.
    void CheckButtonsApart()
    {
        // Buttons of one window; windows themselves may lie over each other, as the editor's do.
        for (size_t i = 0; i < m_Buttons.size(); ++i)
            for (size_t j = i + 1; j < m_Buttons.size(); ++j)
                if (m_Buttons[i].m_Parent == m_Buttons[j].m_Parent &&
                    RectsOverlap(m_Buttons[i].m_Rect, m_Buttons[j].m_Rect))
                    Fault(m_Buttons[i].m_Where, "overlaps " + m_Buttons[j].m_Where + ": " +
                                                    Sizes(m_Buttons[i].m_Rect) + " and " + Sizes(m_Buttons[j].m_Rect));
    }

private:
    std::string m_Prefix;
    std::string m_Faults;
    struct SButton {
        std::string m_Where;
        CJWindow* m_Parent;
        CRect m_Rect;
    };
    // Buttons of the whole walk at whatever depth, which is why the parent is stored with them.
    std::vector<SButton> m_Buttons;
};

} // namespace

// Call once, after the layouts are in the list and before the first check. A second call would
// wrap the probes again and add the names twice.
void InstallLayoutProbes()
{
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    for (uint32_t i = 0; i < layouts.GetCount(); ++i) {
        const char* const name = layouts.GetItemName(static_cast<int32_t>(i));
        CFrameOverlayOptions* const layout = layouts.GetAt(static_cast<int32_t>(i));
        // Layouts whose name starts with '!' get no probes and are left out of g_LayoutNames too,
        // so they are not reported as undrawn either.
        if (!name || !layout || name[0] == '!')
            continue;
        g_LayoutNames.emplace_back(name);
        // The entries are swapped in place, so the number and order of a layout's overlays stay as
        // they were.
        for (int32_t j = 0; j < layout->m_ListOfOverlays.GetCount(); ++j)
            WrapOverlay(layout->m_ListOfOverlays[j], name);
    }
}

// Makes one pass for the playfield, one for each visible window of the root from back to front,
// and one for the game's own sprites. Elements are cleared between passes, so a text is held
// against panels of its own group and not against those of a window behind it.
std::string CheckScreenLayout(const std::string& screen)
{
    CGame* const game = GetGame();
    CScreenWindow* const root = CScreenWindow::Get();
    // A finding instead of an empty string, so that a check without a game does not count as
    // passed.
    if (!game || !root)
        return screen + ": the game is not running\n";
    CInkRecorder recorder(&GetScreenFrame());
    g_Recorder = &recorder;
    std::string faults;

    g_Elements.clear();
    g_Collecting = true;
    game->DrawPlayfield(recorder);
    g_Collecting = false;
    CGroupCheck floor(screen, "the shop floor");
    floor.CheckElements(g_Elements);
    faults += floor.GetFaults();

    for (CJWindow* window = root->GetBackChild(); window; window = window->GetPreviousSibling()) {
        if (!window->IsVisible())
            continue;
        g_Elements.clear();
        COffsetClippedProxyFrame mapped(&recorder);
        MapWindowContent(mapped, *window);
        g_Collecting = true;
        window->Draw(&mapped);
        // Has to be off before CheckWindow runs. That draws controls again while it reads
        // g_Elements through a reference, and a probe adding to the vector then could move its
        // storage under the loop.
        g_Collecting = false;
        CGroupCheck group(screen, DescribeWindow(*window));
        group.CheckElements(g_Elements);
        group.CheckWindow(*window, true, recorder, g_Elements);
        group.CheckButtonsApart();
        faults += group.GetFaults();
    }

    g_Elements.clear();
    g_Collecting = true;
    game->GetOwnSprites().Draw(recorder);
    g_Collecting = false;
    CGroupCheck over(screen, "over the windows");
    over.CheckElements(g_Elements);
    faults += over.GetFaults();
    // The recorder is a local variable; the pointer must not outlive this call.
    g_Recorder = nullptr;
    return faults;
}

// Replaces the file with one name a line, the form in which LayoutsNoWalkDrew reads it back.
void RecordLayoutsDrawn(const std::filesystem::path& file)
{
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& name : g_DrawnLayouts)
        out << name << '\n';
}

// Joins the layouts drawn in this run with those in the records and names the known layouts that
// appear in neither. The result is a list such as ' "a" "b"' with a leading space, empty when
// nothing is left over.
std::string LayoutsNoWalkDrew(const std::vector<std::filesystem::path>& records)
{
    std::set<std::string> drawn = g_DrawnLayouts;
    for (const std::filesystem::path& record : records) {
        // A record that cannot be opened yields no lines, so it adds no names and its layouts
        // count as undrawn unless found elsewhere.
        std::ifstream in(record);
        for (std::string name; std::getline(in, name);)
            drawn.insert(name);
    }
    std::string names;
    for (const std::string& name : g_LayoutNames)
        if (!drawn.count(name))
            names += " \"" + name + "\"";
    return names;
}

// The same list for this run alone, without records from others.
std::string LayoutsNeverChecked()
{
    std::string names;
    for (const std::string& name : g_LayoutNames)
        if (!g_DrawnLayouts.count(name))
            names += " \"" + name + "\"";
    return names;
}

namespace {

// Each visible control under the window that holds no visible control of its own (the window itself when it holds
// none), but the one left out and what it holds.
void CollectLeaves(CJWindow& window, const CJWindow* leftOut, std::vector<CJWindow*>& leaves)
{
    bool holds = false;
    for (CJWindow* child = window.GetFrontChild(); child; child = child->GetNextSibling()) {
        // A child that is hidden or wholly clipped is passed over and does not keep its parent
        // from being a leaf.
        if (!child->IsVisible() || child->GetScreenClipRect().IsEmpty())
            continue;
        // Set for the left out child too. A panel that shows nothing but that child is then not a
        // leaf, so a tool tip over its own control is not reported as covering the panel round it.
        holds = true;
        if (child != leftOut)
            CollectLeaves(*child, leftOut, leaves);
    }
    if (!holds && &window != leftOut)
        leaves.push_back(&window);
}

// The window a control lies in: the nearest frame window holding it, or the root's child that does.
CJWindow* WindowOf(CJWindow& control)
{
    CScreenWindow* const root = CScreenWindow::Get();
    // The search starts at the parent, so a frame window that lies in another window is not its
    // own answer. A child of the root is its own window. If the parents run out, the result is
    // null.
    CJWindow* window = control.GetParent() == root ? &control : control.GetParent();
    while (window && window->GetParent() != root && !dynamic_cast<CJFrameWindow*>(window))
        window = window->GetParent();
    return window;
}

} // namespace

// Lists the enabled leaf controls from the front window to the back, up to and including the first
// modal window, as those behind it are out of the pointer's reach.
std::vector<std::unique_ptr<CJWindowPointer>> ControlsToHover()
{
    std::vector<std::unique_ptr<CJWindowPointer>> controls;
    CScreenWindow* const root = CScreenWindow::Get();
    if (!root)
        return controls;
    for (CJWindow* window = root->GetFrontChild(); window; window = window->GetNextSibling()) {
        if (window->IsVisible() && window->IsEnabled()) {
            std::vector<CJWindow*> leaves;
            CollectLeaves(*window, nullptr, leaves);
            // A window that holds no visible control comes back as its own leaf and is left out
            // here.
            for (CJWindow* const leaf : leaves)
                if (leaf != window && leaf->IsEnabled())
                    controls.push_back(std::make_unique<CJWindowPointer>(leaf));
        }
        if (window->IsModal())
            break;
    }
    return controls;
}

// Expects the pointer to be resting on the control already, with the root holding the tool tip.
// Without a tip there is nothing to check and the result is empty.
std::string CheckToolTip(const std::string& screen, CJWindow& control)
{
    CScreenWindow* const root = CScreenWindow::Get();
    if (!root || root->GetToolTipText().IsEmpty())
        return {};
    // A control that another window covers at its middle is not the one the pointer rests on.
    const CRect& rect = control.GetScreenRect();
    const CJWindow::CPoint middle{(rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2};
    // The deepest window at the middle may be a part of the control, so the walk goes up until it
    // meets the control. For {100, 40, 180, 60} the point is (140, 50). Running out of parents
    // means something else lies there, and the tip may belong to that.
    CJWindow* hovered = root->DeepestChildAtPoint(middle);
    while (hovered && hovered != &control)
        hovered = hovered->GetParent();
    if (!hovered)
        return {};
    const std::string tip = root->GetToolTipText().GetText();
    const std::string where = screen + ": the tool tip of " + DescribeWindow(control) + " (\"" + tip + "\")";
    const CRect bounds = root->GetToolTipBounds();
    std::string faults;
    if (!Inside(bounds, kScreen, 0))
        faults += where + " is off the screen: " + Sizes(bounds) + "\n";
    CJWindow* const window = WindowOf(control);
    if (!window)
        return faults;
    // The tip may lie over its own control, which is left out, but over no other leaf of the same
    // window. Clip rectangles are used, so parts of a control that do not show cannot be covered.
    std::vector<CJWindow*> others;
    CollectLeaves(*window, &control, others);
    for (CJWindow* const other : others)
        if (RectsOverlap(bounds, other->GetScreenClipRect()))
            faults += where + " covers " + DescribeWindow(*other) + " of " + DescribeWindow(*window) + ": " +
                      Sizes(bounds) + " over " + Sizes(other->GetScreenClipRect()) + "\n";
    // A frame window with a top inset of 0 is taken to have no title bar to cover.
    if (const auto* const frame = dynamic_cast<const CJFrameWindow*>(window); frame && frame->GetTopInset() > 0)
        if (RectsOverlap(bounds, TitleBarOf(*frame)))
            faults += where + " covers the title bar of " + DescribeWindow(*window) + ": " + Sizes(bounds) + " over " +
                      Sizes(TitleBarOf(*frame)) + "\n";
    return faults;
}

namespace {

// A floating message on the floor as it draws now.
struct SFloating {
    // CheckFloatingMessages uses the same pair for the panels the messages are held against. Both
    // rectangles are in screen coordinates there.
    std::string m_What;
    CRect m_Rect;
};

// What the sprite's floating message says, when it has one.
bool DescribeFloating(const CSprite& sprite, std::string& what)
{
    // A sprite that has both is described as the rising text. The string is left untouched when
    // neither is found.
    if (auto* const text = dynamic_cast<CPrintPowerUpTextAI*>(sprite.FindAIOfClass(CPrintPowerUpTextAI::SGetClassInfo()))) {
        what = std::string("the rising text \"") + text->m_PowerUpName.GetText() + "\"";
        return true;
    }
    if (auto* const balloon = dynamic_cast<CScoreBalloonAI*>(sprite.FindAIOfClass(CScoreBalloonAI::SGetClassInfo()))) {
        // m_Foo serves as the index into the list of layouts; without a name for it the finding
        // shows "?".
        const char* const layout = GetFrameOverlayOptionsList().GetItemName(balloon->m_Foo);
        what = std::string("the balloon \"") + (layout ? layout : "?") + "\"";
        return true;
    }
    return false;
}

// Each floating message of the floor, drawn alone and measured.
std::vector<SFloating> MeasureFloatingMessages(CPlayfield& floor, CInkRecorder& recorder)
{
    std::vector<SFloating> shown;
    for (int32_t i = 0; i < floor.GetLayerCount(); ++i) {
        CPlayfieldLayer* const layer = floor.GetLayer(i);
        if (!layer || !layer->IsVisible())
            continue;
        for (int32_t j = 0; j < layer->GetSprites().GetCount(); ++j) {
            CSprite* const sprite = layer->GetSprites().At(j);
            std::string what;
            // The order counts: the pointer is tested before the flags are read, and deleted
            // sprites are dropped before they are searched for a message.
            if (!sprite || (sprite->GetFlags() & SpriteDeleted) != 0 || !DescribeFloating(*sprite, what))
                continue;
            // A measurement of its own for each sprite, so that neighbouring messages do not run
            // together into one rectangle.
            recorder.Begin();
            sprite->DrawAllPasses(recorder);
            const SInk ink = recorder.End();
            // A message that draws nothing at the moment is left out. The ink is in the layer's
            // coordinates and is turned into screen coordinates here, as the later comparisons
            // need.
            if (ink.m_Drawn)
                shown.push_back({what, layer->LayerRectToScreen(ink.m_Rect)});
        }
    }
    return shown;
}

} // namespace

// Counts the messages that CheckFloatingMessages would look at: those on visible layers that draw
// something now. Without a playfield the count is 0.
int CountFloatingMessages()
{
    CPlayfield* const floor = GetCurrentPlayfield();
    if (!floor)
        return 0;
    CInkRecorder recorder(&GetScreenFrame());
    return static_cast<int>(MeasureFloatingMessages(*floor, recorder).size());
}

// Measures the messages first, then gathers what stands on the screen besides them, and reports
// messages that leave the screen, meet a panel or meet each other.
std::string CheckFloatingMessages(const std::string& screen)
{
    CPlayfield* const floor = GetCurrentPlayfield();
    CScreenWindow* const root = CScreenWindow::Get();
    if (!floor || !root)
        return {};
    CInkRecorder recorder(&GetScreenFrame());
    const std::vector<SFloating> shown = MeasureFloatingMessages(*floor, recorder);
    if (shown.empty())
        return {};
    // The panels over the floor: what the HUD's layouts draw, overlay by overlay, and the windows of the root.
    std::vector<SFloating> panels;
    // Set after the messages were measured and needed from here on, because the probes note
    // nothing without it.
    g_Recorder = &recorder;
    for (int32_t i = 0; i < floor->GetLayerCount(); ++i)
        if (auto* const hud = dynamic_cast<CHUD*>(floor->GetLayer(i))) {
            g_Elements.clear();
            g_Collecting = true;
            // Gauges and markers can hide a message as well as a text can, so in these passes
            // elements of kind kOther are kept too.
            g_KeepEveryElement = true;
            hud->Draw(recorder);
            g_KeepEveryElement = false;
            g_Collecting = false;
            for (const SElement& element : g_Elements)
                if (element.m_Screen.m_Drawn)
                    panels.push_back({"the HUD's " + element.m_Layout + " / " + element.m_What,
                                      element.m_Screen.m_Rect});
        }
    // A window over all of the screen (the day's result) shades the floor around its panels: its panels are what
    // it draws but that shade, and its controls.
    for (CJWindow* window = root->GetFrontChild(); window; window = window->GetNextSibling()) {
        if (!window->IsVisible() || window->GetScreenClipRect().IsEmpty())
            continue;
        const std::string name = "the window " + DescribeWindow(*window);
        // A window that leaves part of the screen free counts as one panel with what shows of it,
        // and need not be drawn.
        if (!Inside(kScreen, window->GetScreenClipRect(), 0)) {
            panels.push_back({name, window->GetScreenClipRect()});
            continue;
        }
        g_Elements.clear();
        COffsetClippedProxyFrame mapped(&recorder);
        MapWindowContent(mapped, *window);
        g_Collecting = true;
        g_KeepEveryElement = true;
        window->Draw(&mapped);
        g_KeepEveryElement = false;
        g_Collecting = false;
        // An element as large as the screen is the shade. Kept as a panel, it would make a finding
        // of every message on the screen.
        for (const SElement& element : g_Elements)
            if (element.m_Screen.m_Drawn && !Inside(kScreen, element.m_Screen.m_Rect, 0))
                panels.push_back({name + ", " + element.m_Layout + " / " + element.m_What, element.m_Screen.m_Rect});
        // Direct children are enough here: a child's rectangle stands for whatever it holds.
        for (CJWindow* child = window->GetFrontChild(); child; child = child->GetNextSibling())
            if (child->IsVisible() && !child->GetScreenClipRect().IsEmpty())
                panels.push_back({name + ", its " + DescribeWindow(*child), child->GetScreenClipRect()});
    }
    g_Recorder = nullptr;

    std::string faults;
    for (size_t i = 0; i < shown.size(); ++i) {
        const std::string where = screen + ": " + shown[i].m_What + " (" + Sizes(shown[i].m_Rect) + ")";
        // No slack in these tests: one pixel past the screen or into a panel is a finding, while
        // edges that touch are not.
        if (!Inside(shown[i].m_Rect, kScreen, 0))
            faults += where + " runs off the screen\n";
        for (const SFloating& panel : panels)
            if (RectsOverlap(shown[i].m_Rect, panel.m_Rect))
                faults += where + " is drawn over or under " + panel.m_What + " (" + Sizes(panel.m_Rect) + ")\n";
        // Starting behind i reports a pair of messages once, under the one found first.
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (RectsOverlap(shown[i].m_Rect, shown[j].m_Rect))
                faults += where + " and " + shown[j].m_What + " (" + Sizes(shown[j].m_Rect) + ") are drawn over each other\n";
    }
    return faults;
}
