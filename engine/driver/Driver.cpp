/*
 * Interprets an automation script, one command a line, against the running engine. Run hands each
 * line to Execute, which splits it into words, matches the command together with its word count,
 * and looks up nodes by path. Commands that need game time go through RunFrames, which steps
 * scripted input before each frame. Answers leave as single-line JSON on out_, while a failure
 * goes through Fail, whose false travels back to Run and becomes status 2. quit_ is the shared end
 * mark, set by the quit command or when the afterFrame hook returns false. Game-specific actions
 * go through hooks_, each tested for being set before it is called.
 */
#include "engine/driver/Driver.h"

#include <algorithm>
#include <cstdint>
#include <cctype>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {

using nlohmann::json;

namespace {
// Runs of whitespace count as one separator, so an argument can never be empty or hold a blank.
// Commands that take free text fetch it with RestAfter instead.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// "\\", "\n", "\t" and "\xHH" (one byte) in a typed text; false on a broken escape.
bool Unescape(const std::string& in, std::string& out) {
    // On a false return, out keeps whatever was decoded up to the broken escape, so callers must
    // check the result before using it.
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        // Steps onto the character after the backslash. A backslash that ends the text has nothing
        // to escape and is refused.
        if (++i >= in.size()) return false;
        const char c = in[i];
        if (c == '\\') {
            out += '\\';
        } else if (c == 'n') {
            out += '\n';
        } else if (c == 't') {
            out += '\t';
        } else if (c == 'x' && i + 2 < in.size() && std::isxdigit(static_cast<unsigned char>(in[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(in[i + 2]))) {
            // For "\x41" i stands on the x, the two digits "41" are read in base 16 as 65, and 'A'
            // is appended. One escape gives one byte, so a multi-byte UTF-8 character needs an
            // escape for each of its bytes.
            out += static_cast<char>(std::stoi(in.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop's own ++i then moves past the second one.
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

// The rest of the line after the first n words (for texts with blanks).
std::string RestAfter(const std::string& line, int n) {
    // Each pass skips blanks and then one word, leaving pos on the blank behind it. With n = 3,
    // "setpref name string  a b" gives "a b": blanks before the text are dropped, those inside or
    // after it stay. A line with nothing after the n words gives an empty string.
    size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return "";
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : line.substr(pos);
}

// Accepts the word only as a whole: stod stops after 3 of the 4 characters of "1.5s", so used
// differs from the size and the result is false. stod throws on text without a number or out of
// range, and it also reads "inf" and "nan", which isfinite turns away. v may have been overwritten
// even when the result is false.
bool ParseDouble(const std::string& s, double& v) {
    try {
        size_t used = 0;
        v = std::stod(s, &used);
        return used == s.size() && std::isfinite(v);
    } catch (...) {
        return false;
    }
}

// Same whole-word rule as ParseDouble. Values too large for long long throw and come back as
// false; tighter limits, such as those of int, are left to the callers.
bool ParseInt(const std::string& s, long long& v) {
    try {
        size_t used = 0;
        v = std::stoll(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

bool IsDigits(const std::string& s) {
    if (s.empty()) return true;  // the length entry of an array has no index
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Whether an entry name's tail after the key is one of the save store's encoding suffixes.
bool IsEncodingSuffix(const std::string& tail) {
    // An empty tail is the entry stored under the plain key itself.
    if (tail.empty() || tail == "Bool") return true;
    for (const char* arr : {"IntArray", "FloatArray", "StringArray"}) {
        std::string a = arr;
        // "IntArray12" passes because "12" is all digits, and so does a bare "IntArray";
        // "IntArray2x" does not.
        if (tail.rfind(a, 0) == 0 && IsDigits(tail.substr(a.size()))) return true;
    }
    for (const char* v : {"Vector2X", "Vector2Y", "Vector3X", "Vector3Y", "Vector3Z", "QuaternionX",
                          "QuaternionY", "QuaternionZ", "QuaternionW"})
        if (tail == v) return true;
    return false;
}

// Searches depth first with the node itself ahead of its children, so the path of a button also
// finds the text of a label inside it. Whether a node is active is not looked at here.
Text* FindText(Node* node) {
    if (auto* t = node->GetComponent<Text>()) return t;
    for (int i = 0; i < node->ChildCount(); ++i)
        if (Text* t = FindText(node->Child(i))) return t;
    return nullptr;
}

// Whether `inner` lies within `outer` (a unit of slack for rounding).
bool Within(const Rect& inner, const Rect& outer) {
    // With an outer right edge at 100, an inner one at 100.8 still counts as inside and one at
    // 101.5 does not.
    constexpr float slack = 1.0f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

bool IsAncestorOrSelf(const Node* ancestor, const Node* node) {
    for (const Node* n = node; n != nullptr; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

// Starts at the parent, so a node that is itself a list is scrolled by the list around it. The
// nearest enabled list with a content node wins; others on the way up are passed over. ScrollTo
// relies on content being non-null in the result.
ScrollView* ListHolding(Node* node) {
    for (Node* n = node->Parent(); n != nullptr; n = n->Parent()) {
        auto* list = n->GetComponent<ScrollView>();
        if (list != nullptr && list->enabled && list->content != nullptr) return list;
    }
    return nullptr;
}

// Visits a node before its descendants and never tests the starting node itself. seen is shared by
// the whole recursion, so index counts matches over the entire subtree and not per parent: for
// index 1 the first match raises seen to 1, its own descendants are searched next, and the
// following match is returned. Callers start seen at 0.
Node* FindAnywhere(Node* from, const std::string& name, int index, int& seen) {
    for (int i = 0; i < from->ChildCount(); ++i) {
        Node* c = from->Child(i);
        if (c->name == name) {
            if (seen == index) return c;
            ++seen;
        }
        if (Node* f = FindAnywhere(c, name, index, seen)) return f;
    }
    return nullptr;
}
}  // namespace

// Both streams are held by reference and must outlive the driver.
Driver::Driver(DriverHooks hooks, std::ostream& out, std::ostream& err)
    : hooks_(std::move(hooks)), out_(out), err_(err) {}

Node* Driver::Resolve(Node* root, const std::string& path) {
    if (!root || path.empty()) return nullptr;
    if (path.rfind("//", 0) == 0) {
        // "//List[2]/Row/Label" splits into the first segment "List[2]", searched for at any
        // depth, and "Row/Label", which Find resolves from the node found. Without a slash, substr
        // takes the whole rest as the first segment.
        std::string rest = path.substr(2);
        size_t slash = rest.find('/');
        std::string first = rest.substr(0, slash);
        std::string name = first;
        int index = 0;
        // The shortest indexed segment, such as "a[0]", has four characters. In "List[12]" the
        // size is 8 and the bracket sits at 4, so substr(5, 2) yields "12". If the brackets hold
        // no valid index, the segment stays whole and is searched for as a literal name with index
        // 0.
        if (first.size() > 3 && first.back() == ']') {
            size_t open = first.rfind('[');
            long long i = 0;
            if (open != std::string::npos && ParseInt(first.substr(open + 1, first.size() - open - 2), i) && i >= 0 &&
                i <= INT32_MAX) {
                name = first.substr(0, open);
                index = static_cast<int>(i);
            }
        }
        int seen = 0;
        Node* start = FindAnywhere(root, name, index, seen);
        if (!start) return nullptr;
        return slash == std::string::npos ? start : start->Find(rest.substr(slash + 1));
    }
    return root->Find(path);
}

// Texts from the save or a template need not be valid UTF-8: such bytes print as U+FFFD rather
// than stopping the run.
void Driver::Print(const nlohmann::ordered_json& value) {
    // An indent of -1 keeps the object on one line, and the flush lets a program reading the
    // output get each answer before the next command runs.
    out_ << value.dump(-1, ' ', false, json::error_handler_t::replace) << "\n" << std::flush;
}
// Events are plain json, whose keys come out sorted by name; Print takes ordered_json, which keeps
// the order in which keys were added.
void Driver::PrintEvent(const json& value) {
    out_ << value.dump(-1, ' ', false, json::error_handler_t::replace) << "\n" << std::flush;
}

// Always returns false so that a command can report and stop in one statement, as in "return
// Fail(...)".
bool Driver::Fail(const std::string& why) {
    err_ << why << "\n" << std::flush;
    return false;
}

void Driver::RunFrames(long long count) {
    // The count is an upper limit: the conditions are tested before every frame, so a stopped loop
    // or a stop request ends the wait early without an error.
    for (long long i = 0; i < count && FrameLoop::Get().Running() && !StopRequested(); ++i) {
        // Input and frame advance by the same fixed step, input first, so game time depends on the
        // number of frames and not on the speed of the machine.
        Input::StepScripted(kFrameTime);
        FrameLoop::Get().Frame(kFrameTime);
        // The hook runs only after a finished frame. Its false drops the remaining frames and,
        // through quit_, the remaining script lines.
        if (hooks_.afterFrame && !hooks_.afterFrame()) {
            quit_ = true;
            return;
        }
    }
}

// Entries come from the store in name order, and are printed in it.
nlohmann::ordered_json Driver::PrefEntries(const std::string& name) const {
    nlohmann::ordered_json entries = nlohmann::ordered_json::object();
    // A key is read either with the game's prefix or, if it is listed as unprefixed, bare; never
    // both. setpref makes the same choice, so pref finds what it wrote.
    std::vector<std::string> prefixes = {hooks_.keyPrefix + name};
    for (const auto& k : hooks_.unprefixedKeys)
        if (k == name) prefixes = {name};
    for (const std::string& full : prefixes) {
        for (const PrefStore::Entry& e : PrefStore::EntriesWithPrefix(full)) {
            // The store matches by prefix, so asking for "Score" also brings "ScoreBoard". Its
            // tail "Board" is no encoding suffix and is dropped, while "ScoreIntArray0" stays.
            if (!IsEncodingSuffix(e.name.substr(full.size()))) continue;
            switch (e.kind) {
                case PrefStore::Kind::Int: entries[e.name] = e.intValue; break;
                // The float is widened, not rounded, so a stored 0.1f prints as
                // 0.10000000149011612.
                case PrefStore::Kind::Float: entries[e.name] = static_cast<double>(e.floatValue); break;
                case PrefStore::Kind::String: entries[e.name] = e.stringValue; break;
                default: break;
            }
        }
    }
    return entries;
}

// Every entry whose name starts with the prefix (after the game's key prefix, or bare for the
// keys stored without it), in name order.
nlohmann::ordered_json Driver::PrefsWithPrefix(const std::string& prefix) const {
    nlohmann::ordered_json entries = nlohmann::ordered_json::object();
    std::vector<std::string> prefixes = {hooks_.keyPrefix + prefix};
    for (const auto& k : hooks_.unprefixedKeys)
        if (k.rfind(prefix, 0) == 0) prefixes.push_back(k);
    // Several prefixes can match, and ordered_json keeps insertion order, so everything is
    // gathered and sorted before it is added. An entry reached through two prefixes is assigned
    // twice under the same name and still appears once.
    std::vector<PrefStore::Entry> all;
    for (const std::string& full : prefixes)
        for (const PrefStore::Entry& e : PrefStore::EntriesWithPrefix(full)) all.push_back(e);
    std::sort(all.begin(), all.end(), [](const PrefStore::Entry& a, const PrefStore::Entry& b) { return a.name < b.name; });
    for (const PrefStore::Entry& e : all) {
        switch (e.kind) {
            case PrefStore::Kind::Int: entries[e.name] = e.intValue; break;
            case PrefStore::Kind::Float: entries[e.name] = static_cast<double>(e.floatValue); break;
            case PrefStore::Kind::String: entries[e.name] = e.stringValue; break;
            default: break;
        }
    }
    return entries;
}

bool Driver::OnScreen(Node* screen, Node* node) {
    // A null node gives false, so the onscreen command answers false for a path that does not
    // resolve instead of failing.
    if (screen == nullptr || node == nullptr || !node->ActiveInHierarchy()) return false;
    const Rect rect = node->WorldRect();
    if (!Within(rect, screen->WorldRect())) return false;
    for (Node* n = node->Parent(); n != nullptr; n = n->Parent()) {
        if (auto* list = n->GetComponent<ScrollView>(); list != nullptr && list->enabled) {
            // A list without a viewport of its own clips to the node that carries it.
            Node* viewport = list->viewport != nullptr ? list->viewport : n;
            if (!Within(rect, viewport->WorldRect())) return false;
        }
        if (auto* mask = n->GetComponent<RectMask>(); mask != nullptr && mask->enabled) {
            if (!Within(rect, n->WorldRect())) return false;
        }
    }
    // Whatever is drawn topmost at its centre: the node itself, a part of it, or what it stands on.
    const std::vector<RaycastHit> hits = Input::Raycast(screen, rect.Center());
    // With nothing hit at the centre, nothing covers the node, and the rectangle tests above have
    // already passed.
    if (hits.empty()) return true;
    Node* top = hits.front().node;
    // Both directions count: the hit may be a label inside the node, or the button that a label
    // stands on. A hit on any unrelated branch means the node is covered.
    return IsAncestorOrSelf(node, top) || IsAncestorOrSelf(top, node);
}

// Drags the list as a player would: a press inside the list, a steady move, a hold until the
// finger is still, a release, and the list left to settle; again until the node is in view.
bool Driver::ScrollTo(Node* n, const std::string& path) {
    FrameLoop& loop = FrameLoop::Get();
    ScrollView* list = ListHolding(n);
    if (list == nullptr) return Fail("scrollto: no list holds " + path);
    Node* viewport = list->viewport != nullptr ? list->viewport : list->node;
    for (int attempt = 0; attempt < 40; ++attempt) {
        const Rect view = viewport->WorldRect();
        const Rect r = n->WorldRect();
        Vec2 move{0.0f, 0.0f};  // how far the content must move (root units, y up)
        // Only an edge that sticks out asks for movement. With a view from y 100 to 500 and a node
        // from 40 to 100, move.y is 100 - 40 = 60, which lifts the content by 60.
        if (list->vertical) {
            if (r.h > view.h) move.y = (view.y + view.h) - (r.y + r.h);  // taller than the list: its top
            else if (r.y + r.h > view.y + view.h) move.y = (view.y + view.h) - (r.y + r.h);
            else if (r.y < view.y) move.y = view.y - r.y;
        }
        if (list->horizontal) {
            if (r.x < view.x) move.x = view.x - r.x;
            else if (r.x + r.w > view.x + view.w) move.x = (view.x + view.w) - (r.x + r.w);
        }
        // One unit on each axis is the same slack that Within allows, so rounding does not cause
        // another drag.
        if (std::fabs(move.x) <= 1.0f && std::fabs(move.y) <= 1.0f) return true;
        // At most most of the list's size per drag, so the finger stays inside it.
        const float reachY = view.h * 0.8f, reachX = view.w * 0.8f;
        // The start point lies a tenth in from one edge and the travel is capped at eight tenths,
        // so the finger ends at most at nine tenths, still inside the list. Longer distances take
        // several attempts.
        move.y = std::clamp(move.y, -reachY, reachY);
        move.x = std::clamp(move.x, -reachX, reachX);
        // Start on the side the finger moves away from.
        const Vec2 from{view.x + view.w * (move.x > 0 ? 0.1f : move.x < 0 ? 0.9f : 0.5f),
                        view.y + view.h * (move.y > 0 ? 0.1f : move.y < 0 ? 0.9f : 0.5f)};
        // Kept to tell after the drag whether the content moved at all.
        const Vec2 before = list->content->GetPosition();
        Input::SetRoot(loop.Screen());
        Input::PointerDown(from);
        constexpr int moveFrames = 20, holdFrames = 30;
        // Counts from 1 so that the last step has f = 1 and ends exactly at from + move, where the
        // pointer is released later.
        for (int i = 1; i <= moveFrames && loop.Running(); ++i) {
            const float f = static_cast<float>(i) / moveFrames;
            Input::PointerMove(from + move * f);
            RunFrames(1);
        }
        RunFrames(holdFrames);
        Input::PointerUp(from + move);
        // Waits for the list to come to rest, but at most 600 frames (10 seconds of game time), so
        // a list that keeps moving cannot hang the script.
        for (int i = 0; i < 600 && list->IsMoving() && loop.Running(); ++i) RunFrames(1);
        RunFrames(1);
        const Vec2 after = list->content->GetPosition();
        // Less than half a unit on both axes means another drag would change nothing, so this
        // fails at once instead of using up the 40 attempts.
        if (std::fabs(after.x - before.x) < 0.5f && std::fabs(after.y - before.y) < 0.5f)
            return Fail("scrollto: the list does not move towards " + path + " (at its end, or covered)");
    }
    return Fail("scrollto: " + path + " not in view after 40 drags");
}

bool Driver::Execute(const std::string& rawLine) {
    std::string line = rawLine;
    if (size_t hash = line.find('#'); hash != std::string::npos) {
        // '#' starts a comment unless it is part of a value (setpref texts, colours): only a '#'
        // at the start of a word does.
        if (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t') line = line.substr(0, hash);
    }
    std::vector<std::string> w = Words(line);
    // Blank lines and lines holding just a comment succeed without doing anything.
    if (w.empty()) return true;
    const std::string& cmd = w[0];
    FrameLoop& loop = FrameLoop::Get();
    // The count includes the command word, so need(2) means one argument. A known command with the
    // wrong count matches no branch and ends at the final Fail.
    auto need = [&](size_t n) { return w.size() == n; };
    // Paths start at the game's root; what the platform shows above the game is found too.
    auto node = [&](const std::string& path) {
        Node* found = Resolve(loop.Root(), path);
        return found ? found : Resolve(loop.Screen(), path);
    };

    if (cmd == "wait" && need(2)) {
        double s;
        if (!ParseDouble(w[1], s) || s < 0) return Fail("wait: bad number of seconds: " + w[1]);
        if (s > kMaxWaitSeconds)
            return Fail("wait: at most " + std::to_string(static_cast<int>(kMaxWaitSeconds)) +
                        " seconds (move the device clock with clock SECONDS): " + w[1]);
        // Rounds because kFrameTime is a float slightly above 1/60: 0.5 seconds divides to just
        // under 30, and cutting off the fraction would lose a frame.
        RunFrames(std::llround(s / kFrameTime));
        return true;
    }
    if (cmd == "frames" && need(2)) {
        long long n;
        if (!ParseInt(w[1], n) || n < 0) return Fail("frames: bad count: " + w[1]);
        if (n > kMaxFrames) return Fail("frames: at most " + std::to_string(kMaxFrames) + " frames: " + w[1]);
        RunFrames(n);
        return true;
    }
    if (cmd == "background" && need(1)) {
        loop.Pause();
        return true;
    }
    if (cmd == "foreground" && need(1)) {
        loop.Resume();
        return true;
    }
    if (cmd == "clock" && need(2)) {
        double s;
        if (!ParseDouble(w[1], s)) return Fail("clock: bad number of seconds: " + w[1]);
        // The target is checked before the clock moves, so a refused command leaves it as it was.
        // Negative seconds move it back.
        const double to = DeviceClock::NowUnix() + s;
        if (to < DeviceClock::minUnix || to > DeviceClock::maxUnix)
            return Fail("clock: the device clock would leave the years 1 to 9999: " + w[1]);
        DeviceClock::Advance(s);
        return true;
    }
    if (cmd == "restart" && need(1)) {
        if (!hooks_.restart) return Fail("restart: not available");
        hooks_.restart();
        return true;
    }
    if (cmd == "crash" && need(1)) {
        if (!hooks_.crash) return Fail("crash: not available");
        hooks_.crash();
        return true;
    }
    if (cmd == "quit" && need(1)) {
        quit_ = true;
        return true;
    }
    if (cmd == "pref" && need(2)) {
        Print({{"pref", w[1]}, {"entries", PrefEntries(w[1])}});
        return true;
    }
    if (cmd == "setpref" && w.size() >= 3) {
        const std::string full =
            std::find(hooks_.unprefixedKeys.begin(), hooks_.unprefixedKeys.end(), w[1]) != hooks_.unprefixedKeys.end()
                ? w[1]
                : hooks_.keyPrefix + w[1];
        // Taken from the raw line because w has lost the blanks inside the text. With just three
        // words the value is empty, which is how a string entry is set to an empty text.
        const std::string value = RestAfter(rawLine, 3);
        if (w[2] == "int") {
            long long v;
            if (w.size() != 4 || !ParseInt(w[3], v)) return Fail("setpref: bad int value");
            // Checked while still a long long, since the cast to int would otherwise change the
            // value silently.
            if (v < INT32_MIN || v > INT32_MAX) return Fail("setpref: an int entry holds -2147483648 to 2147483647: " + w[3]);
            PrefStore::SetInt(full, static_cast<int>(v));
        } else if (w[2] == "float") {
            double v;
            if (w.size() != 4 || !ParseDouble(w[3], v)) return Fail("setpref: bad float value");
            // 1e39 is a finite double but becomes infinite as a float, so the check has to follow
            // the cast.
            if (!std::isfinite(static_cast<float>(v))) return Fail("setpref: too large for a float entry: " + w[3]);
            PrefStore::SetFloat(full, static_cast<float>(v));
        } else if (w[2] == "string") {
            PrefStore::SetString(full, value);
        } else {
            return Fail("setpref: kind must be int, float or string: " + w[2]);
        }
        // Committed here because setpref runs no frame of its own.
        PrefStore::CommitFrame();
        return true;
    }
    if ((cmd == "text" || cmd == "shown" || cmd == "children" || cmd == "tap") && need(2)) {
        Node* n = node(w[1]);
        // shown treats a missing node as an answer, false, so a script can ask about objects that
        // may not exist. The other three commands need the node and fail without it.
        if (cmd == "shown") {
            Print({{"path", w[1]}, {"shown", n != nullptr && n->ActiveInHierarchy()}});
            return true;
        }
        if (!n) return Fail(cmd + ": path not found: " + w[1]);
        if (cmd == "text") {
            Text* t = FindText(n);
            if (!t) return Fail("text: no text at " + w[1]);
            Print({{"path", w[1]}, {"text", t->text()}});
        } else if (cmd == "children") {
            nlohmann::ordered_json names = nlohmann::ordered_json::array();
            for (int i = 0; i < n->ChildCount(); ++i) names.push_back(n->Child(i)->name);
            Print({{"path", w[1]}, {"children", names}});
        } else {
            if (!n->ActiveInHierarchy()) return Fail("tap: object not shown: " + w[1]);
            Input::Tap(loop.Screen(), n);
        }
        return true;
    }
    if (cmd == "type" && w.size() >= 2) {
        std::string text;
        if (!Unescape(RestAfter(rawLine, 1), text)) return Fail("type: bad escape in " + rawLine);
        if (!InputField::TypeText(text)) return Fail("type: no text field has the focus");
        return true;
    }
    if (cmd == "drag" && need(4)) {
        Node* n = node(w[1]);
        double dx, dy;
        if (!n) return Fail("drag: path not found: " + w[1]);
        if (!n->ActiveInHierarchy()) return Fail("drag: object not shown: " + w[1]);
        if (!ParseDouble(w[2], dx) || !ParseDouble(w[3], dy)) return Fail("drag: bad offset");
        Input::Drag(loop.Screen(), n, static_cast<float>(dx), static_cast<float>(dy), 0.2f);
        // The gesture lasts 0.2 seconds, which is 12 frames; two more follow, making 14, so the
        // drag is over when the next command runs.
        RunFrames(std::llround(0.2 / kFrameTime) + 2);
        return true;
    }
    if (cmd == "events" && need(1)) {
        int count = 0;
        if (hooks_.takeEvents)
            for (const json& e : hooks_.takeEvents()) {
                PrintEvent(e);
                ++count;
            }
        // The closing line marks where the list ends and gives its length, so a reader need not
        // know beforehand how many events come. It is printed even when there are none.
        Print({{"events", "end"}, {"count", count}});
        return true;
    }
    if (cmd == "prefs" && need(2)) {
        Print({{"prefs", w[1]}, {"entries", PrefsWithPrefix(w[1])}});
        return true;
    }
    if (cmd == "onscreen" && need(2)) {
        Print({{"path", w[1]}, {"onscreen", OnScreen(loop.Screen(), node(w[1]))}});
        return true;
    }
    if (cmd == "scrollto" && need(2)) {
        Node* n = node(w[1]);
        if (!n) return Fail("scrollto: path not found: " + w[1]);
        if (!n->ActiveInHierarchy()) return Fail("scrollto: object not shown: " + w[1]);
        return ScrollTo(n, w[1]);
    }
    if (cmd == "back" && need(1)) {
        std::string why;
        if (!hooks_.back) return Fail("back: not available");
        if (!hooks_.back(why)) return Fail("back: " + why);
        // One frame runs after the hook succeeds, so the next command sees the game after it has
        // had a frame to respond; key and wheel do the same.
        RunFrames(1);
        return true;
    }
    if (cmd == "key" && need(2)) {
        std::string why;
        if (!hooks_.key) return Fail("key: not available");
        if (!hooks_.key(w[1], why)) return Fail("key: " + why);
        RunFrames(1);
        return true;
    }
    if (cmd == "wheel" && need(3)) {
        Node* n = node(w[1]);
        double notches;
        if (!n) return Fail("wheel: path not found: " + w[1]);
        if (!n->ActiveInHierarchy()) return Fail("wheel: object not shown: " + w[1]);
        // Turns of more than 1000 notches in either direction are refused along with words that
        // are not numbers.
        if (!ParseDouble(w[2], notches) || std::fabs(notches) > 1000.0) return Fail("wheel: bad notches " + w[2]);
        // The pointer rests where the wheel turned: Page Up / Page Down scroll that list too.
        Input::Wheel(loop.Screen(), Input::CenterOf(n), static_cast<float>(notches));
        RunFrames(1);
        return true;
    }
    if (cmd == "screenshot" && need(2)) {
        std::string why;
        if (!hooks_.screenshot || !hooks_.screenshot(w[1], why)) return Fail("screenshot: " + why);
        return true;
    }
    if (cmd == "ads" && w.size() >= 2) {
        if (w[1] == "report") {
            if (!hooks_.adsReport) return Fail("ads: not available");
            // The report text is everything after the second word with its blanks kept, so it may
            // be several words long or empty. The mode commands below take exactly one word.
            hooks_.adsReport(RestAfter(rawLine, 2));
            return true;
        }
        std::string why;
        // A reason given by the hook is passed on; if it left why empty, the message names the
        // mode as unknown.
        if (!need(2) || !hooks_.ads || !hooks_.ads(w[1], why)) return Fail("ads: " + (why.empty() ? "unknown mode " + w[1] : why));
        return true;
    }
    return Fail("unknown command or wrong arguments: " + rawLine);
}

int Driver::Run(std::istream& script) {
    std::string line;
    // The end marks are tested before a line is read, so nothing after a quit is consumed. Ending
    // by quit, by a stop request or at the end of the script all give status 0.
    while (!quit_ && !StopRequested() && std::getline(script, line)) {
        // getline removes only the line feed, so a script with CRLF line ends would otherwise
        // carry a carriage return into the texts taken from the raw line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!Execute(line)) return 2;
    }
    return 0;
}

}  // namespace engine
