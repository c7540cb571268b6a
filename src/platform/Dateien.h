#pragma once
// File functions with the observable behaviour of the Windows API the program was written against: calls
// report success or failure, and a failure carries the Windows last-error code the program tests.
// All path arguments are path texts (see Pfade.h).
//
// Files may come from folders that strangers prepared, so every function is safe by default: a write creates a
// new file under a temporary name ("~vtmp<pid>-<n>.tmp", made exclusively, never through a link) beside the target
// and renames it over the target, so a link, FIFO or device node standing at the target's name is replaced and
// never written through; a read-only file (owner may not write) is never replaced (ERROR_ACCESS_DENIED). Before
// its first write into a folder a run removes the temporary files that a killed write of this program left
// there. A read opens only a regular file (or a link to one) and never blocks on a FIFO or a device; anything
// else fails as a file that cannot be read.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace plattform {

using Fehlercode = std::uint32_t;
inline constexpr Fehlercode ERROR_SUCCESS = 0;
inline constexpr Fehlercode ERROR_FILE_NOT_FOUND = 2;
inline constexpr Fehlercode ERROR_PATH_NOT_FOUND = 3;
inline constexpr Fehlercode ERROR_ACCESS_DENIED = 5;
inline constexpr Fehlercode ERROR_WRITE_FAULT = 29;
inline constexpr Fehlercode ERROR_SHARING_VIOLATION = 32;
inline constexpr Fehlercode ERROR_FILE_EXISTS = 80;
inline constexpr Fehlercode ERROR_DISK_FULL = 112;
inline constexpr Fehlercode ERROR_DIR_NOT_EMPTY = 145;
inline constexpr Fehlercode ERROR_ALREADY_EXISTS = 183;
inline constexpr Fehlercode ERROR_DIRECTORY = 267;

// CreateDirectory: ERROR_ALREADY_EXISTS when the path exists (file or folder), ERROR_PATH_NOT_FOUND when the
// parent folder is missing.
Fehlercode OrdnerAnlegen(const std::string& pfad);
// RemoveDirectory: only an empty folder (ERROR_DIR_NOT_EMPTY otherwise; ERROR_DIRECTORY for a file).
Fehlercode OrdnerEntfernen(const std::string& pfad);
// CopyFile: with ueberschreiben false an existing target (a dangling link included) fails with
// ERROR_FILE_EXISTS. The copy is written beside the target and renamed onto it when complete, so a failed copy
// leaves the old target as it was and a link at the target is replaced, not followed. A source that is not a
// regular file (FIFO, device, folder) fails with ERROR_ACCESS_DENIED without blocking. Copying a file onto
// itself fails with ERROR_SHARING_VIOLATION (with overwriting) and leaves it untouched; a target without write
// permission is not replaced (ERROR_ACCESS_DENIED), as with the read-only attribute.
Fehlercode DateiKopieren(const std::string& quelle, const std::string& ziel, bool ueberschreiben);
// MoveFile/rename: an existing target fails with ERROR_ALREADY_EXISTS.
Fehlercode DateiUmbenennen(const std::string& alt, const std::string& neu);
// Rename that replaces an existing target (the last step of an atomic save).
Fehlercode DateiErsetzen(const std::string& quelle, const std::string& ziel);
Fehlercode DateiLoeschen(const std::string& pfad);
// Truncates a regular file in place; a link at the name is not followed (ERROR_ACCESS_DENIED).
Fehlercode DateiKuerzen(const std::string& pfad, std::uint64_t neueLaenge);

