#include "graphics/frames/screen/ScreenReportBox.h"

#include "core/system/StatusFont.h"
#include "graphics/frames/screen/ScreenFrame.h"

#include "platform/gpu/GpuDevice.h"
#include "platform/Platform.h"
#include "platform/system/Clock.h"
#include "platform/window/Message.h"
#include "platform/window/Window.h"

#include <algorithm>
#include <cstddef>

namespace {

// The shop's colours: a cream card with a burgundy title bar and border, and a burgundy button edged in gold.
constexpr uint32_t kBorder = 0xFF4A1219u;
constexpr uint32_t kCard = 0xFFF5EBD6u;
constexpr uint32_t kTitleBar = 0xFF7A2130u;
constexpr uint32_t kLightText = 0xFFFBF3E2u;
constexpr uint32_t kText = 0xFF33211Au;
constexpr uint32_t kButtonEdge = 0xFFD6AE5Cu;
constexpr uint32_t kButtonFace = 0xFF7A2130u;
constexpr uint32_t kButtonPressed = 0xFF4E141Du;

// How long the wait for an answer rests between looks at the window, in milliseconds.
constexpr uint32_t kRestMs = 10;

// The window shown for a box alone: room for the widest box the layout makes, and small enough for any display.
constexpr int kOwnWindowWidth = 640;
constexpr int kOwnWindowHeight = 480;

uint32_t Dimmed(uint32_t pixel)
{
    uint32_t dimmed = 0xFF000000u;
    for (int shift : {0, 8, 16})
        dimmed |= (((pixel >> shift) & 0xFFu) * 2 / 5) << shift;
    return dimmed;
}

// The colour over the pixel at the coverage (0 to 255).
uint32_t Blend(uint32_t colour, uint32_t pixel, uint32_t coverage)
{
    uint32_t blended = 0xFF000000u;
    for (int shift : {0, 8, 16}) {
        const uint32_t over = (colour >> shift) & 0xFFu;
        const uint32_t under = (pixel >> shift) & 0xFFu;
        blended |= ((over * coverage + under * (255 - coverage) + 127) / 255) << shift;
    }
    return blended;
}

// Drawing on a picture the size of the back buffer; what falls off it is left out.
class CCanvas {
public:
    CCanvas(std::vector<uint32_t>& pixels, int width, int height) : m_Pixels(pixels), m_Width(width), m_Height(height)
    {
    }

    void Fill(const CReportBoxPart& part, uint32_t colour)
    {
        for (int y = std::max(part.y, 0); y < std::min(part.y + part.height, m_Height); ++y)
            for (int x = std::max(part.x, 0); x < std::min(part.x + part.width, m_Width); ++x)
                m_Pixels[Index(x, y)] = colour;
    }

    void Text(const CReportBoxLine& line, uint32_t colour)
    {
        int penX = line.x;
        for (const char c : line.text) {
            const CStatusGlyph& glyph = CStatusFont::GetGlyph(static_cast<unsigned char>(c));
            for (int row = 0; row < glyph.m_Height; ++row) {
                for (int column = 0; column < glyph.m_Width; ++column) {
                    const int x = penX + glyph.m_Left + column;
                    const int y = line.y + glyph.m_Top + row;
                    const uint32_t coverage = glyph.m_Coverage[row * glyph.m_Width + column];
                    if (coverage != 0 && x >= 0 && y >= 0 && x < m_Width && y < m_Height)
                        m_Pixels[Index(x, y)] = Blend(colour, m_Pixels[Index(x, y)], coverage);
                }
            }
            penX += glyph.m_Advance;
        }
    }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x); }

    std::vector<uint32_t>& m_Pixels;
    int m_Width;
    int m_Height;
};

CReportBoxPart Inset(const CReportBoxPart& part, int by)
{
    return {part.x + by, part.y + by, part.width - 2 * by, part.height - 2 * by};
}

} // namespace

CReportBoxInWindow::CReportBoxInWindow(platform::Window& window, platform::GpuDevice& device)
    : m_Window(window), m_Device(device)
{
}

bool CReportBoxInWindow::Open(const std::string& caption, const std::string& text)
{
    if (!m_Device.ReadBackBuffer(m_Saved, m_Width, m_Height)) {
        // Nothing to keep: the box stands on black.
        m_Saved.clear();
        m_Device.GetBackBufferSize(m_Width, m_Height);
    }
    if (m_Width <= 0 || m_Height <= 0)
        return false;
    const size_t size = static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height);
    m_Backdrop.assign(size, 0xFF000000u);
    if (m_Saved.size() == size)
        std::transform(m_Saved.begin(), m_Saved.end(), m_Backdrop.begin(), Dimmed);
    m_Layout = LayOutReportBox(caption, text, m_Width, m_Height);
    Draw();
    Show();
    return true;
}

void CReportBoxInWindow::Draw()
{
    m_Picture = m_Backdrop;
    CCanvas canvas(m_Picture, m_Width, m_Height);
    canvas.Fill(m_Layout.box, kBorder);
    canvas.Fill(Inset(m_Layout.box, 2), kCard);
    const CReportBoxPart& title = m_Layout.titleBar;
    canvas.Fill({title.x + 2, title.y + 2, title.width - 4, title.height - 2}, kTitleBar);
    canvas.Text(m_Layout.caption, kLightText);
    for (const CReportBoxLine& line : m_Layout.lines)
        canvas.Text(line, kText);
    canvas.Fill(m_Layout.okButton, kButtonEdge);
    canvas.Fill(Inset(m_Layout.okButton, 1), m_OkPressed ? kButtonPressed : kButtonFace);
    canvas.Text(m_Layout.okLabel, kLightText);
}

