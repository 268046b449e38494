/*
 * Runs the street screen, where gold bricks raise buildings one after another on a map with moving
 * cars and walkers. Progress lives in the save: the constructor binds the nodes and reads the
 * tables, Start places the buildings already begun, and OnBuildClick spends a brick, records a
 * newly begun building and lets Ins place it from the save. A building's id is also its index in
 * records_, buildItemList and kPlots, so buildings have to start in order. OpenPanel refreshes the
 * texts and sets the traffic going; ClosePanel stops it.
 */
#include "street/StreetPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Command.h"
#include "core/DateText.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "economy/EconomyEvents.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/Random.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "screens/CurrencyAnim.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"
#include "street/BuildItem.h"
#include "street/StreetEvents.h"
#include "street/StreetKeys.h"

namespace {

// Where the buildings stand on the map (map centre origin, y up); the map template and its
// picture are drawn for these (tools/art/street.py, tools/art/prefabs_street.py).
constexpr engine::Vec2 kPlots[] = {{-310, 1368}, {304, 1033}, {-300, 750}, {368, 356},   {-336, 206},
                                   {-103, 86},   {310, -230}, {20, -390},  {-260, -820}, {251, -1127},
                                   {-251, -1376}, {0, -1500}};
// Also the upper limit for buildings: the constructor reads no street record beyond it, so
// kPlots[k] exists for each one placed.
constexpr int kPlotCount = static_cast<int>(sizeof(kPlots) / sizeof(kPlots[0]));
// The map stands below a strip of sky; a building in view sits in the middle of what the top bar
// and the build panel leave free.
constexpr float kSky = 300.0f;
// Turns a y measured up from the map's centre into a distance down from its top: y 1368 lies 2000
// - 1368 = 632 below the map's top edge.
constexpr float kMapHalfHeight = 2000.0f;
constexpr float kViewMiddle = 900.0f;  // from the top of the screen
// Lifts the aim from the plot's point to a point 160 above it, the middle of the building.
constexpr float kBuildingHalf = 160.0f;

// The cars' routes: the roads of the map. A leg of 0 seconds takes a random whole 4 to 9.
struct Leg {
    engine::Vec2 to;
    // 0 is a marker here, not a duration; DriveCar replaces it with a random time for each drive.
    float seconds;
};
struct Route {
    bool down;  // "car_down_*" pictures (six), else "car_up_*" (four)
    engine::Vec2 start;
    std::vector<Leg> legs;
    // Legs count from 0, so -1 matches none and the car keeps its picture for the whole route.
    int newPictureAt = -1;  // the leg that starts with a new picture
};
// The list is built on the first call and then shared, so references to its routes stay valid in
// later callbacks.
const std::vector<Route>& Routes() {
    static const std::vector<Route> routes = {
        {false, {626, 787}, {{{-592, 1395}, 0}}},
        {false, {622, -1406}, {{{-245, -970}, 6}, {{348, -657}, 4.5f}, {{-458, -239}, 5}, {{448, 228}, 5}, {{-592, 755}, 5}}},
        {true,
         {-610, 1336},
         {{{246, 925}, 8}, {{-355, 597}, 8}, {{350, 234}, 8}, {{-587, -242}, 8}, {{242, -652}, 4}, {{-349, -970}, 3},
          {{609, -1457}, 4}},
         4},
        {true, {614, 1714}, {{{-610, 1097}, 0}}},
    };
    return routes;
}
// Car k: its route and its start delay.
constexpr struct {
    // Several cars share a route and are kept apart by the delay: car 4 sets off on route 0 two
    // seconds after car 0.
    int route;
    float delay;
} kCars[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 2}, {1, 3}, {1, 8}, {2, 4}, {2, 7}, {3, 2}};
// Must match the entries of kCars and the nodes car_0 to car_9; a larger count would read past the
// array.
constexpr int kCarCount = 10;
// Walkers on the street: three more for every street level.
constexpr int kWalkersPerLevel = 3;
// A stretch of 450 units takes 10 seconds.
constexpr float kWalkSpeed = 45.0f;  // reference units a second