bool DateiExistiert(const std::string& pfad);   // a regular file (also through a link)
// Whether anything stands at the name: a file, folder, FIFO or device, or a link (also a dangling one).
bool EintragExistiert(const std::string& pfad);
bool OrdnerExistiert(const std::string& pfad);
// Whether the entry at the name is itself a symbolic link (not followed; a dangling one too).
bool IstVerknuepfung(const std::string& pfad);
// Whether the folders of `unterpfad` below `basis` are real folders where they exist: false as soon as one of
// its components ("\" or "/" separated, from the top down) is a link (also one that leads to a folder), a file,
// a FIFO or a device. A component that does not exist yet passes, and so do those below it: they are left to the
// folder creation that follows. `basis` itself is not looked at: it is a folder the user chose, links on its way
// included; what the program makes or fills beneath it must not lead anywhere else. "." and ".." name the base or
// a folder above it, never one below: a `unterpfad` holding either, or no name at all (empty, only separators),
// gives false.
bool OrdnerDarunterEcht(const std::string& basis, const std::string& unterpfad);

struct Ordnereintrag {
  std::string name;  // Windows-1252
  bool istOrdner = false;
  std::uint64_t groesse = 0;
};
// FindFirstFile/FindNextFile over "<ordner>\*": "." and ".." first, then the entries sorted by name.
// An empty result when the folder cannot be read.
std::vector<Ordnereintrag> OrdnerAuflisten(const std::string& ordner);

// Whole-file read; nullopt when the file cannot be opened or read (also for a folder, FIFO or device).
std::optional<std::string> DateiLesen(const std::string& pfad);
// Whole-file read of a file that holds at most `hoechstens` bytes: Gelesen with the bytes in `inhalt` (as many as
// the file had when it was opened); ZuGross (nothing kept) for a larger one; Fehler when it cannot be opened or
// read (also for a folder, FIFO or device, and for a file that tells a size of 0 yet delivers bytes, as files of
// the kernel do, some without end).
enum class GanzLesenErgebnis { Gelesen, ZuGross, Fehler };
GanzLesenErgebnis DateiGanzLesen(const std::string& pfad, std::uint64_t hoechstens, std::string& inhalt);
// Storage for bytes that a read fills at once: growing a buffer leaves its new elements unset, where the
// standard allocator would first write zeros over every byte the read then overwrites. Copies and inserts of
// given values construct as usual.
template <class T>
struct OhneVorbelegung : std::allocator<T> {
  OhneVorbelegung() = default;
  template <class U>
  OhneVorbelegung(const OhneVorbelegung<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Argumente>
  void construct(U* p, Argumente&&... argumente) {
    std::construct_at(p, std::forward<Argumente>(argumente)...);
  }
};
using Bytepuffer = std::vector<std::uint8_t, OhneVorbelegung<std::uint8_t>>;

// The same into bytes, with room for `platzDahinter` more bytes behind them (nothing is copied when the caller
// appends up to that many).
GanzLesenErgebnis DateiGanzLesen(const std::string& pfad, std::uint64_t hoechstens, Bytepuffer& inhalt,
                                 std::size_t platzDahinter);
// The same, calling `nachSchritt(gefuellt)` after each step of the read: the first `gefuellt` bytes of `inhalt`
// are then in place (the buffer already has the size the file had when it was opened), so work on them can
// run while the disk delivers the rest.
GanzLesenErgebnis DateiGanzLesen(const std::string& pfad, std::uint64_t hoechstens, Bytepuffer& inhalt,
                                 std::size_t platzDahinter, const std::function<void(std::size_t)>& nachSchritt);
// Files written together: each replaces its target only when every one of them is complete. All go to new
// temporary files beside their targets first; then the targets are replaced in the given order. A read-only
// target or a write that fails stops before any target is replaced, and the temporary files are removed; a
// rename that fails (a folder at the name) stops the renames there. `fehlerIndex` names the file a failure is
// about (its index in `dateien`).
struct ErsatzInhalt {
  std::string pfad;
  const std::string* inhalt = nullptr;
};
Fehlercode DateienGemeinsamErsetzen(const std::vector<ErsatzInhalt>& dateien, std::size_t& fehlerIndex);
// Whole-file write that creates or replaces the file (a temporary file renamed over the target).
Fehlercode DateiSchreiben(const std::string& pfad, const std::string& inhalt);
// Like DateiSchreiben, and the data reach the disk before the rename, so a failure or a crash never leaves a
// half file or destroys the old one.
Fehlercode DateiSicherSchreiben(const std::string& pfad, const std::string& inhalt);

// A file written piece by piece, for output too large to hold whole, that replaces its target only when it is
// complete: the pieces go to a new temporary file beside the target, as DateiSicherSchreiben's bytes do, and
// Abschliessen brings them to the disk and renames the file over the target (which keeps the permissions of a
// regular file it replaces). Oeffnen refuses a folder or a read-only file at the target (ERROR_ACCESS_DENIED) and
// a missing folder. A file given up (destroyed before Abschliessen, or Abschliessen after a failed write) is
// removed and leaves the target as it was.
class Ersatzdatei {
 public:
  Ersatzdatei() = default;
  ~Ersatzdatei();
  Ersatzdatei(const Ersatzdatei&) = delete;
  Ersatzdatei& operator=(const Ersatzdatei&) = delete;

