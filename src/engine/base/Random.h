#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace vantor {

/// A small generator that gives the same sequence for a seed on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state(seed) {}

    /// From 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to, but without, `end`; an empty range gives `min`.
    int Range(int min, int end)
    {
        return end <= min ? min : static_cast<int>(min + static_cast<std::int64_t>(Next() % (std::int64_t{end} - min)));
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The game's one source of chance. It is seeded from the device unless a seed is given.
namespace Random {

void Seed(std::uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int end);

/// A version 4 UUID. It does not follow the seed, so it stays unique.
std::string NewGuid();

template <class Items>
auto& Pick(Items& items)
{
    if (std::empty(items))
        throw std::out_of_range("Nothing to pick from");
    return items[Range(0, static_cast<int>(std::size(items)))];
}

template <class Items>
void Shuffle(Items& items)
{
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last)
        std::swap(items[last], items[Range(0, last + 1)]);
}

} // namespace Random

} // namespace vantor