// The upper bound of the whole-number Range is not included, so the pictures run from 0 to 5 for
// down and 0 to 3 for up.
std::string CarPicture(bool down) {
    return fmt::format("car_{}_{}", down ? "down" : "up", engine::Random::Range(0, down ? 6 : 4));
}

// Gives null for a missing key, so each caller keeps its own default. The pointer leads into the
// model's table and is not owned.
const Global* FindGlobal(const char* key) {
    const auto& g = Model::instance->globalDic;
    auto it = g.find(key);
    return it == g.end() ? nullptr : &it->second;
}

// True once the saved moment lies behind now; at exactly the same second it is still false.
bool Later(const engine::DateTime& now, const std::string& moment) {
    std::optional<engine::DateTime> t = DateText::ParseMoment(moment);
    // A moment that cannot be read holds nothing back.
    return !t || engine::DeviceClock::SecondsBetween(*t, now) > 0;
}

}  // namespace

void ShowStreetPanel() {
    if (View::instance != nullptr && View::instance->streetPanel != nullptr) View::instance->streetPanel->OpenPanel();
}

// Needs Model::instance to be filled, as it reads the street and global tables. It leaves the
// panel hidden, with no buildings placed until Start.
StreetPanel::StreetPanel(engine::Node* transform) : transform(transform) {
    star = RequireComponent<engine::Text>(transform, "top/level/star");
    peopleText = RequireComponent<engine::Text>(transform, "top/peopleBox/slider/peopleText");
    slider = RequireComponent<engine::Slider>(transform, "top/peopleBox/slider");
    brickText = RequireComponent<engine::Text>(transform, "top/brickBox/brickText");
    des = RequireComponent<engine::Text>(transform, "bottom/des");
    detail = RequireComponent<engine::Text>(transform, "bottom/detail");
    price = RequireComponent<engine::Text>(transform, "bottom/price");
    btn = RequireNode(transform, "bottom/btn");
    viewport_ = RequireNode(transform, "scrollView/viewport");
    content = RequireNode(transform, "scrollView/viewport/content");
    builds_ = RequireNode(content, "map/builds");
    allDone_ = RequireNode(transform, "allDone");
    for (int k = 0; k < kCarCount; ++k) cars.push_back(RequireNode(content, fmt::format("map/parent/car_{}", k)));
    // The map decides how many walkers there are: names are tried from walker_0 up, and the first
    // one not found ends the list, so the numbers must have no gap.
    for (int k = 0;; ++k) {
        engine::Node* w = content->Find(fmt::format("map/parent/walker_{}", k));
        if (w == nullptr) break;
        walkers.push_back(w);
    }
    for (int k = 0; k < kPlotCount; ++k) plots.push_back(RequireNode(content, fmt::format("map/plots/plot_{}", k)));
    RequireComponent<engine::Text>(transform, "top/brickBox/label")->SetText(Tr("金条"));
    RequireComponent<engine::Text>(transform, "bottom/btn/text")->SetText(Tr("建造"));
    RequireComponent<engine::Text>(transform, "allDone/text")->SetText(Tr("整条街都建好了！"));
    RequireComponent<engine::Button>(transform, "bottom/btn")->AddListener([this] { OnBuildClick(); });
    RequireComponent<engine::Button>(transform, "top/closeBtn")->AddListener([this] { ClosePanel(); });

    // The street table holds at most one building per plot, ids 0, 1, 2, ... in order.
    const auto& dic = Model::instance->streetDic;
    // Stopping at the first missing id or record without levels is what keeps the index in
    // records_ equal to the id. The stored pointers lead into the model's table, so its entries
    // must outlive the panel.
    for (int id = 0; id < kPlotCount; ++id) {
        auto it = dic.find(id);
        if (it == dic.end() || street::Levels(it->second) == 0) break;
        records_.push_back(&it->second);
    }
    if (const Global* g = FindGlobal("streetAwardColdDown")) {
        try {
            // Keeps the wait between one minute and a week (604800 seconds). If the text is not a
            // number, the exception is dropped and coolDown_ keeps its earlier value.
            coolDown_ = std::clamp(g->AsInt(), 60, 7 * 24 * 3600);
        } catch (...) {
        }
    }
    if (const Global* g = FindGlobal("streetAwardCash")) cash_ = street::ParseRange(g->param1);
    if (const Global* g = FindGlobal("streetAwardGold")) bricks_ = street::ParseRange(g->param1);
    // Lv and UpdateShowPeople measure the saved level against these thresholds, so they are read
    // before either can run.
    if (const Global* g = FindGlobal("streetLvUp")) totalPeople = street::ParseThresholds(g->param1);
    transform->SetActive(false);
}

