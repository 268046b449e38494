#pragma once

#include <optional>
#include <string>

// The noon and evening sign-in rewards: each once a day, inside its hours, for a watched video.
// The two flags belong to the day saved with them; a later date clears them.
class SignIn {
public:
    enum class Reward { Noon, Night };

    // Hours of the local clock: noon 7:00-14:59, evening 16:00-23:59.
    static bool InWindow(Reward reward, int hour);

    // Reads the flags and their day, then rolls the day.
    void Load();
    // Clears both flags when the device clock shows a later day than theirs. True when cleared.
    bool RollDay();

    bool Taken(Reward reward) const { return reward == Reward::Noon ? noon_ : night_; }
    // Inside its hours now and not yet taken today.
    bool Available(Reward reward, int hour) const;
    bool AnyAvailable(int hour) const;

    // The video button: remembers which reward and which day the video is for. False (nothing
    // starts) when the reward is not available at that hour.
    bool BeginVideo(Reward reward, int hour);
    // The finished video. Pays the reward the video was started for, once: a second report, or
    // one with no video started, pays nothing (nullopt). A video started before midnight and
    // finished after it pays and marks yesterday's reward, leaving today's untouched.
    std::optional<Reward> FinishVideo();
    bool VideoPending() const { return pending_.has_value(); }

private:
    void SetFlag(Reward reward, bool value);

    bool noon_ = false;
    bool night_ = false;
    std::string day_;
    std::optional<Reward> pending_;
    std::string pendingDay_;
};
