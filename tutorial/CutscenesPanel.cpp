/*
 * Plays a three-page comic and then starts the guide. Start puts the pictures in their opening
 * poses, and ChangePanel runs one step of the script through Reveal, whose continuing tweens call
 * ChangePanel again when they end. After a page's last step a hold leads to the next page, and
 * after page 3 End destroys the panel. A tap finishes the page at once and moves on after a
 * second. bigIndex is the page, counted from 1, and littleIndex the next step; playerTouch and
 * ended_ block both paths.
 */
#include "tutorial/CutscenesPanel.h"

#include <string>

#include "core/LocalData.h"
#include "engine/scene/Node.h"
#include "engine/time/Routines.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/Require.h"
#include "tutorial/TutorialKeys.h"

namespace {
// Pictures per page, which must match the Image_ nodes. On pages 1 and 3 the script leaves out
// picture 7: one is the backdrop, the other shows only after a tap.
constexpr int kImages[3] = {8, 9, 8};
constexpr float kScreenWidth = 1080.0f;
constexpr float kHold = 2.25f;  // a finished page stays this long before the next

// effect is read by both Start, for the opening pose, and Reveal, for the tween, so a new code
// needs a case in each. The delay counts only where continues is set; other actions begin at once.
struct Action {
    int image, effect;
    float seconds, delay;
    bool continues;
};
// The reveals of each page, step by step (steps past the list only hold the page).
const std::vector<std::vector<std::vector<Action>>>& Script() {
    // Built on the first call and kept, so the reference stays good.
    static const std::vector<std::vector<std::vector<Action>>> script = {
        {{{0, 100, 0.4f, 0.5f, true}},
         {{1, 200, 0.4f, 0.5f, true}},
         {{2, 200, 0.4f, 0.5f, true}},
         {{3, 200, 0.35f, 0.5f, true}},
         {{4, 200, 0.4f, 0.5f, true}},
         {{5, 100, 0.255f, 0.5f, true}, {5, 200, 0.255f, 0.5f, true}},
         {{6, 200, 0.4f, 0.5f, false}, {6, 101, 0.4f, 0.5f, true}}},
        {{{0, 100, 0.4f, 0.5f, true}},
         {{1, 200, 0.5f, 0.5f, true}},
         {{2, 200, 0.5f, 0.5f, true}},
         {{3, 200, 0.5f, 0.5f, true}},
         {{4, 200, 0.5f, 0.5f, false}, {6, 200, 0.5f, 0.5f, false}, {7, 200, 0.5f, 0.5f, true}},
         {{5, 100, 0.75f, 0.5f, false}, {5, 200, 0.25f, 0.5f, true}},
         {{8, 200, 0.4f, 0.5f, true}}},
        {{{0, 200, 0.35f, 1.65f, true}},
         {{6, 200, 0.25f, 0.5f, true}},
         {{1, 200, 0.5f, 0.5f, true}},
         {{2, 200, 0.35f, 0.25f, false}, {2, 102, 1.5f, 0.25f, false}, {2, 300, 1.5f, 0.25f, true}},
         {{3, 200, 0.5f, 0.5f, true}},
         {{4, 200, 0.5f, 0.5f, true}},
         {{5, 101, 0.5f, 0.5f, true}}},
    };
    return script;
}

engine::Color White(float alpha) { return {1.0f, 1.0f, 1.0f, alpha}; }
}  // namespace

CutscenesPanel::CutscenesPanel(std::function<void()> startGuide) : startGuide_(std::move(startGuide)) {}

// The timers' callbacks use this panel or its pictures, so they must not outlive it.
CutscenesPanel::~CutscenesPanel() {
    frameAnim_.Stop();
    for (auto& w : waits_) w.Stop();
}

