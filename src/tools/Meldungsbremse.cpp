/*
 * Implements the per-run message limiter: Melden drops repeated keys, then shows or counts the
 * message by its kind; Abschliessen reports the counted kinds in first-seen order and resets.
 */
#include "tools/Meldungsbremse.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tools {

void Meldungsbremse::Melden(std::string_view art, std::string_view schluessel, const std::string& text) {
  // A key seen before, whether shown or counted, is dropped without touching its kind's counters.
  if (gesehen_.find(schluessel) != gesehen_.end()) return;
  gesehen_.emplace(schluessel);
  auto zaehler = arten_.find(art);
  // A new kind takes the map's current size as its rank, so ranks run 0, 1, 2 in first-seen order.
  if (zaehler == arten_.end()) zaehler = arten_.emplace(std::string(art), Artzaehler{arten_.size(), 0, 0}).first;
  if (zaehler->second.gezeigt < hoechstens_) {
    ++zaehler->second.gezeigt;
    ui_.Nachricht(text);
  } else {
    ++zaehler->second.verschwiegen;
  }
}

BenannteMeldung::BenannteMeldung(std::string_view vor, std::string_view name, std::string_view nach) {
  text.reserve(vor.size() + name.size() + nach.size());
  text.append(vor).append(name).append(nach);
  art.reserve(vor.size() + Meldungsbremse::Platzhalter.size() + nach.size());
  art.append(vor).append(Meldungsbremse::Platzhalter).append(nach);
}

void Meldungsbremse::Abschliessen() {
  std::vector<std::pair<std::size_t, const std::pair<const std::string, Artzaehler>*>> verschwiegen;
  for (const auto& art : arten_)
    if (art.second.verschwiegen != 0) verschwiegen.emplace_back(art.second.reihenfolge, &art);
  // Sorting by rank restores first-seen order, which the unordered map does not keep; ranks are
  // distinct, so the pointers never decide.
  std::sort(verschwiegen.begin(), verschwiegen.end());
  for (const auto& [_, art] : verschwiegen)
    ui_.Nachricht(VerschwiegeneMeldungenText(art->second.verschwiegen, art->first));
  gesehen_.clear();
  arten_.clear();
}

std::string VerschwiegeneMeldungenText(std::size_t anzahl, std::string_view art) {
  return "Info: " + std::to_string(anzahl) + (anzahl == 1 ? " more message" : " more messages") +
         " of this kind not shown:\r\n" + std::string(art);
}

}  // namespace tools
