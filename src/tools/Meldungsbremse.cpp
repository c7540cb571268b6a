#include "tools/Meldungsbremse.h"

namespace tools {

void Meldungsbremse::Melden(std::string_view schluessel, const std::string& text) {
  if (gesehen_.find(schluessel) != gesehen_.end()) return;
  gesehen_.emplace(schluessel);
  if (gezeigt_ < hoechstens_) {
    ++gezeigt_;
    ui_.Nachricht(text);
  } else {
    ++verschwiegen_;
  }
}

void Meldungsbremse::Abschliessen() {
  if (verschwiegen_ != 0) ui_.Nachricht(VerschwiegeneMeldungenText(verschwiegen_));
  gezeigt_ = 0;
  verschwiegen_ = 0;
  gesehen_.clear();
}

std::string VerschwiegeneMeldungenText(std::size_t anzahl) {
  return "Info: " + std::to_string(anzahl) + (anzahl == 1 ? " more message" : " more messages") +
         " of this kind not shown.";
}

}  // namespace tools
