#pragma once

#include <vector>

#include "core/BigNum.h"
#include "core/ConfigRecords.h"

class Model;

// The investments' state: which are bought since the last party (in the save), buying them with
// the wallet's gold and applying their effect to the companies, and giving everything back when
// a party is held. One per running game.
class Investments {
public:
    explicit Investments(const Model& model);

    const std::vector<Invest>& Table() const { return table_; }
    bool Bought(int id) const;
    // Indexes into Table() of the ones on show (ten at most).
    std::vector<int> Shown() const;
    // The effect of one investment, without charging (marks it bought, announces it).
    void Apply(const Invest& invest);
    // Buys Table()[index] with gold: false (and nothing changed) when the gold is short.
    bool Buy(int index);
    // Buys the leading shown investments the gold pays for together; how many.
    int OneKey();
    // A party: every investment open again, every discount given back, output factors 1.
    void GiveBack();

private:
    void Discount(int company, float parm);
    std::vector<Invest> table_;
};
