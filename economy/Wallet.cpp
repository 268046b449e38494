/*
 * Holds the player's three balances, writes each accepted change to local storage and then
 * announces it. The Add and Spend calls go through the matching setter, so saving, events and cost
 * statistics happen in one place. Gold has an extra, rate-limited event: Tick arms a flag after a
 * countdown, and the next accepted SetGold sends the event and clears the flag.
 */
#include "economy/Wallet.h"

#include <climits>

#include "core/LocalData.h"
#include "core/Model.h"
#include "core/SavedValues.h"
#include "engine/Log.h"
#include "economy/EconomyEvents.h"
#include "economy/EconomyKeys.h"
#include "platform/Analytics.h"

Wallet* Wallet::instance = nullptr;

Wallet::Wallet() : notifyRate(Model::limitTime) {
    gold_ = SavedValues::ReadSavedBig(EconomyKeys::gold, Big{0, 0});
    money_ = SavedValues::ReadSavedInt(EconomyKeys::money, 0, 0, INT_MAX);
    brick_ = SavedValues::ReadSavedInt(EconomyKeys::brick, 0, 0, INT_MAX);
    instance = this;
}

Wallet::~Wallet() {
    // Only the wallet that is still current clears the pointer, so destroying an older one leaves
    // its replacement reachable.
    if (instance == this) instance = nullptr;
}

void Wallet::SetGold(const Big& value) {
    // NaN, infinities or a debt never become the player's gold, whatever sum made them.
    if (!SavedValues::IsSoundBig(value, false)) {
        engine::Log::Error("Wallet: refused gold of [" + std::to_string(value[0]) + ", " + std::to_string(value[1]) + "]");
        return;
    }
    if (BigNum::CompareTo(value, gold_) > 0) {
        // Must run before gold_ is overwritten, since the gain is value minus the old gold: going
        // from 100 to 150 with a total of 500 stores 550.
        const Big total = BigNum::Add(TotalGold(), BigNum::Subtract(value, gold_));
        LocalData::SetFloatArray(EconomyKeys::totalGold, total);
    }
    gold_ = value;
    LocalData::SetFloatArray(EconomyKeys::gold, gold_);
    Emit<Events::GoldChanged>(gold_);
    if (goldnotify) {
        // Cleared before the event goes out, so a handler that changes gold again does not trigger
        // a second UpdateGold.
        goldnotify = false;
        Emit<Events::UpdateGold>(gold_);
    }
}

void Wallet::AddGold(const Big& amount) {
    SetGold(BigNum::Add(gold_, amount));
}

bool Wallet::SpendGold(const Big& amount) {
    if (BigNum::CompareTo(amount, 0.0f) < 0 || BigNum::CompareTo(gold_, amount) < 0) return false;
    SetGold(BigNum::Subtract(gold_, amount));
    return true;
}

Big Wallet::TotalGold() const {
    return SavedValues::ReadSavedBig(EconomyKeys::totalGold, Big{0, 0});
}

void Wallet::SetMoney(int value) {
    // Only a fall is reported, as a positive amount: 500 to 300 adds 200.
    if (value < money_) Analytics::AddUserProperty("CostMoney", money_ - value);
    money_ = value;
    LocalData::SetInt(EconomyKeys::money, money_);
    Emit<Events::MoneyChanged>(money_);
}

void Wallet::AddMoney(int amount) {
    SetMoney(SavedValues::SaturatingAdd(money_, amount));
}

bool Wallet::SpendMoney(int amount) {
    if (amount < 0 || money_ < amount) return false;
    SetMoney(money_ - amount);
    return true;
}

void Wallet::SetBrick(int value) {
    if (value < brick_) Analytics::AddUserProperty("CostBrick", brick_ - value);
    brick_ = value;
    LocalData::SetInt(EconomyKeys::brick, brick_);
    Emit<Events::BrickChanged>(brick_);
}

void Wallet::AddBrick(int amount) {
    SetBrick(SavedValues::SaturatingAdd(brick_, amount));
}

bool Wallet::SpendBrick(int amount) {
    if (amount < 0 || brick_ < amount) return false;
    SetBrick(brick_ - amount);
    return true;
}

void Wallet::Tick(float dt) {
    // While armed, the countdown stands still until a gold change uses up the notice.
    if (goldnotify) return;
    notifyRate -= dt;
    if (notifyRate < 0.0f) {
        goldnotify = true;
        notifyRate = Model::limitTime;
    }
}

void Wallet::HoldGoldNotice() {
    // Restarts the countdown but does not disarm a notice that is already armed.
    notifyRate = Model::limitTime;
}
