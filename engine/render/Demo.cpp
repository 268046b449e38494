/*
 * Runs one UI template as a small live program. RunDemoWindow sets up a window and renderer,
 * instantiates the template under a local root node and lets Wire connect the controls to the
 * nodes they affect. Its loop then takes window events, feeds them to Input, updates the
 * components, flushes destroyed nodes, draws and presents, in that order. Input holds the address
 * of the local root while the loop runs, so it is reset before the function returns.
 */
#include "engine/render/Demo.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiComponents.h"

namespace engine {

namespace {

// Walks depth first, a node's components before its children. An inactive node cuts off its whole
// subtree, while a disabled component is skipped alone and the children still run.
void UpdateComponents(Node* node, float dt) {
    if (!node->ActiveSelf()) return;
    for (const auto& c : node->Components())
        if (c->enabled) c->Update(dt);
    for (int i = 0; i < node->ChildCount(); ++i) UpdateComponents(node->Child(i), dt);
}

// Gives null when the path leads to no node. Callers test the result, so a template lacking a
// control leaves that control unwired.
template <class T>
T* ComponentAt(Node* root, const std::string& path) {
    Node* n = root->Find(path);
    return n ? n->GetComponent<T>() : nullptr;
}

// Hooks the demo's controls to what they show.
void Wire(Node* demo) {
    // The listeners below capture raw pointers into the node tree, so the nodes they name must
    // still exist whenever a control calls back.
    auto* clicks = ComponentAt<Text>(demo, "clicks");
    if (auto* button = ComponentAt<Button>(demo, "button"); button && clicks) {
        // Shared ownership keeps the counter alive after Wire returns, and copies of the listener
        // still count together.
        auto count = std::make_shared<int>(0);
        button->AddListener([clicks, count] {
            ++*count;
            clicks->SetText("点击 " + std::to_string(*count) + " 次 · " + std::to_string(*count) + " clicks");
        });
    }
    Node* mask = demo->Find("mask");
    if (auto* toggle = ComponentAt<Toggle>(demo, "toggle"); toggle && mask) {
        // The listener hears later changes, so the toggle's starting state is copied to the mask
        // here.
        mask->SetActive(toggle->isOn());
        toggle->AddListener([mask](bool on) { mask->SetActive(on); });
    }
    auto* hFill = ComponentAt<Image>(demo, "fills/hBar/fill");
    auto* vFill = ComponentAt<Image>(demo, "fills/vBar/fill");
    auto* clock = ComponentAt<Image>(demo, "fills/clock/fill");
    auto* clockLabel = ComponentAt<Text>(demo, "fills/clock/label");
    auto* barLabel = ComponentAt<Text>(demo, "fills/hBarLabel");
    if (auto* slider = ComponentAt<Slider>(demo, "slider")) {
        // Copies the pointers, not the widgets. They are tested inside because a template may have
        // some of the bars and labels but not others.
        slider->AddListener([=](float v) {
            const int percent = static_cast<int>(std::lround(v * 100));
            if (hFill) hFill->fillAmount = v;
            if (vFill) vFill->fillAmount = v;
            if (clock) clock->fillAmount = v;
            if (clockLabel) clockLabel->SetText(std::to_string(percent) + "%");
            if (barLabel) barLabel->SetText("进度 Progress " + std::to_string(percent) + "%");
        });
    }
    if (Node* content = demo->Find("list/viewport/content")) {
        const char* kinds[] = {"小吃摊 Stall", "报亭 Kiosk", "花店 Florist",
                               "面馆 Noodles", "书店 Books", "超市 Market"};
        // The six kinds repeat: row 7 (i = 6) takes the first one again. Dots show on rows 1, 4, 7
        // and so on.
        for (int i = 0; i < content->ChildCount(); ++i) {
            auto* name = ComponentAt<Text>(content->Child(i), "name");
            if (name) name->SetText(std::to_string(i + 1) + ". " + kinds[i % 6]);
            if (Node* dot = content->Child(i)->Find("dot")) dot->SetActive(i % 3 == 0);
        }
    }
}

void Feed(const WindowEvents& events) {
    for (const PointerEvent& p : events.pointer) {
        switch (p.kind) {
            case PointerEvent::Down:
                Input::PointerDown(p.position);
                break;
            case PointerEvent::Move:
                Input::PointerMove(p.position);
                break;
            case PointerEvent::Up:
                Input::PointerUp(p.position);
                break;
        }
    }
    if (events.wheel != 0.0f) Input::Wheel(events.wheelPosition, events.wheel);
}

}  // namespace

int RunDemoWindow(const DemoOptions& options) {
    // Component types must be registered before Instantiate below; finding "Image" is taken to
    // mean the whole set is already there.
    if (!Templates::HasComponent("Image")) RegisterUiComponents();
    Window window(Window::Options{options.headless});
    // Declared after the window, so it is destroyed first. Offscreen reports failure by throwing
    // and ForWindow by returning null; both end at the null test below.
    std::unique_ptr<Renderer> renderer;
    try {
        renderer = options.headless ? Renderer::Offscreen() : Renderer::ForWindow(window);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
    if (!renderer) {
        Log::Error("demo: nothing to draw into");
        return 1;
    }
    Node root("root");
    root.rect.anchorMin = {0, 0};
    root.rect.anchorMax = {1, 1};
    root.rect.sizeDelta = {0, 0};
    Node* demo = nullptr;
    try {
        demo = Templates::Instantiate(options.templateName, &root);
    } catch (const TemplateError& e) {
        Log::Error(std::string("demo: ") + e.what());
        return 1;
    }
    Wire(demo);
    Input::Reset();
    Input::SetRoot(&root);

    // With no count given, a headless run gets 1 frame and a windowed run gets 0, which the loop
    // reads as endless.
    const int frames = options.frames > 0 ? options.frames : (options.headless ? 1 : 0);
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 0; frames == 0 || frame < frames; ++frame) {
        const WindowEvents& events = window.PumpEvents();
        if (events.quitRequested) break;
        Feed(events);
        // A windowed step is capped at 0.1 s, so a 3 s stall moves animations on by 0.1 s.
        const Uint64 now = SDL_GetPerformanceCounter();
        // Fixed steps when headless, so a screenshot does not depend on the machine's speed.
        const float dt = options.headless
                             ? 1.0f / 60.0f
                             : std::min(0.1f, static_cast<float>(now - last) / static_cast<float>(freq));
        // Updated before the suspended test, so time spent in the background does not pile up into
        // the first step afterwards.
        last = now;
        if (window.Suspended()) {
            SDL_Delay(50);  // in the background: draw nothing, wait for the window to come back
            continue;
        }
        UpdateComponents(&root, dt);
        // Sits between the update walk and the draw walk, so neither recursion is holding pointers
        // into the tree while this runs.
        Node::FlushDestroyed();
        renderer->Draw(&root);
        const bool lastFrame = frames > 0 && frame + 1 == frames;
        // Taken before Present, because SDL leaves the back buffer's contents undefined once it
        // has been presented.
        if (lastFrame && !options.screenshot.empty()) {
            std::string why;
            if (!renderer->Screenshot(options.screenshot, &why)) Log::Error("demo: " + why);
        }
        renderer->Present();
    }
    Input::Reset();
    return 0;
}

}  // namespace engine
