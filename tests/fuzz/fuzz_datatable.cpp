// A data table's text through the line reader and every record parser the game has: any
// input either loads or is refused with DataTableError, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/ConfigRecords.h"
#include "core/DataTable.h"

namespace {
// Each record type gets its own try block, so a refusal by one parser does not keep the next from
// seeing the same row. Only DataTableError is absorbed; another exception type escapes and ends
// the run as a finding.
template <class Record>
void Try(const nlohmann::json& j) {
    try {
        (void)Record::FromJson(j);
    } catch (const DataTableError&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<DataTableLine> rows;
    try {
        rows = ParseDataTable(text, "Data/fuzz");
    } catch (const DataTableError&) {
        // Refused text counts as a normal outcome, so the input ends here and no row reaches the
        // record parsers.
        return 0;
    }
    for (const DataTableLine& row : rows) {
        const nlohmann::json& j = row.value;
        Try<Language>(j);
        Try<Global>(j);
        Try<ItemLv>(j);
        Try<Target>(j);
        Try<Invest>(j);
        Try<Achievement>(j);
        Try<Billboard>(j);
        Try<Item>(j);
        Try<Street>(j);
        Try<FuncUnlock>(j);
        Try<Recruitment>(j);
        Try<Express>(j);
        Try<Title>(j);
        Try<Name>(j);
        Try<RandomReward>(j);
        Try<FinalAim>(j);
        Try<DailyTask>(j);
        Try<TradeWar>(j);
        Try<ECRandomName>(j);
        Try<ECReward>(j);
        Try<GuideForm>(j);
        // AsInt runs only when both conversions before it succeed. The two standard exceptions are
        // accepted for this block alone; thrown inside Try, they would end the run.
        try {
            (void)ConversionFromJson(j);
            Global g = Global::FromJson(j);
            (void)g.AsInt();
        } catch (const DataTableError&) {
        } catch (const std::invalid_argument&) {
        } catch (const std::out_of_range&) {
        }
    }
    return 0;
}
