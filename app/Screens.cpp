/*
 * Builds the game's screens in one fixed order, wires them to one another and publishes them
 * through the View's fields. Build creates the objects and records their steps as lambdas; Start,
 * Frame, Resume and Destroy later walk those records. The lambdas hold raw pointers to objects
 * kept in owned_, so no step may run once the destructor has begun. Some objects are made only in
 * start steps, so owned_ still grows after construction while the list of entries does not.
 */
#include "app/Screens.h"

#include "activities/ECompetitionOverPanel.h"
#include "activities/ECompetitionPanel.h"
#include "activities/ECompetitionSignUpPanel.h"
#include "activities/TradeWarPKPanel.h"
#include "activities/TradeWarPanel.h"
#include "core/CoreKeys.h"
#include "core/Events.h"
#include "core/LocalData.h"
#include "activities/ExpressPanel.h"
#include "activities/InvitePanel.h"
#include "activities/OpenRedEnvelopeWindow.h"
#include "activities/RandomRewardPanel.h"
#include "activities/RewardPanel.h"
#include "economy/AccelPanel.h"
#include "economy/EarningPanel.h"
#include "economy/ExtraPanel.h"
#include "economy/FinalAimPanel.h"
#include "economy/FlyBox.h"
#include "economy/GamePanel.h"
#include "economy/NewCompanyWindow.h"
#include "economy/OfflineClock.h"
#include "economy/OfflinePanel.h"
#include "economy/ProfitItem.h"
#include "progression/AchievementPanel.h"
#include "progression/BillboardMsgPanel.h"
#include "progression/BillboardPanel.h"
#include "progression/PlayerInfoPanel.h"
#include "progression/TitlePanel.h"
#include "progression/TitleWindow.h"
#include "street/ContractPanel.h"
#include "economy/ReduceTimePanel.h"
#include "activities/PartyPanel.h"
#include "core/Model.h"
#include "progression/TargetPanel.h"
#include "street/FuncUnlockPanel.h"
#include "street/InvestPanel.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Routines.h"
#include "progression/DailyTaskPanel.h"
#include "progression/SignInPanel.h"
#include "screens/CurrencyAnim.h"
#include "screens/DropWarn.h"
#include "screens/RainWarn.h"
#include "screens/SaveBanner.h"
#include "screens/ScreenButtons.h"
#include "progression/SettingsPanel.h"
#include "app/QuitPanel.h"
#include "screens/View.h"
#include "street/StreetPanel.h"
#include "tutorial/GuidePanel.h"

namespace {
// The main screen's icon the coins of a currency fly into: the template's named icon, or the
// counter it stands next to.
engine::Node* TargetIcon(GamePanel* game, const char* iconName, engine::Component* fallback) {
    if (engine::Node* icon = game->transform->FindDeep(iconName)) return icon;
    // With neither a named icon nor a counter, the coins fly to the main screen's own node, so the
    // caller still gets a target.
    return fallback ? fallback->node : game->transform;
}
}  // namespace

Screens::Screens(View& view) : view_(view) {
    Build();
    // This copy is taken once, after Build. An entry added to list_ later would get no frame
    // calls.
    for (const Steps& steps : list_)
        if (steps.frame) frameList_.push_back(steps);
}

Screens::~Screens() {
    // The step lambdas go first, since they point at the screens freed below. Popping from the
    // back fixes the order of freeing, which a vector's own destruction does not promise, and lets
    // a screen built with a pointer to an earlier one go before it.
    list_.clear();
    frameList_.clear();
    while (!owned_.empty()) owned_.pop_back();  // last built first
}

