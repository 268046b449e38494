#pragma once

#include <string>
#include <vector>

class Model;

// Checked at every start, after the tables are read and before anything is shown: every named
// parameter of "Data/global" the game uses is there and within its range, the tables the game
// cannot run without have what they need, and every template the game builds is there and reads.
// A fault throws DataTableError (tables) or TemplateError (templates) naming the file, the line
// and the field, so a broken build is refused at start instead of failing mid-game.
class TableCheck {
public:
    static void Run(const Model& model);

    // Templates the game builds unconditionally or on a common path (a company's backdrop is
    // added from "Data/upgrade").
    static const std::vector<std::string>& NeededTemplates();
};
