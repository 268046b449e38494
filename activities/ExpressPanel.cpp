/*
 * Shows the day's boxes and the article collection, and turns a finished video into a reward. A
 * press starts the video, whose callback leads through AdReward to Reward: the box is drawn and
 * saved, its effect applied, the rows redrawn and the reveal opened. Closing the reveal returns to
 * the panel, which may hand out the free box by the same route. Boxes and rows are redrawn from
 * ExpressDeliveries, and a one-second tick watches for a new day.
 */
#include "activities/ExpressPanel.h"

#include "progression/DailyTaskEvents.h"
#include "core/Model.h"
#include "core/Tool.h"
#include "core/Tr.h"
#include "core/Command.h"
#include "core/FormatText.h"
#include "economy/Companies.h"
#include "economy/Wallet.h"
#include "screens/Music.h"
#include "economy/MainScreenParts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsController.h"
#include "platform/Analytics.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {

constexpr float kOpenedDrop = 60.0f;  // an opened box sits lower, set aside

std::string Text(int id) {
    auto it = Model::instance->lanDic.find(id);
    return it != Model::instance->lanDic.end() ? it->second : std::string();
}

std::string CompanyName(int comp) {
    // Companies 0 to 9 use the texts 10001 to 10010; the value for all companies is 10 and must be
    // caught first, or it would look up 10011.
    return comp == ExpressDeliveries::kAllCompanies ? Tr("全体公司") : Text(10001 + comp);
}

// "Noodle Stall profit x2" or "All companies level +5".
std::string Effect(const Express& e, int comp) {
    // The table check in ExpressDeliveries admits two types, so whatever is not a factor is a
    // level article.
    return e.type == ExpressDeliveries::kFactor ? FormatText(Tr("{0}利益x{1}"), CompanyName(comp), e.parm)
                                                : FormatText(Tr("{0}等级+{1}"), CompanyName(comp), e.parm);
}

// May be null, so callers check it before touching the tweens.
engine::Node* GameExpressBtn() {
    return MainScreenParts::Get(MainScreenPart::expressBtn);
}

}  // namespace

// --- a row of the collection ------------------------------------------------------------------

ExpressItem::ExpressItem(engine::Node* transform, const ExpressDeliveries& deliveries, int firstId)
    : transform(transform),
      express1(&deliveries.Article(firstId)),
      express2(&deliveries.Article(firstId + 1)),
      express3(&deliveries.Article(firstId + 2)),
      deliveries_(deliveries) {}

void ExpressItem::ChangeItem() {
    RequireComponent<engine::Text>(transform, "title")->SetText(CompanyName(express1->comp));
    const Express* articles[] = {express1, express2, express3};
    for (int k = 0; k < 3; ++k) {
        const Express& e = *articles[k];
        engine::Node* slot = RequireNode(transform, "express" + std::to_string(k + 1));
        const int received = deliveries_.Received(e.id);
        RequireComponent<engine::Text>(slot, "badge/count")->SetText(std::to_string(received));
        RequireComponent<engine::Image>(slot, "bg")->SetSprite(received > 0 ? "expressArticleUnlock" : "expressArticleLock");
        auto* pic = RequireComponent<engine::Image>(slot, "pic");
        pic->SetSprite(e.pic);
        pic->color = received > 0 ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
        RequireComponent<engine::Image>(slot, "badge")->SetSprite(received > 0 ? "redTip" : "grayTip");
        RequireComponent<engine::Text>(slot, "name")->SetText(received > 0 ? Text(e.name) : "???");
        // Every article's effect names the row's company.
        RequireComponent<engine::Text>(slot, "effect")->SetText(Effect(e, express1->comp));
    }
}

// --- the reveal -------------------------------------------------------------------------------

ExpressShowWindow::ExpressShowWindow(engine::Node* transform, ExpressPanel* panel)
    : transform(transform), panel_(panel) {
    light = RequireNode(transform, "light");
    box = RequireNode(transform, "box");
    article = RequireNode(transform, "article");
    RequireComponent<engine::Button>(transform, "closeBtn")->AddListener([this] { Close(); });
    transform->SetActive(false);
}

void ExpressShowWindow::OpenWindow(int id) {
    transform->SetActive(true);
    // The spin loops forever, and it is still running when the free box reopens the window, so it
    // is stopped before a new one starts.
    engine::Tweens::Kill(light);
    light->rect.rotationZ = 0.0f;
    engine::Tweens::Rotate(light, -360.0f, 4.0f).SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1);
    ChangeWindow(id);
}