// The list. Screens stack up in the order they are built here.
void Screens::Build() {
    View& view = view_;

    // The main screen comes first because later entries read its buttons and red dots while they
    // are being built, and because its start step then runs ahead of theirs.
    GamePanel* game = Own<GamePanel>(view.Create("Prefabs/gamePanel"));
    view.gamePanel = game;
    Add({.name = "gamePanel",
         .start = [game] { game->Start(); },
         .frame = [game](float dt) { game->Update(dt); },
         .destroy = [game] { game->Destroy(); }});

    // This one needs no step, so it gets no entry and does not appear in Names().
    view.dropWarn = Own<DropWarn>(view.Create("Prefabs/dropWarn"));

    AccelPanel* accel = Own<AccelPanel>(view.Create("Prefabs/NX/accelPanel"));
    view.accelPanel = accel;
    // Steps left out stay empty functions. The loops over list_ test for that before calling, as
    // calling an empty std::function throws.
    Add({.name = "accelPanel", .start = [accel] { accel->Start(); }, .destroy = [accel] { accel->Destroy(); }});

    // Daily play: hourly earnings, hires, deliveries, log-in rewards and the day's tasks.
    EarningPanel* earning = Own<EarningPanel>(view.Create("Prefabs/NX/earningPanel"));
    view.earningPanel = earning;
    Add({.name = "earningPanel", .start = [earning] { earning->Start(); }, .destroy = [earning] { earning->Destroy(); }});
    InvitePanel* invite = Own<InvitePanel>(view.Create("Prefabs/NX/invitePanel"));
    view.invitePanel = invite;
    Add({.name = "invitePanel", .start = [invite] { invite->Start(); }});
    ExpressPanel* express = Own<ExpressPanel>(view.Create("Prefabs/NX/expressPanel"));
    view.expressPanel = express;
    Add({.name = "expressPanel", .start = [express] { express->Start(); }, .destroy = [express] { express->Destroy(); }});
    SignInPanel* signIn = Own<SignInPanel>(view.Create("Prefabs/NX/signInPanel"));
    view.signInPanel = signIn;
    Add({.name = "signInPanel", .start = [signIn] { signIn->Start(); }, .destroy = [signIn] { signIn->Destroy(); }});
    DailyTaskPanel* tasks = Own<DailyTaskPanel>(view.Create("Prefabs/NX/dailyTaskPanel"));
    view.dailyTaskPanel = tasks;
    Add({.name = "dailyTaskPanel", .start = [tasks] { tasks->Start(); }, .destroy = [tasks] { tasks->Destroy(); }});
    // The trade war: the hub keeps the state and the clock, the race panel shows the race.
    TradeWarPanel* tradeWar = Own<TradeWarPanel>(view.Create("Prefabs/NX/tradeWarPanel"));
    view.tradeWarPanel = tradeWar;
    // The race panel takes the hub in its constructor, so the hub has to be built first; the hub
    // gets its pointer back two lines down, before either one starts.
    TradeWarPKPanel* tradeWarPK = Own<TradeWarPKPanel>(view.Create("Prefabs/NX/tradeWarPKPanel"), tradeWar);
    view.tradeWarPKPanel = tradeWarPK;
    tradeWar->pkPanel = tradeWarPK;
    // One entry drives both panels, so Names() shows only the hub. The hub starts first and is
    // destroyed last, which keeps the race panel's Start and Destroy inside the hub's own working
    // life.
    Add({.name = "tradeWarPanel",
         .start = [tradeWar, tradeWarPK] {
             tradeWar->Start();
             tradeWarPK->Start();
         },
         .resume = [tradeWar] { tradeWar->Resume(); },
         .destroy = [tradeWar, tradeWarPK] {
             tradeWarPK->Destroy();
             tradeWar->Destroy();
         }});

    // Renown. The profile comes first: a new player's name is drawn before anyone shows it.
    PlayerInfoPanel* profile = Own<PlayerInfoPanel>(view.Create("Prefabs/NX/playerInfoPanel"));
    view.playerInfoPanel = profile;
    Add({.name = "playerInfoPanel", .start = [profile] { profile->Start(); }, .destroy = [profile] { profile->Destroy(); }});
    AchievementPanel* achievements = Own<AchievementPanel>(view.Create("Prefabs/achievementPanel"));
    view.achievementPanel = achievements;
    achievements->mainDot = game->achievementRed;
    // A main screen without an achievement button leaves flyTarget null.
    achievements->flyTarget = game->achievementBtn != nullptr ? game->achievementBtn->node : nullptr;
    achievements->companyPicture = [game](int id) -> engine::Node* {
        // The list is read when a picture is asked for, not while building, so it may be filled
        // after this point. With ten companies, ids 0 to 9 find a picture's parent and -1 or 10
        // gives null.
        if (id < 0 || id >= static_cast<int>(game->profitList.size())) return nullptr;
        return game->profitList[id]->transform->Find("head");  // the company's picture
    };
    Add({.name = "achievementPanel",
         .start = [achievements] { achievements->Start(); },
         .destroy = [achievements] { achievements->Destroy(); }});
    BillboardPanel* billboard = Own<BillboardPanel>(view.Create("Prefabs/billboardPanel"));
    view.billboardPanel = billboard;
    billboard->mainDot = game->billboardRed;
    BillboardMsgPanel* congratulation = Own<BillboardMsgPanel>(view.Create("Prefabs/billboardMsgPanel"));
    view.billboardMsgPanel = congratulation;
    billboard->msgPanel = congratulation;
    // The tutorial is built when the loading screen (or the comic) asks, and goes when it ends.
    auto* guide = Own<std::unique_ptr<GuidePanel>>();
    // What owned_ keeps is the holder, not the guide itself. The guide can be made, dropped and
    // made again while these lambdas go on using the same holder.
    view.buildGuide = [&view, guide] {
        // A second request while a guide is up keeps the running one.
        if (*guide) return;
        engine::Node* node = view.Create("Prefabs/guide");
        *guide = std::make_unique<GuidePanel>(node, [&view, guide] {
            // The View's pointer is cleared before the guide is freed, so nobody can reach a dying
            // panel through it. The reset comes last because it destroys the panel that was given
            // this callback, and code after it could touch captures that are already gone.
            view.guidePanel = nullptr;
            guide->reset();
        });
        GuidePanel* panel = guide->get();
        view.guidePanel = panel;
        // Start goes through the routine timer with no delay instead of being called here. The
        // View's field is set beforehand, so Start and whatever it calls can already find the
        // guide there.
        engine::Routines::After(0.0f, [panel] { panel->Start(); }, node);
    };
    auto* contract = Own<std::unique_ptr<ContractPanel>>();
    // The buy-out report hangs under the node the billboard passes in and exists only from here
    // until closeContract or the end of the game, so it has no View field and no entry in the
    // list.
    billboard->playContract = [contract](engine::Node* parent) {
        if (*contract) (*contract)->ClosePanel();  // a second buy-out before the first report closed
        *contract = std::make_unique<ContractPanel>(engine::Templates::Instantiate("Prefabs/contractPanel", parent));
    };
    // With no report open this does nothing: the test skips ClosePanel, and resetting an empty
    // pointer has no effect.
    billboard->closeContract = [contract] {
        if (*contract) (*contract)->ClosePanel();
        contract->reset();
    };
    Add({.name = "billboardPanel", .start = [billboard] { billboard->Start(); }, .destroy = [billboard] { billboard->Destroy(); }});
    TitlePanel* titles = Own<TitlePanel>(view.Create("Prefabs/NX/titlePanel"));
    view.titlePanel = titles;
    // The window is given the panel's ladder, so the panel must be built before it. Freeing from
    // the back then lets the window go first.
    TitleWindow* goodNews = Own<TitleWindow>(view.Create("Prefabs/NX/titleWindow"), titles->Ladder());
    view.titleWindow = goodNews;
    titles->window = goodNews;
    Add({.name = "titlePanel", .start = [titles] { titles->Start(); }, .destroy = [titles] { titles->Destroy(); }});

    // Built at the start, once the main screen's icons are placed.
    Add({.name = "currencyAnims", .start = [this, game] {
             // These three are made during Start, so they join owned_ behind everything Build made
             // and are freed before it. Nothing here fills their View fields sooner, so a start
             // step earlier in the list cannot count on them.
             view_.goldAnim = Own<CurrencyAnim>(view_.transform, TargetIcon(game, "goldIcon", game->goldText),
                                                RewardWarn::Currency::gold);
             view_.moneyAnim = Own<CurrencyAnim>(view_.transform, TargetIcon(game, "moneyIcon", game->moneyText),
                                                 RewardWarn::Currency::money);
             view_.brickAnim = Own<CurrencyAnim>(view_.transform, TargetIcon(game, "headIcon", game->headImage),
                                                 RewardWarn::Currency::brick);
         }});
    Add({.name = "rainWarn",
         .start = [this] { view_.rainWarn = Own<RainWarn>(view_.Create("Prefabs/rainWarn")); }});
    // The fly box, above the screens; it starts its rounds when loading is done.
    Add({.name = "flyBox", .start = [this] {
             FlyBox* box = Own<FlyBox>(view_.Create("Prefabs/flyBox"));
             view_.flyBox = box;
         },
         .destroy = [this] {
             // The box is made in the start step, so a Destroy that comes without a Start has none
             // to close.
             if (view_.flyBox != nullptr) view_.flyBox->Destroy();
         }});

    // The expansion panel and the street behind it.
    ExtraPanel* extra = Own<ExtraPanel>(view.Create("Prefabs/extraPanel"));
    view.extraPanel = extra;
    // The street and the contest are built further down. These openers are only stored here, so
    // neither has to exist yet.
    extra->openStreet = ShowStreetPanel;
    extra->openGame = ShowECompetitionPanel;
    Add({.name = "extraPanel", .start = [extra] { extra->Start(); }});
    StreetPanel* street = Own<StreetPanel>(view.Create("Prefabs/streetPanel"));
    view.streetPanel = street;
    // The callback holds the expansion panel, which is built before the street and freed after it,
    // so the pointer stays good for as long as the street can call it.
    street->showStreetRed = [extra] { extra->ShowRed(ExtraPanel::Panel::Street); };
    Add({.name = "streetPanel", .start = [street] { street->Start(); }, .destroy = [street] { street->Destroy(); }});

    // E-sports: the ranking keeps the contest and its clock; sign-up and result read it.
    ECompetitionPanel* contest =
        Own<ECompetitionPanel>(view.Create("Prefabs/NX/eCompetitionPanel"), view.Create("Prefabs/NX/eCompetitionRewardWindow"));
    view.eCompetitionPanel = contest;
    ECompetitionSignUpPanel* signUp = Own<ECompetitionSignUpPanel>(
        view.Create("Prefabs/NX/eCompetitionSignUpPanel"), view.Create("Prefabs/NX/eCompetitionHelpWindow"), contest);
    view.eCompetitionSignUpPanel = signUp;
    ECompetitionOverPanel* contestOver = Own<ECompetitionOverPanel>(view.Create("Prefabs/NX/eCompetitionOverPanel"), contest);
    view.eCompetitionOverPanel = contestOver;
    // This closes the circle: both panels took the contest in their constructors, and the contest
    // can get them only now that they exist. Its start step runs later and finds both pointers
    // set.
    contest->signUpPanel = signUp;
    contest->overPanel = contestOver;
    contest->showRed = [extra] { extra->ShowRed(ExtraPanel::Panel::Game); };
    // Sign-up and result have no steps of their own, so this single entry stands for all three.
    Add({.name = "eCompetitionPanel", .start = [contest] { contest->Start(); }, .destroy = [contest] { contest->Destroy(); }});

    // The rich goals, measured every second.
    FinalAimPanel* finalAim = Own<FinalAimPanel>(view.Create("Prefabs/NX/finalAimPanel"));
    view.finalAimPanel = finalAim;
    Add({.name = "finalAimPanel", .start = [finalAim] { finalAim->Start(); }, .destroy = [finalAim] { finalAim->Destroy(); }});

    // The reward windows: opening, red envelopes, the double claim and the random reward.
    NewCompanyWindow* opening = Own<NewCompanyWindow>(view.Create("Prefabs/NX/newCompanyWindow"));
    view.newCompanyWindow = opening;
    opening->openRedEnvelopes = ShowRedEnvelopes;
    Add({.name = "newCompanyWindow", .start = [opening] { opening->Start(); }, .destroy = [opening] { opening->Destroy(); }});
    // This window and the reward panel below have no steps either; other code reaches them through
    // their View fields.
    view.openRedEnvelopeWindow = Own<OpenRedEnvelopeWindow>(view.Create("Prefabs/NX/openRedEnvelopeWindow"));
    view.rewardPanel = Own<RewardPanel>(view.Create("Prefabs/rewardPanel"));
    RandomRewardPanel* random = Own<RandomRewardPanel>(view.Create("Prefabs/NX/randomRewardPanel"));
    view.randomRewardPanel = random;
    Add({.name = "randomRewardPanel", .start = [random] { random->Start(); }, .destroy = [random] { random->Destroy(); }});

    // Growth: targets, investments, the party, paying to skip a wait, the secretary's notices.
    const Model& model = *Model::instance;
    // The model has to exist before Screens is constructed, since the line above dereferences
    // Model::instance and the panels of this group are built from it.
    TargetPanel* targets = Own<TargetPanel>(view.Create("Prefabs/targetPanel"), model);
    view.targetPanel = targets;
    Add({.name = "targetPanel", .start = [targets] { targets->Start(); }});
    PartyPanel* party = Own<PartyPanel>(view.Create("Prefabs/partyPanel"), model);
    view.partyPanel = party;
    Add({.name = "partyPanel",
         .start = [party] { party->Start(); },
         .resume = [party] { party->CoolingTime(); },
         .destroy = [party] { party->Destroy(); }});
    InvestPanel* invest = Own<InvestPanel>(view.Create("Prefabs/investPanel"), model);
    view.investPanel = invest;
    Add({.name = "investPanel", .start = [invest] { invest->Start(); }});
    view.reduceTimePanel = Own<ReduceTimePanel>(view.Create("Prefabs/NX/reduceTimePanel"));
    // Decided once, when the game is created. With every notice already shown there is no panel
    // and no entry, and nothing here sets view.funcUnlockPanel, so code using that field must
    // allow for its absence.
    if (!FuncUnlockPanel::AllShown()) {
        FuncUnlockPanel* notices = Own<FuncUnlockPanel>(view.Create("Prefabs/funcUnlockPanel"), model);
        view.funcUnlockPanel = notices;
        Add({.name = "funcUnlockPanel", .start = [notices] { notices->Start(); }});
    }

    // The offline earnings, on every return (built when first needed, discarded on close).
    auto* offline = Own<std::unique_ptr<OfflinePanel>>();
    auto* leaving = Own<OfflineClock>();  // keeps the moment of leaving current while playing
    // The clock has no screen and borrows this entry for its frame calls. The resume step passes
    // the holder itself, so the callee can put a panel in it or empty it; a panel still there at
    // the end is freed with owned_.
    Add({.name = "offlinePanel",
         .frame = [leaving](float dt) { leaving->Update(dt); },
         .resume = [offline] { ShowOfflineIncome(*offline); }});

    // The desktop windows: settings (from the profile's gear and the quit question's) and the
    // quit question Esc asks on the main screen.
    SettingsPanel* settings = Own<SettingsPanel>(view.Create("Prefabs/NX/settingsPanel"));
    view.settingsPanel = settings;
    Add({.name = "settingsPanel", .start = [settings] { settings->Start(); }});
    // No steps here: the panel hides itself in its constructor, and PressEscape opens it through
    // this field.
    view.quitPanel = Own<QuitPanel>(view.Create("Prefabs/NX/quitPanel"));

    // Above everything while the save cannot be written.
    SaveBanner* saveBanner = Own<SaveBanner>(view.Create("Prefabs/saveBanner"));
    Add({.name = "saveBanner", .frame = [saveBanner](float) { saveBanner->Update(); }});

    // Every screen has started: the loading screen may go.
    Add({.name = "loaded", .start = [] {
             // This entry must stay last in the list. Start runs the steps in order, so the event
             // goes out only after the others have returned, including those that create the
             // currency animations, the rain and the fly box.
             Emit<Events::LoadingFinish>();
             // Written after the event, so a listener that runs inside Emit still reads the day
             // stored before this start.
             LocalData::SetInt(CoreKeys::nowDay, engine::DeviceClock::NowLocal().day);
         }});

    // The buttons are connected while the game is being built, so they are wired before any start
    // step runs.
    ConnectMainScreenButtons();
}

