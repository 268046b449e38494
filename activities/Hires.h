#pragma once

// The staff hired full-time and the bonus shown for them ("recruitmentPeople",
// "recruitmentBuff"). Both only grow; values read from the save below 0 read as 0.
class Hires {
public:
    static constexpr int kPartTime = 1;
    static constexpr int kFullTime = 2;

    void Load();
    int People() const { return people_; }
    int Buff() const { return buff_; }
    // A full-time hire: adds its people and its factor to the totals (saved).
    void ChangeData(int people, int factor);

private:
    int people_ = 0;
    int buff_ = 0;
};
