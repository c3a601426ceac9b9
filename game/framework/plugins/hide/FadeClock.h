#pragma once

// The clock of a fade in or out: its length and the time left, both set once when the fade starts.
struct CFadeClock {
    float m_Length = 0.0f;
    float m_SecondsLeft = 0.0f;

    void Start(float seconds)
    {
        m_Length = seconds;
        m_SecondsLeft = seconds;
    }
    // Steps the clock by dt. True while the fade runs, with `toGo` the fraction of it still to go; false once it is
    // over, the time left then 0.
    bool Step(float dt, float& toGo)
    {
        m_SecondsLeft -= dt;
        if (m_SecondsLeft > 0.0f) {
            // The time left is above 0 and no more than the length, so the length is above 0 too.
            toGo = m_SecondsLeft / m_Length;
            return true;
        }
        m_SecondsLeft = 0.0f;
        return false;
    }
};
