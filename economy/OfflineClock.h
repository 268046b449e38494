#pragma once

// The moment of leaving ("offlineTime"), from which the next return is measured. The shell stores
// it when the app is paused; this keeps it current once a second while the game runs, so a game
// that is killed (no pause, no final save) is measured from its last second and not from an
// older absence, and the resume step renews it when it hands an absence out, so no absence is
// paid twice.
class OfflineClock {
public:
    // The frame step: once a second, "offlineTime" = now at the end of the frame, after any
    // return of this frame has been measured (the resume step waits for the end of the frame too,
    // and was asked first).
    void Update(float dt);
    // "offlineTime" = now.
    static void Renew();

private:
    float untilNext_ = 1.0f;
};
