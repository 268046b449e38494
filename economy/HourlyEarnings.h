#pragma once

#include <string>
#include <utility>

// The cool-down of the hourly earnings, in seconds, kept in the save as
// "hourIncomeCoolingTime". It never runs longer than one cool-down: a saved value beyond it (a
// clock moved back, a damaged save) and time "away" that is negative read as one full cool-down.
class HourlyEarnings {
public:
    // `cooldown`: Global "incomeCd" (a value below 1 reads as 1).
    explicit HourlyEarnings(int cooldown);

    void Load();
    int Cooldown() const { return cooldown_; }
    float Remaining() const { return remaining_; }
    bool Claimable() const { return remaining_ <= 0.0f; }
    // Bar value: 1 - remaining / cool-down, in [0, 1].
    float Progress() const;

    // A claim starts a full cool-down, saved at once (a crash right after a claim must not let
    // the player claim again).
    void Claimed();
    // The cool-down skipped with money.
    void Clean();
    // One second of the running game; saves about every five seconds and when it ends. True
    // when the cool-down just ended.
    bool Tick();
    // Time spent away (negative when the clock went back), saved at once.
    void SpendAway(double seconds);

    // "HH:MM:SS" of the remaining time (zero when claimable).
    std::string ClockText() const;

private:
    void Set(float remaining);
    void Save();

    int cooldown_;
    float remaining_ = 0.0f;
    int secondsSinceSave_ = 0;
};

// The daily cash gift: the button on the main screen and the amount it pays.
class DailyCash {
public:
    // The button comes back when the last gift's day ("dailyMoney") is two or more days before
    // today; never for a day in the future (a clock moved back), and at once when the saved day
    // is unusable.
    static bool ButtonDue(const std::string& dailyMoney);
    // A "min#max" range of the Global table; a range that is not two whole numbers >= 0 reads as
    // {0, 0}, and a reversed one is put in order.
    static std::pair<int, int> Range(const std::string& param);
    // A whole number from min to max, both included.
    static int Draw(const std::pair<int, int>& range);
    // Marks today's gift as taken.
    static void Taken();
};