// The timer's callback holds this panel's address and must not fire after the panel is gone.
StreetPanel::~StreetPanel() {
    minuteTimer_.Stop();
}

// Ins comes first because CheckAllBuildMax compares the number of placed buildings with the
// records; before that, a finished street would not count as done.
void StreetPanel::Start() {
    Ins();
    ShowBrick(Brick());
    CheckAllBuildMax();
    UpdateShowPeople(People());
    UpdateDescription();
    subscriptions_.Listen<Events::BrickChanged>(this, &StreetPanel::BrickChangedHandler);
    // Stopping first leaves a single timer running if Start is called again.
    minuteTimer_.Stop();
    minuteTimer_ = engine::Routines::Every(60.0f, [this] { CheckAllTimes(); }, transform);
}

void StreetPanel::Destroy() {
    subscriptions_.Clear();
    minuteTimer_.Stop();
    StopCars();
}

// --- the save ---------------------------------------------------------------------------------

int StreetPanel::Brick() const {
    return Wallet::instance != nullptr ? Wallet::instance->Brick() : 0;
}

// The inner max keeps the clamp's bounds in order when there are no records. The result is then 0
// without a record behind it, so callers check records_ for empty first.
int StreetPanel::SelectedBuildID() const {
    const int count = static_cast<int>(records_.size());
    return std::clamp(LocalData::GetInt(StreetKeys::selectedBuildID), 0, std::max(count - 1, 0));
}

// Stores the value as given; the limits are applied on reading, in SelectedBuildID.
void StreetPanel::SetSelectedBuildID(int value) {
    LocalData::SetInt(StreetKeys::selectedBuildID, value);
    UpdateDescription();
}

int StreetPanel::People() const {
    return std::max(LocalData::GetInt(StreetKeys::streetPeople), 0);
}

// Can also raise the street's level, since UpdateShowPeople works the level out from the new
// number.
void StreetPanel::SetPeople(int value) {
    LocalData::SetInt(StreetKeys::streetPeople, std::max(value, 0));
    UpdateShowPeople(std::max(value, 0));
}

// A saved level beyond the thresholds is cut down on each read and not rewritten here.
int StreetPanel::Lv() const {
    return std::clamp(LocalData::GetInt(StreetKeys::streetLv), 1, street::MaxLevel(totalPeople));
}

// --- display ----------------------------------------------------------------------------------

void StreetPanel::BrickChangedHandler(int value) {
    ShowBrick(value);
}

void StreetPanel::ShowBrick(int value) {
    brickText->SetText(std::to_string(value));
    // The red mark is asked for from 10 bricks on, and not once the street is finished, because
    // CheckAllBuildMax then hides the button.
    if (value > 9 && btn->ActiveSelf()) ShowStreetRed();
}

void StreetPanel::ShowStreetRed() const {
    if (showStreetRed) showStreetRed();
}