void ExpressShowWindow::ChangeWindow(int id) {
    const Express& e = panel_->deliveries.Article(id);
    RequireComponent<engine::Image>(article, "pic")->SetSprite(e.pic);
    RequireComponent<engine::Text>(article, "name")->SetText(Text(e.name));
    RequireComponent<engine::Text>(article, "info")->SetText(Effect(e, e.comp));
    article->SetActive(false);
    box->SetActive(true);
    auto* boxImage = RequireComponent<engine::Image>(box, "");
    boxImage->SetSprite("expressUnlock");
    // Old tweens go first; otherwise they would keep writing over the scale and angle reset here.
    engine::Tweens::Kill(box);
    box->rect.localScale = {0.5f, 0.5f};
    box->rect.rotationZ = 0.0f;
    engine::Tweens::Scale(box, 1.1f, 1.0f);
    // The shake: 14 steps through 0, -7.5, 0, +7.5 degrees, then back to 0.
    auto shake = engine::Tweens::NewSequence();
    // Ties the sequence to the box, so that killing the box's tweens ends the shake as well.
    shake.SetTarget(box);
    const float angles[] = {0.0f, -7.5f, 0.0f, 7.5f};
    // Each step turns by the difference between neighbouring angles: -7.5, +7.5, +7.5, -7.5, then
    // again. After 14 steps the sum is angles[2] - angles[0] = 0. The steps take 0.7 s and the
    // closing turn 0.05 s, so the shake ends before the box opens at 1.05 s.
    for (int i = 0; i < 14; ++i) shake.Append(engine::Tweens::Rotate(box, angles[(i + 1) % 4] - angles[i % 4], 0.05f).SetRelative());
    shake.Append(engine::Tweens::Rotate(box, 0.0f, 0.05f));
    // A reveal still waiting from an earlier box would otherwise swap the picture in the middle of
    // this one.
    reveal_.Stop();
    reveal_ = engine::Routines::After(1.05f, [this, boxImage] {
        boxImage->SetSprite("expressLock");
        // The second stage is kept in the same handle, so Close can cancel whichever stage is
        // pending. The article appears 1.55 s after the start.
        reveal_ = engine::Routines::After(0.5f, [this] {
            box->SetActive(false);
            article->SetActive(true);
            auto* pic = RequireComponent<engine::Image>(article, "pic");
            // Made transparent first, so the fade to 1 starts from nothing and also works when the
            // window is used again.
            pic->color = engine::Color{1, 1, 1, 0};
            engine::Tweens::Fade(pic, 1.0f, 0.25f);
        }, transform);
    }, transform);
}

void ExpressShowWindow::Close() {
    reveal_.Stop();
    engine::Tweens::Kill(box);
    // Hidden before the panel is told, because the panel may open this same window again for the
    // free box; in the other order that reveal would be hidden at once. The light is left spinning
    // for the panel to decide on.
    transform->SetActive(false);
    panel_->CloseExpressShowWindow();
}

// --- the panel --------------------------------------------------------------------------------

void ShowExpressPanel() {
    if (View::instance != nullptr && View::instance->expressPanel != nullptr) View::instance->expressPanel->OpenPanel();
}

