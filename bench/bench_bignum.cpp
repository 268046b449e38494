/*
 * Times the BigNum operations on one fixed table of 64 amounts, built before main runs. The
 * two-operand benchmarks hand a lambda to RunPairs, which picks a pair per iteration and keeps the
 * result alive with DoNotOptimize. Sort and Show take a single amount and run their own loops.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "core/BigNum.h"

namespace {

// Amounts a running game holds: gold, prices and incomes across many powers of one thousand,
// with neighbours both close (same exponent) and far apart.
constexpr size_t kCount = 64;
std::array<Big, kCount> MakeAmounts() {
    std::array<Big, kCount> amounts{};
    for (size_t i = 0; i < kCount; ++i) {
        // Mantissas span 1 to 999.99: i = 13 gives 102947 % 99900 = 3047, so 31.47, with exponent
        // 4.
        const float mantissa = 1.0f + static_cast<float>((i * 7919) % 99900) / 100.0f;
        amounts[i] = BigNum::Sort(mantissa, static_cast<float>(i % 9));
    }
    return amounts;
}
const std::array<Big, kCount> kAmounts = MakeAmounts();

template <typename Op>
void RunPairs(benchmark::State& state, Op op) {
    size_t i = 0;
    for (auto _ : state) {
        const Big& left = kAmounts[i % kCount];
        // 5 and 64 share no factor, so the right side reaches every entry, and it never equals the
        // left one.
        const Big& right = kAmounts[(i * 5 + 3) % kCount];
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
        const Big& value = kAmounts[i % kCount];
        // The factor lifts every mantissa past 1000, so Sort has to scale down by a thousand or a
        // million.
        benchmark::DoNotOptimize(BigNum::Sort(value[0] * 1234.5f, value[1]));
        ++i;
    }
}
void BM_Show(benchmark::State& state) {
    // Show throws for an exponent without a loaded unit mark, so this must precede the loop.
    BigNum::LoadData();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigNum::Show(kAmounts[i % kCount]));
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
