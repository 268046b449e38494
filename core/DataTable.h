#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// A data table that cannot be read; the message names the table and the line.
class DataTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a table "Data/<name>": split at line feeds, the first and the last line skipped, every
// other line one JSON object (a trailing comma allowed, so the file is a JSON array too). Blank lines in between are skipped too (an editor's trailing
// newline must not break a table). Throws DataTableError naming the table and line number.
struct DataTableLine {
    int lineNumber;  // 1-based, in the file
    nlohmann::json value;
};
std::vector<DataTableLine> ReadDataTable(const std::string& resourceName);
