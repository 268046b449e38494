/*
 * Times BigNum's operations on one table of 1024 operand pairs, built before main runs. The
 * two-operand benchmarks each pass a lambda to RunPairs, which walks the table and wraps round at
 * its end. Sort and Show take a single value, so they walk the left column themselves.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <random>

#include "core/BigNum.h"

namespace {

// Operands drawn as the incremental-game peer benchmark draws them: mantissas uniform in
// [0, 1000), exponents spread over 0 to 39 (left i % 40, right 7i % 40), so both measure the
// same work. The game holds every amount normalised, so the operands are too.
constexpr size_t kCount = 1024;
struct Pairs {
    std::array<Big, kCount> left{};
    std::array<Big, kCount> right{};
};
Pairs MakePairs() {
    // The fixed seed repeats the same operands on each run of a build, so timings can be compared.
    std::mt19937 random(20270104);
    std::uniform_real_distribution<float> mantissa(0.0f, 1000.0f);
    Pairs pairs;
    for (size_t i = 0; i < kCount; ++i) {
        pairs.left[i] = BigNum::Sort(mantissa(random), static_cast<float>(i % 40));
        // Since 7 and 40 share no factor, the right exponents also cover 0 to 39, but in another
        // order: i = 6 pairs 6 with 42 % 40 = 2.
        pairs.right[i] = BigNum::Sort(mantissa(random), static_cast<float>((i * 7) % 40));
    }
    return pairs;
}
const Pairs kPairs = MakePairs();

// Taking the lambda's own type lets the compiler inline the call, which a std::function could
// hinder.
template <typename Op>
void RunPairs(benchmark::State& state, Op op) {
    size_t i = 0;
    for (auto _ : state) {
        const Big& left = kPairs.left[i % kCount];
        const Big& right = kPairs.right[i % kCount];
        // Without this the compiler could drop the call, as nothing uses its result.
        benchmark::DoNotOptimize(op(left, right));
        ++i;
    }
}

void BM_Add(benchmark::State& state) {
    RunPairs(state, [](const Big& a, const Big& b) { return BigNum::Add(a, b); });
}
void BM_Subtract(benchmark::State& state) {
    RunPairs(state, [](const Big& a, const Big& b) { return BigNum::Subtract(a, b); });
}
void BM_Multiply(benchmark::State& state) {
    RunPairs(state, [](const Big& a, const Big& b) { return BigNum::Multiply(a, b); });
}
void BM_Divide(benchmark::State& state) {
    RunPairs(state, [](const Big& a, const Big& b) { return BigNum::Divide(a, b); });
}
void BM_CompareTo(benchmark::State& state) {
    RunPairs(state, [](const Big& a, const Big& b) { return BigNum::CompareTo(a, b); });
}
void BM_Sort(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        const Big& value = kPairs.left[i % kCount];
        // The stored values are already sorted, so the factor gives Sort something to do: a
        // mantissa of 2 goes in as 2469.
        benchmark::DoNotOptimize(BigNum::Sort(value[0] * 1234.5f, value[1]));
        ++i;
    }
}
void BM_Show(benchmark::State& state) {
    // Loaded ahead of the loop, so its cost stays out of the timing.
    BigNum::LoadData();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigNum::Show(kPairs.left[i % kCount]));
        ++i;
    }
}

}  // namespace

BENCHMARK(BM_Add);
BENCHMARK(BM_Subtract);
BENCHMARK(BM_Multiply);
BENCHMARK(BM_Divide);
BENCHMARK(BM_CompareTo);
BENCHMARK(BM_Sort);
BENCHMARK(BM_Show);
BENCHMARK_MAIN();
