/*
 * Turns a typed line into a command call and keeps the console's line history. Run splits the line
 * at blanks, takes the first word as the command name and offers the rest to the commands of that
 * name in list order, until one accepts them. Failures are reported through Log, so they land in
 * the same bounded history as other output. Log, Open and Clear change the state first and raise
 * their event afterwards, so a listener finds the new state in place.
 */
#include "platform/console/console.h"

#include "platform/runtime/log.h"
#include "platform/scene/component.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace platform {
namespace detail {

namespace {
// The whole text is the number, or there is none.
template <typename T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "12x" parses 12 but leaves ptr
    // short of end and is refused. A value too large for T sets ec, and empty text fails too.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}
}  // namespace

std::optional<int> ConsoleArg<int>::parse(std::string_view text) { return parseNumber<int>(text); }
std::optional<double> ConsoleArg<double>::parse(std::string_view text) { return parseNumber<double>(text); }

// The match is exact and case-sensitive: "True" or "yes" gives no value.
std::optional<bool> ConsoleArg<bool>::parse(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

}  // namespace detail

namespace {

// The words are views into the caller's text, which must outlive them. "  give  5 " yields "give"
// and "5".
std::vector<std::string_view> splitBlanks(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
        // After trailing blanks i and j both stand at the end, and no empty word is added.
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

std::string describe(const std::vector<ConsoleArgType>& args) {
    std::string text;
    for (ConsoleArgType a : args) {
        text += text.empty() ? "" : " ";
        switch (a) {
            case ConsoleArgType::Int: text += "int"; break;
            case ConsoleArgType::Double: text += "double"; break;
            case ConsoleArgType::Bool: text += "bool"; break;
            case ConsoleArgType::String: text += "string"; break;
        }
    }
    return text.empty() ? "no arguments" : text;
}

}  // namespace

bool Console::isBlank(std::string_view text) {
    // Empty text counts as blank, since all_of holds for an empty range.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

void Console::RemoveCommands(const void* owner) {
    // The owner pointer is only compared, never dereferenced.
    std::erase_if(_commands, [owner](const Command& c) { return c.owner == owner; });
}

std::vector<ConsoleCommandInfo> Console::Commands() const {
    // Several commands may share a name; the first in the list supplies the info returned for it.
    std::vector<ConsoleCommandInfo> unique;
    for (const Command& c : _commands)
        if (std::none_of(unique.begin(), unique.end(), [&](const ConsoleCommandInfo& u) { return u.name == c.info.name; }))
            unique.push_back(c.info);
    return unique;
}

bool Console::Run(std::string_view line) {
    const std::vector<std::string_view> words = splitBlanks(line);
    if (words.empty()) return false;
    const std::vector<std::string_view> args(words.begin() + 1, words.end());
    const std::string name(words.front());
    // A command the running one removes stays valid: the list is copied first.
    const std::vector<Command> commands = _commands;
    const Command* named = nullptr;
    for (const Command& c : commands) {
        if (c.info.name != name) continue;
        // Points into the local copy and ends on the last command of that name, whose arguments
        // the error message then describes.
        named = &c;
        // A differing argument count skips the command without calling it; a false from run moves
        // on to the next.
        if (c.info.arguments.size() == args.size() && c.run(args)) return true;
    }
    if (!named) {
        Log("ERROR#con1unknown; command = " + name);
        return false;
    }
    Log("ERROR#con2arguments; " + name + " takes " + describe(named->info.arguments) + ": " + std::string(line));
    return false;
}

void Console::Log(std::string line) {
    _lines.push_back(std::move(line));
    while (_lines.size() > MaxLines) _lines.pop_front();
    OnLine(_lines.back());
}

void Console::Open() {
    // Set before the event, so a handler that closes the console again has the last word.
    _open = true;
    Opened();
}

void Console::Close() { _open = false; }

void Console::Clear() {
    _lines.clear();
    Cleared();
}

bool Console::ClaimFront(Component& front) {
    // The first component to claim keeps the front while _front is set; asking again returns true
    // for it and false for others.
    if (_front) return _front.Get() == &front;
    _front = &front;
    return true;
}

}  // namespace platform
