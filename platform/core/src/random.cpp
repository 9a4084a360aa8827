/*
 * Makes a 64-bit seed from the steady clock's ticks, XORed with two random_device draws, one per
 * half.
 */
#include "platform/runtime/random.h"

#include <chrono>

namespace platform {

std::uint64_t RandomSource::SeedFromClock() {
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return ticks ^ (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace platform