// Shows the people count and settles the level. With 30 people and 50 needed the bar stands at
// 0.6; when nothing more is needed it is full.
void StreetPanel::UpdateShowPeople(int value) {
    const int before = Lv();
    const int lv = street::LevelAfter(totalPeople, before, value);
    // Saved before the event and before PlaceWalkers, since both rely on Lv(), which reads the
    // save.
    if (lv != before) LocalData::SetInt(StreetKeys::streetLv, lv);
    const int needed = street::NeededPeople(totalPeople, lv);
    peopleText->SetText(fmt::format("{0}/{1}", value, needed));
    slider->SetValue(needed > 0 ? std::min(static_cast<float>(value) / static_cast<float>(needed), 1.0f) : 1.0f);
    star->SetText(std::to_string(lv));
    if (lv != before) {
        Emit<Events::StreetLevelChanged>(lv);
        // On a closed panel the walkers can wait, as OpenPanel places them anyway.
        if (IsOpen()) PlaceWalkers();
    }
}

void StreetPanel::UpdateDescription() {
    if (records_.empty()) return;
    const int id = SelectedBuildID();
    const Street& rec = *records_[id];
    const street::BuildProgress p =
        street::Sanitize(rec, {LocalData::GetInt(StreetKeys::BuildLv(id)), LocalData::GetInt(StreetKeys::BuildCost(id))});
    // The saved level is also the index of the level being built: -1 and 0 both show the first
    // entry, 1 shows the second.
    const int lv = std::max(p.lv, 0);
    // A finished building has no next entry to show, so the texts stay as they were.
    if (lv >= street::Levels(rec)) return;
    const auto& lan = Model::instance->lanDic;
    auto name = lan.find(rec.name[lv]);
    // A name missing from the language table shows as empty text.
    des->SetText(name == lan.end() ? std::string() : name->second);
    detail->SetText(fmt::format(fmt::runtime(Tr("完成后人气+{0}")), std::max(rec.count[lv], 0)));
    // Reads as bricks put in out of bricks needed, for example (3/10).
    price->SetText(fmt::format("{0} ({1}/{2})", lv > 0 ? Tr("升级中") : Tr("建造中"), p.cost, street::LevelCost(rec, lv)));
}

// --- building ---------------------------------------------------------------------------------

void StreetPanel::Ins() {
    // Brings the placed buildings up to the save. It may be called at any time: with 2 placed and
    // 3 started it creates just the third.
    std::vector<street::BuildProgress> progress;
    for (const Street* rec : records_)
        progress.push_back(street::Sanitize(*rec, {LocalData::GetInt(StreetKeys::BuildLv(rec->id)), 0}));
    // Strictly in street order: a building after one not started waits for it.
    const int started = street::StartedCount(progress);
    for (int k = static_cast<int>(buildItemList.size()); k < started; ++k) {
        engine::Node* node = engine::Templates::Instantiate("Prefabs/buildItem", builds_);
        node->rect.anchoredPosition = kPlots[k];
        buildItemList.push_back(std::make_unique<BuildItem>(node, *records_[k], *this));
        // The building takes over the spot, so the empty plot's marker goes.
        plots[k]->SetActive(false);
    }
}

