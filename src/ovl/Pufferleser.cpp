/*
 * Reads a file through Pufferleser's buffer. Both constructors wrap their file's read and seek in
 * lambdas that hold a reference to the file, so refilling, skipping and appending work alike on
 * either file type, and the file must outlive the reader.
 */
#include "ovl/Pufferleser.h"

#include <algorithm>

#include "ovl/OvlLeser.h"
#include "platform/Dateien.h"

namespace ovl {

Pufferleser::Pufferleser(plattform::BinaerDatei& datei)
    : lesen_([&datei](char* ziel, std::size_t n) { return datei.Lesen(ziel, n); }),
      setzen_([&datei](std::uint64_t position) { return datei.Setzen(position); }),
      groesse_(datei.Groesse()),
      position_(datei.Position()) {}

Pufferleser::Pufferleser(OvlLeseDatei& datei)
    : lesen_([&datei](char* ziel, std::size_t n) {
        // This file reads all n bytes or none.
        n = static_cast<std::size_t>(std::min<std::uint64_t>(n, datei.Rest()));
        return datei.Lesen(ziel, n) ? n : 0;
      }),
      setzen_([&datei](std::uint64_t position) { return datei.Setzen(position); }),
      groesse_(datei.Groesse()),
      position_(datei.Position()) {}

void Pufferleser::Nachfuellen() {
  ende_ = lesen_(puffer_.data(), puffer_.size());
  anfang_ = 0;
}

bool Pufferleser::Ueberspringen(std::uint64_t n) {
  if (n > Rest()) return false;
  // Bytes already buffered are consumed in place; only a longer skip drops the buffer and seeks
  // once.
  if (n <= ende_ - anfang_) {
    Verbrauchen(static_cast<std::size_t>(n));
    return true;
  }
  position_ += n;
  anfang_ = ende_ = 0;
  return setzen_(position_);
}

bool Pufferleser::Anhaengen(std::uint64_t n, std::string& ziel) {
  if (n > Rest()) return false;
  while (n > 0) {
    const std::string_view vorrat = Vorrat();
    if (vorrat.empty()) return false;
    const std::size_t stueck = static_cast<std::size_t>(std::min<std::uint64_t>(n, vorrat.size()));
    ziel.append(vorrat.data(), stueck);
    Verbrauchen(stueck);
    n -= stueck;
  }
  return true;
}

// wert is set only after every byte arrives. For a word with one byte left in the buffer, that
// byte becomes the lowest, the buffer refills, and the next three are shifted in at 8, 16 and 24.
bool Pufferleser::ZahlUeberStufen(std::uint32_t& wert, std::size_t bytes) {
  std::uint32_t zahl = 0;
  for (std::size_t i = 0; i < bytes; ++i) {
    const std::string_view vorrat = Vorrat();
    if (vorrat.empty()) return false;
    zahl |= static_cast<std::uint32_t>(static_cast<unsigned char>(vorrat.front())) << (8 * i);
    Verbrauchen(1);
  }
  wert = zahl;
  return true;
}

}  // namespace ovl
