#pragma once
// The developer console, as an engine module: engine.AddModule<Console>().
//
//   console.AddCommand<double>(this, "add.coins", "", [](double value) { ... });
//   console.Run("add.coins 12.5");
//   console.RemoveCommands(this);
//
// A line is a command name and its arguments separated by blanks. Each argument is parsed
// as its command declares (int, double, bool, string); a line whose arguments do not parse
// runs nothing and writes an error line. Lines written reach OnLine in order and stay in
// Lines() until Clear.
#include "platform/runtime/engine_module.h"
#include "platform/scene/weak.h"
#include "platform/signals/event.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace platform {

class Component;

enum class ConsoleArgType { Int, Double, Bool, String };

struct ConsoleCommandInfo {
    std::string name;
    std::string description;
    bool hasDescription = false;   // a description that is not blank
    std::vector<ConsoleArgType> arguments;
};

namespace detail {
template <typename T>
struct ConsoleArg;
template <>
struct ConsoleArg<int> {
    static constexpr ConsoleArgType type = ConsoleArgType::Int;
    static std::optional<int> parse(std::string_view text);
};
template <>
struct ConsoleArg<double> {
    static constexpr ConsoleArgType type = ConsoleArgType::Double;
    static std::optional<double> parse(std::string_view text);
};
template <>
struct ConsoleArg<bool> {
    static constexpr ConsoleArgType type = ConsoleArgType::Bool;
    static std::optional<bool> parse(std::string_view text);
};
template <>
struct ConsoleArg<std::string> {
    static constexpr ConsoleArgType type = ConsoleArgType::String;
    static std::optional<std::string> parse(std::string_view text) { return std::string(text); }
};
}  // namespace detail

class Console final : public EngineModule {
public:
    static constexpr size_t MaxLines = 400;

    // A command of `owner`; its arguments' types come from the handler's.
    template <typename... Args>
    void AddCommand(const void* owner, std::string name, std::string description, std::function<void(Args...)> run) {
        Command command{owner, ConsoleCommandInfo{std::move(name), description, !isBlank(description),
                                                  {detail::ConsoleArg<std::decay_t<Args>>::type...}},
                        nullptr};
        command.run = [run = std::move(run)](const std::vector<std::string_view>& args) {
            return invoke<Args...>(run, args, std::index_sequence_for<Args...>{});
        };
        _commands.push_back(std::move(command));
    }
    void RemoveCommands(const void* owner);

    // Every command name once, in the order the names were first registered.
    std::vector<ConsoleCommandInfo> Commands() const;

    // Runs one typed line: false (and an error line) when no command has that name or its
    // arguments do not parse.
    bool Run(std::string_view line);

    void Log(std::string line);
    const std::deque<std::string>& Lines() const { return _lines; }
    Event<const std::string&> OnLine;

    void Open();
    void Close();
    bool IsOpen() const { return _open; }
    Event<> Opened;

    void Clear();
    Event<> Cleared;

    // The one on-screen front of the run: the first to claim it while it lives.
    bool ClaimFront(Component& front);
    Component* Front() const { return _front.Get(); }

private:
    struct Command {
        const void* owner;
        ConsoleCommandInfo info;
        std::function<bool(const std::vector<std::string_view>&)> run;
    };

    template <typename... Args, size_t... I>
    static bool invoke(const std::function<void(Args...)>& run, const std::vector<std::string_view>& args,
                       std::index_sequence<I...>) {
        if (args.size() != sizeof...(Args)) return false;
        std::tuple<std::optional<std::decay_t<Args>>...> parsed{detail::ConsoleArg<std::decay_t<Args>>::parse(args[I])...};
        if (!(std::get<I>(parsed).has_value() && ... && true)) return false;
        run(*std::get<I>(parsed)...);
        return true;
    }
    static bool isBlank(std::string_view text);

    std::vector<Command> _commands;
    std::deque<std::string> _lines;
    bool _open = false;
    Weak<Component> _front;
};

}  // namespace platform