void CutscenesPanel::Start() {
    engine::Node* root = node;
    RequireComponent<engine::Button>(root, "btn")->AddListener([this] { OnTap(); });
    pictures_.assign(3, {});
    for (int page = 1; page <= 3; ++page) {
        engine::Node* p = RequireNode(root, "page_" + std::to_string(page));
        pages_.push_back(p);
        for (int i = 0; i < kImages[page - 1]; ++i) {
            Picture pic;
            pic.node = RequireNode(p, "Image_" + std::to_string(i));
            pic.image = RequireComponent<engine::Image>(p, "Image_" + std::to_string(i));
            // Keeps the position from the layout as the reveal's goal. This has to happen before
            // the loop below moves the pictures away.
            pic.finalPos = pic.node->rect.anchoredPosition;
            pictures_[page - 1].push_back(pic);
        }
    }
    // Start states: every picture waits where its first reveal takes it from.
    for (int page = 1; page <= 3; ++page) {
        for (const auto& step : Script()[page - 1]) {
            for (const Action& a : step) {
                Picture& pic = pictures_[page - 1][a.image];
                engine::RectTransform& r = pic.node->rect;
                // Even pictures wait on the left and odd ones on the right, 1200 units out, more
                // than the screen's width of 1080.
                if (a.effect == 100) r.anchoredPosition.x = (a.image % 2 == 0 ? -1 : 1) * 1200.0f;
                if (a.effect == 101) r.anchoredPosition.y = -1100.0f;
                if (a.effect == 102) {
                    r.anchoredPosition = {-140.0f, 640.0f};  // the coin starts by the first panel
                    // Replaces the goal from the layout: x is -540 and y is 640 * -0.5 = -320.
                    pic.finalPos = {-kScreenWidth * 0.5f, r.anchoredPosition.y * -0.5f};
                }
                if (a.effect == 200) pic.image->color = White(0.0f);
                // 540 degrees is one and a half turns, unwound to 0 by Reveal.
                if (a.effect == 300) r.rotationZ = 540.0f;
            }
        }
    }
    pictures_[2][7].node->SetActive(false);  // the last picture of page 3 shows only when tapped
    FrameAnimation(false);
    for (engine::Node* p : pages_) p->SetActive(false);
    // The state must be set before ChangePanel, which reads it to show page 1 and run its first
    // step.
    littleIndex = 0;
    bigIndex = 1;
    playerTouch = false;
    ChangePanel();
}

void CutscenesPanel::ShowOnly(int page) {
    for (int i = 0; i < 3; ++i) pages_[i]->SetActive(i + 1 == page);
}

void CutscenesPanel::ChangePanel() {
    // A tween that ends after a tap or after End still calls in here; this check stops it from
    // running another step.
    if (playerTouch || ended_) return;
    if (bigIndex > 3) return End();
    ShowOnly(bigIndex);
    const int page = bigIndex, step = littleIndex;
    // Counted up before the reveals start, so the callback that ends this step finds the next one.
    littleIndex += 1;
    LocalData::SetInt(TutorialKeys::cutscenesIndex, page);
    const auto& steps = Script()[page - 1];
    if (page == 1 && step == 1)  // the page's backdrop dims behind the panels
        engine::Tweens::ColorTo(pictures_[0][7].image, {0.0f, 0.0f, 0.0f, 0.33f}, 0.1f);
    if (page == 3 && step == 0) FrameAnimation(true);
    if (page == 3 && step == 1) FrameAnimation(false);
    if (step < static_cast<int>(steps.size())) {
        for (const Action& a : steps[step]) Reveal(page, a.image, a.effect, a.seconds, a.delay, a.continues);
        return;
    }
    // Only the first call past the list starts the hold. Later calls come with a larger step and
    // do nothing, so a page can't be left twice.
    if (step == static_cast<int>(steps.size())) {  // the page is complete: hold it, then the next
        // The tween serves as a timer. It sits on the panel's own node, so OnTap can cancel it
        // with Kill(node).
        engine::Tweens::AnchorPosX(node, 0.0f, kHold).OnComplete([this] {
            littleIndex = 0;
            bigIndex += 1;
            ChangePanel();
        });
    }
}

