#pragma once

// When the fly box comes and whether it carries the video mark, kept in the save.
//
// Every plain box tapped lowers the plain counter by one; when it reaches 0 it starts again at 2
// and the next boxes carry the video mark. Every video box rewarded lowers the video counter
// instead; when it runs below 0 it starts again at 3 and the boxes are plain again. A box that
// nobody taps puts everything back as for a new player. With the new player's values the first
// two boxes are plain, the third carries the mark, then four video boxes, then plain ones.
class FlyBoxCounters {
public:
    static constexpr int kFirstWait = 120;  // seconds before a box, also after a missed one
    static constexpr int kTappedWait = 90;  // seconds before the box after a tapped one
    static constexpr int kPlainStart = 2;
    static constexpr int kVideoStart = 3;

    // Reads the four saved values; anything out of range reads as the new player's value.
    void Load();

    int FlyBoxTime() const { return flyBoxTime_; }
    bool AdFlyBox() const { return adFlyBox_; }
    int AdFlyBoxCount() const { return adFlyBoxCount_; }
    int FlyBoxCount() const { return flyBoxCount_; }

    void SetFlyBoxTime(int seconds);
    // 0 or less stores 2 and switches the video mark on.
    void SetFlyBoxCount(int value);
    // Below 0 stores 3 and switches the video mark off.
    void SetAdFlyBoxCount(int value);
    void SetAdFlyBox(bool on);

    // A plain box was tapped.
    void PlainTapped();
    // A video box was tapped (the video may follow).
    void VideoTapped();
    // A video box's video was watched to the end.
    void VideoRewarded();
    // The box flew off without a tap.
    void Missed();

private:
    int flyBoxTime_ = kFirstWait;
    bool adFlyBox_ = false;
    int adFlyBoxCount_ = kVideoStart;
    int flyBoxCount_ = kPlainStart;
};
