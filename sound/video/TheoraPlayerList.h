#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CRect;
class CTheoraPlayer;

// The video players that exist, in the order they were built: they are drawn and played together.
class CTheoraPlayerList {
public:
    // Called by each player as it is built and destroyed.
    void Add(CTheoraPlayer* player);
    void Remove(CTheoraPlayer* player);

    size_t GetCount() const { return m_Players.size(); }
    CTheoraPlayer* GetAt(size_t index) const { return index < m_Players.size() ? m_Players[index] : nullptr; }

    bool AnyPlaying() const;
    // Every player's sound track from its start, and stopped.
    void StartSounds();
    void StopSounds();
    // Each player decodes its next picture and is drawn on the screen by its placement.
    void DrawAll();
    // Plays the videos with their sound tracks until none plays, or until a key or a mouse button after the first
    // second; the screen is presented after each picture, and `presented` (when given) is called then.
    void PlayAllModal(void (*presented)() = nullptr);

    // Where a frame of w x h goes on a screen of W x H by its placement; false for a placement that is not drawn.
    static bool GetDestination(int32_t placement, int32_t screenWidth, int32_t screenHeight, const CRect& bounds,
                               CRect& destination);

private:
    std::vector<CTheoraPlayer*> m_Players;
};

// The process's list, built on first use.
CTheoraPlayerList& GetTheoraPlayerList();
