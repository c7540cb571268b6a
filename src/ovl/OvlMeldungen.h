#pragma once
// The messages of the OVL writer, the reading core and the coaster OVL builder, German and English per number.
// Texts with variable parts hold markers that OvlMeldungText fills in: <X>, <E>, <Name>, <Icon>, <Datei>,
// <Position>, <Grenze>. A number with several texts stands in the table once for each (939: a damaged file, then a
// header list longer than the writers make).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/Ui.h"
#include "shell/Meldungen.h"

namespace ovl {

std::span<const shell::Meldungstext> OvlMeldungstabelle();

using Meldungseinsaetze = std::vector<std::pair<std::string, std::string>>;  // marker -> text

// The text of `nummer` (its `stelle`-th text, from 0) in the language of `spracheEnglisch` with every marker
// replaced.
std::string OvlMeldungText(int nummer, std::int32_t spracheEnglisch, const Meldungseinsaetze& einsaetze = {},
                           std::size_t stelle = 0);
void OvlMeldungZeigen(plattform::Ui& ui, std::int32_t spracheEnglisch, int nummer,
                      const Meldungseinsaetze& einsaetze = {}, std::size_t stelle = 0);

}  // namespace ovl
