/*
 * Shows the loading screen and decides when it may leave. The constructor wires the nodes and
 * starts the entry animation, Start restores the agreement tick, and Update, called once a frame,
 * moves the bar. Closing depends on three flags from different sources: the tick from the player,
 * animEnd from the animation and loadingSuccess from an event. On closing, the panel can hand over
 * to the intro comic or the tutorial guide.
 */
#include "app/LoadingPanel.h"

#include "app/AppKeys.h"

#include <fmt/core.h>

#include "core/AppInfo.h"
#include "core/Events.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Singleton.h"
#include "core/Tr.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/time/Routines.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/AdsBridge.h"
#include "platform/AdsController.h"
#include "platform/Analytics.h"
#include "platform/MorlaSdk.h"
#include "screens/Require.h"
#include "screens/View.h"
#include "tutorial/CutscenesPanel.h"
#include "tutorial/TutorialKeys.h"

using engine::Node;

namespace {

void OnClick(Node* node, std::function<void()> action) {
    auto* button = node->GetComponent<engine::Button>();
    if (!button) button = node->AddComponent<engine::Button>();
    button->AddListener(std::move(action));
}

// An exact match: "ChineseTraditional" fails it, so the description block is removed for that
// language too.
bool IsChineseSimplified(const std::string& language) { return language == "Chinese"; }
}  // namespace

LoadingPanel::LoadingPanel(Node* root) : transform(root) {
    slider = RequireNode(transform, "slider")->GetComponent<engine::Slider>();
    protocolBtn = RequireNode(transform, "agree/protocolBtn");
    privacyBtn = RequireNode(transform, "agree/privacyBtn");
    clickBtn = RequireNode(transform, "agree/clickBtn");
    rightImage = RequireNode(transform, "agree/clickBtn/right");
    tipText = RequireNode(transform, "tipText");

    // 1. The advertising provider, once for the whole run.
    Singleton<AdsController>::Instance().Init(std::make_unique<AdsBridge>());
    // 2. The description block is for players reading Chinese only.
    if (!IsChineseSimplified(Model::RequestedLanguage())) {
        if (Node* desc = transform->Find("desc")) desc->Destroy();
    }
    // 3. The two links and the tick box.
    OnClick(protocolBtn, [] {
        // The provider is looked up at click time and may be absent; the link then does nothing.
        if (IAds* ads = Singleton<AdsController>::Instance().AdsInstance()) ads->JumpToUserAgreementView();
    });
    OnClick(privacyBtn, [] {
        if (IAds* ads = Singleton<AdsController>::Instance().AdsInstance()) ads->JumpToPrivacyPolicyView();
    });
    OnClick(clickBtn, [this] { OnClickAgree(); });
    // Texts of the links and the tick line.
    if (auto* t = RequireNode(transform, "agree/label")->GetComponent<engine::Text>()) t->SetText(Tr("我已阅读并同意"));
    if (auto* t = protocolBtn->GetComponentInChildren<engine::Text>()) t->SetText(Tr("《用户协议》"));
    if (auto* t = RequireNode(transform, "agree/and")->GetComponent<engine::Text>()) t->SetText(Tr("和"));
    if (auto* t = privacyBtn->GetComponentInChildren<engine::Text>()) t->SetText(Tr("《隐私政策》"));
    if (auto* t = tipText->GetComponentInChildren<engine::Text>())
        t->SetText(Tr("请先阅读并勾选同意《用户协议》和《隐私政策》"));
    // 4. The version line.
    if (auto* t = RequireNode(transform, "version")->GetComponent<engine::Text>())
        t->SetText(fmt::format("v{0}", AppInfo::Version()));
    // 5. Hear when the game has loaded.
    subscriptions_.Listen<Events::LoadingFinish>(this, &LoadingPanel::LoadingFinish);
    // 6. The entry animation.
    PlayEntryAnimation();
}

LoadingPanel::~LoadingPanel() = default;