// One click is one brick. Every refusal comes before the save is touched, so a failed click leaves
// the buildings as they were.
void StreetPanel::OnBuildClick() {
    if (records_.empty() || CheckAllBuildMax()) return;
    if (Brick() <= 0) {
        if (View::instance != nullptr) View::instance->ShowWordWarn(Tr("金条不足！"));
        return;
    }
    if (View::instance != nullptr && View::instance->brickAnim != nullptr)
        View::instance->brickAnim->CostCurrencyAnim(btn->GetPosition());
    // The wallet has the last word; if it refuses, nothing is built.
    if (!Wallet::instance->SpendBrick(1)) return;
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    int id = SelectedBuildID();
    // A selection past the placed buildings is pulled back to the next one in order: with 0 to 2
    // placed, a selected 5 becomes 3.
    if (id >= static_cast<int>(buildItemList.size())) {
        // The first brick of a building: it appears on its plot (the one after the last started).
        id = static_cast<int>(buildItemList.size());
        // Written before Ins is called, because Ins counts the started buildings from the save and
        // would otherwise place nothing.
        LocalData::SetInt(StreetKeys::BuildLv(id), 0);
        LocalData::SetInt(StreetKeys::BuildCost(id), 0);
        SetSelectedBuildID(id);
        Ins();
    }
    // Ins places no more than the save and the table allow, so the index is checked again before
    // use.
    if (id < static_cast<int>(buildItemList.size())) buildItemList[id]->Building(1);
    UpdateDescription();
    Analytics::Track("BuildSuccess");
}

void StreetPanel::NextBuild() {
    const int count = static_cast<int>(records_.size());
    SetSelectedBuildID(street::NextBuild(SelectedBuildID(), count, CheckAllBuildMax()));
}

// Besides answering, it switches the screen between the build controls and the notice that all is
// done, so each call also refreshes the display.
bool StreetPanel::CheckAllBuildMax() {
    std::vector<Street> records;
    std::vector<street::BuildProgress> progress;
    for (const Street* rec : records_) {
        records.push_back(*rec);
        progress.push_back(street::Sanitize(*rec, {LocalData::GetInt(StreetKeys::BuildLv(rec->id)), 0}));
    }
    // The count must match too: a street with buildings still unplaced is not done, whatever the
    // levels say.
    const bool done = static_cast<int>(buildItemList.size()) == static_cast<int>(records_.size()) &&
                      street::AllBuildMax(records, progress);
    btn->SetActive(!done);
    des->node->SetActive(!done);
    detail->node->SetActive(!done);
    price->node->SetActive(!done);
    allDone_->SetActive(done);
    return done;
}

// Scrolls the map so that the building comes to the middle of the free area.
void StreetPanel::ViewMove(int buildID) {
    const engine::Vec2 plot = kPlots[std::clamp(buildID, 0, kPlotCount - 1)];
    // Building 6 at y -230 gives 300 + 2000 + 230 - 160 - 900 = 1470. Building 0 at y 1368 gives
    // -128, which the clamp below turns into 0, the top of the map.
    float target = kSky + kMapHalfHeight - plot.y - kBuildingHalf - kViewMiddle;
    // The map works in reference units, so no screen factor; it never scrolls past its ends.
    const float most = std::max(content->Size().y - viewport_->Size().y, 0.0f);
    target = std::clamp(target, 0.0f, most);
    // An earlier scroll still under way would pull the map towards its old target.
    engine::Tweens::Kill(content);
    engine::Tweens::AnchorPosY(content, target, 0.5f).SetEase(engine::Ease::Linear);
}

// Draws among the placed buildings that show no bubble. The answer 0 can mean building 0 or that
// none was free, so the number alone does not tell them apart.
int StreetPanel::RandomID() const {
    std::vector<int> hidden;
    for (int k = 0; k < static_cast<int>(buildItemList.size()); ++k)
        if (!buildItemList[k]->BubbleShown()) hidden.push_back(k);
    if (hidden.empty()) return 0;
    return street::PickCandidate(hidden, engine::Random::Range(0, static_cast<int>(hidden.size())));
}

// Both moments are compared with the same now, so the two offers cannot disagree about the time.
street::Offers StreetPanel::CurrentOffers(const engine::DateTime& now) const {
    street::Offers o;
    o.moneyBuild = LocalData::GetInt(StreetKeys::getMoneyBuild);
    o.brickBuild = LocalData::GetInt(StreetKeys::getBrickBuild);
    o.moneyReady = Later(now, LocalData::GetString(StreetKeys::nextMoneyShow));
    o.brickReady = Later(now, LocalData::GetString(StreetKeys::nextBrickShow));
    return o;
}

