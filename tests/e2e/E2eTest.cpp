// Runs every driver script in tests/e2e/ through the real binary, headless, on a fresh save
// folder, and compares what it prints with the script's .expected file (when there is one) and
// its exit status with the line "# status: N" (0 when absent). Unless the script's "# args:"
// line says otherwise, the run starts at --clock '2026-12-23 10:00:00' with --seed 7 in Chinese.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the bytes as they are, without newline translation. A file that can't be opened gives an
// empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Quote(const std::string& s) {
    std::string q = "'";
    // Inside single quotes a quote can't be escaped, so it closes them, adds \' and opens them
    // again: it's becomes 'it'\''s'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

RunResult RunScript(const fs::path& script, const fs::path& saveDir, const std::string& extraArgs) {
    fs::path outFile = saveDir.string() + ".out", errFile = saveDir.string() + ".err";
    // extraArgs goes in unquoted so that the shell splits it and honours quotes such as those
    // around the clock value. Input from /dev/null keeps a run from waiting on the terminal.
    std::string cmd = std::string("SDL_AUDIODRIVER=dummy ") + Quote(TYCOON_BINARY) + " --headless --save-dir " +
                      Quote(saveDir.string()) + " --script " + Quote(script.string()) + " " + extraArgs + " >" +
                      Quote(outFile.string()) + " 2>" + Quote(errFile.string()) + " </dev/null";
    int raw = std::system(cmd.c_str());
    RunResult r;
    // std::system gives a wait status, from which the exit code has to be taken out; an end other
    // than a normal exit becomes -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadAll(outFile);
    r.err = ReadAll(errFile);
    fs::remove(outFile);
    fs::remove(errFile);
    return r;
}

// "# args: ..." on any of the first lines gives extra command-line arguments.
std::string Directive(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    std::string line;
    // The first line starting with the tag wins, wherever it stands. The rest keeps its leading
    // space, so "# status: 3" gives " 3", which std::stoi accepts.
    const std::string tag = "# " + name + ":";
    while (std::getline(in, line))
        if (line.rfind(tag, 0) == 0) return line.substr(tag.size());
    return "";
}

std::vector<fs::path> Scripts() {
    std::vector<fs::path> scripts;
    for (const auto& e : fs::directory_iterator(fs::path(TYCOON_SOURCE_ROOT) / "tests" / "e2e"))
        if (e.path().extension() == ".script") scripts.push_back(e.path());
    // Directory order is unspecified; sorting gives the tests a steady order.
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}
}  // namespace

class E2eScript : public ::testing::TestWithParam<fs::path> {};

TEST_P(E2eScript, PrintsWhatItExpects) {
    const fs::path script = GetParam();
    const std::string text = ReadAll(script);
    fs::path saveDir = fs::temp_directory_path() / ("tycoon_e2e_" + script.stem().string() + "_" + std::to_string(::getpid()));
    fs::remove_all(saveDir);
    std::string args = Directive(text, "args");
    if (args.find("--clock") == std::string::npos) args += " --clock '2026-12-23 10:00:00'";
    if (args.find("--seed") == std::string::npos) args += " --seed 7";
    if (args.find("--lang") == std::string::npos) args += " --lang Chinese";
    // Scripts play a save past the intro comic and the tutorial unless they say "# first run: yes";
    // those met by the tutorial on purpose set its keys themselves.
    fs::path played = script;
    if (Directive(text, "first run").empty()) {
        played = fs::temp_directory_path() / ("tycoon_e2e_" + script.stem().string() + "_" + std::to_string(::getpid()) + ".script");
        std::ofstream out(played, std::ios::binary);
        out << "setpref cutscenesIndex int 4\nsetpref guide int 25\n" << text;
    }
    RunResult r = RunScript(played, saveDir, args);
    if (played != script) fs::remove(played);
    std::string statusText = Directive(text, "status");
    int wantStatus = statusText.empty() ? 0 : std::stoi(statusText);
    EXPECT_EQ(r.status, wantStatus) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    fs::path expected = script;
    expected.replace_extension(".expected");
    if (fs::exists(expected)) { EXPECT_EQ(r.out, ReadAll(expected)) << "stderr:\n" << r.err; }
    std::string errWant = Directive(text, "stderr");
    if (!errWant.empty()) {
        size_t b = errWant.find_first_not_of(' ');
        errWant = b == std::string::npos ? "" : errWant.substr(b);
        EXPECT_NE(r.err.find(errWant), std::string::npos) << "stderr was:\n" << r.err;
    }
    fs::remove_all(saveDir);
}

INSTANTIATE_TEST_SUITE_P(Scripts, E2eScript, ::testing::ValuesIn(Scripts()),
                         [](const ::testing::TestParamInfo<fs::path>& param) {
                             std::string name = param.param.stem().string();
                             // Test names may hold only letters, digits and underscores, so a-b
                             // becomes a_b; two scripts must not end up with the same name. The
                             // cast is needed because isalnum must not be given a negative char.
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
