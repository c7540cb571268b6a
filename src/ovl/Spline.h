#pragma once
// The ride's Spline structures in the common file: the two default splines "carcar:spl" and
// "tracktrack:spl", and the peep-loop and peep-path splines copied from the PeepPathSpline pair that the
// modelling tool made beside the coaster data. Beside them the check of a read spline record that every spline
// copy takes (the peep-path road here, the track, car and flat-ride builders from their models).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "coaster/BahnDaten.h"
#include "ovl/Ausgabelinie.h"
#include "ovl/BahnStrukturbild.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlLeser.h"

namespace ovl {

inline constexpr std::uint32_t SplineLoaderIndex = 2;
inline constexpr std::uint32_t StandardsplineGroesse = 248;
inline constexpr std::uint32_t PeepSplineBlockGrenze = 50;

// The default spline's 248 bytes for a structure at offset `start` of slot 5.
Strukturbild Standardspline(std::int32_t start);

// Both default splines in a new block of slot 5 when the data name no special section A; false when the
// workspace stopped.
bool StandardsplinesSchreiben(OvlArbeitsbereich& ws, const coaster::BahnDaten& bahn);

// Number of peep splines the data ask for: the peep-path splines plus one for a named peep-loop spline.
std::int32_t PeepSplineanzahl(const coaster::BahnDaten& bahn);

// A spline of the read pair, taken from the help file at `datenzeiger` and laid out anew for offset `start` of
// slot 5 (its three pointers made for the ride's pair, every other value copied). nullopt when its counts or
// pointers reach beyond the help file.
std::optional<Strukturbild> GelesenerSpline(OvlLeseDatei& hilfsdatei, std::uint32_t datenzeiger, std::int32_t start);

// True when a spline of `punkte` points has more points than its bound allows: only splines of more than four
// points are tested; the bound is the float truncated toward zero and taken as an unsigned 32-bit number (so
// -1.5 gives 4294967295 and never refuses). A bound that is not a number or beyond the 64-bit range refuses.
bool SplineZuvielePunkte(std::uint32_t punkte, float grenze);

// What the spline copies of one read pair have taken from it. Every writer gives each spline a record of its own,
// beside the others, so a record is taken by one name entry only, and the records taken together hold no more
// bytes than the pair: a copy that would take bytes a second time finds the pair damaged. The same entry may be
// taken again (a data file that asks for one peep spline twice): each repeat is paid from the pair's bytes like
// any other take, unless `wiederholungenAnderswo` says that the road pays repeats elsewhere (the coaster build
// from its output line, ovl::Ausgabelinie), which leaves the pair's bytes to its records.
class SplineEntnahme {
 public:
  explicit SplineEntnahme(std::uint64_t paarBytes, bool wiederholungenAnderswo = false)
      : rest_(paarBytes), wiederholungenAnderswo_(wiederholungenAnderswo) {}
  // Takes the record at pair address `adresse`, `bytes` long, for the name entry numbered `eintrag`; false when
  // another entry took that record, or when the pair's bytes the take is paid from are used up.
  bool Nehmen(std::uint32_t adresse, std::uint64_t bytes, std::size_t eintrag);

 private:
  std::uint64_t rest_;
  bool wiederholungenAnderswo_;
  std::unordered_map<std::uint32_t, std::size_t> eintragJeRekord_;
};

// A spline record of a read pair for a builder's copy: its layout for the workspace, or why it is refused.
struct SplineRekord {
  // Beschaedigt: its header, counts or arrays reach beyond the pair; ZweimalBenannt: another entry took it, or its
  // bytes would pass what the pair holds (records lying on one another); ZuvielePunkte: more points than its bound.
  enum class Mangel { Keiner, Beschaedigt, ZweimalBenannt, ZuvielePunkte };
  Mangel Befund = Mangel::Keiner;
  std::optional<Strukturbild> Bild;  // set when Befund is Keiner
};
// The spline record at pair address `adresse` of the help file, laid out for offset `start` of slot 5
// (GelesenerSpline), checked before any of it is copied: its points and segments through their rows
// (OvlGrenzen.h) and its header and arrays against the help file, so that a record reaching beyond the model is
// damaged whatever its point count says; then, where the road bounds the points by the spline's length, by its
// length word times `punkteJeLaenge` (SplineZuvielePunkte; nullopt: no such bound); then, with `entnahme`, as a
// record taken for the name entry `eintrag` (SplineEntnahme: a record another entry took, or bytes beyond what
// the take is paid from, are named twice). Each road shows its own message for each refusal.
SplineRekord SplineRekordLesen(OvlLeseDatei& hilfe, std::uint32_t adresse, std::int32_t start,
                               std::optional<float> punkteJeLaenge, SplineEntnahme* entnahme = nullptr,
                               std::size_t eintrag = 0);

// Reads the PeepPathSpline pair from `datenOrdner` (ending in a separator) through the help file, checks it and
// copies the wanted splines into a new block of slot 5. The pair counts as read on the build's output line
// `linie`; without one, the copy is a build of its own whose data file is not counted (BahnAusgabeBudget). Every
// record is checked before anything is copied (its header and arrays inside the pair, SplineEntnahme's takes; no
// bound by length), and so are all the copies against the line: a spline the data ask for again is copied again,
// and each copy with its entries is paid from the line, so that a refused pair costs no more than its reading.
// Does nothing when the data name no peep spline. False after a message (the pair cannot be read, holds the wrong
// splines or a damaged one, names one record by two entries or would give more bytes of splines than it holds
// (156), the copies would pass the line (157, its ceiling 158), or the workspace stopped). `hilfsdateiBenutzt`
// tells whether the help file was (or may have been) written.
bool PeepSplinesSchreiben(OvlArbeitsbereich& ws, const coaster::BahnDaten& bahn, const std::string& datenOrdner,
                          bool& hilfsdateiBenutzt, Ausgabelinie* linie = nullptr);

}  // namespace ovl
