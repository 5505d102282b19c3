// Computing results must not allocate: the getters run for every graph point and report
// field. Global new is counted while a test asks for it.
#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__GNUC__) && !defined(__clang__)
// new and delete below pair malloc with free; GCC cannot see that through the replacement.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
std::atomic<bool> Counting{false};
std::atomic<long> Allocations{0};
} // namespace

void* operator new(std::size_t Size) {
    if (Counting)
        ++Allocations;
    if (void* P = std::malloc(Size ? Size : 1))
        return P;
    throw std::bad_alloc();
}
// Every form that a replaced delete frees must come from malloc too (std::stable_sort takes
// its buffer with the nothrow form).
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept {
    if (Counting)
        ++Allocations;
    return std::malloc(Size ? Size : 1);
}
void* operator new[](std::size_t Size) {
    return operator new(Size);
}
void* operator new[](std::size_t Size, const std::nothrow_t& Tag) noexcept {
    return operator new(Size, Tag);
}
void operator delete(void* P) noexcept {
    std::free(P);
}
void operator delete[](void* P) noexcept {
    std::free(P);
}
void operator delete[](void* P, std::size_t) noexcept {
    std::free(P);
}
void operator delete(void* P, const std::nothrow_t&) noexcept {
    std::free(P);
}
void operator delete[](void* P, const std::nothrow_t&) noexcept {
    std::free(P);
}
void operator delete(void* P, std::size_t) noexcept {
    std::free(P);
}

using namespace dravent;

TEST(EngineAllocation, RecomputingAfterAnInputChangeAllocatesNothing) {
    auto Project = test::MakeExampleProject(3);
    Counting = true;
    for (int i = 1; i <= 3; ++i) {
        TSystemAnalysis& S = *Project->System(i);
        S.SetEnergyRate(0.12f);
        S.GetSimplePayback(3);
        S.GetAnnualSavings(3);
        S.GetCo2Savings(3);
        S.GetPointEnergySavings(3, 4);
    }
    Project->SetCoalFactor(0.8);
    Project->GetProjectSimplePayback(3);
    Project->GetProjectYearNetSavings(3, 7);
    Project->GetProjectCo2Savings(3);
    Counting = false;
    EXPECT_EQ(Allocations.load(), 0);
}