// Where every button of the main screen leads. A button without an opener shows a lock until
// its screen is part of the game.
void Screens::ConnectMainScreenButtons() {
    // Build sets this field with its first screen, so this must not be called earlier.
    GamePanel* g = view_.gamePanel;
    // The middle argument is the button's red dot; null connects a button without one.
    ConnectScreenButton(g->headBtn, nullptr, ShowPlayerInfoPanel);
    ConnectScreenButton(g->titleBtn, nullptr, ShowTitlePanel);
    ConnectScreenButton(g->billboardBtn, g->billboardRed, ShowBillboardPanel);
    ConnectScreenButton(g->inviteBtn, nullptr, ShowInvitePanel);
    ConnectScreenButton(g->taskBtn, g->taskRed, ShowDailyTaskPanel);
    ConnectScreenButton(g->investBtn, g->investRed, ShowInvestPanel);
    ConnectScreenButton(g->targetBtn, nullptr, ShowTargetPanel);
    ConnectScreenButton(g->earningBtn, g->earningRed, ShowEarningPanel);
    ConnectScreenButton(g->finalAnimBtn, g->finalAnimRed, ShowFinalAimPanel);
    ConnectScreenButton(g->expressBtn, nullptr, ShowExpressPanel);
    ConnectScreenButton(g->partyBtn, g->partyRed, ShowPartyPanel);
    // The achievement panel holds this same dot as its mainDot, so the panel and the button share
    // one mark. The billboard's dot is shared in the same way.
    ConnectScreenButton(g->achievementBtn, g->achievementRed, ShowAchievementPanel);
    ConnectScreenButton(g->signBtn, g->signRed, ShowSignInPanel);
    ConnectScreenButton(g->accelBtn, g->accelRed, ShowAccelPanel);
    ConnectScreenButton(g->tradeWarBtn, g->tradeWarRed, ShowTradeWarPanel);
    ConnectScreenButton(g->extraBtn, g->extraRed, ShowExtraPanel);
}

