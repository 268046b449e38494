#pragma once

#include <string>
#include <vector>

#include "core/BigNum.h"
#include "core/ConfigRecords.h"

class Model;

// How many levels one tap on a company's upgrade button buys.
enum class UpLvType { One = 0, Ten = 1, Next = 2, Max = 3 };

// "One", "Ten", "Next", "Max" (analytics names the modes so).
const char* UpLvTypeName(UpLvType type);

// The ten companies' state by company id: levels, the price of the last level, investment
// discounts and the income factors, read from and written to the save; the temporary factor of
// the running boosts lives in memory only (1 at every start). The rules of price and income are
// ProfitMath's. One per running game (`instance`), built by the shell before the screens.
// Setting a factor announces CompanyChanged(id); setting a level announces UpLv(id, level).
class Companies {
public:
    explicit Companies(const Model& model);  // the companies of the table ("itemLv")
    ~Companies();
    Companies(const Companies&) = delete;
    Companies& operator=(const Companies&) = delete;

    static Companies* instance;

    int Count() const { return static_cast<int>(companies_.size()); }
    bool Has(int id) const { return id >= 0 && id < Count(); }
    // The company's table row; an id outside the table is a programming error (throws).
    const ItemLv& Record(int id) const;

    int Level(int id) const;  // 0: not bought
    void SetLevel(int id, int level);
    // Price of the most recently bought level (after investment discounts); [0, 0] before the
    // first purchase.
    Big LevelCost(int id) const;
    void SetLevelCost(int id, const Big& value);
    Big InvestDiscount(int id) const;
    void SetInvestDiscount(int id, const Big& value);

    Big ExtraProduct(int id) const;  // 1 unless raised
    void SetExtraProduct(int id, const Big& value);
    Big InvestProduct(int id) const;  // 1 unless raised
    void SetInvestProduct(int id, const Big& value);
    const Big& TempProduct(int id) const;
    void SetTempProduct(int id, const Big& value);
    // Every company's temporary factor times `factor` (a boost starting or ending).
    void MultiplyTempProduct(float factor);
    float ExtraProduceAccel(int id) const;  // cycle speed factor, 1 unless raised
    void SetExtraProduceAccel(int id, float value);

    Big CurProduct(int id) const;       // gold per cycle
    float CurProductTime(int id) const;  // cycle length in seconds
    Big IncomePerSec(int id) const;
    // Gold all companies earn in that many seconds at their present rates.
    Big Income(int seconds) const;

private:
    struct Company {
        ItemLv record;
        Big tempProduct{1, 0};
        // The save keys, made once.
        std::string lv, upLvCost, extraProduct, extraProductAccel, investProduct, investDiscount;
    };
    const Company& At(int id) const;
    Company& At(int id);
    std::vector<Company> companies_;
};
