#include "floor_check.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Top folders that are not game code.
const std::set<std::string> kNotGameCode = {"tests",   "bench",     "build",
                                            "scripts", "resources", "cmake"};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Strongly connected parts of more than one folder (Tarjan).
std::vector<std::vector<std::string>> Loops(
    const std::map<std::string, std::set<std::string>>& edges) {
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> loops;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        auto it = edges.find(v);
        if (it != edges.end()) {
            for (const auto& w : it->second) {
                if (!index.count(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.count(w)) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
        }
        if (low[v] == index[v]) {
            std::vector<std::string> part;
            std::string w;
            do {
                w = stack.back();
                stack.pop_back();
                onStack.erase(w);
                part.push_back(w);
            } while (w != v);
            if (part.size() > 1)
                loops.push_back(part);
        }
    };
    for (const auto& [v, _] : edges)
        if (!index.count(v))
            visit(v);
    return loops;
}

std::string Joined(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    std::string out;
    for (const auto& w : words)
        out += (out.empty() ? "" : " ") + w;
    return out;
}

}  // namespace

FloorCheck::FloorCheck(const std::string& tableText) {
    std::istringstream in(tableText);
    int lineNumber = 0;
    std::vector<std::vector<std::string>>
        pending;  // uses and back-edges, checked once all folders are known
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        auto words = Words(line.substr(0, line.find('#')));
        if (words.empty())
            continue;
        if (words[0] == "back-edge") {
            if (words.size() != 3) {
                tableProblems_.push_back("line " + std::to_string(lineNumber) +
                                         ": a back-edge names two folders");
                continue;
            }
            backEdges_.insert({words[1], words[2]});
            pending.push_back(words);
            continue;
        }
        int floor = 0;
        if (words.size() < 2 || (floor = std::atoi(words[1].c_str())) <= 0) {
            tableProblems_.push_back("line " + std::to_string(lineNumber) +
                                     ": a folder and its floor expected");
            continue;
        }
        if (!floor_.emplace(words[0], floor).second)
            tableProblems_.push_back("line " + std::to_string(lineNumber) + ": " + words[0] +
                                     " listed twice");
        for (size_t i = 2; i < words.size(); ++i)
            uses_[words[0]].insert(words[i]);
    }
    for (const auto& [from, used] : uses_) {
        for (const auto& to : used) {
            if (!floor_.count(to))
                tableProblems_.push_back(from + " uses " + to + ", which has no floor");
            else if (floor_[to] != floor_[from])
                tableProblems_.push_back(from + " names " + to + ", which is not on its floor");
        }
    }
    for (const auto& [from, to] : backEdges_) {
        if (!floor_.count(from) || !floor_.count(to))
            tableProblems_.push_back("back-edge " + from + " -> " + to +
                                     " names a folder with no floor");
        else if (floor_[to] < floor_[from] || uses_[from].count(to))
            tableProblems_.push_back("back-edge " + from + " -> " + to + " is allowed anyway");
    }
    for (const auto& loop : Loops(uses_))
        tableProblems_.push_back("same-floor folders use each other: " + Joined(loop));
}

std::string FloorCheck::FolderOf(const std::string& path) const {
    std::string best;
    for (const auto& [folder, _] : floor_) {
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
            path[folder.size()] == '/' && folder.size() > best.size())
            best = folder;
    }
    return best;
}

bool FloorCheck::Allowed(const std::string& from, const std::string& to) const {
    if (from == to)
        return true;
    auto f = floor_.find(from);
    auto t = floor_.find(to);
    if (f == floor_.end() || t == floor_.end())
        return false;
    if (t->second < f->second)
        return true;
    auto u = uses_.find(from);
    if (t->second == f->second && u != uses_.end() && u->second.count(to))
        return true;
    return backEdges_.count({from, to}) > 0;
}

void FloorCheck::CheckInclude(const std::string& file, int line, const std::string& include) {
    const std::string where = file + ":" + std::to_string(line) + " includes \"" + include + "\": ";
    const std::string from = FolderOf(file);
    const std::string to = FolderOf(include);
    if (to.empty()) {
        breaks_.push_back(where + "that header is in no folder of the floor table");
        return;
    }
    if (from != to)
        edges_[from].insert(to);
    if (Allowed(from, to))
        return;
    const int fromFloor = floor_.at(from);
    const int toFloor = floor_.at(to);
    breaks_.push_back(where + from + " (floor " + std::to_string(fromFloor) + ") may not use " +
                      to + " (floor " + std::to_string(toFloor) + ")" +
                      (fromFloor == toFloor
                           ? "; a folder on the same floor is used only when the table names it"
                           : ""));
}

void FloorCheck::Scan(const fs::path& root) {
    root_ = root;
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> files;
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name.empty() || name[0] == '.' || kNotGameCode.count(name) ||
            name.rfind("build", 0) == 0)
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() &&
                (ext == ".cpp" || ext == ".h" || ext == ".hpp" || ext == ".cc"))
                files.push_back(fs::relative(entry.path(), root).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        if (FolderOf(file).empty()) {
            breaks_.push_back(file + ": its folder has no floor in the floor table");
            continue;
        }
        std::ifstream in(root / file);
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            std::smatch m;
            if (!std::regex_search(line, m, include))
                continue;
            const std::string target = m[1].str();
            // Standard and third-party headers are not in the tree.
            if (target.find('/') == std::string::npos || !fs::exists(root / target))
                continue;
            CheckInclude(file, lineNumber, target);
        }
    }
}

std::vector<std::string> FloorCheck::StaleBackEdges() const {
    std::vector<std::string> stale;
    for (const auto& [from, to] : backEdges_) {
        auto it = edges_.find(from);
        if (it == edges_.end() || !it->second.count(to))
            stale.push_back(from + " -> " + to);
    }
    return stale;
}

std::vector<std::string> FloorCheck::Cycles() const {
    auto edges = edges_;
    for (const auto& [from, to] : backEdges_)
        if (edges.count(from))
            edges[from].erase(to);
    std::vector<std::string> out;
    for (const auto& loop : Loops(edges))
        out.push_back(Joined(loop));
    return out;
}
