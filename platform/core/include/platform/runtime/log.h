#pragma once
// The engine's log: info and error lines to standard error. Tests install a capture
// to assert on the lines the game writes (its "ERROR#..." tags among them).
#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { write(LogLevel::Info, text); }
    static void Error(std::string_view text) { write(LogLevel::Error, text); }

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Lines also reach the sink; standard error is kept unless `echo` is false.
    using Sink = std::function<void(const LogLine&)>;
    static void SetSink(Sink sink, bool echo);
    static void ResetSink();

    // Writes a line as it was first written (one a LogHold kept).
    static void Write(const LogLine& line) { write(line.level, line.text); }

private:
    static void write(LogLevel level, std::string_view text);
};

// Keeps the lines that its own thread writes while it lives, in place of writing them, so
// that work moved to another thread can have its lines written where that work used to
// run, in order with the rest. Made and ended on one thread; holds on a thread nest (the
// newest keeps). Lines never taken are dropped with it.
class LogHold {
public:
    LogHold();
    ~LogHold();
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

    // The lines kept so far, oldest first; the hold goes on keeping.
    std::vector<LogLine> Take() {
        std::vector<LogLine> taken;
        taken.swap(_lines);
        return taken;
    }

private:
    friend class Log;
    std::vector<LogLine> _lines;
    LogHold* _outer;
};

// Collects log lines while it lives (tests). Captures nest: each live capture sees every
// line, and standard error stays quiet while any of them asked for no echo.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Errors() const;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear();

private:
    friend class Log;
    void add(const LogLine& line);

    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
    bool _echo;
};

}  // namespace platform
