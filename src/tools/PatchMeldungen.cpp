/*
 * Builds the message for a header check that refused a file. A switch picks the text before and
 * after the quoted designation, starting from the end-of-file wording, which Dateiende and Keine
 * keep; the caller's closing sentence is appended last.
 */
#include "tools/PatchMeldungen.h"

#include "ovl/OvlGrenzen.h"

namespace tools {

std::string KopfMeldung(OvlPruefung pruefung, const OvlKopf& kopf, const std::string& datei,
                        const std::string& nachsatz) {
  // The pointer only ever refers to string literals, so it stays valid until the return.
  const char* vorher = "Info: Unexpected end of file '";
  std::string nachher = "'.";
  switch (pruefung) {
    case OvlPruefung::Version:
      vorher = "Info: HeaderOVLVersion of file '";
      nachher = "' is neither 1, 4 nor 5.";
      break;
    case OvlPruefung::Magie:
      vorher = "Info: No 'FGRK' in file header '";
      nachher = "'.";
      break;
    case OvlPruefung::HeaderVersion:
      vorher = "Info: HeaderVersion of file '";
      // Any version other than 1 takes the second text; for example, version 4 or 5 gives "' is
      // not 2.".
      nachher = kopf.HeaderOVLVersion == 1 ? "' is not 0." : "' is not 2.";
      break;
    case OvlPruefung::HeaderUnknown5:
      vorher = "Info: HeaderUnknown5 of file '";
      nachher = "' is neither 0 nor 1.";
      break;
    case OvlPruefung::Blockanzahl:
      vorher = "Info: 251 or more blocks in file '";
      nachher = "'.";
      break;
    case OvlPruefung::BlockcountExtra:
      vorher = "Info: BlockcountExtra in file '";
      nachher = "' is not 0.";
      break;
    case OvlPruefung::SetByteCount:
      vorher = "Info: SetByteCount in header of file '";
      nachher = "' is greater than 3600.";
      break;
    case OvlPruefung::HeaderUnknown4Count:
      vorher = "Info: HeaderUnknown4Count in file '";
      nachher = "' is not 0.";
      break;
    case OvlPruefung::Kopfliste:
      // The file may well hold the list: it is longer than anything the game writes, not cut short.
      vorher = "Info: Reference list or loader table of file '";
      // The number is written from the shared bound, so the message stays in step with the limit
      // the header walk applies.
      nachher = "' is longer than the game's tools write (at most " + std::to_string(ovl::SpielKopflisteHoechstens) +
                " entries).";
      break;
    case OvlPruefung::Keine:
    case OvlPruefung::Dateiende:
      break;
  }
  // Wrapping vorher in std::string first lets the + chain build owned strings from the start.
  return std::string(vorher) + datei + nachher + nachsatz;
}

}  // namespace tools
