// Time to draw a busy main-screen-like frame (about 300 nodes, 60 labels) with the software
// renderer on the 1080x1920 reference surface, after warm-up; and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenMask.h"
#include "engine/ui/Text.h"

namespace {
// Atomic because operator new can be called from several threads. It only grows; frees are not
// subtracted.
std::atomic<long long> gAllocations{0};
}  // namespace

// Counted allocations; kept out of line so the compiler does not pair malloc/free with new/delete
// at call sites.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // The default array and nothrow forms of new forward here, so they are counted too. Direct
    // malloc calls and over-aligned new are not.
    ++gAllocations;
    // malloc(0) may return null, which would be mistaken for running out of memory, so an empty
    // request takes one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
// The sized form needs its own replacement so that both ways of deleting end in free, matching the
// malloc above.
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

// Totals for the scene being built, raised by Add and Label and reset by BusyScene. They also end
// up in the reported counters.
int gNodes = 0;
int gTexts = 0;

// Places a child of fixed size around one anchor point, since both anchors get the same value. The
// node belongs to the tree under its parent; the returned pointer is only for further setup.
Node* Add(Node* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
    Node* n = parent->CreateChild(name);
    n->rect.anchorMin = n->rect.anchorMax = anchor;
    n->rect.anchoredPosition = pos;
    n->rect.sizeDelta = size;
    ++gNodes;
    return n;
}
Image* Img(Node* n, const std::string& sprite, Color c = {1, 1, 1, 1}) {
    auto* img = n->AddComponent<Image>();
    img->sprite = sprite;
    img->color = c;
    return img;
}
Text* Label(Node* n, const std::string& s, int size, Color c = {0.12f, 0.16f, 0.27f, 1}) {
    auto* t = n->AddComponent<Text>();
    t->SetText(s);
    t->fontSize = size;
    t->color = c;
    ++gTexts;
    return t;
}

