/*
 * Sends each log line to stderr, to the sink and to the live captures, in that order, under one
 * global mutex. A LogHold diverts the lines of its own thread before any of that. Captures
 * register themselves for their lifetime and have their own mutex, so reading one does not block
 * logging elsewhere.
 */
#include "platform/runtime/log.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    bool echo = true;
    std::vector<LogCapture*> captures;   // oldest first
};

// Made on first use, so logging from the constructors of other static objects works.
LogState& state() {
    static LogState s;
    return s;
}

thread_local LogHold* heldHere = nullptr;   // the newest hold on this thread

}  // namespace

void Log::SetSink(Sink sink, bool echo) {
    std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
    state().echo = echo;
}

void Log::ResetSink() { SetSink(nullptr, true); }

void Log::write(LogLevel level, std::string_view text) {
    if (heldHere) {
        heldHere->_lines.push_back(LogLine{level, std::string(text)});
        return;
    }
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    bool echo = s.echo;
    // A single capture that asks for silence is enough to turn the echo off.
    for (const LogCapture* c : s.captures) echo = echo && c->_echo;
    if (echo) {
        std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]", static_cast<int>(text.size()),
                     text.data());
    }
    const LogLine line{level, std::string(text)};
    // Called with the mutex held: a sink must not log, set a sink or create a capture on this
    // thread, or it would wait for itself.
    if (s.sink) s.sink(line);
    for (LogCapture* c : s.captures) c->add(line);
}

LogHold::LogHold() : _outer(heldHere) { heldHere = this; }

// Holds have to end in reverse order on the thread that made them. The lines held are not written
// out here.
LogHold::~LogHold() { heldHere = _outer; }

LogCapture::LogCapture(bool echo) : _echo(echo) {
    std::lock_guard lock(state().mutex);
    state().captures.push_back(this);
}

LogCapture::~LogCapture() {
    // Waits for a write in progress, so no line is added to a capture that is going away.
    std::lock_guard lock(state().mutex);
    auto& captures = state().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

void LogCapture::add(const LogLine& line) {
    std::lock_guard lock(_mutex);
    _lines.push_back(line);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::vector<std::string> LogCapture::Errors() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    for (const auto& l : _lines)
        if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
}

// Takes no lock itself, since Count does and the mutex cannot be taken twice by one thread.
bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts matching lines, not matches: a line with the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (const auto& l : _lines)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace platform
