/*
 * Times big-number arithmetic with Google Benchmark and fails the run if it allocates memory. The
 * replaced global operator new counts allocations for each thread, every benchmark adds what its
 * loop caused to a shared total, and the command reports that total against a budget of zero.
 */
#include "Report.h"
#include "core/numbers/BigNumberModel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

// Replaced together with operator new, since memory from malloc must go back through free.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}

namespace vantor {
namespace {

std::int64_t allocatedByArithmetic = 0;

template <class Operation>
void Time(const char* name, Operation operation)
{
    benchmark::RegisterBenchmark(name, [operation](benchmark::State& state) {
        BigNumberModel a("12,3 cc");
        BigNumberModel b("456 bb");
        // Read after the operands have been parsed, so that only the loop counts.
        const std::int64_t before = allocations;
        for ([[maybe_unused]] auto iteration : state) {
            benchmark::DoNotOptimize(a);
            benchmark::DoNotOptimize(operation(a, b));
        }
        // Adds up, because the library may run a benchmark several times while it settles on an
        // iteration count.
        allocatedByArithmetic += allocations - before;
    })->MinTime(0.1);
}

const Command numbers("measure numbers", [](Driver& driver, Words&) {
    Time("big number: add", std::plus<>());
    Time("big number: multiply", std::multiplies<>());
    Time("big number: scale", [](const BigNumberModel& a, const BigNumberModel&) { return a * 1.15 * 3e12; });
    Time("big number: compare", std::less<>());
    benchmark::RunSpecifiedBenchmarks();
    Report(driver, "allocations by big-number arithmetic", static_cast<double>(allocatedByArithmetic), 0, "");
});

} // namespace
} // namespace vantor