// Builds the whole tree and returns its owner. goldOut must not be null; it receives the first
// currency label, which stays valid only while the returned root lives.
std::unique_ptr<Node> BusyScene(Text** goldOut) {
    // The filler loop at the end stops on gNodes, so a count left from an earlier benchmark would
    // leave this scene short of sparkles.
    gNodes = gTexts = 0;
    auto root = std::make_unique<Node>("root");
    root->rect.anchorMin = {0, 0};
    root->rect.anchorMax = {1, 1};
    root->rect.sizeDelta = {0, 0};
    Node* bg = Add(root.get(), "bg", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    Img(bg, "", {1.0f, 0.957f, 0.863f, 1});

    Node* top = Add(root.get(), "top", {0.5f, 1}, {0, -80}, {1080, 160});
    Img(top, "", {0.12f, 0.16f, 0.27f, 1});
    const char* currencies[] = {"demo_coin", "demo_star", "demo_dot"};
    for (int i = 0; i < 3; ++i) {
        Img(Add(top, "icon" + std::to_string(i), {0, 0.5f}, {70.0f + i * 340, 0}, {80, 80}), currencies[i]);
        Text* t = Label(Add(top, "value" + std::to_string(i), {0, 0.5f}, {220.0f + i * 340, 0}, {200, 80}),
                        i == 0 ? "1.23K" : std::to_string(1234 * (i + 1)), 52, {1, 0.89f, 0.48f, 1});
        t->bold = true;
        if (i == 0) *goldOut = t;
    }

    // The company list: a clipped viewport of cards.
    Node* list = Add(root.get(), "list", {0.5f, 0.5f}, {0, -40}, {1040, 1400});
    list->AddComponent<RectMask>();
    // Cards are 124 high at a pitch of 130. Row 10 is placed at -1380 in a viewport 1400 high, so
    // with a centred pivot it reaches -1442 and the mask has something to cut.
    for (int r = 0; r < 11; ++r) {
        Node* card = Add(list, "row" + std::to_string(r), {0.5f, 1}, {0, -80.0f - r * 130}, {1000, 124});
        Img(card, "demo_row");
        Img(Add(card, "head", {0, 0.5f}, {70, 0}, {100, 100}), "demo_coin");
        Label(Add(card, "name", {0, 0.5f}, {300, 30}, {300, 50}), "公司 " + std::to_string(r + 1) + " 小吃摊",
              36);
        // This text is the same in all eleven rows, while the names above differ by their number.
        Label(Add(card, "income", {0, 0.5f}, {300, -25}, {300, 44}), "每秒 12.5K Gold", 30);
        Node* bar = Add(card, "bar", {0, 0.5f}, {620, 0}, {200, 36});
        Img(bar, "demo_bar_bg");
        Image* fill = Img(Add(bar, "fill", {0.5f, 0.5f}, {0, 0}, {200, 36}), "demo_bar_fill");
        fill->type = ImageType::Filled;
        // Runs from empty in row 0 to full in row 10, so both ends of the fill and nine partial
        // widths are drawn.
        fill->fillAmount = 0.1f * r;
        Node* btn = Add(card, "upLvBtn", {1, 0.5f}, {-90, 0}, {150, 96});
        Img(btn, "demo_button");
        btn->AddComponent<Button>();
        Label(Add(btn, "label", {0.5f, 0.5f}, {0, 4}, {150, 60}), "升级", 34, {1, 1, 1, 1})->bold = true;
        Img(Add(card, "dot", {1, 1}, {-20, -20}, {36, 36}), "demo_dot");
        Node* clock = Add(card, "clock", {0, 0.5f}, {160, 0}, {64, 64});
        Image* c = Img(clock, "demo_clock");
        c->type = ImageType::Filled;
        c->fillMethod = FillMethod::Radial360;
        // Goes from 0.1 to 0.8, so each row draws a different partial sector and none is empty or
        // full.
        c->fillAmount = 0.07f * r + 0.1f;
    }

    // An open panel with lines of small print (its group is at full alpha once it has faded in).
    Node* panel = Add(root.get(), "panel", {0.5f, 0.5f}, {0, 200}, {700, 760});
    panel->AddComponent<CanvasGroup>();
    Img(panel, "demo_panel");
    // The number makes each of the 14 texts distinct. The last line sits at -684, within the
    // panel's height of 760.
    for (int i = 0; i < 14; ++i)
        Label(Add(panel, "line" + std::to_string(i), {0.5f, 1}, {0, -60.0f - i * 48}, {640, 44}),
              "第 " + std::to_string(i + 1) + " 条 <color=#E0463A>提示</color> tip line", 30);

    // Bottom bar buttons.
    Node* bottom = Add(root.get(), "bottom", {0.5f, 0}, {0, 90}, {1080, 180});
    Img(bottom, "", {0.2f, 0.28f, 0.43f, 1});
    for (int i = 0; i < 6; ++i) {
        Node* b = Add(bottom, "btn" + std::to_string(i), {0, 0.5f}, {90.0f + i * 180, 10}, {150, 120});
        Img(b, "demo_box");
        Img(Add(b, "icon", {0.5f, 0.5f}, {0, 14}, {64, 64}), "demo_star");
        Label(Add(b, "label", {0.5f, 0}, {0, 20}, {150, 40}), "商店", 28);
    }
    // Sparkles and coins scattered on top until the scene has about 300 nodes.
    for (int i = 0; gNodes < 300; ++i) {
        // The fixed scene has 153 nodes, so 147 are added here. Positions come from i alone and
        // repeat on each run: i = 11 lands at x = 40 + 1067 % 1000 = 107 and y = 300 + 1991 % 1400
        // = 891.
        Node* s = Add(root.get(), "fx" + std::to_string(i), {0, 0},
                      {40.0f + (i * 97) % 1000, 300.0f + (i * 181) % 1400}, {48, 48});
        Img(s, i % 2 ? "demo_coin" : "demo_star");
        // Every third sprite is tilted, so rotated and upright drawing are both measured.
        s->rect.rotationZ = (i % 3 == 0) ? 20.0f : 0.0f;
    }
    return root;
}

// Shared body of the three benchmarks: builds a scene, warms the renderer up, then times one Draw
// per iteration. The flags add a text change per frame or a mask over everything else.
void Run(benchmark::State& state, bool changingLabel, bool dimmed = false) {
    auto renderer = Renderer::Offscreen();
    Text* gold = nullptr;
    auto root = BusyScene(&gold);
    if (dimmed) {
        // A modal panel's full-screen dimming with a hole (the tutorial's pointer).
        Node* mask = Add(root.get(), "mask", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
        auto* m = mask->AddComponent<ScreenMask>();
        m->SetFloat("_MaskType", 0);
        m->SetFloat("_Silder", 120);
        m->SetVector("_Center", 200, -300);
    }
    for (int i = 0; i < 10; ++i) renderer->Draw(root.get());  // warm-up: every texture made
    long long frames = 0;
    // Read after the warm-up, so building the scene and the first draws stay out of the per-frame
    // figure.
    const long long before = gAllocations.load();
    for (auto _ : state) {
        // Gives 1000K to 1999K and then starts over, so the text differs from the previous frame's
        // while its length stays at five characters. The string work is part of the measured time
        // and allocations.
        if (changingLabel) gold->SetText(std::to_string(1000 + frames % 1000) + "K");
        renderer->Draw(root.get());
        ++frames;
    }
    // 300, or 301 with the mask, which also goes through Add. The root is created directly and is
    // not counted.
    state.counters["nodes"] = gNodes;
    state.counters["texts"] = gTexts;
    // Stays at zero if the loop never ran, avoiding a division by zero.
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames) : 0.0;
}

// The baseline: nothing in the scene changes between draws.
void BM_DrawBusyFrame(benchmark::State& state) {
    Run(state, false);
}
// Compared with the baseline, this shows what one changing label adds to a frame.
void BM_DrawBusyFrameWithChangingGold(benchmark::State& state) {
    Run(state, true);
}

void BM_DrawBusyFrameUnderScreenMask(benchmark::State& state) {
    Run(state, false, true);
}

BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBusyFrameWithChangingGold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBusyFrameUnderScreenMask)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
