/*
 * Keeps one generator behind the functions of `Random`, so that their draws share a single
 * sequence. `Seed` restarts that sequence, while `NewGuid` reads the device and leaves it
 * untouched.
 */
#include "engine/base/Random.h"

#include <fmt/core.h>

#include <random>

namespace vantor {
namespace {

std::uint64_t DeviceEntropy()
{
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

RandomSource gameSource(DeviceEntropy());

} // namespace

// SplitMix64.
std::uint64_t RandomSource::Next()
{
    // An odd step takes the state through all 2^64 values before it repeats.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

void Random::Seed(std::uint64_t seed)
{
    gameSource = RandomSource(seed);
}

float Random::Value()
{
    return gameSource.Value();
}

float Random::Range(float min, float max)
{
    return gameSource.Range(min, max);
}

int Random::Range(int min, int end)
{
    return gameSource.Range(min, end);
}

std::string Random::NewGuid()
{
    const std::uint64_t high = DeviceEntropy();
    const std::uint64_t low = DeviceEntropy();
    // The 4 is the version, and 0x8000 over a 14-bit value makes the fourth group start with 8, 9,
    // a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       (low >> 48 & 0x3fff) | 0x8000, low & 0xffff'ffff'ffff);
}

} // namespace vantor
