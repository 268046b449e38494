#pragma once

namespace engine {
class Node;
}

// The contract being sealed when a rival is bought: the sheet fades in, the seal comes down onto
// it, and after a short pause the red stamp appears and the seal lifts. It stays until the
// acquisition report that follows it is closed.
class ContractPanel {
public:
    explicit ContractPanel(engine::Node* transform);  // the "Prefabs/contractPanel" clone: opens at once
    ~ContractPanel();
    ContractPanel(const ContractPanel&) = delete;
    ContractPanel& operator=(const ContractPanel&) = delete;

    engine::Node* transform = nullptr;
    engine::Node* seal = nullptr;
    engine::Node* success = nullptr;

    // Closes and discards the scene.
    void ClosePanel();

    static constexpr float fadeSeconds = 0.3f;
    static constexpr float sealSeconds = 0.5f;
    static constexpr float pauseSeconds = 0.2f;
    static constexpr float sealDownY = 60.0f;

private:
    bool closed_ = false;
};
