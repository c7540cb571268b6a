/*
 * Plays a test's script of UI answers. Each Erwarte call queues one expected call with its answer.
 * Each UI call logs itself to the protocol, then takes the front answer only if it is of the same
 * kind, and reports a test failure otherwise. Messages and notices take no answer and fail only
 * when not allowed. The destructor reports answers left over, so a script must be used up, in
 * order.
 */
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include "platform/Codec.h"
#include "platform/Steuerelemente.h"

namespace testhilfe {

namespace {
const char* Name(ScriptedUi::Aufruf aufruf) {
  switch (aufruf) {
    case ScriptedUi::Aufruf::Nachricht: return "Nachricht";
    case ScriptedUi::Aufruf::JaNein: return "JaNein";
    case ScriptedUi::Aufruf::OkAbbrechen: return "OkAbbrechen";
    case ScriptedUi::Aufruf::OeffnenDialog: return "OeffnenDialog";
    case ScriptedUi::Aufruf::Eingabe: return "Eingabe";
    case ScriptedUi::Aufruf::ZwischenablageSetzen: return "ZwischenablageSetzen";
    case ScriptedUi::Aufruf::Zwischenablage: return "Zwischenablage";
    case ScriptedUi::Aufruf::WebseiteOeffnen: return "WebseiteOeffnen";
    case ScriptedUi::Aufruf::ModalZeigen: return "ModalZeigen";
    case ScriptedUi::Aufruf::PopupZeigen: return "PopupZeigen";
  }
  return "?";
}
}  // namespace

ScriptedUi::~ScriptedUi() {
  if (!skript_.empty()) {
    ADD_FAILURE() << "ScriptedUi: " << skript_.size() << " scripted answer(s) never asked for, first: "
                  << Name(skript_.front().aufruf);
  }
}

ScriptedUi& ScriptedUi::ErwarteJaNein(bool ja) {
  // The fields are the kind of call, the yes/ok answer, the text answer, and the action run while
  // a modal form is shown.
  skript_.push_back({Aufruf::JaNein, ja, std::nullopt, {}});
  return *this;
}
ScriptedUi& ScriptedUi::ErwarteOkAbbrechen(bool ok) {
  skript_.push_back({Aufruf::OkAbbrechen, ok, std::nullopt, {}});
  return *this;
}
ScriptedUi& ScriptedUi::ErwarteDatei(std::optional<std::string> pfad) {
  // nullopt makes OeffnenDialog return no path.
  skript_.push_back({Aufruf::OeffnenDialog, false, std::move(pfad), {}});
  return *this;
}
ScriptedUi& ScriptedUi::ErwarteEingabe(std::optional<std::string> text) {
  skript_.push_back({Aufruf::Eingabe, false, std::move(text), {}});
  return *this;
}
ScriptedUi& ScriptedUi::ErwarteZwischenablage(std::string text) {
  skript_.push_back({Aufruf::Zwischenablage, false, std::move(text), {}});
  return *this;
}
ScriptedUi& ScriptedUi::ErwarteZwischenablageSetzen() {
  skript_.push_back({Aufruf::ZwischenablageSetzen, false, std::nullopt, {}});
  return *this;
}
ScriptedUi& ScriptedUi::ErwarteWebseite() {
  skript_.push_back({Aufruf::WebseiteOeffnen, false, std::nullopt, {}});
  return *this;
}
ScriptedUi& ScriptedUi::ErwarteModal(std::function<void(plattform::Form&)> waehrendAnzeige) {
  skript_.push_back({Aufruf::ModalZeigen, false, std::nullopt, std::move(waehrendAnzeige)});
  return *this;
}

// punkt is the caption that the menu's Finden looks up and clicks; an empty one clicks nothing.
ScriptedUi& ScriptedUi::ErwartePopup(std::string punkt) {
  skript_.push_back({Aufruf::PopupZeigen, false, std::move(punkt), {}});
  return *this;
}

std::vector<std::string> ScriptedUi::Nachrichten() const {
  std::vector<std::string> texte;
  // Hinweis is logged as a Nachricht too, so its texts are included.
  for (const Protokolleintrag& eintrag : protokoll_) {
    if (eintrag.aufruf == Aufruf::Nachricht) texte.push_back(eintrag.text);
  }
  return texte;
}

std::optional<ScriptedUi::Antwort> ScriptedUi::Naechste(Aufruf aufruf, const std::string& beschreibung) {
  // On a mismatch the front answer stays queued, so one unexpected call does not shift the answers
  // meant for later calls.
  if (skript_.empty() || skript_.front().aufruf != aufruf) {
    ADD_FAILURE() << "ScriptedUi: unexpected call " << Name(aufruf) << " (" << plattform::Cp1252ZuUtf8(beschreibung)
                  << ")" << (skript_.empty() ? std::string(", script empty")
                                             : std::string(", expected ") + Name(skript_.front().aufruf));
    return std::nullopt;
  }
  Antwort antwort = std::move(skript_.front());
  skript_.pop_front();
  return antwort;
}

void ScriptedUi::Nachricht(const std::string& text) {
  protokoll_.push_back({Aufruf::Nachricht, text, {}});
  if (!nachrichtenErlaubt_) ADD_FAILURE() << "ScriptedUi: unexpected message: " << plattform::Cp1252ZuUtf8(text);
}

void ScriptedUi::Hinweis(const std::string& text, const std::string& titel) {
  protokoll_.push_back({Aufruf::Nachricht, text, titel});
  if (!nachrichtenErlaubt_) ADD_FAILURE() << "ScriptedUi: unexpected message: " << plattform::Cp1252ZuUtf8(text);
}

bool ScriptedUi::JaNein(const std::string& text, const std::string& titel) {
  protokoll_.push_back({Aufruf::JaNein, text, titel});
  auto antwort = Naechste(Aufruf::JaNein, text);
  // A missing or mismatched answer counts as no.
  return antwort && antwort->ja;
}

bool ScriptedUi::OkAbbrechen(const std::string& text, const std::string& titel) {
  protokoll_.push_back({Aufruf::OkAbbrechen, text, titel});
  auto antwort = Naechste(Aufruf::OkAbbrechen, text);
  return antwort && antwort->ja;
}

std::optional<std::string> ScriptedUi::OeffnenDialog(const std::string& muster, const std::string& anfangsordner) {
  protokoll_.push_back({Aufruf::OeffnenDialog, muster, anfangsordner});
  auto antwort = Naechste(Aufruf::OeffnenDialog, muster);
  return antwort ? antwort->text : std::nullopt;
}

std::optional<std::string> ScriptedUi::Eingabe(const std::string& titel, const std::string& frage,
                                               const std::string& vorgabe) {
  (void)vorgabe;
  protokoll_.push_back({Aufruf::Eingabe, frage, titel});
  auto antwort = Naechste(Aufruf::Eingabe, frage);
  return antwort ? antwort->text : std::nullopt;
}

void ScriptedUi::ZwischenablageSetzen(const std::string& text) {
  protokoll_.push_back({Aufruf::ZwischenablageSetzen, text, {}});
  // Only the script's order is checked; the answer carries nothing.
  Naechste(Aufruf::ZwischenablageSetzen, text);
}

std::string ScriptedUi::Zwischenablage() {
  protokoll_.push_back({Aufruf::Zwischenablage, {}, {}});
  auto antwort = Naechste(Aufruf::Zwischenablage, "");
  // An answer without text returns an empty string.
  return antwort && antwort->text ? *antwort->text : std::string();
}

void ScriptedUi::WebseiteOeffnen(const std::string& adresse) {
  protokoll_.push_back({Aufruf::WebseiteOeffnen, adresse, {}});
  Naechste(Aufruf::WebseiteOeffnen, adresse);
}

// Runs the form's show and close handlers around the scripted action, with ModalResult reset to 0
// first, so the action sets the result returned. Without a matching answer the form is not shown
// and 0 is returned.
int ScriptedUi::ModalZeigen(plattform::Form& form) {
  protokoll_.push_back({Aufruf::ModalZeigen, form.Name(), form.Caption});
  auto antwort = Naechste(Aufruf::ModalZeigen, form.Name());
  if (!antwort) return 0;
  form.ModalResult = 0;
  form.BeimAnzeigen();
  if (antwort->modal) antwort->modal(form);
  form.BeimSchliessen();
  return form.ModalResult;
}

void ScriptedUi::PopupZeigen(plattform::PopupMenu& menue, plattform::Bildschirmpunkt punkt) {
  // The point is logged as "x,y" in the protocol's second text.
  protokoll_.push_back({Aufruf::PopupZeigen, menue.Name(), std::to_string(punkt.x) + "," + std::to_string(punkt.y)});
  auto antwort = Naechste(Aufruf::PopupZeigen, menue.Name());
  if (!antwort || !antwort->text || antwort->text->empty()) return;
  plattform::MenuItem* gewaehlt = menue.Items.Finden(*antwort->text);
  // A lookup that yields the item list itself is treated as not found.
  if (gewaehlt == nullptr || gewaehlt == &menue.Items) {
    ADD_FAILURE() << "ScriptedUi: the popup menu " << menue.Name() << " has no item " << *antwort->text;
    return;
  }
  gewaehlt->Click();
}

}  // namespace testhilfe
