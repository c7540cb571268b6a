/*
 * Runs the steps shared by every data-file writer. The name part is checked first, and the file
 * name is never joined onto the folder before that check passes. The overwrite question comes only
 * when the file exists and the option asks for it. After that the text is built and written. A
 * read-only file counts as a failed write, so the kind's own message appears and the file stays as
 * it was. The result is 1 only after a successful write and 0 at each stop, so the main window
 * leaves the write button enabled for another try.
 */
#include "shell/DatendateiSchreiben.h"

#include <filesystem>
#include <system_error>

#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Ui.h"
#include "shell/Datendatei.h"
#include "shell/DatendateiMeldungen.h"
#include "shell/Main.h"

namespace shell {

bool DateiSchreibgeschuetzt(const std::string& pfad) {
  std::error_code fehler;
  const auto status = std::filesystem::status(plattform::NativerPfad(pfad), fehler);
  // Either a reported error or a type other than regular file (a missing path included) gives
  // false, so the write below goes ahead and reports its own failure.
  if (fehler || !std::filesystem::is_regular_file(status)) return false;
  // Only the owner's write bit is tested: the file counts as read-only when that bit is cleared.
  return (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

std::int32_t DatendateiSchreiben(TForm1& form, const Datendateiauftrag& auftrag) {
  const Programmoptionen& optionen = form.Daten.Optionen;
  const std::int32_t sprache = optionen.SpracheEnglisch;

  // A name part the reader would refuse would give a file that cannot be read again, or a path outside the
  // data folder.
  if (!NamensteilZulaessig(auftrag.Namensteil)) {
    form.ui().Nachricht(Meldung935Text(auftrag.Namensteil, sprache));
    return 0;
  }

  // Plain joining works because Ordner already ends with its separator, e.g. "Daten\" + "X.txt"
  // gives "Daten\X.txt".
  const std::string pfad = std::string(auftrag.Ordner) + std::string(auftrag.Dateiname);
  // With Ueberschreiben 1 the question is skipped and an existing file is replaced without asking.
  if (plattform::DateiExistiert(pfad) && optionen.Ueberschreiben == 0) {
    const bool ja = sprache == 0 ? form.ui().JaNein(std::string(auftrag.FrageDeutsch), "Warnung")
                                 : form.ui().JaNein(std::string(auftrag.FrageEnglisch), "Warning");
    if (!ja) return 0;
  }

  // TextBauen runs only after the question, so a "no" never builds the text.
  const std::string text = auftrag.TextBauen();
  // The read-only test comes first, so such a file is never passed to the write. Both cases show
  // the same kind message.
  if (DateiSchreibgeschuetzt(pfad) || plattform::DateiSicherSchreiben(pfad, text) != plattform::ERROR_SUCCESS) {
    MeldungZeigen(form.ui(), auftrag.Meldungen, auftrag.MeldungNichtSchreibbar, sprache);
    return 0;
  }
  return 1;
}

}  // namespace shell