void Screens::Start() {
    // Some start steps call Own, which grows owned_ but leaves list_ alone, so the entries stay
    // put during the loop. A second Start would build another set of currency animations, rain and
    // fly box.
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i].start) list_[i].start();
}

void Screens::Frame(float dt) {
    // No test for an empty step is needed, because the constructor copied only entries that have
    // one: the main screen, the offline clock and the save banner, in that order.
    for (const Steps& steps : frameList_) steps.frame(dt);
}

engine::RoutineHandle Screens::Resume() {
    // This only queues the work. The callback holds this object, which must therefore still exist
    // at the end of the frame.
    return engine::Routines::EndOfFrame(
        [this] {
            // Three entries have a resume step, and they run in this order: the trade war, the
            // party's cooling time, the offline earnings.
            for (const Steps& steps : list_)
                if (steps.resume) steps.resume();
        },
        view_.transform);
}

void Screens::Destroy() {
    // Front to back, unlike the freeing in the destructor. Nothing is freed here, so a destroy
    // step can still reach the other screens' objects.
    for (const Steps& steps : list_)
        if (steps.destroy) steps.destroy();
}

std::vector<std::string> Screens::Names() const {
    std::vector<std::string> names;
    // These are entries, not screens: "currencyAnims" and "loaded" are listed though they are no
    // panels, and "funcUnlockPanel" appears only while notices remain to be shown.
    for (const Steps& steps : list_) names.push_back(steps.name);
    return names;
}
