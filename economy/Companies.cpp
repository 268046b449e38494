/*
 * Keeps one entry per company, made of its table record, the keys of its saved values and a
 * temporary factor held in memory. Getters for saved values read the store on each call, so there
 * is no cached copy to keep in step. Setters that affect output or level write first and then emit
 * an event, so that listeners already read the new value. The production methods combine these
 * values through ProfitMath.
 */
#include "economy/Companies.h"

#include <climits>
#include <stdexcept>

#include "core/DataTable.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/SavedValues.h"
#include "economy/EconomyEvents.h"
#include "economy/EconomyKeys.h"
#include "economy/ProfitMath.h"

Companies* Companies::instance = nullptr;

namespace {
// A cycle speed factor outside these is no factor the game wrote (zero would make the cycle
// endless).
constexpr float kLeastAccel = 1e-3f;
constexpr float kMostAccel = 1e6f;
}  // namespace

// A value outside the enum, such as one cast from a bad number, also gives "One".
const char* UpLvTypeName(UpLvType type) {
    switch (type) {
        case UpLvType::One:
            return "One";
        case UpLvType::Ten:
            return "Ten";
        case UpLvType::Next:
            return "Next";
        case UpLvType::Max:
            return "Max";
    }
    return "One";
}

Companies::Companies(const Model& model) {
    companies_.reserve(model.itemLvDic.size());
    for (const auto& [id, record] : model.itemLvDic) {
        // The rows of the main screen stand in id order, one per id from 0.
        if (id != Count()) throw DataTableError("itemLv: company ids must run 0, 1, 2, ... without gaps");
        Company c;
        c.record = record;
        c.lv = EconomyKeys::ProfitItemLv(id);
        c.upLvCost = EconomyKeys::ProfitItemUpLvCost(id);
        c.extraProduct = EconomyKeys::ProfitItemExtraProduct(id);
        c.extraProductAccel = EconomyKeys::ProfitItemExtraProductAccel(id);
        c.investProduct = EconomyKeys::InvestProduct(id);
        c.investDiscount = EconomyKeys::InvestDiscount(id);
        companies_.push_back(std::move(c));
    }
    // Set last, so a table error thrown above does not leave a pointer to a half-built object.
    instance = this;
}

Companies::~Companies() {
    // Another object may have become the instance since, and it must not be cleared by this one's
    // end.
    if (instance == this) instance = nullptr;
}

// The per-company methods go through here, so a bad id throws instead of reading past the vector.
const Companies::Company& Companies::At(int id) const {
    if (!Has(id)) throw std::out_of_range("no company " + std::to_string(id));
    return companies_[static_cast<size_t>(id)];
}

Companies::Company& Companies::At(int id) {
    if (!Has(id)) throw std::out_of_range("no company " + std::to_string(id));
    return companies_[static_cast<size_t>(id)];
}

const ItemLv& Companies::Record(int id) const {
    return At(id).record;
}

int Companies::Level(int id) const {
    return SavedValues::ReadSavedInt(At(id).lv, 0, 0, INT_MAX);
}

void Companies::SetLevel(int id, int level) {
    LocalData::SetInt(At(id).lv, level);
    Emit<Events::UpLv>(id, level);
}

Big Companies::LevelCost(int id) const {
    return SavedValues::ReadSavedBig(At(id).upLvCost, Big{0, 0});
}
// Emits nothing, unlike the product setters, so a display of the cost has to be refreshed by the
// caller.
void Companies::SetLevelCost(int id, const Big& value) {
    LocalData::SetFloatArray(At(id).upLvCost, value);
}
Big Companies::InvestDiscount(int id) const {
    return SavedValues::ReadSavedBig(At(id).investDiscount, Big{0, 0});
}
void Companies::SetInvestDiscount(int id, const Big& value) {
    LocalData::SetFloatArray(At(id).investDiscount, value);
}

// With nothing saved, the product factors fall back to Big{1, 0}, whereas the cost and discount
// above fall back to Big{0, 0}.
Big Companies::ExtraProduct(int id) const {
    return SavedValues::ReadSavedBig(At(id).extraProduct, Big{1, 0});
}
void Companies::SetExtraProduct(int id, const Big& value) {
    LocalData::SetFloatArray(At(id).extraProduct, value);
    Emit<Events::CompanyChanged>(id);
}
Big Companies::InvestProduct(int id) const {
    return SavedValues::ReadSavedBig(At(id).investProduct, Big{1, 0});
}
void Companies::SetInvestProduct(int id, const Big& value) {
    LocalData::SetFloatArray(At(id).investProduct, value);
    Emit<Events::CompanyChanged>(id);
}
// The reference shows later changes too, so copy the value to keep the old one. It is not saved,
// and a boost still running must be applied again after a restart.
const Big& Companies::TempProduct(int id) const {
    return At(id).tempProduct;
}
void Companies::SetTempProduct(int id, const Big& value) {
    At(id).tempProduct = value;
    Emit<Events::CompanyChanged>(id);
}
// Factors stack on what is already there; a caller ends a boost of 2 by multiplying by 0.5. Each
// company emits its own CompanyChanged.
void Companies::MultiplyTempProduct(float factor) {
    for (int id = 0; id < Count(); ++id) SetTempProduct(id, BigNum::Multiply(TempProduct(id), factor));
}
float Companies::ExtraProduceAccel(int id) const {
    // A missing or zero factor would make the cycle endless; the factor starts at 1.
    return SavedValues::ReadSavedFloat(At(id).extraProductAccel, 1.0f, kLeastAccel, kMostAccel);
}
void Companies::SetExtraProduceAccel(int id, float value) {
    LocalData::SetFloat(At(id).extraProductAccel, value);
    Emit<Events::CompanyChanged>(id);
}

Big Companies::CurProduct(int id) const {
    const Company& c = At(id);
    return ProfitMath::CurProduct(c.record.outputUp, Level(id), ExtraProduct(id), c.tempProduct, InvestProduct(id));
}
float Companies::CurProductTime(int id) const {
    return ProfitMath::CurProductTime(At(id).record.initialSpeed, ExtraProduceAccel(id));
}
Big Companies::IncomePerSec(int id) const {
    return ProfitMath::IncomePerSec(CurProduct(id), CurProductTime(id));
}
// Takes each company's rate as it is now for the whole span, so a boost that would run out partway
// still counts in full.
Big Companies::Income(int seconds) const {
    std::vector<Big> incomes;
    incomes.reserve(companies_.size());
    for (int id = 0; id < Count(); ++id) incomes.push_back(IncomePerSec(id));
    return ProfitMath::Income(incomes, seconds);
}
