#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// Checks the includes of a source tree against the floor table (floors.txt): a folder may include
// folders on lower floors, the same-floor folders its line names, and the back-edges still listed.
class FloorCheck {
public:
    // Reads the table's text; anything wrong in the table itself lands in TableProblems().
    explicit FloorCheck(const std::string& tableText);

    // Scans every source of the tree's game folders (tests, benchmarks and the build left out).
    void Scan(const std::filesystem::path& root);

    // "file:line includes "header": why", one per forbidden include.
    const std::vector<std::string>& Breaks() const { return breaks_; }
    const std::vector<std::string>& TableProblems() const { return tableProblems_; }
    // Listed back-edges that no include needs any more.
    std::vector<std::string> StaleBackEdges() const;
    // Folders that include each other round a loop, each loop as "a b c"; the listed back-edges
    // are left out, so this turns up only loops the table does not already know of.
    std::vector<std::string> Cycles() const;

private:
    std::string FolderOf(const std::string& path) const;
    bool Allowed(const std::string& from, const std::string& to) const;
    void CheckInclude(const std::string& file, int line, const std::string& include);

    std::map<std::string, int> floor_;
    std::map<std::string, std::set<std::string>> uses_;
    std::set<std::pair<std::string, std::string>> backEdges_;
    std::map<std::string, std::set<std::string>> edges_;
    std::vector<std::string> breaks_;
    std::vector<std::string> tableProblems_;
    std::filesystem::path root_;
};
