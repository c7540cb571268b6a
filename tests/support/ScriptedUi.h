#pragma once
// A Ui for tests: answers from a script queue, records every text shown, and fails the running test on a call
// that the script did not expect (or whose kind does not match the next scripted answer).
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ui.h"

namespace testhilfe {

class ScriptedUi : public plattform::Ui {
 public:
  enum class Aufruf { Nachricht, JaNein, OkAbbrechen, OeffnenDialog, Eingabe, ZwischenablageSetzen, Zwischenablage,
                      WebseiteOeffnen, ModalZeigen, PopupZeigen };

  struct Protokolleintrag {
    Aufruf aufruf;
    std::string text;   // message text, question, dialog pattern, input prompt, clipboard text, address, form name
    std::string titel;  // title, initial folder, input title, popup position "x,y"
  };

  ~ScriptedUi() override;

  // Script: what the next call of a kind answers. Information boxes are always allowed unless
  // NachrichtenVerbieten() was called; every other call needs an answer in the queue.
  ScriptedUi& ErwarteJaNein(bool ja);
  ScriptedUi& ErwarteOkAbbrechen(bool ok);
  ScriptedUi& ErwarteDatei(std::optional<std::string> pfad);
  ScriptedUi& ErwarteEingabe(std::optional<std::string> text);
  ScriptedUi& ErwarteZwischenablage(std::string text);
  ScriptedUi& ErwarteZwischenablageSetzen();
  ScriptedUi& ErwarteWebseite();
  // A modal window: the callback runs while the form is "shown" (to click its buttons), then the form's
  // ModalResult is returned.
  ScriptedUi& ErwarteModal(std::function<void(plattform::Form&)> waehrendAnzeige = {});
  // A popup menu: the item with the component name `punkt` is chosen (clicked after the menu closed); an empty
  // name closes the menu without a choice.
  ScriptedUi& ErwartePopup(std::string punkt);
  void NachrichtenVerbieten() { nachrichtenErlaubt_ = false; }
  // Where the mouse cursor stands.
  plattform::Bildschirmpunkt Mausposition{};

  // What was shown.
  const std::vector<Protokolleintrag>& Protokoll() const { return protokoll_; }
  std::vector<std::string> Nachrichten() const;  // texts of the information boxes, in order
  bool SkriptLeer() const { return skript_.empty(); }

  void Nachricht(const std::string& text) override;
  // Recorded as an information box with its title.
  void Hinweis(const std::string& text, const std::string& titel) override;
  bool JaNein(const std::string& text, const std::string& titel) override;
  bool OkAbbrechen(const std::string& text, const std::string& titel) override;
  std::optional<std::string> OeffnenDialog(const std::string& muster, const std::string& anfangsordner) override;
  std::optional<std::string> Eingabe(const std::string& titel, const std::string& frage, const std::string& vorgabe) override;
  void ZwischenablageSetzen(const std::string& text) override;
  std::string Zwischenablage() override;
  void WebseiteOeffnen(const std::string& adresse) override;
  int ModalZeigen(plattform::Form& form) override;
  plattform::Bildschirmpunkt Mauszeiger() override { return Mausposition; }
  void PopupZeigen(plattform::PopupMenu& menue, plattform::Bildschirmpunkt punkt) override;

 private:
  struct Antwort {
    Aufruf aufruf;
    bool ja = false;
    std::optional<std::string> text;
    std::function<void(plattform::Form&)> modal;
  };
  std::optional<Antwort> Naechste(Aufruf aufruf, const std::string& beschreibung);

  std::deque<Antwort> skript_;
  std::vector<Protokolleintrag> protokoll_;
  bool nachrichtenErlaubt_ = true;
};

}  // namespace testhilfe
