#include "platform/Ui.h"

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

}  // namespace plattform
