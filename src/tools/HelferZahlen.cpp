/*
 * Builds a scenery node's number text from the platform's locale-dependent conversion.
 */
#include "tools/HelferZahlen.h"

namespace tools {

std::string SzenerieZahlText(float wert, char trenner) {
  std::string text = ZahlZuText(static_cast<double>(wert), trenner);
  const std::size_t punkt = text.rfind(trenner);
  if (punkt == std::string::npos) {
    text.push_back('.');
    return text;
  }
  text[punkt] = '.';
  // Cuts to six decimals past the point, without rounding.
  if (text.size() - punkt - 1 > 6) text.resize(punkt + 7);
  return text;
}

}  // namespace tools
