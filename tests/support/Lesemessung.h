#pragma once
// Counts what a step of a test reads from files and writes to them: the bytes the process received from read calls
// and handed to write calls, as the kernel counts them (rchar and wchar of /proc/self/io). A file that claims much
// but holds a hole reads like any other, so this shows whether a reader walked what a header claims or stopped at
// once, without any measure of time.
//
// Where the kernel counts nothing, a check of bytes read would compare nothing with its bound and pass unseen: a
// test (or a void helper of one) that checks bytes read begins with LESEMESSUNG_ODER_UEBERSPRINGEN(), which skips it
// visibly, with the reason, there.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace testhilfe {

// The bytes this process has read through read calls and written through write calls so far, taken in one read of
// the counts (a second read would count the first).
struct EinUndAusgabe {
  std::uint64_t gelesen = 0, geschrieben = 0;
};
// Both counts now; nullopt where the kernel does not count them.
std::optional<EinUndAusgabe> EinUndAusgabeJetzt();
// The bytes this process has read through read calls so far; nullopt where the kernel does not count them.
std::optional<std::uint64_t> GeleseneBytes();
// The bytes this process has written through write calls so far; nullopt where the kernel does not count them.
std::optional<std::uint64_t> GeschriebeneBytes();

// Why a test that checks bytes read or written is skipped.
inline constexpr const char* KeineLesemessung =
    "the kernel counts no bytes read or written here (/proc/self/io is missing), so this test cannot check them";

// While it lives, the counts are taken from `pfad` in place of /proc/self/io: a test of the measure itself shows with
// a missing file what a kernel that counts nothing gives.
class LesemessungUmlenken {
 public:
  explicit LesemessungUmlenken(std::string pfad);
  ~LesemessungUmlenken();
  LesemessungUmlenken(const LesemessungUmlenken&) = delete;
  LesemessungUmlenken& operator=(const LesemessungUmlenken&) = delete;

 private:
  std::string alt_;
};

}  // namespace testhilfe

// Skips the test (returns from the void function it stands in) with the reason where bytes read or written cannot
// be counted.
#define LESEMESSUNG_ODER_UEBERSPRINGEN() \
  if (!::testhilfe::EinUndAusgabeJetzt()) GTEST_SKIP() << ::testhilfe::KeineLesemessung
