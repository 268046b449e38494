/*
 * Drives Input with taps, drags and wheel turns on small node trees and checks which node receives
 * them. A point is raycast to a list of hits, topmost first; the top hit decides, and its click
 * goes to the nearest enabled button or toggle at or above it in the tree. Press, move and release
 * share one pointer state, which a drag past the threshold turns from a click into a scroll. The
 * screen is 1080 by 1920 with y pointing up, and Input must be given its root before any of this
 * works.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/fixtures/UiTestScreen.h"

using namespace engine;
using uitest::MakeScreen;
using uitest::Place;

namespace {
// A screen with a log of which buttons heard a click.
class InputScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Input is shared by all tests, so a press or scripted drag left over from an earlier one
        // is dropped before the new root is set.
        Input::Reset();
        Input::SetRoot(root.get());
    }
    void TearDown() override {
        Input::Reset();
        Input::SetRoot(nullptr);
    }
    // The Image is what a raycast hits; a Button without a graphic would never be found. The
    // listener keeps its own copy of name and logs it in clicks, so a test can check both which
    // buttons fired and in what order.
    Node* AddButton(Node* parent, const std::string& name, float x, float y, float w, float h) {
        Node* n = Place(parent, name, x, y, w, h);
        n->AddComponent<Image>();
        n->AddComponent<Button>()->AddListener([this, name] { clicks.push_back(name); });
        return n;
    }
    Node* AddBlocker(Node* parent, const std::string& name, float x, float y, float w, float h) {
        Node* n = Place(parent, name, x, y, w, h);
        n->AddComponent<Image>()->color = {0, 0, 0, 0};  // invisible, still a raycast target
        return n;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const auto& h : hits) names.push_back(h.node->name);
        return names;
    }

    std::unique_ptr<Node> root = MakeScreen();
    std::vector<std::string> clicks;
};
}  // namespace

TEST_F(InputScreen, RaycastListsHitsFromTheTop) {
    Node* panel = Place(root.get(), "panel", 0, 0, 1080, 1920);
    panel->AddComponent<Image>();
    Node* a = AddButton(panel, "a", 100, 100, 300, 300);
    Node* label = Place(a, "label", 0, 0, 300, 300);
    label->AddComponent<Text>();
    AddButton(panel, "b", 200, 200, 300, 300);  // later sibling: above a
    // This node and the three after it cover the whole screen above panel, so each would show up
    // in every raycast below if its reason for being skipped stopped working.
    Place(panel, "plain", 0, 0, 1080, 1920);    // no graphic: never hit
    Place(panel, "off", 0, 0, 1080, 1920)->AddComponent<Image>()->raycastTarget = false;
    Node* hidden = AddBlocker(panel, "hidden", 0, 0, 1080, 1920);
    hidden->SetActive(false);
    Node* disabled = AddBlocker(panel, "disabled", 0, 0, 1080, 1920);
    disabled->GetComponent<Image>()->enabled = false;

    // Later siblings come before earlier ones and children before their parent. (250, 250) lies in
    // b (200..500) as well as in a and its label (100..400); (150, 150) is outside b.
    EXPECT_EQ(Names(Input::Raycast({250, 250})), (std::vector<std::string>{"b", "label", "a", "panel"}));
    EXPECT_EQ(Names(Input::Raycast({150, 150})), (std::vector<std::string>{"label", "a", "panel"}));
    EXPECT_EQ(Names(Input::Raycast({1000, 1000})), (std::vector<std::string>{"panel"}));
    EXPECT_EQ(Input::ClickHandler(label), a) << "a label's click goes to its button";

    // Rotated and scaled nodes are hit in their own rectangle, not their bounds.
    Node* diamond = AddBlocker(root.get(), "diamond", 600, 1000, 200, 200);
    diamond->rect.pivot = {0.5f, 0.5f};
    diamond->rect.anchoredPosition = {700, 1100};
    diamond->rect.rotationZ = 45;
    // The square's half side is 100, but turned by 45 degrees its corners reach 141 from the
    // centre. 130 straight up is therefore inside it, though outside the unturned square. 90 right
    // and 90 up is the reverse: inside the unturned square, but past the slanted edge.
    EXPECT_EQ(Names(Input::Raycast({700, 1100 + 130})).front(), "diamond");
    EXPECT_EQ(Names(Input::Raycast({700 + 90, 1100 + 90})).front(), "panel");
}

TEST_F(InputScreen, CoveredButtonGetsNoClickUncoveredOneDoes) {
    Node* covered = AddButton(root.get(), "covered", 100, 100, 200, 200);
    Node* open = AddButton(root.get(), "open", 600, 100, 200, 200);
    // Covers 0..500 both ways, so it lies over all of covered (100..300) and leaves open, which
    // starts at x = 600, free.
    AddBlocker(root.get(), "blocker", 0, 0, 500, 500);
    EXPECT_FALSE(Input::Tap(covered));
    EXPECT_TRUE(Input::Tap(open));
    EXPECT_EQ(clicks, (std::vector<std::string>{"open"}));

    // A full-screen invisible overlay swallows every tap.
    Node* overlay = AddBlocker(root.get(), "overlay", 0, 0, 1080, 1920);
    EXPECT_FALSE(Input::Tap(open));
    // ... unless it is not a raycast target, or its group lets raycasts through.
    overlay->GetComponent<Image>()->raycastTarget = false;
    EXPECT_TRUE(Input::Tap(open));
    overlay->GetComponent<Image>()->raycastTarget = true;
    CanvasGroup* group = overlay->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_TRUE(Input::Tap(open));
    group->blocksRaycasts = true;
    EXPECT_FALSE(Input::Tap(open));
    // One tap before the overlay, one with raycastTarget off and one with blocksRaycasts off; the
    // two blocked taps add nothing.
    EXPECT_EQ(clicks, (std::vector<std::string>{"open", "open", "open"}));
}

TEST_F(InputScreen, GroupWithoutRaycastsLetsClicksThroughToWhatIsBelow) {
    AddButton(root.get(), "below", 0, 0, 400, 400);
    Node* popup = Place(root.get(), "popup", 0, 0, 400, 400);
    AddButton(popup, "popupBtn", 0, 0, 400, 400);
    CanvasGroup* g = popup->AddComponent<CanvasGroup>();
    EXPECT_TRUE(Input::ClickAt({200, 200}));
    // The group sits on popup but governs the button inside it, so the same point now reaches
    // below.
    g->blocksRaycasts = false;
    EXPECT_TRUE(Input::ClickAt({200, 200}));
    g->blocksRaycasts = true;
    g->interactable = false;  // still hit, but its button takes nothing: swallowed
    EXPECT_FALSE(Input::ClickAt({200, 200}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"popupBtn", "below"}));
}

TEST_F(InputScreen, ScreenMaskHolePassesClicks) {
    Node* target = AddButton(root.get(), "target", 440, 860, 200, 200);  // centred on the screen
    Node* other = AddButton(root.get(), "other", 0, 0, 200, 200);
    Node* overlay = root->CreateChild("guide");
    overlay->rect.anchorMin = {0, 0};
    overlay->rect.anchorMax = {1, 1};
    overlay->rect.sizeDelta = {0, 0};
    overlay->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
    ScreenMask* mask = overlay->AddComponent<ScreenMask>();
    // Type 0 opens a hole of size 150 around _Center. The tap on target lands exactly on the
    // screen centre (540, 960), while the centre of other, (100, 100), is far outside.
    mask->SetFloat("_MaskType", 0);
    mask->SetVector("_Center", 0, 0);  // local origin is the screen centre
    mask->SetFloat("_Silder", 150);

    EXPECT_TRUE(Input::Tap(target));
    EXPECT_FALSE(Input::Tap(other)) << "outside the hole the mask swallows the tap";
    EXPECT_EQ(Names(Input::Raycast({100, 100})).front(), "guide");
    mask->SetFloat("_MaskType", 2);  // no hole at all
    EXPECT_FALSE(Input::Tap(target));
    mask->SetFloat("_MaskType", 1);
    mask->SetFloat("_SliderX", 100);
    mask->SetFloat("_SliderY", 100);
    EXPECT_TRUE(Input::Tap(target));
    EXPECT_EQ(clicks, (std::vector<std::string>{"target", "target"}));

    // What the tutorial does with a click on the overlay: everything under it, then delivery.
    const auto hits = Input::Raycast(Input::CenterOf(other));
    // The overlay carries two graphics, the Image and the ScreenMask, and each gives a hit of its
    // own, so guide is listed twice. The ASSERT protects hits[2] below.
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"guide", "guide", "other"}));
    // DeliverClick hands the click to the given node without a new raycast, so the overlay on top
    // does not swallow it.
    EXPECT_TRUE(Input::DeliverClick(hits[2].node));
    EXPECT_EQ(clicks.back(), "other");
}

TEST_F(InputScreen, RectMaskClipsChildrenOutsideIt) {
    AddButton(root.get(), "under", 0, 0, 1080, 1920);
    Node* view = Place(root.get(), "view", 0, 500, 1080, 500);
    view->AddComponent<RectMask>();
    // Positions are relative to view, so the row spans 1100..1300 on the screen while view ends at
    // 1000. A point at 1200 is inside the row but clipped away. At y = 100 the row spans 600..800
    // and can be hit again.
    Node* row = AddButton(view, "row", 0, 600, 1080, 200);  // scrolled out above the view
    EXPECT_EQ(Names(Input::Raycast({540, 1200})), (std::vector<std::string>{"under"}));
    row->rect.anchoredPosition.y = 100;
    EXPECT_EQ(Names(Input::Raycast({540, 700})), (std::vector<std::string>{"row", "under"}));
}

TEST_F(InputScreen, ClickNeedsPressAndReleaseOnTheSameButton) {
    Node* a = AddButton(root.get(), "a", 0, 0, 300, 300);
    AddButton(root.get(), "b", 300, 0, 300, 300);
    Button* button = a->GetComponent<Button>();

    Input::PointerDown({150, 150});
    EXPECT_TRUE(button->pressed);
    Input::PointerMove({150 + Input::dragThreshold * 0.5f, 150});  // a small wobble is fine
    EXPECT_TRUE(button->pressed);
    EXPECT_TRUE(Input::PointerUp({150 + Input::dragThreshold * 0.5f, 150}));
    EXPECT_FALSE(button->pressed);

    // The press is on a (0..300) and the release on b (300..600). a has lost the press and b never
    // had one, so neither is clicked.
    Input::PointerDown({290, 150});
    Input::PointerMove({310, 150});  // onto b, beyond the threshold
    EXPECT_FALSE(button->pressed);
    EXPECT_FALSE(Input::PointerUp({310, 150}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"a"}));

    // A non-interactable button still swallows; a disabled Button component hands over to
    // the nearest one above it.
    button->interactable = false;
    Input::PointerDown({150, 150});
    EXPECT_FALSE(button->pressed) << "no pressed look without a click to come";
    EXPECT_FALSE(Input::PointerUp({150, 150}));
    // inner's Image is still the top hit at (50, 50), but its disabled Button is passed over and
    // the click climbs to a.
    Node* inner = AddButton(a, "inner", 0, 0, 100, 100);
    inner->GetComponent<Button>()->enabled = false;
    button->interactable = true;
    EXPECT_TRUE(Input::ClickAt({50, 50}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "a"}));
}

TEST_F(InputScreen, TogglesTakeClicksToo) {
    Node* n = Place(root.get(), "tick", 0, 0, 100, 100);
    n->AddComponent<Image>();
    Toggle* t = n->AddComponent<Toggle>();
    EXPECT_TRUE(Input::Tap(n));
    EXPECT_TRUE(t->isOn());
}

// A list of 20 rows of 200 in a 1000-high view (400..1400), each row a button.
class InputScroll : public InputScreen {
protected:
    void SetUp() override {
        InputScreen::SetUp();
        view = Place(root.get(), "scrollView", 0, 400, 1080, 1000);
        view->AddComponent<Image>();
        view->AddComponent<RectMask>();
        content = view->CreateChild("content");
        // Anchors and pivot at the top edge pin the content's top to the view's top, 1400, and a
        // sizeDelta of 0 in x makes it as wide as the view. Rows are placed from the content's
        // bottom: row0 at 3800 is the topmost, 1200..1400 on the screen, and row1 lies at
        // 1000..1200.
        content->rect.anchorMin = {0, 1};
        content->rect.anchorMax = {1, 1};
        content->rect.pivot = {0.5f, 1};
        content->rect.sizeDelta = {0, 4000};
        for (int i = 0; i < 20; ++i)
            AddButton(content, "row" + std::to_string(i), 0, 3800 - 200.0f * i, 1080, 200);
        sv = view->AddComponent<ScrollView>();
        sv->content = content;
    }
    // The content's top edge on the screen: 1400 at rest, and larger the further the list is
    // scrolled.
    float Top() const { return content->WorldRect().y + content->WorldRect().h; }
    void Frame() {
        // The pointer moves before the list updates, so the list sees this frame's finger position
        // and not the last one.
        Input::StepScripted(1.0f / 60.0f);
        sv->Update(1.0f / 60.0f);
    }
    Node* view = nullptr;
    Node* content = nullptr;
    ScrollView* sv = nullptr;
};

TEST_F(InputScroll, DragScrollsAndCancelsTheClick) {
    Button* row1 = content->Find("row1")->GetComponent<Button>();
    Input::PointerDown({540, 1100});  // on row1
    EXPECT_TRUE(row1->pressed);
    Input::PointerMove({540, 1110});
    EXPECT_FLOAT_EQ(Top(), 1400) << "within the threshold nothing scrolls";
    Input::PointerMove({540, 1400});
    EXPECT_FALSE(row1->pressed);
    EXPECT_EQ(Input::DraggedScrollView(), sv);
    // 1400 - 1100 = 300 from the press, added to the resting 1400. The distance spent within the
    // threshold is not lost.
    EXPECT_FLOAT_EQ(Top(), 1700) << "the content follows the pointer from the press";
    EXPECT_FALSE(Input::PointerUp({540, 1400}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(sv->dragging);

    // A tap on a moving list stops it and clicks what is under the finger.
    sv->velocity = {0, 2000};
    EXPECT_TRUE(Input::ClickAt({540, 1200}));  // row2 now spans 1100..1300
    EXPECT_FALSE(sv->IsMoving());
    EXPECT_EQ(clicks, (std::vector<std::string>{"row2"}));
}

TEST_F(InputScroll, ScriptedDragMovesOverFramesThenFlings) {
    Node* row0 = content->Find("row0");
    // 600 units in 0.2 s are 12 frames of 50 units each.
    Input::Drag(row0, 0, 600, 0.2f);  // upwards, 3000 units a second
    int frames = 0;
    while (Input::ScriptedDragActive()) {
        Frame();
        ++frames;
        // Ends the test if the scripted drag never finishes, instead of looping forever.
        ASSERT_LT(frames, 100);
        // The finger moves 50 a frame; the list follows it exactly while held.
        if (Input::ScriptedDragActive()) { EXPECT_NEAR(Top(), 1400 + 50.0f * frames, 0.01f) << frames; }
    }
    EXPECT_EQ(frames, 12);
    // The drag alone brings the top to 1400 + 600 = 2000; what goes beyond that is the fling,
    // which begins in the frame that lifts the finger.
    EXPECT_GT(Top(), 2000);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(sv->IsMoving()) << "the fling goes on after the finger lifts";
    const float released = Top();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GT(Top(), released + 100);

    // Wheel over the list scrolls it; over the blocker above it, nothing.
    sv->StopMovement();
    const float before = Top();
    Input::Wheel({540, 900}, -1);
    EXPECT_FLOAT_EQ(Top(), before + sv->wheelStep);
    AddBlocker(root.get(), "blocker", 0, 0, 1080, 1920);
    // The wheel goes by the topmost hit, now the blocker, so the position stays where the first
    // turn left it.
    Input::Wheel({540, 900}, -1);
    EXPECT_FLOAT_EQ(Top(), before + sv->wheelStep);
}

TEST_F(InputScreen, InteractableSliderFollowsThePointer) {
    Node* bar = Place(root.get(), "bar", 100, 100, 400, 40);
    bar->AddComponent<Image>();
    Slider* s = bar->AddComponent<Slider>();
    Input::ClickAt({300, 120});
    EXPECT_FLOAT_EQ(s->value(), 0.0f) << "a plain progress bar ignores the pointer";
    s->interactable = true;
    Input::PointerDown({200, 120});
    // The bar spans x = 100..500, so 200 is (200 - 100) / 400 = 0.25. The slider keeps following
    // once pressed: 900 is well off the bar and is clamped to 1.
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    Input::PointerMove({400, 120});
    EXPECT_FLOAT_EQ(s->value(), 0.75f);
    Input::PointerMove({900, 120});
    EXPECT_FLOAT_EQ(s->value(), 1.0f);
    Input::PointerUp({900, 120});
}

TEST_F(InputScreen, PressedNodeDestroyedBeforeRelease) {
    Node* a = AddButton(root.get(), "a", 0, 0, 300, 300);
    Node* below = AddButton(root.get(), "below", 0, 0, 300, 300);
    // Added last, below would lie on top of a. Moving it to the front of the sibling list puts it
    // underneath, so the press goes to a and the release finds below, which was never pressed.
    below->SetAsFirstSibling();
    Input::PointerDown({150, 150});
    a->Destroy();
    Node::FlushDestroyed();
    EXPECT_FALSE(Input::PointerUp({150, 150})) << "the press belonged to a node that is gone";
    EXPECT_TRUE(clicks.empty());

    // A listener that destroys its own button and taps again is safe.
    Node* b = AddButton(root.get(), "b", 500, 0, 300, 300);
    // Runs after the listener from AddButton, which has already logged "b". (650, 150) is b's own
    // centre; if a node waiting for destruction still took clicks, this listener would call itself
    // again and again.
    b->GetComponent<Button>()->AddListener([b] {
        b->Destroy();
        Input::ClickAt({650, 150});
    });
    EXPECT_TRUE(Input::Tap(b));
    Node::FlushDestroyed();
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"})) << "a node waiting for destruction takes no click";

    // The root going away leaves the pointer on nothing.
    Input::PointerDown({150, 150});
    // Input has to notice by itself that its root is gone, since nobody calls SetRoot here; the
    // press it remembered then has no node to click.
    root.reset();
    EXPECT_EQ(Input::Root(), nullptr);
    EXPECT_FALSE(Input::PointerUp({150, 150}));
}
