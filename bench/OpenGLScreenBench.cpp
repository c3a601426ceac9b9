// The quads of ScreenBench (N textured 64 x 64 frames of varying opacity, then presented) drawn through the real
// OpenGL device in a 1024 x 768 window, beside SDL2's own accelerated renderer drawing the same quads with
// SDL_RenderCopy into a window of the same size, in the same run. "quads/frame-time" reads how many quads the
// OpenGL device fits in 1/60 s, and "opengl/sdl" its speed against SDL's renderer (above 1: faster), timed in pairs
// so that it holds on a busy machine; the label names the back end SDL chose.
//
// Run it on a virtual display with Mesa's software renderer, as the build machines have no GPU:
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bin/OpenGLScreenBench
// Without a display it falls back to SDL's offscreen driver (Mesa through EGL).

#include "MedianTime.h"
#include "ScreenQuads.h"

#include "core/settings/IniSection.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "platform/Platform.h"
#include "platform/window/Window.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The game's window and screen on the OpenGL device, made once; false when no video driver gives them.
bool PrepareScreen()
{
    static const bool prepared = [] {
        const char* const display = std::getenv("DISPLAY");
        setenv("SDL_VIDEODRIVER", display && *display ? "x11" : "offscreen", 0);
        platform::SetHeadless(false);
        const std::filesystem::path settings = std::filesystem::temp_directory_path() / "OpenGLScreenBench.CFG";
        GetIniSection().SetFileName(settings.c_str());
        return platform::GetWindow().Create("OpenGLScreenBench", "") && GetScreenFrame().SetFullScreen(false) &&
               GetScreenFrame().GetDevice();
    }();
    return prepared;
}

// SDL's renderer in a window of its own, with the frames as straight-alpha textures blended over.
class CSdlQuads {
public:
    explicit CSdlQuads(const std::vector<std::unique_ptr<CFrame>>& frames)
    {
        m_Window = SDL_CreateWindow("SDL_RenderCopy", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                    screen_quads::kScreenWidth, screen_quads::kScreenHeight, SDL_WINDOW_SHOWN);
        if (m_Window)
            m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED);
        if (!m_Renderer)
            return;
        for (const std::unique_ptr<CFrame>& frame : frames) {
            SDL_Texture* const texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888,
                                                           SDL_TEXTUREACCESS_STATIC, frame->GetWidth(),
                                                           frame->GetHeight());
            if (!texture)
                return;
            SDL_UpdateTexture(texture, nullptr, frame->GetPixels(), frame->GetWidth() * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            m_Textures.push_back(texture);
        }
    }
    ~CSdlQuads()
    {
        for (SDL_Texture* const texture : m_Textures)
            SDL_DestroyTexture(texture);
        if (m_Renderer)
            SDL_DestroyRenderer(m_Renderer);
        if (m_Window)
            SDL_DestroyWindow(m_Window);
    }
    CSdlQuads(const CSdlQuads&) = delete;
    CSdlQuads& operator=(const CSdlQuads&) = delete;

    bool IsReady() const { return m_Renderer && !m_Textures.empty(); }

    std::string GetRendererName() const
    {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(m_Renderer, &info) == 0 && info.name ? std::string("SDL: ") + info.name : "";
    }

    void DrawPass(int64_t count)
    {
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
        for (int64_t i = 0; i < count; ++i) {
            const screen_quads::SQuad quad = screen_quads::GetQuad(i, m_Textures.size());
            SDL_Texture* const texture = m_Textures[quad.frame];
            SDL_SetTextureAlphaMod(texture, static_cast<uint8_t>(std::lround(quad.eighths * 255.0 / 8.0)));
            const SDL_Rect to{quad.x, quad.y, screen_quads::kSide, screen_quads::kSide};
            SDL_RenderCopy(m_Renderer, texture, nullptr, &to);
        }
        SDL_RenderPresent(m_Renderer);
    }

private:
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::vector<SDL_Texture*> m_Textures;
};

// How many times as fast as SDL's renderer the device draws and presents a pass: the median, over pairs timed one
// right after the other, of SDL's time over the device's, each timing a run of passes long enough (about 50 ms)
// that one interruption does not decide it. Both of a pair meet the same load of a shared machine.
template <class Pass, class Anchor>
double SpeedRatio(Pass pass, Anchor anchor)
{
    constexpr double kTimingSeconds = 0.05;
    constexpr int kPairs = 15;
    pass();
    anchor();
    const double once = std::max(bench_timing::MedianSeconds(3, pass), 1e-6);
    const int repeats = std::clamp(static_cast<int>(kTimingSeconds / once), 2, 200);
    const auto runOf = [repeats](auto& work) {
        return [&work, repeats] {
            for (int i = 0; i < repeats; ++i)
                work();
        };
    };
    return bench_timing::MedianRatio(kPairs, [] {}, runOf(anchor), [] {}, runOf(pass));
}

void DrawQuads(benchmark::State& state)
{
    if (!PrepareScreen()) {
        state.SkipWithError("no window with an OpenGL device: run under a virtual display (xvfb-run)");
        return;
    }
    CScreenFrame& screen = GetScreenFrame();
    const std::vector<std::unique_ptr<CFrame>> frames = screen_quads::MakeFrames();
    CBlitTrans& trans = GetBlitTrans();
    const float previous = trans.GetOpacity();
    const int64_t count = state.range(0);
    const auto drawPass = [&] {
        for (int64_t i = 0; i < count; ++i) {
            const screen_quads::SQuad quad = screen_quads::GetQuad(i, frames.size());
            trans.SetOpacity(static_cast<float>(quad.eighths) / 8.0f);
            screen.BlitAt(*frames[quad.frame], quad.x, quad.y, trans);
        }
        (void)screen.Present(); // a pass the device did not show cost what a shown one does
    };
    for (auto _ : state)
        drawPass();
    state.counters["quads/frame-time"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);

    CSdlQuads sdl(frames);
    if (!sdl.IsReady()) {
        state.SkipWithError(("SDL's renderer did not start: " + std::string(SDL_GetError())).c_str());
    } else {
        state.SetLabel(sdl.GetRendererName());
        const auto sdlPass = [&] { sdl.DrawPass(count); };
        state.counters["opengl/sdl"] = SpeedRatio(drawPass, sdlPass);
    }
    trans.SetOpacity(previous);
}

} // namespace

BENCHMARK(DrawQuads)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
