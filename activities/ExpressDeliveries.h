#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/ConfigRecords.h"

// The day's delivery boxes and the collection of articles received.
//
// Three boxes a day open for a watched video; closing the third box's reveal opens a fourth for
// free. The count belongs to the day saved with it: a later date starts again at 0. A box counts
// only once its video has finished, so a video cut short loses nothing.
class ExpressDeliveries {
public:
    static constexpr int kVideoBoxes = 3;
    static constexpr int kBoxes = 4;
    static constexpr int kAllCompanies = 10;
    static constexpr int kFactor = 1;  // article type: income factor
    static constexpr int kLevels = 2;  // article type: levels

    // Articles have the ids 1..N in order; each names a company 0..9 or 10 and a type 1 or 2.
    explicit ExpressDeliveries(const std::map<int, Express>& table);

    void Load();
    // A later day starts the count again. True when it did.
    bool RollDay();

    int Opened() const { return opened_; }
    bool CanOpenByVideo() const { return opened_ < kVideoBoxes; }
    // After the third box's reveal: the free fourth box is due.
    bool FreeBoxDue() const { return opened_ == kVideoBoxes; }
    int Articles() const { return static_cast<int>(received_.size()); }
    // Rows of three in the collection (every article has one when N is a multiple of three).
    int Rows() const { return Articles() / 3; }
    int Received(int id) const;
    const Express& Article(int id) const { return table_.at(id); }

    // Opens one box: draws an article, counts it and the box, saves both. Nothing (nullopt) when
    // every box of the day is open.
    std::optional<int> OpenBox();

    // The companies (0..9) an article raises: one, or all.
    static std::vector<int> Targets(const Express& article, int companyCount);

private:
    const std::map<int, Express>& table_;
    std::vector<int> received_;
    int opened_ = 0;
    std::string day_;
};
