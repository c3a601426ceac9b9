#pragma once

#include "graphics/frames/frame/Frame.h"

#include <cstdint>
#include <memory>

class CSound;
class CTheoraDecoder;

// An Ogg Theora video shown as a 32-bit frame: each UpdateFrame decodes up to the picture due on the video's clock
// and converts it into the frame's pixels, and a sound of the sound list plays as its sound track. Every player
// built with a video is in the player list (CTheoraPlayerList), which draws and plays them.
class CTheoraPlayer : public CFrame {
    TATTERLY_DECLARE_CLASS(CTheoraPlayer)

public:
    // Where the list draws the frame on the screen.
    enum EPlacement : int32_t {
        kCentred = 0,
        kFullScreen = 1,
        // Centred at one and a half times its width and its own height.
        kWide = 2,
    };

    // An empty frame that plays nothing, as the class registry makes one.
    CTheoraPlayer();
    // Reads the whole video file and its headers. The sound track is found in the sound list (a missing one is a
    // data error); while the player lives the device's master offset is 0, unless the player has muted the
    // master, so the track plays as recorded. A file without a Theora stream, or a damaged one, plays nothing.
    CTheoraPlayer(const char* videoFile, const char* soundName, int32_t width, int32_t height, int32_t placement);
    ~CTheoraPlayer() override;

    // Decodes up to the next picture that is due, waiting for its time, and converts it into the pixels.
    void UpdateFrame();

    // A blit reads the picture through GetPixels, which marks it used, so that the next UpdateFrame decodes a new
    // one; GetWritablePixels leaves it marked ready.
    uint8_t* GetPixels() const override;
    uint8_t* GetWritablePixels(int32_t reserved) const override;

    bool IsPlaying() const { return m_Playing; }
    int32_t GetPlacement() const { return m_Placement; }
    CSound* GetSound() const { return m_Sound; }
    int32_t GetPostProcessingLevel() const { return m_PostProcessingLevel; }
    // The video's time in seconds, from the first reading; see the definition for how stalls are skipped.
    double ReadClock();

private:
    // Decodes packets until a picture is due or later; false when the video has ended.
    bool DecodeUntilAPictureIsReady();
    void WriteStatusLine(uint64_t videoMs);

    int32_t m_Placement = kCentred;
    bool m_Playing = false;
    CSound* m_Sound = nullptr;
    int32_t m_SoundIndex = -1;
    int32_t m_MostPostProcessingLevel = 0;
    int32_t m_PostProcessingLevel = 0;
    int32_t m_PostProcessingChange = 0;
    int32_t m_SavedMasterOffset = 0;
    bool m_OwnsMasterOffset = false;
    std::unique_ptr<CTheoraDecoder> m_Decoder;
    // Set when a picture is decoded and waits to be shown; cleared when a blit reads it.
    mutable bool m_FrameReady = false;
    double m_FrameTime = 0.0;
    // The clock, in milliseconds of the engine's clock.
    bool m_ClockStarted = false;
    uint64_t m_ClockStartMs = 0;
    uint64_t m_ClockLastMs = 0;
    uint64_t m_LastStatusMs = 0;
};
