/*
 * Runs the sign-up card and its help window over contest data that belongs to ECompetitionPanel;
 * the card borrows that pointer, so the contest must outlive it. Opening brings the start instant
 * up to the clock, redraws the card from the state and then sends the open command. A sign-up
 * press passes the level check and the state's SignUp before the card is redrawn, so buttons and
 * text follow the state and not the press.
 */
#include "activities/ECompetitionSignUpPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "activities/ECompetitionPanel.h"
#include "core/Command.h"
#include "core/FormatText.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "engine/scene/Node.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {
int64_t Now() {
    // Rounded down to whole seconds, the unit of the contest's instants, so a start is not reached
    // a fraction early.
    return static_cast<int64_t>(std::floor(engine::DeviceClock::NowUnix()));
}
}  // namespace

ECompetitionHelpWindow::ECompetitionHelpWindow(engine::Node* transform) : transform(transform) {
    const auto& texts = Model::instance->lanDic;
    // Texts 26010 to 26013 fill help0 to help3; a missing id leaves its line empty.
    for (int i = 0; i < 4; ++i) {
        auto it = texts.find(26010 + i);
        RequireComponent<engine::Text>(transform, fmt::format("card/help{}", i))->SetText(it != texts.end() ? it->second : "");
    }
    RequireComponent<engine::Button>(transform, "card/okBtn")->AddListener([this] { ClosePanel(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    transform->SetActive(false);
}

void ECompetitionHelpWindow::OpenPanel() {
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void ECompetitionHelpWindow::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

ECompetitionSignUpPanel::ECompetitionSignUpPanel(engine::Node* transform, engine::Node* helpWindow,
                                                 ECompetitionPanel* contest)
    : transform(transform), contest_(contest), help_(std::make_unique<ECompetitionHelpWindow>(helpWindow)) {
    signUpBtn_ = RequireNode(transform, "card/signUpBtn");
    signedUpBtn_ = RequireNode(transform, "card/signedUpBtn");
    infoText_ = RequireComponent<engine::Text>(transform, "card/infoText");
    RequireComponent<engine::Button>(transform, "card/signUpBtn")->AddListener([this] { OnSignUp(); });
    RequireComponent<engine::Button>(transform, "card/signedUpBtn")->AddListener([this] { OnSignedUp(); });
    RequireComponent<engine::Button>(transform, "card/helpBtn")->AddListener([this] { OnHelp(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    transform->SetActive(false);
}

ECompetitionSignUpPanel::~ECompetitionSignUpPanel() = default;

bool ECompetitionSignUpPanel::IsOpen() const {
    return transform->ActiveSelf();
}

void ECompetitionSignUpPanel::OpenPanel() {
    // Must come before Refresh, which reads beginTime for the countdown; once signed up this call
    // changes nothing.
    contest_->state.FollowStart(Now());
    Refresh();
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void ECompetitionSignUpPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

void ECompetitionSignUpPanel::Refresh() {
    const ECompetitionState& s = contest_->state;
    hasSingUp = s.signedUp;
    signUpBtn_->SetActive(!hasSingUp);
    signedUpBtn_->SetActive(hasSingUp);
    // Clamped in 64 bits before the cast: a start already passed shows 0 and a distant one still
    // fits an int.
    diffTime = static_cast<int>(std::clamp<int64_t>(s.beginTime - Now(), 0, 100000000));
    const int t = diffTime;
    // The level hint replaces the countdown just for players not signed up; a signed-up player
    // keeps the countdown at any level.
    if (ECompetitionPanel::PlayerLevel() < ecompetition::minLevel && !hasSingUp) {
        infoText_->SetText(Tr("寰宇集团达到500级后即可报名"));
        return;
    }
    const std::string& format = hasSingUp ? Tr("报名成功，大赛将会在{0:D2}:{1:D2}:{2:D2}后开始")
                                          : Tr("尚未报名，大赛将会在{0:D2}:{1:D2}:{2:D2}后开始");
    std::string pattern = format;
    // Turns {0:D2} into {0:02}, the zero-padded form. Old and new piece are both 4 characters and
    // the new one no longer matches, so searching on from the same position comes to an end. With
    // t = 3725 the text shows 01:02:05; hours are not wrapped into days, so 100000 gives 27:46:40.
    for (size_t at = pattern.find(":D2}"); at != std::string::npos; at = pattern.find(":D2}", at))
        pattern.replace(at, 4, ":02}");
    infoText_->SetText(FormatText(pattern, t / 3600, t % 3600 / 60, t % 60));
}

void ECompetitionSignUpPanel::OnSignUp() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    if (ECompetitionPanel::PlayerLevel() < ecompetition::minLevel) {
        if (View::instance != nullptr) View::instance->ShowWordWarn(Tr("寰宇集团达到500级后即可报名"));
        return;
    }
    // A press while already signed up stops here, so one sign-up is not tracked twice.
    if (!contest_->state.SignUp(Now())) return;
    Analytics::Track("CompetitionSignUp");
    Refresh();
}

void ECompetitionSignUpPanel::OnSignedUp() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    if (View::instance != nullptr) View::instance->ShowWordWarn(Tr("您已报名"));
}

void ECompetitionSignUpPanel::OnHelp() {
    help_->OpenPanel();
}
