#pragma once
// The track pair's third pass: every Spline structure of every section's model pair, read again from the model
// pair through the model reading and copied into block 2 of the common structure data, with its name and
// directory entries in the common file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "coaster/BahnDaten.h"
#include "modell/ModellMeldungen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlLeser.h"
#include "platform/Ui.h"

namespace track {

inline constexpr std::uint32_t SplineLoaderIndexSchienen = 2;

// A spline record of a model that the third pass refuses: the message (the model's damaged-model message, 364,
// when its header, counts or pointers reach beyond the model, in the words for data named twice when another
// spline entry of the model named it already or when the model's splines would take more bytes than it holds; 955
// when it has more points than its bound) and the record's pair address.
struct SplineMangel {
  int Meldung = 0;
  std::uint32_t Adresse = 0;
  modell::Modellbefund Befund = modell::Modellbefund::VerweisAusserhalb;
};

// What the third pass will find in section <N>'s model pair: the names of the splines it copies (the ":spl" names
// of its name list, in list order, held with the pair's string table) and the first of their records, in that
// order, that it would refuse.
struct AbschnittSplines {
  ovl::OvlTextliste<std::string_view> Namen;
  std::optional<SplineMangel> Mangel;
};

// Reads section <N>'s model pair through the reader core into the help file of `tempOrdner` and every spline
// record it names; nothing when the pair cannot be read (the model takeover reports that when it comes to the
// section).
std::optional<AbschnittSplines> AbschnittSplinesPruefen(const std::string& abschnitt, const std::string& datenOrdner,
                                                        const std::string& tempOrdner);

// Shows the message of a refused spline record of section <N>'s model.
void SplineMangelMelden(plattform::Ui& ui, std::int32_t spracheEnglisch, const std::string& abschnitt,
                        const SplineMangel& mangel);

// Reads the model pair <N>.common.ovl / <N>.unique.ovl of every section from `datenOrdner` (ending in a
// separator) into the help file of ws.TempOrdner and copies each of its splines in name-list order. False after
// one message (the reading's 331, 332, 333, 334, 336, 337, 354, 355, 374, 937, 939; 364 for a spline that
// reaches beyond the model, or in the words for data named twice for one that names a record another spline entry
// named or would take more bytes than the model holds; 955) or when the workspace stopped.
bool SchienenSplinesSchreiben(plattform::Ui& ui, std::int32_t spracheEnglisch, ovl::OvlArbeitsbereich& ws,
                              const coaster::BahnDaten& bahn, const std::string& datenOrdner);

}  // namespace track
