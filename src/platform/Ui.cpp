/*
 * Two helpers over the Ui interface: a file choice that also moves the process's current folder to
 * the chosen file's folder, and the text shown for an exception, where a failed or oversized
 * allocation gets a fixed message in the program's language.
 */
#include "platform/Ui.h"

#include <new>
#include <stdexcept>

#include "platform/Dateien.h"
#include "platform/Pfade.h"

namespace plattform {

std::optional<std::string> DateiAuswaehlen(Ui& ui, const std::string& muster, const std::string& anfangsordner) {
  std::optional<std::string> gewaehlt = ui.OeffnenDialog(muster, anfangsordner);
  if (gewaehlt) {
    const std::string ordner = OrdnerMitTrenner(*gewaehlt);
    if (!ordner.empty()) AktuellenOrdnerSetzen(ordner);
  }
  return gewaehlt;
}

std::string AusnahmeText(const std::exception& fehler, bool englisch) {
  // std::length_error counts as a memory failure, as a container asked for a size beyond any
  // memory throws it.
  const bool speicher = dynamic_cast<const std::bad_alloc*>(&fehler) != nullptr ||
                       dynamic_cast<const std::length_error*>(&fehler) != nullptr;
  if (speicher) return englisch ? "Out of memory." : "Nicht genügend Arbeitsspeicher.";
  return fehler.what();
}

}  // namespace plattform
