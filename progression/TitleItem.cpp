/*
 * Fills one row of the titles list from a title record. The constructor finds the row's parts and
 * hides both marks, and ChangeItem then writes the texts and shows the mark that fits the current
 * level. TitleText is static so that other screens can print a title the same way.
 */
#include "progression/TitleItem.h"

#include <fmt/format.h>

#include "core/Model.h"
#include "core/Tr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "screens/Require.h"

// The row keeps the address of the record, so the title table must outlive it.
TitleItem::TitleItem(engine::Node* row, const Title& record) : title(&record), transform(row), index(record.id) {
    rightText = RequireComponent<engine::Text>(row, "rightText");
    leftText = RequireComponent<engine::Text>(row, "leftText");
    chooseImg = RequireNode(row, "chooseImg");
    unChooseImg = RequireNode(row, "unChooseImg");
    chooseImg->SetActive(false);
    unChooseImg->SetActive(false);
}

std::string TitleItem::TitleText(const Title& title) {
    const auto text = Model::instance->lanDic.find(title.name);
    // A name key with no entry in the language table gives an empty name instead of an error.
    const std::string name = text != Model::instance->lanDic.end() ? text->second : "";
    if (title.level <= 0) return name;
    // "路边摊主2"; in languages written with spaces, "Street Vendor 2".
    return fmt::format(fmt::runtime(TrLanguage() == "Chinese" ? "{0}{1}" : "{0} {1}"), name, title.level);
}

void TitleItem::ChangeItem(int currentLevel) {
    rightText->SetText(TitleText(*title));
    leftText->SetText(BigNum::Show(title->income));
    // Exactly one of the two marks is active after this call, whatever the level.
    chooseImg->SetActive(index == currentLevel);
    unChooseImg->SetActive(index != currentLevel);
}
