#include "core/DataTable.h"

#include "engine/assets/Resources.h"

std::vector<DataTableLine> ReadDataTable(const std::string& resourceName) {
    auto text = engine::Resources::LoadText(resourceName);
    if (!text) throw DataTableError("data table " + resourceName + " not found");
    return ParseDataTable(*text, resourceName);
}

std::vector<DataTableLine> ParseDataTable(const std::string& whole, const std::string& resourceName) {
    const std::string* text = &whole;
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text->size()) {
        size_t nl = text->find('\n', start);
        if (nl == std::string::npos) {
            lines.push_back(text->substr(start));
            break;
        }
        lines.push_back(text->substr(start, nl - start));
        start = nl + 1;
    }
    // The first piece is a header and the last piece (after the final line feed, normally
    // empty) is skipped: a record on a last line without a line feed is lost, as the format says.
    std::vector<DataTableLine> rows;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        std::string line = lines[i];
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        // Rows may carry the comma that makes the whole file a JSON array.
        if (!line.empty() && line.back() == ',') line.pop_back();
        // Blank lines and the closing bracket of the JSON-array form are not records.
        if (line.find_first_not_of(" \t") == std::string::npos || line == "]") continue;
        try {
            auto value = nlohmann::json::parse(line);
            if (!value.is_object()) throw DataTableError("not a JSON object");
            rows.push_back({static_cast<int>(i + 1), std::move(value)});
        } catch (const std::exception& e) {
            throw DataTableError("data table " + resourceName + " line " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    return rows;
}
