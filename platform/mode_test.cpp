#include <sys/resource.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

#if defined(__SANITIZE_ADDRESS__)
#define TALP_OWN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define TALP_OWN_HEAP 1
#endif
#endif

namespace {

class GraphicMode : public talp::test::ScriptedPlatform {};

long minorFaults() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_minflt;
}

// Writes one byte in every page of the block, through a volatile pointer so that the block and
// its writes stay.
void touch(char* block, std::size_t size) {
    volatile char* p = block;
    for (std::size_t i = 0; i < size; i += 4096) p[i] = static_cast<char>(i >> 12);
}

// Once the graphic mode is open, a large block the program frees stays with the process: the
// next block of that size takes its pages without faulting them in anew (8 MiB = 2048 pages; the
// system's default would hand the block back on freeing and fault all of them in again).
TEST_F(GraphicMode, ALargeBlockFreedIsTakenAgainWithoutFaultingItsPagesAnew) {
#if defined(TALP_OWN_HEAP) || !defined(__GLIBC__)
    GTEST_SKIP() << "a sanitizer's heap, or not the GNU C library's";
#endif
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    constexpr std::size_t kSize = 8u << 20;
    char* first = static_cast<char*>(std::malloc(kSize));
    ASSERT_NE(first, nullptr);
    touch(first, kSize);
    std::free(first);
    const long before = minorFaults();
    char* second = static_cast<char*>(std::malloc(kSize));
    ASSERT_NE(second, nullptr);
    touch(second, kSize);
    const long faults = minorFaults() - before;
    std::free(second);
    EXPECT_LT(faults, 2048 / 10) << faults << " pages faulted in for the second block";
    Exit_Grafik_Mode();
}

// Where the system hands out huge pages on request, the graphic mode offers the heap for them:
// a part of the heap is marked for huge pages ("hg" among the flags the system shows for it).
TEST_F(GraphicMode, TheHeapIsOfferedForHugePagesWhereTheSystemGrantsThemOnRequest) {
#if defined(TALP_OWN_HEAP) || !defined(__GLIBC__)
    GTEST_SKIP() << "a sanitizer's heap, or not the GNU C library's";
#endif
    std::string modus;
    std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), modus);
    if (modus.empty() || modus.find("[never]") != std::string::npos)
        GTEST_SKIP() << "the system has no huge pages to give";
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    std::ifstream maps("/proc/self/smaps");
    ASSERT_TRUE(maps) << "the process's map cannot be read";
    bool heap = false, markiert = false;
    for (std::string zeile; std::getline(maps, zeile);) {
        if (!zeile.empty() && std::isxdigit(static_cast<unsigned char>(zeile[0])) &&
            zeile.find(' ') != std::string::npos && zeile.find('-') < zeile.find(' '))
            heap = zeile.size() >= 6 && zeile.compare(zeile.size() - 6, 6, "[heap]") == 0;
        else if (heap && zeile.rfind("VmFlags:", 0) == 0 && (zeile + " ").find(" hg ") != std::string::npos)
            markiert = true;
    }
    EXPECT_TRUE(markiert) << "no part of the heap is marked for huge pages";
    Exit_Grafik_Mode();
}

// The heap's blocks after the opening come from the range offered for huge pages, not from the
// pages between the heap's top and the first huge page's boundary (which would be faulted in one
// by one). A block of 1 MiB is taken from the top of the heap.
TEST_F(GraphicMode, TheHeapsNextBlocksLieInTheRangeOfferedForHugePages) {
#if defined(TALP_OWN_HEAP) || !defined(__GLIBC__)
    GTEST_SKIP() << "a sanitizer's heap, or not the GNU C library's";
#endif
    std::string modus;
    std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), modus);
    if (modus.empty() || modus.find("[never]") != std::string::npos)
        GTEST_SKIP() << "the system has no huge pages to give";
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    char* block = static_cast<char*>(std::malloc(1u << 20));
    ASSERT_NE(block, nullptr);
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    std::ifstream maps("/proc/self/smaps");
    ASSERT_TRUE(maps) << "the process's map cannot be read";
    bool drin = false, gefunden = false, markiert = false;
    for (std::string zeile; std::getline(maps, zeile);) {
        const std::size_t strich = zeile.find('-'), leer = zeile.find(' ');
        if (!zeile.empty() && std::isxdigit(static_cast<unsigned char>(zeile[0])) && strich < leer &&
            leer != std::string::npos) {
            const auto von = std::stoull(zeile.substr(0, strich), nullptr, 16);
            const auto bis = std::stoull(zeile.substr(strich + 1, leer - strich - 1), nullptr, 16);
            drin = von <= at && at < bis;
            gefunden = gefunden || drin;
        } else if (drin && zeile.rfind("VmFlags:", 0) == 0) {
            markiert = (zeile + " ").find(" hg ") != std::string::npos;
        }
    }
    std::free(block);
    EXPECT_TRUE(gefunden) << "the block lies in no mapping of the process";
    EXPECT_TRUE(markiert) << "the block lies outside the range offered for huge pages";
    Exit_Grafik_Mode();
}

}  // namespace