// Runs each minute and at each opening, so bubbles are also up to date right after the panel
// appears.
void StreetPanel::CheckAllTimes() {
    for (auto& item : buildItemList) item->CheckTime();
}

// --- opening and closing ------------------------------------------------------------------------

bool StreetPanel::IsOpen() const {
    // Also false when a parent node is hidden, unlike the ActiveSelf tests in OpenPanel and
    // ClosePanel.
    return transform->ActiveInHierarchy();
}

void StreetPanel::OpenPanel() {
    if (Music::instance != nullptr) Music::instance->PlayBGM(BGMType::BGM_street);
    // The open command is sent only from the hidden state; the refresh below runs even if the
    // panel is already open.
    if (!transform->ActiveSelf()) SendCommand(Notifier(Command::OpenPanel, transform));
    ShowBrick(Brick());
    UpdateDescription();
    CheckAllBuildMax();
    CheckAllTimes();
    // Cars before walkers: StartCars begins with StopCars, which halts the walkers as well.
    StartCars();
    PlaceWalkers();
    // Paired with the Track call of the same name in ClosePanel.
    Analytics::TimeEvent("Time_StreetPanel");
}

void StreetPanel::ClosePanel() {
    if (!transform->ActiveSelf()) return;
    StopCars();
    SendCommand(Notifier(Command::ClosePanel, transform));
    if (Music::instance != nullptr) Music::instance->PlayBGM(BGMType::BGM_main);
    Analytics::Track("Time_StreetPanel");
}

// --- cars and walkers ---------------------------------------------------------------------------

void StreetPanel::StartCars() {
    // Clears the old drives first; otherwise a second opening would leave two chains moving each
    // car.
    StopCars();
    for (int k = 0; k < kCarCount; ++k) DriveCar(k, kCars[k].route, kCars[k].delay);
}

void StreetPanel::StopCars() {
    for (engine::Node* car : cars) {
        // A car is either driving, which is a tween, or waiting out its delay, which is a routine,
        // so both have to be stopped.
        engine::Tweens::Kill(car);
        engine::Routines::StopAllOn(car);
    }
    for (engine::Node* w : walkers) {
        engine::Tweens::Kill(w);
        engine::Routines::StopAllOn(w);
    }
}

// Puts the car at the start of its route, waits the delay, then drives leg by leg. After the last
// leg it calls itself again, so the car goes round until StopCars.
void StreetPanel::DriveCar(int k, int routeIndex, float delay) {
    engine::Node* car = cars[k];
    const Route& route = Routes()[routeIndex];
    car->rect.anchoredPosition = route.start;
    car->GetComponent<engine::Image>()->SetSprite(CarPicture(route.down));
    // One leg after the other; the last starts the route again after the same delay.
    auto leg = std::make_shared<std::function<void(int)>>();
    // The function must refer to itself to start the next leg. A strong pointer stored inside it
    // would keep it alive forever, so it holds a weak one.
    std::weak_ptr<std::function<void(int)>> weak = leg;
    *leg = [this, car, k, routeIndex, delay, weak](int i) {
        const Route& r = Routes()[routeIndex];
        if (i >= static_cast<int>(r.legs.size())) {
            DriveCar(k, routeIndex, delay);
            return;
        }
        // On route 2 this happens at leg 4, after the car has reached x -587 near the map's left
        // side.
        if (i == r.newPictureAt) car->GetComponent<engine::Image>()->SetSprite(CarPicture(r.down));
        const Leg& l = r.legs[i];
        // The pictures face right; a car faces the way it drives.
        car->rect.localScale = {l.to.x >= car->rect.anchoredPosition.x ? 1.0f : -1.0f, 1.0f};
        const float seconds = l.seconds > 0 ? l.seconds : static_cast<float>(engine::Random::Range(4, 10));
        // The lock succeeds because whoever is calling holds a strong pointer: the start routine
        // for leg 0, the finished tween afterwards. The new tween's callback then carries it on.
        auto self = weak.lock();
        engine::Tweens::AnchorPos(car, l.to, seconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, i] {
                if (self) (*self)(i + 1);
            });
    };
    // Tied to the car's node, so StopAllOn(car) cancels a car that has not set off yet.
    engine::Routines::After(
        std::max(delay, 0.0f), [leg] { (*leg)(0); }, car);
}

