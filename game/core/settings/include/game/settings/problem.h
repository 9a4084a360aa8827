#pragma once
// One thing wrong with the designer data, located by file and key so a designer can
// go straight to it. Loading collects every problem instead of stopping at the first.
#include <string>
#include <vector>

namespace Ostrivale::Game::Data {

struct Problem {
    std::string File;    // relative to the data folder, e.g. "settings/HeroSettings.json"
    std::string Key;     // e.g. "StallDataList[1].StallTemplate", or "(file)"
    std::string Reason;

    std::string ToString() const { return File + ": " + Key + ": " + Reason; }
    friend bool operator==(const Problem&, const Problem&) = default;
};

class ProblemList {
public:
    void Add(std::string file, std::string key, std::string reason) {
        _problems.push_back({std::move(file), std::move(key), std::move(reason)});
    }
    void Append(const ProblemList& other) {
        _problems.insert(_problems.end(), other._problems.begin(), other._problems.end());
    }
    bool Empty() const { return _problems.empty(); }
    std::size_t Size() const { return _problems.size(); }
    const std::vector<Problem>& All() const { return _problems; }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        lines.reserve(_problems.size());
        for (const Problem& p : _problems) lines.push_back(p.ToString());
        return lines;
    }

private:
    std::vector<Problem> _problems;
};

// Key of a problem that concerns the file as a whole (missing, not JSON).
inline constexpr const char* FileKey = "(file)";

}  // namespace Ostrivale::Game::Data