void CutscenesPanel::Reveal(int page, int index, int effect, float seconds, float delay, bool continues) {
    Picture& pic = pictures_[page - 1][index];
    // The rotation skips its delay so that the coin turns while effect 102, which doesn't continue
    // and so doesn't wait, moves it; both take 1.5 seconds.
    const float wait = continues && effect != 300 ? delay : 0.0f;
    engine::Tween t;
    switch (effect) {
        case 100: t = engine::Tweens::AnchorPosX(pic.node, pic.finalPos.x, seconds); break;
        case 101: t = engine::Tweens::AnchorPosY(pic.node, pic.finalPos.y, seconds); break;
        case 102: t = engine::Tweens::AnchorPos(pic.node, pic.finalPos, seconds); t.SetEase(engine::Ease::InCirc); break;
        case 200: t = engine::Tweens::ColorTo(pic.image, White(1.0f), seconds); break;
        case 300: t = engine::Tweens::Rotate(pic.node, 0.0f, seconds); break;
        // No tween means no callback, so a continuing action with an unknown effect would leave
        // the page standing until a tap.
        default: return;
    }
    t.SetDelay(wait);
    if (continues) t.OnComplete([this] { ChangePanel(); });
}

void CutscenesPanel::FinishPage(int page) {
    auto& pics = pictures_[page - 1];
    // On page 1 the last picture is the dimmed backdrop; it is left out because the loop would
    // turn it white.
    const int count = page == 1 ? static_cast<int>(pics.size()) - 1 : static_cast<int>(pics.size());
    for (int i = 0; i < count; ++i) {
        Picture& pic = pics[i];
        // Running tweens are killed before the final pose is written, or they would go on changing
        // it.
        engine::Tweens::Kill(pic.node);
        if (pic.image) engine::Tweens::Kill(pic.image->node);
        pic.node->rect.anchoredPosition = pic.finalPos;
        pic.node->rect.rotationZ = 0.0f;
        pic.node->rect.localScale = {1.0f, 1.0f};
        pic.image->color = White(1.0f);
    }
    if (page == 3) {
        FrameAnimation(false);
        pics[7].node->SetActive(true);
    }
    ShowOnly(page);
}

void CutscenesPanel::OnTap() {
    if (playerTouch || ended_) return;
    engine::Tweens::Kill(node);  // a page's hold
    if (bigIndex <= 3) FinishPage(bigIndex);
    littleIndex = 0;
    // After page 3 this becomes 4, and the ChangePanel call a second later goes to End.
    bigIndex += 1;
    // Blocks further taps and late tween callbacks during the one-second wait, so a double tap
    // can't skip two pages.
    playerTouch = true;
    LocalData::SetInt(TutorialKeys::cutscenesIndex, bigIndex);
    waits_.push_back(engine::Routines::After(
        1.0f,
        [this] {
            playerTouch = false;
            ChangePanel();
        },
        node));
}

void CutscenesPanel::FrameAnimation(bool on) {
    // Stopping the old timer first keeps at most one running, and the sprite returns to its first
    // frame whether turned on or off.
    frameAnim_.Stop();
    engine::Image* img = pictures_[2][0].image;
    img->SetSprite("comic3_0_0");
    if (!on) return;
    // The frame number belongs to the callback, so each start begins at 0 and the first tick,
    // after 0.3 seconds, shows the other sprite.
    auto frame = std::make_shared<int>(0);
    frameAnim_ = engine::Routines::Every(
        0.3f,
        [img, frame] {
            *frame = 1 - *frame;
            img->SetSprite(*frame ? "comic3_0_1" : "comic3_0_0");
        },
        node);
}

void CutscenesPanel::End() {
    if (ended_) return;
    ended_ = true;
    LocalData::SetInt(TutorialKeys::cutscenesIndex, 4);
    frameAnim_.Stop();
    // Moved out of the panel so that it can outlive the Destroy below.
    auto start = std::move(startGuide_);
    engine::Node* self = node;
    // Unlike the other timers this one is not given the node, and it captures only start, so the
    // guide can begin after the panel is destroyed.
    engine::Routines::After(0.0f, [start] {
        if (start) start();
    });
    self->Destroy();
}
