#pragma once

#include <string>

#include "activities/PartyRules.h"

class Model;

// The party's state in the save: honor, parties held, the lifetime gold the next one needs, the
// shown bonus, the moment of the last one and the day of the last skip by video. Holding a
// party multiplies every company's ExtraProduct, saves the rest and announces PartySuccess,
// whose listeners reset gold and the investments. One per running game.
class Party {
public:
    explicit Party(const Model& model);
    static Party* instance;
    ~Party();

    const PartyConfig& Config() const { return config_; }

    Big Honor() const;
    void SetHonor(const Big& value);
    int PartyCount() const;
    Big PartyGold() const;
    Big PartyTotalRate() const;

    // Lifetime gold reached the threshold.
    bool Reached() const;

    // The preview of the next party.
    struct Preview {
        Big getHonor;
        Big incomeRate;
    };
    Preview MakePreview() const;

    // Holds a party of `type` (0 ordinary, 1 luxury) with the preview taken when the screen
    // opened; returns the factor given. Saves at once; announces PartySuccess and TaskPartySuccess.
    Big Hold(int type, const Preview& preview);

    // Seconds of cool-down left now (0 before the first party).
    int CoolingLeft();
    // Ends the cool-down: the last party counts as a full cool-down before now.
    void RemoveCooling();
    // The cool-down may be skipped by video today.
    bool AdSkipFree() const;
    void MarkAdSkip();

private:
    PartyConfig config_;
};
