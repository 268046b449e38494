/*
 * Declares the panel that holds one pending speed-up purchase between opening and confirming: its
 * currency, its price and the action to run after payment.
 */
#pragma once

#include <functional>

#include "core/BigNum.h"
#include "economy/TimeReduction.h"

namespace engine {
class Node;
class Text;
class Image;
}  // namespace engine

// The small "加速" (speed up) confirmation window ("Prefabs/NX/reduceTimePanel").
class ReduceTimePanel {
public:
    explicit ReduceTimePanel(engine::Node* transform);
    ReduceTimePanel(const ReduceTimePanel&) = delete;
    ReduceTimePanel& operator=(const ReduceTimePanel&) = delete;

    void OpenPanel(TimeReduction::Currency currency, const Big& price, int count, std::function<void()> callBack);
    void ClosePanel();
    void OnClick();

    engine::Node* transform;
    TimeReduction::Currency currency = TimeReduction::Currency::money;
    // Charged only when currency is gold; money and bricks use price instead.
    Big goldPrice{0, 0};
    int price = 0;
    std::function<void()> callBack;
    engine::Image* icon = nullptr;
    engine::Text* priceText = nullptr;
};
