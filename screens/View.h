#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Command.h"
#include "engine/time/RoutineHandle.h"
#include "screens/NoticePool.h"
#include "screens/RewardWarn.h"
#include "screens/WordWarn.h"

namespace engine {
class Node;
}

// The screens the panel fields point at (each is built and owned by the shell, app/Screens.cpp).
class AccelPanel;
class AchievementPanel;
class BillboardMsgPanel;
class BillboardPanel;
class CurrencyAnim;
class DailyTaskPanel;
class DropWarn;
class EarningPanel;
class ECompetitionOverPanel;
class ECompetitionPanel;
class ECompetitionSignUpPanel;
class ExpressPanel;
class ExtraPanel;
class FinalAimPanel;
class FlyBox;
class FuncUnlockPanel;
class GamePanel;
class GuidePanel;
class HorseRaceLampTip;
class InvestPanel;
class InvitePanel;
class NewCompanyWindow;
class OfflinePanel;
class OpenRedEnvelopeWindow;
class PartyPanel;
class PlayerInfoPanel;
class SettingsPanel;
class QuitPanel;
class RainWarn;
class RandomRewardPanel;
class ReduceTimePanel;
class RewardPanel;
class SignInPanel;
class StreetPanel;
class TargetPanel;
class TitlePanel;
class TitleWindow;
class TradeWarPKPanel;
class TradeWarPanel;
class WordWarn;

// The screen root and panel service: runs the panel commands (one dimming mask just beneath the
// top panel, a queue of panels waiting for the last open one to close) and hosts the notice
// routines. It owns no screen and knows none: the shell builds the screens (app/Screens.cpp)
// and fills the panel fields, which other screens read (null while a screen is not built).
class View : public ICommand {
public:
    // Builds the mask under root and registers for the panel commands.
    explicit View(engine::Node* root);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    static View* instance;

    engine::Node* transform = nullptr;             // everything is created under it
    engine::Node* mask = nullptr;                  // "Prefabs/mask"
    engine::Node* maskLight = nullptr;             // the mask's child "light", turning while the mask shows
    std::vector<engine::Node*> openPanelList;      // oldest first
    std::vector<engine::Node*> waitOpenPanelList;  // first in, first out
    NoticePool<RewardWarn> rewardWarnList;         // notices kept for reuse
    NoticePool<WordWarn> wordWarnList;

    // The screens, set by the shell as it builds them (plain pointers: the shell owns them).
    GamePanel* gamePanel = nullptr;
    TargetPanel* targetPanel = nullptr;
    InvestPanel* investPanel = nullptr;
    AchievementPanel* achievementPanel = nullptr;
    PartyPanel* partyPanel = nullptr;
    DropWarn* dropWarn = nullptr;
    BillboardPanel* billboardPanel = nullptr;
    BillboardMsgPanel* billboardMsgPanel = nullptr;
    RewardPanel* rewardPanel = nullptr;
    ExtraPanel* extraPanel = nullptr;
    StreetPanel* streetPanel = nullptr;
    AccelPanel* accelPanel = nullptr;
    EarningPanel* earningPanel = nullptr;
    InvitePanel* invitePanel = nullptr;
    ExpressPanel* expressPanel = nullptr;
    ReduceTimePanel* reduceTimePanel = nullptr;
    TitlePanel* titlePanel = nullptr;
    TitleWindow* titleWindow = nullptr;
    PlayerInfoPanel* playerInfoPanel = nullptr;
    SettingsPanel* settingsPanel = nullptr;  // desktop: settings window
    QuitPanel* quitPanel = nullptr;          // desktop: the quit question (Esc on the main screen)
    SignInPanel* signInPanel = nullptr;
    RandomRewardPanel* randomRewardPanel = nullptr;
    FinalAimPanel* finalAimPanel = nullptr;
    NewCompanyWindow* newCompanyWindow = nullptr;
    OpenRedEnvelopeWindow* openRedEnvelopeWindow = nullptr;
    DailyTaskPanel* dailyTaskPanel = nullptr;
    TradeWarPanel* tradeWarPanel = nullptr;
    TradeWarPKPanel* tradeWarPKPanel = nullptr;
    ECompetitionPanel* eCompetitionPanel = nullptr;
    ECompetitionOverPanel* eCompetitionOverPanel = nullptr;
    ECompetitionSignUpPanel* eCompetitionSignUpPanel = nullptr;
    FuncUnlockPanel* funcUnlockPanel = nullptr;

    CurrencyAnim* goldAnim = nullptr;
    CurrencyAnim* moneyAnim = nullptr;
    CurrencyAnim* brickAnim = nullptr;
    RainWarn* rainWarn = nullptr;
    FlyBox* flyBox = nullptr;
    OfflinePanel* offlinePanel = nullptr;  // created on the first resume that pays offline gold
    GuidePanel* guidePanel = nullptr;      // while the tutorial runs
    // Set by the shell: builds and starts the tutorial (InsGuidePanel asks it).
    std::function<void()> buildGuide;

    // Builds a template under the root, named after the template (analytics name panels so).
    engine::Node* Create(const std::string& resourceName);

    void Execute(const Notifier& notifier) override;

    // Opens the panel unless a full-screen panel is open; then it waits for the panels to close.
    void ShieldFullPanel(engine::Node* panel);
    // The mask never reacts to taps; kept for the screens that ask.
    void SwitchMaskClick(bool value);

    // Starts the tutorial (from "Prefabs/guide", kept in guidePanel).
    void InsGuidePanel();
    // The tutorial's closing panel ("Prefabs/NX/guideOverPanel"), built and opened.
    void InsGuideOverPanel();

    // Names of the full-screen panels that hold back ShieldFullPanel (their objects' names).
    static bool IsFullPanel(const engine::Node* panel);

    // Notices: each waits `delay` seconds of game time, then shows a pooled notice that rises
    // and fades. Answer the routine so a caller may cancel a pending notice.
    engine::RoutineHandle ShowRewardWarn(RewardWarn::Currency currency, const std::string& text,
                                         const std::string& desc, float delay = 0.0f);
    engine::RoutineHandle ShowWordWarn(const std::string& text, float delay = 0.0f);
    engine::RoutineHandle ShowHorseRaceLampTip(const std::string& text, float delay = 0.0f);

private:
    void OpenPanel(engine::Node* panel);
    void ClosePanel(engine::Node* panel);
    void AddWaitOpenPanel(engine::Node* panel);
    void AddMask(engine::Node* canvas, bool clickMask);

    std::vector<std::unique_ptr<HorseRaceLampTip>> lampTips_;  // those scrolling now
};
