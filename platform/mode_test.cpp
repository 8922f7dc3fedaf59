// Tests of the graphic mode's heap: freed large blocks taken again without new faults, the system's
// huge-page modes, and the heap offered for huge pages only where the system grants them without compaction.
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/brovwin.h"
#include "platform/heap.h"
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

// The mappings of this process as the system lists them in /proc/self/smaps: their addresses,
// the name at the end of the head line ("[heap]", a file, or none) and whether the system marks
// them for huge pages ("hg" among their flags).
struct Abbildung {
    std::uintptr_t von = 0, bis = 0;
    std::string name;
    bool hugePages = false;
};

std::vector<Abbildung> abbildungen() {
    std::vector<Abbildung> liste;
    std::ifstream maps("/proc/self/smaps");
    for (std::string zeile; std::getline(maps, zeile);) {
        const std::size_t strich = zeile.find('-'), leer = zeile.find(' ');
        if (!zeile.empty() && std::isxdigit(static_cast<unsigned char>(zeile[0])) && strich < leer &&
            leer != std::string::npos) {
            Abbildung m;
            m.von = std::stoull(zeile.substr(0, strich), nullptr, 16);
            m.bis = std::stoull(zeile.substr(strich + 1, leer - strich - 1), nullptr, 16);
            const std::size_t ende = zeile.find_last_not_of(' ');
            const std::size_t anfang = zeile.find_last_of(' ', ende);
            // A head line has five fields before the name; an anonymous mapping has none.
            if (std::count(zeile.begin(), zeile.begin() + static_cast<long>(ende) + 1, ' ') >= 5)
                m.name = zeile.substr(anfang + 1, ende - anfang);
            liste.push_back(m);
        } else if (!liste.empty() && zeile.rfind("VmFlags:", 0) == 0) {
            liste.back().hugePages = (zeile + " ").find(" hg ") != std::string::npos;
        }
    }
    return liste;
}

// The modes in force (in brackets) of the system's huge pages.
std::string thpModus(const char* datei) {
    std::string zeile;
    std::getline(std::ifstream(std::string("/sys/kernel/mm/transparent_hugepage/") + datei), zeile);
    const std::size_t a = zeile.find('['), e = zeile.find(']');
    return a != std::string::npos && e != std::string::npos && e > a ? zeile.substr(a + 1, e - a - 1) : "";
}

bool systemGibtHugePages() {
    const std::string m = thpModus("enabled");
    return m == "always" || m == "madvise";
}

// Whether a fault in a range offered for huge pages hands one out without compacting memory.
bool ohneKompaktierung() {
    const std::string d = thpModus("defrag");
    return d == "defer" || d == "never";
}

TEST(HugePages, TheSystemsModesAreReadAsTheyStand) {
    EXPECT_EQ(platform::hugePagesOhneKompaktierung(), systemGibtHugePages() && ohneKompaktierung());
}

// Where the system hands out huge pages on request without compacting memory in the fault, the
// graphic mode offers the heap for them: a part of the heap is marked for huge pages ("hg" among
// the flags the system shows for it).
TEST_F(GraphicMode, TheHeapIsOfferedForHugePagesWhereTheSystemGrantsThemOnRequest) {
#if defined(TALP_OWN_HEAP) || !defined(__GLIBC__)
    GTEST_SKIP() << "a sanitizer's heap, or not the GNU C library's";
#endif
    if (!systemGibtHugePages()) GTEST_SKIP() << "the system has no huge pages to give";
    if (!ohneKompaktierung()) GTEST_SKIP() << "the system compacts memory for a huge page in the fault";
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    const std::vector<Abbildung> liste = abbildungen();
    ASSERT_FALSE(liste.empty()) << "the process's map cannot be read";
    EXPECT_TRUE(std::any_of(liste.begin(), liste.end(), [](const Abbildung& m) {
        return m.name == "[heap]" && m.hugePages;
    })) << "no part of the heap is marked for huge pages";
    Exit_Grafik_Mode();
}

// Where a fault in a range offered for huge pages compacts memory first (the system's defrag
// "madvise", "defer+madvise" or "always"), the heap is not offered: runs side by side on a machine
// with fragmented memory would stall in those faults and wait on each other.
TEST_F(GraphicMode, TheHeapIsNotOfferedWhereAHugePageFaultCompactsMemory) {
#if defined(TALP_OWN_HEAP) || !defined(__GLIBC__)
    GTEST_SKIP() << "a sanitizer's heap, or not the GNU C library's";
#endif
    if (!systemGibtHugePages()) GTEST_SKIP() << "the system has no huge pages to give";
    if (ohneKompaktierung()) GTEST_SKIP() << "the system hands out huge pages without compacting";
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    const std::vector<Abbildung> liste = abbildungen();
    ASSERT_FALSE(liste.empty()) << "the process's map cannot be read";
    EXPECT_FALSE(std::any_of(liste.begin(), liste.end(), [](const Abbildung& m) {
        return m.name == "[heap]" && m.hugePages;
    })) << "a part of the heap is marked for huge pages";
    Exit_Grafik_Mode();
}

// The heap's blocks after the opening come from the range offered for huge pages, not from the
// pages between the heap's top and the first huge page's boundary (which would be faulted in one
// by one). A block of 1 MiB is taken from the top of the heap.
TEST_F(GraphicMode, TheHeapsNextBlocksLieInTheRangeOfferedForHugePages) {
#if defined(TALP_OWN_HEAP) || !defined(__GLIBC__)
    GTEST_SKIP() << "a sanitizer's heap, or not the GNU C library's";
#endif
    if (!systemGibtHugePages()) GTEST_SKIP() << "the system has no huge pages to give";
    if (!ohneKompaktierung()) GTEST_SKIP() << "the system compacts memory for a huge page in the fault";
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    char* block = static_cast<char*>(std::malloc(1u << 20));
    ASSERT_NE(block, nullptr);
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    const std::vector<Abbildung> liste = abbildungen();
    std::free(block);
    const auto m =
        std::find_if(liste.begin(), liste.end(), [at](const Abbildung& a) { return a.von <= at && at < a.bis; });
    ASSERT_NE(m, liste.end()) << "the block lies in no mapping of the process";
    EXPECT_TRUE(m->hugePages) << "the block lies outside the range offered for huge pages";
    Exit_Grafik_Mode();
}

}  // namespace
