#pragma once
// A file read front to back through one buffer: numbers, skips and runs of bytes are served from memory, and the
// file is asked once per step of 64 KiB (a skip beyond the buffer is one seek), never once per field. So a walk
// over many small fields costs what the bytes cost, however many fields a header claims.
//
// It reads a plattform::BinaerDatei or an OvlLeseDatei from the position the file stands at when the reader is
// made. The reader runs ahead of the file: once done, a caller that goes on with the file itself sets it to
// Position().
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plattform {
class BinaerDatei;
}

namespace ovl {

class OvlLeseDatei;

class Pufferleser {
 public:
  explicit Pufferleser(plattform::BinaerDatei& datei);
  explicit Pufferleser(OvlLeseDatei& datei);

  // The position in the file of the next byte this reader gives.
  std::uint64_t Position() const { return position_; }
  // The bytes from the position to the end of the file.
  std::uint64_t Rest() const { return groesse_ > position_ ? groesse_ - position_ : 0; }

  // The buffered bytes from the position on, after reading the next step when none are left; empty at the end
  // of the file.
  std::string_view Vorrat() {
    if (anfang_ == ende_) Nachfuellen();
    return {puffer_.data() + anfang_, ende_ - anfang_};
  }
  // Moves on by n bytes of Vorrat().
  void Verbrauchen(std::size_t n) {
    anfang_ += n;
    position_ += n;
  }

  // False (and nothing skipped) when fewer than n bytes remain.
  bool Ueberspringen(std::uint64_t n);
  // Appends the next n bytes to `ziel`; false (and nothing appended) when fewer than n bytes remain.
  bool Anhaengen(std::uint64_t n, std::string& ziel);
  // Little-endian numbers; false (and `wert` unchanged) at the end of the file.
  bool Wort(std::uint32_t& wert) { return Zahl(wert, 4); }
  bool Halbwort(std::uint32_t& wert) { return Zahl(wert, 2); }

 private:
  void Nachfuellen();
  bool Zahl(std::uint32_t& wert, std::size_t bytes) {
    if (ende_ - anfang_ < bytes) return ZahlUeberStufen(wert, bytes);
    std::uint32_t zahl = 0;
    for (std::size_t i = bytes; i-- > 0;) zahl = zahl << 8 | static_cast<unsigned char>(puffer_[anfang_ + i]);
    wert = zahl;
    Verbrauchen(bytes);
    return true;
  }
  // A number that stands across two steps of the buffer, read byte by byte.
  bool ZahlUeberStufen(std::uint32_t& wert, std::size_t bytes);

  std::function<std::size_t(char*, std::size_t)> lesen_;  // reads up to n bytes at the file's position
  std::function<bool(std::uint64_t)> setzen_;             // sets the file's position
  std::uint64_t groesse_ = 0;
  std::uint64_t position_ = 0;
  std::vector<char> puffer_ = std::vector<char>(std::size_t{1} << 16);
  std::size_t anfang_ = 0;  // the unread bytes of the buffer: anfang_ .. ende_ - 1
  std::size_t ende_ = 0;
};

}  // namespace ovl
