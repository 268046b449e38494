/*
 * Drives one achievement row: the constructor finds the row's widgets and writes the texts that
 * stay fixed, and Refresh redraws the bar, progress text and icon from the rules. ShowCompleted
 * can also be called directly with isNew to raise the new mark, which DropNewMark takes down for
 * good. The row keeps pointers to the record and the rules, so both must outlive it.
 */
#include "progression/AchievementItem.h"

#include <fmt/format.h>

#include "core/Model.h"
#include "core/Tr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/Achievements.h"
#include "screens/Require.h"

namespace {
// A table text used as a format; a text that is no valid format shows as it stands.
std::string FormatText(const std::string& format, const std::string& value) {
    try {
        return fmt::format(fmt::runtime(format), value);
    } catch (const fmt::format_error&) {
        return format;
    }
}
}  // namespace

AchievementItem::AchievementItem(engine::Node* row, const Achievement& record, const Achievements& book)
    : transform(row), ach(&record), rules(&book) {
    const Model& model = *Model::instance;
    sliderText = RequireComponent<engine::Text>(row, "slider/Text");
    slider = RequireComponent<engine::Slider>(row, "slider");
    icon = RequireComponent<engine::Image>(row, "icon");
    lockGo = RequireNode(row, "lock");
    newGo = RequireNode(row, "new");
    icon->SetSprite(record.picUnlock);
    RequireComponent<engine::Text>(row, "name")->SetText(model.GetText(record.name));
    std::string goal;
    // Gold goals are big numbers, kept for Refresh to print beside the current gold; other types
    // use the plain integer condition.
    if (record.type == Achievements::GetGold) {
        goldConditon = Achievements::GoldGoal(record);
        goal = BigNum::Show(goldConditon);
    } else {
        goal = std::to_string(record.condition);
    }
    RequireComponent<engine::Text>(row, "condition/Text")->SetText(FormatText(model.GetText(record.desc), goal));
    const int company = rules->RewardedCompany(record);
    // A single company's name is text 10001 + company, so company 2 reads text 10003.
    const std::string who = company == Achievements::allCompanies ? Tr("全体公司") : model.GetText(10001 + company);
    RequireComponent<engine::Text>(row, "reward/Text")
        ->SetText(fmt::format(fmt::runtime(Tr("{0}收益x{1}")), who, rules->Buff()));
    newGo->SetActive(false);
}

void AchievementItem::Refresh(const Big& gold) {
    const Achievements::Progress p = rules->ProgressOf(ach->id);
    if (p.done) {
        // Passes false because a refresh only redraws a known state; a mark already raised stays
        // up.
        ShowCompleted(false);
        return;
    }
    ActiveIcon(false);
    if (ach->type == Achievements::GetGold) {
        // The bar stays empty; the text follows the gold.
        slider->SetValue(0.0f);
        sliderText->SetText(fmt::format("{0}/{1}", BigNum::Show(gold), BigNum::Show(goldConditon)));
        return;
    }
    // Cast before dividing: 3 of 4 gives 0.75, where integer division would give 0.
    slider->SetValue(static_cast<float>(p.count) / static_cast<float>(p.goal));
    sliderText->SetText(fmt::format("{0}/{1}", p.count, p.goal));
}

void AchievementItem::ShowCompleted(bool isNew) {
    slider->SetValue(1.0f);
    sliderText->SetText(Tr("已完成"));
    ActiveIcon(true);
    if (isNew && !newDropped_) newGo->SetActive(true);
}

void AchievementItem::ActiveIcon(bool active) {
    icon->color = active ? engine::Color{1, 1, 1, 1} : engine::Color{0.2f, 0.2f, 0.2f, 1};
    lockGo->SetActive(!active);
}

void AchievementItem::DropNewMark() {
    // Returns before setting newDropped_, so a call made before the mark was raised does not
    // suppress it later.
    if (!newGo->ActiveSelf()) return;
    newGo->SetActive(false);
    newDropped_ = true;
}
