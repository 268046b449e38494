#pragma once

#include "core/BigNum.h"

// The player's purse: gold (a big number), money and bricks. Every change is saved at once and
// announced (GoldChanged, MoneyChanged, BrickChanged); a rise of gold also raises "totalGold".
// UpdateGold, which every price cover hears, is throttled: at most once per notice period
// (Model::limitTime) of running frames, and held while the company list scrolls.
// One wallet per running game (`instance`), built by the shell before the screens; a subsystem
// that pays or charges includes this header, never the main screen's.
class Wallet {
public:
    Wallet();  // reads the save; damaged or negative amounts read as nothing
    ~Wallet();
    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

    static Wallet* instance;

    const Big& Gold() const { return gold_; }
    void SetGold(const Big& value);
    void AddGold(const Big& amount);
    // False (and nothing taken) when the gold is short.
    bool SpendGold(const Big& amount);
    Big TotalGold() const;

    int Money() const { return money_; }
    void SetMoney(int value);  // a fall counts towards the "CostMoney" user property
    void AddMoney(int amount);
    bool SpendMoney(int amount);  // false when short or the amount is negative

    int Brick() const { return brick_; }
    void SetBrick(int value);
    void AddBrick(int amount);
    bool SpendBrick(int amount);  // false when short or the amount is negative

    // --- the UpdateGold throttle (the main screen runs it every frame) ---------------------------
    void Tick(float dt);
    // The list is scrolling: the period starts again.
    void HoldGoldNotice();
    bool goldnotify = false;  // armed: the next change of gold broadcasts UpdateGold
    float notifyRate;         // seconds left until armed

private:
    Big gold_{0, 0};
    int money_ = 0;
    int brick_ = 0;
};
