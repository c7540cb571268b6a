#pragma once
// The messages of the model takeover of the track builder: the reading and checks of a section's model pair
// (331 to 374), the structure takeovers (375 to 380, 950 to 954), the two damaged-model messages (364, 365) and
// the two layouts of "Importer" that the takeover refuses (366, 367).
// Texts hold markers that ModellMeldungText fills in: <N> (the model's name), <Position> (a pair address),
// <Name>, <F>, <L> (the face-limit message), <Faktor> (the multiple of a build's output budget), <Grenze> (a row of
// ovl/OvlGrenzen.h), <Zugabe> (the build's key allowance). Markers are replaced in one pass from left to right, so a
// name that itself looks like a marker is inserted unchanged.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Ui.h"
#include "shell/Meldungen.h"

namespace modell {

using ModellEinsaetze = std::vector<std::pair<std::string, std::string>>;  // marker -> text

// The track builder's table.
std::span<const shell::Meldungstext> ModellMeldungstabelle();

// The text of `nummer` from `tabelle` in the language of `spracheEnglisch` with every marker replaced; empty when
// the table has no such number.
std::string ModellMeldungText(std::span<const shell::Meldungstext> tabelle, int nummer, std::int32_t spracheEnglisch,
                              const ModellEinsaetze& einsaetze = {});
void ModellMeldungAnzeigen(plattform::Ui& ui, std::span<const shell::Meldungstext> tabelle, int nummer,
                           std::int32_t spracheEnglisch, const ModellEinsaetze& einsaetze = {});

// Why a takeover refuses a model at a pair address. One number of the builder stands for all of them (its
// ModellGrenzen::MeldungBeschaedigt: 364 track, 197 car, 536 flat ride), and each finding has words of its own: the
// builder's table holds that number once per finding, in this order, so its first text is the one that
// shell::MeldungText gives for the number.
enum class Modellbefund {
  VerweisAusserhalb,  // a pointer or count of the model leads outside its data (<Position>: where)
  ZweimalBenannt,     // a pointer names data that the model names already (<Position>: the pointer's address)
  Ausgabebudget,      // the build would write more than its budget (<Faktor>: the multiple of its input)
  // A count passes its row of ovl/OvlGrenzen.h though what it counts lies within the model's data (<Position>: the
  // count's address, <Grenze>: the row): a bound of the takeover, not a fault the data show.
  UeberGrenze,
  // The keys the model's animation bones name pass its own bytes by more than is left of the build's allowance
  // (<Position>: the count that takes them past it, <Zugabe>: ovl::ModellKeyZugabe).
  KeyZugabe,
};

// The text of `nummer` for `befund` from `tabelle` (the number's entry in the place of the finding), in the
// language of `spracheEnglisch` with every marker replaced; empty when the table holds no such entry.
std::string ModellBefundText(std::span<const shell::Meldungstext> tabelle, int nummer, Modellbefund befund,
                             std::int32_t spracheEnglisch, const ModellEinsaetze& einsaetze);

// Error 936 for a section name that breaks the name rule, in the language of `spracheEnglisch`.
std::string Meldung936Text(std::string_view abschnittsname, std::int32_t spracheEnglisch);

}  // namespace modell
