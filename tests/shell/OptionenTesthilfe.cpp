/*
 * Builds the inputs the options tests feed to the program and checks the state it leaves. Gut
 * writes the six option values as quoted CR LF lines. RegSchluessel writes one key section in the
 * escaped text form of Wine's system.reg. ErwarteErststart compares the faulty flag with the
 * enabled state of the named buttons.
 */
#include "OptionenTesthilfe.h"

#include <vector>

namespace optionentest {

namespace {

// The seven buttons the first-start state disables.
const char* const ErststartButtons[] = {"InstallDeinstallButton", "ToolsButton", "QBVBahnDatenLesenButton",
                                        "QBVSchienenDatenLesenButton", "QBVWagenDatenLesenButton",
                                        "CFRDatenLesenButton", "GUIfuerQBVBahnDatenButton"};

// Each value goes between single quotes and ends with CR LF, so {"Deutsch", "C:\X"} gives
// 'Deutsch'\r\n'C:\X'\r\n. A quote inside a value is written as it stands, which lets a test shift
// the quote pairs on purpose.
std::string Zeilen(const std::vector<std::string>& werte) {
  std::string text;
  for (const std::string& wert : werte) text += "'" + wert + "'\r\n";
  return text;
}

// The escaping of Wine's registry files: a backslash and a double quote are escaped with a backslash.
std::string RegText(const std::string& text) {
  std::string aus;
  for (char zeichen : text) {
    if (zeichen == '\\' || zeichen == '"') aus += '\\';
    aus += zeichen;
  }
  return aus;
}

}  // namespace

std::string Gut(const std::string& sprache, const std::string& ordner, const std::string& addOns,
                const std::string& ueber, const std::string& hidden, const std::string& sort) {
  return Zeilen({sprache, ordner, addOns, ueber, hidden, sort});
}

std::string RegSchluessel(const std::string& schluessel, const std::optional<std::string>& installLocation) {
  // DisplayName is written in every section, so a key without InstallLocation still exists in the
  // file and the look-up has to pass over it rather than find no key.
  std::string text = "[" + RegText(schluessel) + "] 1700000000\n#time=1d9a0b0c0d0e0f0\n";
  text += "\"DisplayName\"=\"RollerCoaster Tycoon 3\"\n";
  if (installLocation) text += "\"InstallLocation\"=\"" + RegText(*installLocation) + "\"\n";
  return text + "\n";
}

void ErwarteErststart(const shell::TForm1& form, bool erststart) {
  EXPECT_EQ(form.Daten.Optionen.OptionenFehlerhaft, erststart ? 1 : 0);
  // Finden's result is dereferenced directly, so each listed name must be a control of the form.
  for (const char* name : ErststartButtons) EXPECT_EQ(form.Finden(name)->Enabled, !erststart) << name;
  EXPECT_TRUE(form.Finden("OptionenButton")->Enabled);
  EXPECT_TRUE(form.Finden("BlacklistedButton")->Enabled);
}

}  // namespace optionentest