void LoadingPanel::PlayEntryAnimation() {
    Node* left = RequireNode(transform, "buildingLeft");
    Node* right = RequireNode(transform, "buildingRight");
    Node* currency = RequireNode(transform, "hero/currency");
    Node* figure = RequireNode(transform, "hero/figure");
    Node* logo = RequireNode(transform, "logoRoot/logo");
    engine::Tweens::AnchorPosX(left, 0.0f, 0.3f).SetEase(engine::Ease::Linear);
    // Both buildings take 0.3 s, so the right one alone can start the second stage. There the logo
    // ends last, at 0.2 + 0.4 = 0.6 s, so animEnd turns true about 0.9 s after the start.
    engine::Tweens::AnchorPosX(right, 0.0f, 0.3f).SetEase(engine::Ease::Linear).OnComplete([this, currency, figure, logo] {
        engine::Tweens::AnchorPosY(currency, -150.0f, 0.3f).SetEase(engine::Ease::Linear);
        engine::Tweens::AnchorPosY(figure, -255.0f, 0.4f).SetEase(engine::Ease::Linear);
        engine::Tweens::AnchorPosY(logo, 0.0f, 0.4f)
            .SetDelay(0.2f)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([this] { animEnd = true; });
    });
}

void LoadingPanel::Start() {
    // With the value WriteAppFirstRun stores, the box starts ticked. If it starts unticked, the
    // tip is still hidden and appears only once the player takes a tick away.
    userAgree = LocalData::GetBool(AppKeys::userAgreeProtocol);
    tipText->SetActive(false);
    rightImage->SetActive(userAgree);
    Analytics::TrackInstall();
    MorlaSdk::onStart();
}

void LoadingPanel::LoadingFinish() { loadingSuccess = true; }

void LoadingPanel::OnClickAgree() {
    userAgree = !userAgree;
    tipText->SetActive(!userAgree);
    rightImage->SetActive(userAgree);
    LocalData::SetBool(AppKeys::userAgreeProtocol, userAgree);
}

bool LoadingPanel::Update(float dt) {
    if (destroyed_) return true;
    // Drawn above every screen.
    if (!transform->IsLastSibling()) transform->SetAsLastSibling();
    // Without the tick the bar stands still, so the panel cannot close however far loading has
    // got.
    if (!userAgree) return false;
    if (slider->value() >= 1.0f && animEnd) {
        OnDestroy();
        transform->Destroy();
        return true;
    }
    // Moves 0.9 a second, reaching 0.9 in about a second, then waits there for loadingSuccess. A
    // step in RunInteractive is at most 0.1 * 0.9 = 0.09, so a bar just below 0.9 stops under 0.99
    // and cannot fill early.
    if (loadingSuccess || slider->value() < 0.9f) slider->SetValue(slider->value() + dt * 0.9f);
    return false;
}

void LoadingPanel::OnDestroy() {
    destroyed_ = true;
    // The controller frees this object right after Update returns true, so no event may reach it
    // any more.
    subscriptions_.Clear();
    const int guideMaxStep = Model::instance->globalDic.at("guideMaxStep").AsInt();
    const int cutscenes = LocalData::GetInt(TutorialKeys::cutscenesIndex);
    // With guideMaxStep 10, guide 3 and cutscenesIndex 1, the guide opens at once; with guide 10
    // and index 1, nothing opens. Index 0 leaves it to the comic below, whose callback opens the
    // guide.
    if (LocalData::GetInt(TutorialKeys::guide) < guideMaxStep && cutscenes > 0) {
        if (View::instance) View::instance->InsGuidePanel();
    }
    // The intro comic of a first run; the tutorial follows it.
    if (cutscenes == 0 && engine::Resources::Exists("Prefabs/NX/cutscenesPanpel") && View::instance) {
        engine::Node* node = engine::Templates::Instantiate("Prefabs/NX/cutscenesPanpel", View::instance->transform);
        auto* comic = node->AddComponent<CutscenesPanel>([] {
            if (View::instance) View::instance->InsGuidePanel();
        });
        engine::Routines::After(0.0f, [comic] { comic->Start(); }, node);
    }
}
