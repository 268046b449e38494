/*
 * Shows or hides a strip by polling PrefStore::WriteFailing(), so Update has to be called
 * regularly.
 */
#include "screens/SaveBanner.h"

#include "core/Tr.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "screens/Require.h"

SaveBanner::SaveBanner(engine::Node* node) : transform(node) {
    des_ = RequireComponent<engine::Text>(transform, "des");
    des_->SetText(Tr("存档无法写入：之后的进度还没有保存。游戏会一直重试，请检查磁盘空间和存档文件夹。"));
    transform->SetActive(false);
}

void SaveBanner::Update() {
    const bool failing = engine::PrefStore::WriteFailing();
    // SetActive runs only when the state flips; shown_ starts false to match the node hidden by
    // the constructor.
    if (failing != shown_) {
        shown_ = failing;
        transform->SetActive(failing);
    }
    // Panels opened later stack above it; it stays on top.
    if (shown_ && !transform->IsLastSibling()) transform->SetAsLastSibling();
}
