#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/ConfigRecords.h"

// The day's twelve tasks: which task sits in each slot, its progress, its goal and whether it
// has been claimed, all kept in the save. A set is drawn on the first day and again on every
// later date (see DayStamp); the drawn set, its goals and the progress are saved at once.
class DailyTasks {
public:
    static constexpr int kSlots = 12;
    static constexpr int kPool = 20;       // task ids 0..19
    static constexpr int kFixedSlots = 10;  // slots 0..9 always hold ids 0..9
    static constexpr int kAnyCompany = 10;  // compId of a level task that counts every company

    struct Slot {
        int id = 0;
        int molecule = 0;     // progress, may pass the goal
        int denominator = 1;  // goal, at least 1
        bool complete = false;  // claimed
    };
    struct Reward {
        int money = 0;
        int brick = 0;
    };

    // The table must hold the ids 0..19, each with a two-number goal range.
    explicit DailyTasks(const std::map<int, DailyTask>& table);

    // Reads the saved set; draws a new one when none was drawn yet, when the day is new or when
    // the saved set is unusable. True when a new set was drawn.
    bool Load();
    // Draws a new set when the device clock shows a later day than the set's. True when drawn.
    bool RollDay();
    void Draw();

    // One counted action of an event type (2000..2009, except 2005).
    void Count(int type, int number);
    // Levels bought for company `companyId`: counts for its own level tasks and for the
    // any-company ones.
    void CountLevels(int companyId, int levels);

    bool Reached(int slot) const;
    // Claims a reached, unclaimed slot and saves it; nullopt otherwise.
    std::optional<Reward> Claim(int slot);

    const Slot& At(int slot) const { return slots_.at(slot); }
    const DailyTask& Task(int slot) const { return table_.at(slots_.at(slot).id); }
    int ClaimedCount() const;
    bool AnyClaimable() const;
    const std::string& Day() const { return day_; }

    static std::string IdKey(int slot);
    static std::string MoleculeKey(int slot);
    static std::string DenominatorKey(int slot);
    static std::string CompleteKey(int slot);

private:
    void AddProgress(int slot, int number);
    void SaveSlot(int slot) const;

    const std::map<int, DailyTask>& table_;
    std::array<Slot, kSlots> slots_{};
    std::string day_;
};
