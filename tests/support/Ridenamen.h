#pragma once
// Ride models (support/Ridemodell) whose records name one long text, as a model can make every bone name the same
// text: the DetailStufe of the visual, the BoneShape's bones or the idle animation's bones. One table of cases
// serves every builder that takes these records over (track, car, flat ride): a text of the length a structure
// name may have is taken; a longer one makes the model damaged at the first record naming it (939 in the help
// file), before anything of it is copied per record.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Ridemodell.h"

namespace testhilfe {

enum class Namensrekord { Stufe, ShapeBone, AnimBone };

struct Namensfall {
  const char* Name;
  Namensrekord Rekord;
  std::uint32_t Laenge;  // of the text the records name
  std::uint32_t Anzahl;  // records naming it (bones; a visual has its one DetailStufe)
  bool Genommen() const;  // at most the length of a structure name
};

// At the bound and one byte past it for each kind of record, and 10000 bones naming a text at the bound and one
// of 1 MiB.
const std::vector<Namensfall>& Namensfaelle();

// What a builder may allocate for a case, measured in a child (testhilfe::MitSpeichermessung): the model files
// read whole, the help file, the table and the workspace hold the text a few times and 10000 records some
// hundred KiB; one copy of the text per record would take 40 MiB at the bound and 10 GiB at 1 MiB. The address
// sanitizer holds freed blocks back (up to 256 MiB) before it reuses them, so there the short-lived copy of each
// name taken counts as well, and the bound leaves room for that.
#ifdef __SANITIZE_ADDRESS__
inline constexpr long NamensfallSpeicherKiB = (256 + 16) * 1024;
#else
inline constexpr long NamensfallSpeicherKiB = 16 * 1024;
#endif

// The text the case's records name.
std::string NamensfallText(const Namensfall& f);
// `angaben` with the case's records naming the case's text.
Rideangaben NamensfallAngaben(const Namensfall& f, Rideangaben angaben);
// The message of a case past the bound for the help file in `tempOrdner` (English): 939 at the first record
// naming the text.
std::string NamensfallMeldung(const Namensfall& f, const Ridemodell& m, const std::string& tempOrdner);

// What a builder did with the case's model, from its result (1: written, 0: stopped), the messages it showed and
// the pair `common` / `unique` it writes: within the bound the pair holds the text once and nothing is shown; past
// it the one message is NamensfallMeldung and neither file exists. 0 when all is so, else the sum of what is not:
// 1 the result, 2 the messages, 4 the pair.
long NamensfallBefund(const Namensfall& f, const Ridemodell& m, const std::string& tempOrdner, std::int32_t ergebnis,
                      const std::vector<std::string>& nachrichten, const std::filesystem::path& common,
                      const std::filesystem::path& unique);

}  // namespace testhilfe