void CReportBoxInWindow::Show()
{
    // A picture the device refuses is offered again at the window's next paint, size or activation.
    (void)m_Device.WriteBackBuffer(0, 0, m_Width, m_Height, m_Picture.data());
    // Outside the screen's own present: no fade, and the scene is open again afterwards, as the screen expects.
    m_Device.EndScene();
    (void)m_Device.Present(); // as the write above
    m_Device.BeginScene();
}

void CReportBoxInWindow::WindowToBackBuffer(int& x, int& y) const
{
    int left = 0, top = 0, width = 0, height = 0;
    m_Device.GetPresentRect(left, top, width, height);
    if (width <= 0 || height <= 0)
        return;
    x = static_cast<int>((static_cast<int64_t>(x) - left) * m_Width / width);
    y = static_cast<int>((static_cast<int64_t>(y) - top) * m_Height / height);
}

bool CReportBoxInWindow::Answers(const platform::Message& message)
{
    using platform::MessageKind;
    switch (message.kind) {
    case MessageKind::KeyDown:
    case MessageKind::SysKeyDown:
        return message.virtualKey == platform::vk::Return || message.virtualKey == platform::vk::Space ||
               message.virtualKey == platform::vk::Escape;
    case MessageKind::ButtonDown:
    case MessageKind::ButtonDoubleClick: {
        int x = message.x, y = message.y;
        WindowToBackBuffer(x, y);
        if (message.button == 0 && m_Layout.okButton.Contains(x, y)) {
            m_OkPressed = true;
            Draw();
            Show();
        }
        return false;
    }
    case MessageKind::ButtonUp: {
        if (message.button != 0 || !m_OkPressed)
            return false;
        // As a dialog's button does: released over it, it answers; dragged off, it lets go.
        m_OkPressed = false;
        int x = message.x, y = message.y;
        WindowToBackBuffer(x, y);
        if (m_Layout.okButton.Contains(x, y))
            return true;
        Draw();
        Show();
        return false;
    }
    case MessageKind::Close:
    case MessageKind::Quit:
    case MessageKind::Destroy:
        // Closing the window closes the box, and the game gets the message after it, as it would after a dialog.
        m_Window.PostMessage(message);
        return true;
    case MessageKind::Paint:
    case MessageKind::Size:
    case MessageKind::Move:
    case MessageKind::Activate:
        Show();
        return false;
    default: return false;
    }
}

void CReportBoxInWindow::WaitForAnswer()
{
    for (;;) {
        platform::Message message;
        while (m_Window.PeekMessage(message)) {
            if (Answers(message)) {
                if (!m_Saved.empty())
                    // The game's next pass draws over whatever the box left.
                    (void)m_Device.WriteBackBuffer(0, 0, m_Width, m_Height, m_Saved.data());
                return;
            }
        }
        platform::SleepMs(kRestMs);
    }
}

CScreenReportBox::CScreenReportBox() = default;
CScreenReportBox::~CScreenReportBox() = default;

bool CScreenReportBox::Open(const char* caption, const char* text)
{
    if (platform::IsHeadless())
        return false;
    const std::string captionOrEmpty = caption ? caption : "";
    const std::string textOrEmpty = text ? text : "";
    platform::GpuDevice* const device = GetScreenFrame().GetDevice();
    platform::Window* const window = platform::GetWindowIfBuilt();
    if (device && device->IsCreated() && window && window->IsCreated()) {
        auto box = std::make_unique<CReportBoxInWindow>(*window, *device);
        if (!box->Open(captionOrEmpty, textOrEmpty))
            return false;
        m_Box = std::move(box);
        return true;
    }
    platform::Window& ownWindow = platform::GetWindow();
    // A window shown without a device lost it to a fault of the screen (no display mode took): the box is left to
    // standard error rather than drawn in the game's window shrunk under it.
    if (ownWindow.IsCreated() && ownWindow.IsShown())
        return false;
    return OpenInAWindowOfItsOwn(ownWindow, captionOrEmpty, textOrEmpty);
}

bool CScreenReportBox::OpenInAWindowOfItsOwn(platform::Window& window, const std::string& caption,
                                             const std::string& text)
{
    if (!window.IsCreated() && !window.Create(caption, std::string()))
        return false;
    window.ShowCentred(kOwnWindowWidth, kOwnWindowHeight);
    std::unique_ptr<platform::GpuDevice> device = platform::CreateGpuDevice();
    std::string error;
    if (device && device->Create(window, kOwnWindowWidth, kOwnWindowHeight, false, error)) {
        device->BeginScene();
        auto box = std::make_unique<CReportBoxInWindow>(window, *device);
        if (box->Open(caption, text)) {
            m_OwnDevice = std::move(device);
            m_Box = std::move(box);
            return true;
        }
    }
    window.Hide();
    return false;
}

void CScreenReportBox::WaitForAnswer()
{
    if (!m_Box)
        return;
    m_Box->WaitForAnswer();
    m_Box.reset();
    if (m_OwnDevice) {
        m_OwnDevice.reset();
        platform::GetWindow().Hide();
    }
}

CScreenReportBox& GetScreenReportBox()
{
    static CScreenReportBox box;
    return box;
}