// The deliveries keep a reference to the model's table, so the table must outlive this panel.
ExpressPanel::ExpressPanel(engine::Node* transform) : deliveries(Model::instance->expressDic), transform(transform) {
    for (const char* name : {"card/boxes/box1", "card/boxes/box2", "card/boxes/box3"}) boxes.push_back(RequireNode(transform, name));
    // Taken before ChangeBox moves anything, so it is the height of a closed box.
    boxY_ = boxes[0]->rect.anchoredPosition.y;
    RequireComponent<engine::Text>(transform, "card/bubble/hint")->SetText(Text(20002));
    RequireComponent<engine::Button>(transform, "card/videoBtn")->AddListener([this] { OnVideoBox(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    // Loaded before the boxes and rows are built, since both show the saved counts.
    deliveries.Load();
    ChangeBox();
    InsExpress();
    showWindow = std::make_unique<ExpressShowWindow>(
        engine::Templates::Instantiate("Prefabs/NX/expressShowWindow", transform), this);
    transform->SetActive(false);
}

ExpressPanel::~ExpressPanel() {
    // The pending tick holds a pointer to this panel and must not fire after it is gone.
    tick_.Stop();
}

void ExpressPanel::Start() {
    ChangeGameExpressBtn(deliveries.Opened() < ExpressDeliveries::kVideoBoxes);
    RefreshRows();
    // Calling Start again replaces the running tick instead of adding a second chain.
    tick_.Stop();
    tick_ = engine::Routines::After(1.0f, [this] { Tick(); }, transform);
}

void ExpressPanel::Tick() {
    // A routine fires once, so the tick books its successor to keep going.
    tick_ = engine::Routines::After(1.0f, [this] { Tick(); }, transform);
    // A new day brings new boxes, also while the game runs.
    if (deliveries.RollDay()) {
        ChangeBox();
        ChangeGameExpressBtn(true);
    }
}

void ExpressPanel::Destroy() {
    tick_.Stop();
    // The wiggle repeats without end on a button of the main screen, so it has to be stopped from
    // here.
    if (engine::Node* btn = GameExpressBtn()) engine::Tweens::Kill(btn);
}

void ExpressPanel::InsExpress() {
    engine::Node* content = RequireNode(transform, "card/scrollView/viewport/content");
    expressItemsList.clear();
    for (int i = 0; i < deliveries.Rows(); ++i) {
        engine::Node* row = engine::Templates::Instantiate("Prefabs/NX/expressItem", content);
        // Row 0 takes articles 1 to 3 and row 1 takes 4 to 6. Rows() rounds down, so the third id
        // of a row exists: 7 articles give 2 rows.
        expressItemsList.push_back(std::make_unique<ExpressItem>(row, deliveries, 3 * i + 1));
    }
    RefreshRows();
}

void ExpressPanel::RefreshRows() {
    for (auto& row : expressItemsList) row->ChangeItem();
}

void ExpressPanel::OpenPanel() {
    // Checked here too, so the card opens with the new day's boxes without waiting for the next
    // tick.
    if (deliveries.RollDay()) {
        ChangeBox();
        ChangeGameExpressBtn(true);
    }
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void ExpressPanel::ClosePanel() {
    // True once the free box has been opened as well, with a count of 4.
    if (deliveries.Opened() > ExpressDeliveries::kVideoBoxes) ChangeGameExpressBtn(false);
    SendCommand(Notifier(Command::ClosePanel, transform));
}

void ExpressPanel::ChangeBox() {
    const int opened = deliveries.Opened();
    // The free box has no picture of its own: counts of 3 and 4 both show three opened boxes.
    for (int i = 0; i < 3; ++i) {
        const bool open = i < opened;
        RequireComponent<engine::Image>(boxes[i], "")->SetSprite(open ? "expressLock" : "expressUnlock");
        // Computed from the stored height and not from the current one, so repeated calls do not
        // push an opened box further down.
        boxes[i]->rect.anchoredPosition.y = open ? boxY_ - kOpenedDrop : boxY_;
    }
    const bool more = deliveries.CanOpenByVideo();
    RequireNode(transform, "card/videoBtn")->SetActive(more);
    RequireNode(transform, "card/doneText")->SetActive(!more);
}

void ExpressPanel::OnVideoBox() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // Every press counts for the daily task, also one that starts no video.
    Emit<Events::TaskOpenExpress>(1);
    if (!deliveries.CanOpenByVideo()) return;
    // Set before playback starts, so the callback finds it whenever it comes.
    videoPending_ = true;
    video_.Play(AdsController::AdPos::Express, [this] { return AdReward(); });
}

bool ExpressPanel::AdReward() {
    // One box per finished video; the box counts only now, so a video cut short loses nothing.
    if (!videoPending_ || !deliveries.CanOpenByVideo()) return false;
    // Cleared before the reward, so a repeated callback for the same video returns false and opens
    // nothing.
    videoPending_ = false;
    Reward();
    return true;
}

void ExpressPanel::Reward() {
    // The box is counted and saved before its effect is applied. Past the day's limit there is no
    // id, and nothing else happens.
    const std::optional<int> id = deliveries.OpenBox();
    if (!id) return;
    randomNumber = *id;
    Apply(deliveries.Article(*id));
    RefreshRows();
    showWindow->OpenWindow(*id);
    ChangeBox();
    Analytics::AddUserProperty("Express", 1);
}

void ExpressPanel::Apply(const Express& article) {
    for (int company : ExpressDeliveries::Targets(article, Companies::instance->Count())) {
        if (article.type == ExpressDeliveries::kLevels) {
            // Levels go only to companies already open: a level must not open a company unpaid.
            if (Companies::instance->Level(company) > 0) Companies::instance->SetLevel(company, Companies::instance->Level(company) + article.parm);
        } else {
            // Multiplies what the company already has, so a x2 followed by a x3 makes x6. Unlike
            // levels, this also reaches companies not yet open.
            Companies::instance->SetExtraProduct(company, BigNum::Multiply(Companies::instance->ExtraProduct(company), static_cast<float>(article.parm)));
        }
    }
}

void ExpressPanel::CloseExpressShowWindow() {
    // At a count of 3 Reward raises it to 4 and reopens the window, so the next close takes the
    // other branch and the chain ends. After the first or second box just the light is stopped.
    if (deliveries.FreeBoxDue()) Reward();
    else engine::Tweens::Kill(showWindow->light);
}

void ExpressPanel::ChangeGameExpressBtn(bool move) {
    isMove = move;
    engine::Node* btn = GameExpressBtn();
    if (btn == nullptr) return;
    // Stops a wiggle already running in both cases, so repeated calls do not stack loops.
    engine::Tweens::Kill(btn);
    if (move) {
        btn->rect.rotationZ = 0.0f;
        auto wiggle = engine::Tweens::NewSequence();
        const float angles[] = {-5.0f, 0.0f, 5.0f, 0.0f};
        // The angles are absolute and the cycle of 0.3 s ends at 0, where it began, so the loop
        // repeats without a jump.
        for (float a : angles) wiggle.Append(engine::Tweens::Rotate(btn, a, 0.075f));
        wiggle.SetLoops(-1);
        wiggle.SetTarget(btn);
    } else {
        // The stopped wiggle can leave the button tilted, so it is turned back upright.
        engine::Tweens::Rotate(btn, 0.0f, 0.1f);
    }
}