// Level 2 shows 6 walkers, or fewer if the map has fewer nodes.
int StreetPanel::WalkersShown() const {
    return std::min(static_cast<int>(walkers.size()), kWalkersPerLevel * Lv());
}

// Places all walkers afresh, so those already out jump to a new spot when the level rises.
void StreetPanel::PlaceWalkers() {
    const int shown = WalkersShown();
    const std::vector<Route>& routes = Routes();
    for (int k = 0; k < static_cast<int>(walkers.size()); ++k) {
        engine::Node* w = walkers[k];
        engine::Tweens::Kill(w);
        w->SetActive(k < shown);
        if (k >= shown) continue;
        // Each walks one stretch of pavement along a road, back and forth.
        const Route& r = routes[k % routes.size()];
        // Walkers go through the routes in turn and move on a leg after each round of four: walker
        // 5 gets route 1, leg 1, from (-245, -970) to (348, -657). Routes with a single leg always
        // give leg 0.
        const int legIndex = (k / static_cast<int>(routes.size())) % static_cast<int>(r.legs.size());
        // A leg stores only its end, so its beginning is the end of the leg before, or the route's
        // start.
        const engine::Vec2 a = legIndex == 0 ? r.start : r.legs[legIndex - 1].to;
        const engine::Vec2 b = r.legs[legIndex].to;
        const engine::Vec2 kerb{0.0f, 40.0f};
        // Starts the walker somewhere inside the stretch, away from both ends.
        const float t = engine::Random::Range(0.15f, 0.85f);
        const engine::Vec2 from{a.x + (b.x - a.x) * t + kerb.x, a.y + (b.y - a.y) * t + kerb.y};
        const engine::Vec2 end = engine::Random::Range(0, 2) == 0 ? engine::Vec2{a.x + kerb.x, a.y + kerb.y}
                                                                  : engine::Vec2{b.x + kerb.x, b.y + kerb.y};
        // The sum of both ends minus the chosen one is the other: with y -970 and -657 and end
        // -930, it is -1627 + 80 + 930 = -617, which is -657 + 40.
        const engine::Vec2 other{a.x + b.x + 2 * kerb.x - end.x, a.y + b.y + 2 * kerb.y - end.y};
        w->rect.anchoredPosition = from;
        auto walk = std::make_shared<std::function<void(engine::Vec2, engine::Vec2)>>();
        // Weak for the same reason as in DriveCar: the function must not own itself.
        std::weak_ptr<std::function<void(engine::Vec2, engine::Vec2)>> weak = walk;
        *walk = [w, weak](engine::Vec2 to, engine::Vec2 back) {
            const engine::Vec2 at = w->rect.anchoredPosition;
            const float dist = std::hypot(to.x - at.x, to.y - at.y);
            w->rect.localScale = {to.x >= at.x ? 1.0f : -1.0f, 1.0f};
            auto self = weak.lock();
            // Time follows from distance at a steady pace; the half second covers a walker already
            // at or very near its target.
            engine::Tweens::AnchorPos(w, to, std::max(dist / kWalkSpeed, 0.5f))
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, to, back] {
                    // Swapping the two targets turns the walker round. The first walk covers part
                    // of the stretch, the later ones its full length, until the tween is killed.
                    if (self) (*self)(back, to);
                });
        };
        (*walk)(end, other);
    }
}
