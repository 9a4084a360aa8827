/*
 * Carries text between the console and the terminal in both directions. Output is a subscription
 * made in the constructor, so console lines print even before Start. Input is polled once a frame:
 * OnPollInput takes one line from _buffer, and readAvailable refills it only when no whole line
 * waits.
 */
#include "console_stdio.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>

namespace app {

ConsoleStdio::ConsoleStdio(platform::Console& console, int inputFd) : _console(console), _inputFd(inputFd) {
    _output = _console.OnLine.Subscribe([](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
}

void ConsoleStdio::Start() {
    if (_started) return;
    _started = true;
    _console.Open();
}

void ConsoleStdio::readAvailable() {
    while (!_inputEnded) {
        pollfd p{_inputFd, POLLIN, 0};
        // The zero timeout makes poll return at once; a hang-up counts as readable so that read
        // can report the end.
        if (::poll(&p, 1, 0) <= 0 || !(p.revents & (POLLIN | POLLHUP))) return;
        char chunk[4096];
        const ssize_t n = ::read(_inputFd, chunk, sizeof chunk);
        if (n <= 0) {
            _inputEnded = true;   // the end of the input, or it cannot be read
            return;
        }
        _buffer.append(chunk, static_cast<size_t>(n));
        if (_buffer.find('\n') != std::string::npos) return;
    }
}

void ConsoleStdio::OnPollInput() {
    if (!_started) return;
    if (_buffer.find('\n') == std::string::npos) readAvailable();
    size_t end = _buffer.find('\n');
    // The last line may come without its line end.
    if (end == std::string::npos && !(_inputEnded && !_buffer.empty())) return;
    if (end == std::string::npos) end = _buffer.size();
    std::string line = _buffer.substr(0, end);
    // With "a\nb", end is 1 and two characters go; the final "b" has end equal to the size, so the
    // buffer just empties.
    _buffer.erase(0, end + 1 > _buffer.size() ? _buffer.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    _console.Run(line);
}

}  // namespace app
