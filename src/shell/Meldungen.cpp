/*
 * Looks up numbered message texts in a subsystem's table by number, occurrence and language.
 * MeldungZeigen passes the first match to the information box.
 */
#include "shell/Meldungen.h"

namespace shell {

std::string MeldungText(std::span<const Meldungstext> tabelle, int nummer, std::int32_t spracheEnglisch) {
  return MeldungText(tabelle, nummer, spracheEnglisch, 0);
}

std::string MeldungText(std::span<const Meldungstext> tabelle, int nummer, std::int32_t spracheEnglisch,
                        std::size_t stelle) {
  for (const Meldungstext& eintrag : tabelle) {
    if (eintrag.nummer != nummer) continue;
    // The counter decreases on each match, so stelle 1 skips the first entry with that number and
    // returns the second.
    if (stelle-- != 0) continue;
    // English is used only for a flag of exactly 1 and only when the entry has English text;
    // otherwise German.
    if (spracheEnglisch == 1 && eintrag.englisch != nullptr) return eintrag.englisch;
    return eintrag.deutsch;
  }
  return {};
}

void MeldungZeigen(plattform::Ui& ui, std::span<const Meldungstext> tabelle, int nummer, std::int32_t spracheEnglisch) {
  ui.Nachricht(MeldungText(tabelle, nummer, spracheEnglisch));
}

}  // namespace shell