  Fehlercode Oeffnen(const std::string& pfad);
  // Appends bytes (buffered); false once a write failed.
  bool Schreiben(std::string_view bytes);
  // The file complete: ERROR_SUCCESS once it stands at the target, else the first failure's code.
  Fehlercode Abschliessen();

 private:
  void Verwerfen();

  int fd_ = -1;
  std::string temp_, ziel_;  // native paths
  std::uint32_t rechte_ = 0;  // of the regular file replaced, else 0
  int fehler_ = 0;            // errno of the first failed write
  std::string puffer_;
};

// The process's current folder as a path text (native, Windows-1252), and changing it.
std::string AktuellerOrdner();
Fehlercode AktuellenOrdnerSetzen(const std::string& pfad);

// A buffered binary file with seek, standing in for the runtime's file streams.
class BinaerDatei {
 public:
  // Lesen: an existing regular file. Schreiben: a new empty file under the name (made under a temporary name and
  // renamed over the old entry at once; a read-only file is refused). LesenSchreiben and Anhaengen: an existing
  // regular file that is not a link (Anhaengen makes a missing one as Schreiben does).
  enum class Modus { Lesen, Schreiben, LesenSchreiben, Anhaengen };
  BinaerDatei() = default;
  ~BinaerDatei();
  BinaerDatei(const BinaerDatei&) = delete;
  BinaerDatei& operator=(const BinaerDatei&) = delete;
  BinaerDatei(BinaerDatei&& other) noexcept;
  BinaerDatei& operator=(BinaerDatei&& other) noexcept;

  bool Oeffnen(const std::string& pfad, Modus modus);
  bool IstOffen() const { return datei_ != nullptr; }
  // Flushes and closes; false when a buffered write failed. Closing a closed file is a no-op.
  bool Schliessen();

  // Reads up to n bytes; returns how many were read (fewer at the end of the file, which is no failure).
  std::size_t Lesen(void* ziel, std::size_t n);
  // Writes n bytes; false on failure (the file is then in error state).
  bool Schreiben(const void* quelle, std::size_t n);
  bool Schreiben(const std::string& bytes) { return Schreiben(bytes.data(), bytes.size()); }
  bool Setzen(std::uint64_t position);       // seek from the start
  std::uint64_t Position() const;
  std::uint64_t Groesse() const;             // current size (flushes pending writes)
  bool Fehler() const { return fehler_; }    // any read, write or seek failed since opening

 private:
  enum class Richtung { Keine, Lesen, Schreiben };
  // A stream that both reads and writes needs a positioning call between the two directions.
  bool RichtungWechseln(Richtung neu);

  std::FILE* datei_ = nullptr;
  mutable bool fehler_ = false;
  mutable bool schreibfehler_ = false;
  Richtung richtung_ = Richtung::Keine;
};

}  // namespace plattform
