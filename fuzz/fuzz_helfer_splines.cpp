// libFuzzer target for the scenery helper's reading of model files and of its template: the spline conversion
// over arbitrary bytes (byte 0, bit 0 chooses the decimal separator), the template's parts, and the number
// conversions over the same bytes. Every spline written must be closed, and every number text written must
// read back under either separator once its "." is exchanged. The target writes no file; the cost check
// (FuzzKosten.h) counts what the helper writes into a scenery file from these bytes: the spline block and the
// template's head and end around it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzKosten.h"
#include "tools/HelferScenery.h"
#include "tools/HelferZahlen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  fuzzkosten::Kostenpruefung kosten("fuzz_helfer_splines", {}, groesse);
  if (groesse == 0) return 0;
  const char trenner = (daten[0] & 1) != 0 ? ',' : '.';
  const std::string_view text(reinterpret_cast<const char*>(daten) + 1, groesse - 1);

  tools::Knotenstand stand;
  const tools::Splineumwandlung u = tools::SplinesUmwandeln(text, trenner, stand);
  // A number error may leave the spline it stopped in open; otherwise the block is empty or ends with a closed
  // spline (a spline left open by a text that runs to the end is dropped).
  static constexpr std::string_view Schluss = "    </spline>\r\n";
  if (!u.Zahlfehler) {
    if ((u.Splines == 0) != u.Block.empty()) std::abort();
    if (u.Splines > 0 && (u.Block.size() < Schluss.size() || u.Block.compare(u.Block.size() - Schluss.size(), Schluss.size(), Schluss) != 0)) std::abort();
  }

  if (!u.Zahlfehler) kosten.Erzeugt(u.Block.size());

  const tools::Vorlagenteile teile = tools::VorlageZerlegen(text);
  if (teile.Gueltig && teile.Kopf.size() + teile.Ende.size() > text.size() * 2) std::abort();
  if (teile.Gueltig) kosten.Erzeugt(teile.Kopf.size() + teile.Ende.size());

  if (const auto wert = tools::TextZuZahl(text, trenner)) {
    const float f = static_cast<float>(*wert);
    if (f - f == 0.0f) {
      std::string geschrieben = tools::SzenerieZahlText(f, trenner);
      if (geschrieben.empty() || geschrieben.find('.') == std::string::npos) std::abort();
      if (!tools::TextZuZahl(geschrieben, '.')) std::abort();
    }
  }
  return 0;
}
