#pragma once
// Splits work over a few threads for the big saves: a fully dug island's text is tens
// of megabytes, and on fresh memory most of the time goes to the first touch of each
// page, which the kernel serves for several threads at once.
#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace Ostrivale::Game::StorageData {

// Runs work(begin, end) over contiguous runs of [0, count) of about equal weight, one
// run per thread, the calling thread taking the last; returns when all are done.
// Below a megabyte or so of weight everything runs on the calling thread.
template <typename WeightOf, typename Work>
void RunInParallel(size_t count, WeightOf weightOf, Work work) {
    constexpr size_t weightPerThread = size_t{1} << 20;
    size_t total = 0;
    for (size_t i = 0; i < count; ++i) total += weightOf(i);
    const size_t threads =
        std::clamp<size_t>(total / weightPerThread, 1, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::jthread> workers;
    size_t begin = 0;
    size_t done = 0;
    for (size_t t = 1; t < threads; ++t) {
        const size_t target = total * t / threads;
        size_t end = begin;
        while (end < count && done < target) done += weightOf(end++);
        try {
            workers.emplace_back(work, begin, end);
        } catch (const std::system_error&) {
            work(begin, end);  // no thread to be had: the work is done all the same
        }
        begin = end;
    }
    work(begin, count);
}

}  // namespace Ostrivale::Game::StorageData
