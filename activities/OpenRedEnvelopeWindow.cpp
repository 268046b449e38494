/*
 * Shows two red envelopes for a company, one opened by a tap and one by a finished video, and adds
 * their gold to the wallet. ShowRedEnvelopes fills the window through ChangeAvatarWindow and opens
 * it only if there is a gift. RedEnvelopes decides whether an envelope still pays; the window acts
 * on the amount it returns, then swaps the shut picture for the open one. Closing discards the
 * envelopes, and a serial number ties a running video to the set it was started for.
 */
#include "activities/OpenRedEnvelopeWindow.h"

#include <fmt/format.h>

#include "core/Command.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsController.h"
#include "screens/CurrencyAnim.h"
#include "screens/Music.h"
#include "screens/RainWarn.h"
#include "screens/Require.h"
#include "screens/View.h"

// Without the main view or its window the call does nothing.
void ShowRedEnvelopes(int companyId) {
    if (View::instance == nullptr || View::instance->openRedEnvelopeWindow == nullptr) return;
    OpenRedEnvelopeWindow* w = View::instance->openRedEnvelopeWindow;
    if (w->ChangeAvatarWindow(companyId)) w->OpenPanel();
}

OpenRedEnvelopeWindow::OpenRedEnvelopeWindow(engine::Node* transform) : transform(transform) {
    bubbleText_ = RequireComponent<engine::Text>(transform, "card/bubble/bubbleText");
    head_ = RequireComponent<engine::Image>(transform, "card/head");
    // Index 0 is the free envelope and index 1 the video one, here and in the four arrays filled
    // below.
    const char* names[2] = {"card/envelope_1", "card/envelope_10"};
    for (int k = 0; k < 2; ++k) {
        const std::string e = names[k];
        closed_[k] = RequireNode(transform, e + "/closed");
        opened_[k] = RequireNode(transform, e + "/open");
        amount_[k] = RequireComponent<engine::Text>(transform, e + "/amount");
        label_[k] = RequireNode(transform, e + "/label");
    }
    RequireComponent<engine::Text>(transform, "card/ribbon/title")->SetText(Tr("开业大吉"));
    RequireComponent<engine::Text>(transform, "card/envelope_1/label")->SetText(Tr("免费领取"));
    RequireComponent<engine::Text>(transform, "card/tip")->SetText(Tr("点击红包拆开"));
    RequireComponent<engine::Button>(transform, "card/envelope_1")->AddListener([this] { OpenFree(); });
    RequireComponent<engine::Button>(transform, "card/envelope_10")->AddListener([this] { OnVideo(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    transform->SetActive(false);
}

OpenRedEnvelopeWindow::~OpenRedEnvelopeWindow() = default;

// The checks come before Prepare, so a false return leaves the envelopes and the pictures as they
// were.
bool OpenRedEnvelopeWindow::ChangeAvatarWindow(int companyId) {
    Companies* c = Companies::instance;
    if (c == nullptr || !c->Has(companyId)) return false;
    const ItemLv& rec = c->Record(companyId);
    if (rec.hongbao.size() < 2) return false;
    const Big gift = BigNum::FromArray(rec.hongbao);
    if (!(BigNum::CompareTo(gift, 0.0f) > 0.0f)) return false;
    envelopes_.Prepare(gift);
    const auto& lan = Model::instance->lanDic;
    auto name = lan.find(rec.name);
    // The pattern is a translated string known only at run time, so fmt::runtime is needed; an
    // unknown name id fills the place with an empty string.
    bubbleText_->SetText(fmt::format(fmt::runtime(Tr("恭喜老板，{0}开业了，两位大佬送来了红包祝贺，请老板拆红包")),
                                     name == lan.end() ? std::string() : name->second));
    head_->SetSprite(rec.head);
    // Puts back what ShowOpened changed for the previous company.
    for (int k = 0; k < 2; ++k) {
        closed_[k]->SetActive(true);
        opened_[k]->SetActive(false);
        amount_[k]->node->SetActive(false);
        label_[k]->SetActive(true);
    }
    return true;
}

void OpenRedEnvelopeWindow::OpenPanel() {
    // A window that is already active gets no second open command; its contents were replaced in
    // place.
    if (!transform->ActiveSelf()) SendCommand(Notifier(Command::OpenPanel, transform));
}

// which indexes the arrays unchecked, so it must be 0 or 1.
void OpenRedEnvelopeWindow::ShowOpened(int which, const Big& amount) {
    closed_[which]->SetActive(false);
    opened_[which]->SetActive(true);
    label_[which]->SetActive(false);
    amount_[which]->SetText(BigNum::Show(amount));
    amount_[which]->node->SetActive(true);
}

void OpenRedEnvelopeWindow::OpenFree() {
    // An empty result means nothing is left to pay, so a repeated tap ends here without gold or
    // sound.
    std::optional<Big> gift = envelopes_.OpenFree();
    if (!gift || Wallet::instance == nullptr) return;
    Wallet::instance->AddGold(*gift);
    ShowOpened(0, *gift);
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::gold);
    if (View::instance != nullptr && View::instance->goldAnim != nullptr)
        View::instance->goldAnim->PlayCurrencyAnim(opened_[0]->GetPosition());
    CloseWhenBothOpen();
}

void OpenRedEnvelopeWindow::OnVideo() {
    // Checked before the video, so that nobody watches one for an envelope that cannot pay.
    if (!envelopes_.canReceive_10()) return;
    // Copied when the video starts; the callback compares it with the serial at the time it runs.
    const int serial = envelopes_.Serial();
    video_.Play(AdsController::AdPos::OpenRedEnvelope, [this, serial] {
        // A video for envelopes since closed or replaced pays nothing.
        if (serial != envelopes_.Serial()) return false;
        return AdReward();
    });
}

bool OpenRedEnvelopeWindow::AdReward() {
    std::optional<Big> gift = envelopes_.OpenVideo();
    if (!gift || Wallet::instance == nullptr) return false;
    Wallet::instance->AddGold(*gift);
    ShowOpened(1, *gift);
    if (View::instance != nullptr) {
        if (View::instance->goldAnim != nullptr) View::instance->goldAnim->PlayRain();
        if (View::instance->rainWarn != nullptr)
            View::instance->rainWarn->ShowWarn(RewardWarn::Currency::gold, BigNum::Show(*gift), RewardWarn::Currency::gold, "");
    }
    CloseWhenBothOpen();
    return true;
}

void OpenRedEnvelopeWindow::CloseWhenBothOpen() {
    if (envelopes_.BothOpen()) ClosePanel();
}

void OpenRedEnvelopeWindow::ClosePanel() {
    // Discarding does not depend on the window being shown; only the close command does.
    envelopes_.Discard();
    if (transform->ActiveSelf()) SendCommand(Notifier(Command::ClosePanel, transform));
}
