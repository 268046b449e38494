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

// Reads a table "Data/<name>": the text is split at line feeds; the first piece (a header, "["
// in the JSON-array form) and the last piece (after the final line feed, normally empty) are
// skipped, so a record on a last line without a line feed is lost. Every other line is one JSON
// object; a trailing comma is allowed (so a file can also be a JSON array), and blank lines and a
// closing "]" line are ignored. Throws DataTableError naming the table and the line number.
struct DataTableLine {
    int lineNumber;  // 1-based, in the file
    nlohmann::json value;
};
std::vector<DataTableLine> ReadDataTable(const std::string& resourceName);
// The same for a table's text already read (`resourceName` names it in errors).
std::vector<DataTableLine> ParseDataTable(const std::string& text, const std::string& resourceName);
