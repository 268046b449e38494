/*
 * Writes small tables into a temporary Resources root and checks which lines ReadDataTable turns
 * into records and how it reports a bad one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/DataTable.h"
#include "engine/assets/Resources.h"

namespace {
class DataTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::Resources::Root();
        dir_ = std::filesystem::temp_directory_path() / ("tycoon_table_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "data");
        engine::Resources::SetRoot(dir_.string());
    }
    void TearDown() override {
        engine::Resources::SetRoot(previous_);
        std::filesystem::remove_all(dir_);
    }
    // Binary mode keeps the \r\n of the CRLF case as written on each platform.
    void Write(const std::string& text) { std::ofstream(dir_ / "data" / "t.txt", std::ios::binary) << text; }
    std::filesystem::path dir_;
    std::string previous_;
};
}  // namespace

// The text is cut at line feeds and the first and last pieces are dropped. A final line feed
// leaves an empty last piece, so no record is lost; in the array form the dropped piece is the
// bracket or what follows it.
TEST_F(DataTableTest, HeaderAndLastPieceAreSkipped) {
    struct Case {
        const char* text;
        size_t records;
    } cases[] = {
        {"header\n{\"id\":0}\n{\"id\":1}\n", 2},      // ends with a line feed: nothing lost
        {"header\n{\"id\":0}\n{\"id\":1}", 1},        // no final line feed: the last record is lost
        {"[\n{\"id\":0},\n{\"id\":1}\n]\n", 2},       // the JSON-array form
        {"[\r\n{\"id\":0},\r\n\r\n{\"id\":1}\r\n]", 2},  // CRLF and a blank line
        {"header only", 0},
    };
    for (const Case& c : cases) {
        Write(c.text);
        EXPECT_EQ(ReadDataTable("Data/t").size(), c.records) << c.text;
    }
}

TEST_F(DataTableTest, MalformedLineNamesTableAndLine) {
    Write("[\n{\"id\":0},\n{\"id\":1,,},\n]\n");
    try {
        ReadDataTable("Data/t");
        FAIL() << "a malformed line must stop loading";
    } catch (const DataTableError& e) {
        EXPECT_NE(std::string(e.what()).find("Data/t line 3"), std::string::npos) << e.what();
    }
    EXPECT_THROW(ReadDataTable("Data/missing"), DataTableError);
}
