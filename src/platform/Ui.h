#pragma once
// Everything that asks or tells the user goes through this interface. The Qt front end answers with real
// dialogs; tests answer from a script. All texts are Windows-1252.
#include <exception>
#include <optional>
#include <string>

namespace plattform {

class Form;
class PopupMenu;

// A point on the screen, in pixels.
struct Bildschirmpunkt {
  int x = 0;
  int y = 0;
};

class Ui {
 public:
  virtual ~Ui() = default;

  // The information box (ShowMessage).
  virtual void Nachricht(const std::string& text) = 0;
  // A message box with a title and the OK button only. By default the information box.
  virtual void Hinweis(const std::string& text, const std::string& titel) {
    (void)titel;
    Nachricht(text);
  }
  // A Yes/No message box with a title; true for Yes.
  virtual bool JaNein(const std::string& text, const std::string& titel) = 0;
  // An OK/Cancel message box with a title; true for OK.
  virtual bool OkAbbrechen(const std::string& text, const std::string& titel) = 0;
  // An open dialog showing one file pattern (also the filter's description), starting in `anfangsordner`.
  // Gives the chosen file's path text, or nullopt when the user cancels.
  virtual std::optional<std::string> OeffnenDialog(const std::string& muster, const std::string& anfangsordner) = 0;
  // The input box: nullopt when cancelled.
  virtual std::optional<std::string> Eingabe(const std::string& titel, const std::string& frage,
                                             const std::string& vorgabe) = 0;
  virtual void ZwischenablageSetzen(const std::string& text) = 0;
  virtual std::string Zwischenablage() = 0;
  virtual void WebseiteOeffnen(const std::string& adresse) = 0;
  // Shows a window modally and returns its modal result when it closes.
  virtual int ModalZeigen(Form& form) = 0;
  // The mouse cursor's position on the screen. By default the screen's origin.
  virtual Bildschirmpunkt Mauszeiger() { return {}; }
  // Shows a popup menu at a point of the screen until the user chooses an item or closes it; a chosen item is
  // clicked after the menu has closed. By default nothing is shown and nothing chosen.
  virtual void PopupZeigen(PopupMenu& menue, Bildschirmpunkt punkt) {
    (void)menue;
    (void)punkt;
  }
};

// An open dialog as the program's readers use it: shows the dialog and, when a file was chosen, leaves the
// process's current folder at that file's folder, as the platform's dialogs do.
std::optional<std::string> DateiAuswaehlen(Ui& ui, const std::string& muster, const std::string& anfangsordner);

// The text that the default handler of the form library shows for an exception leaving an event handler. The
// platform's conversion error and other failures show their own text; a failed allocation (memory ran out, or a
// size beyond any memory was asked for) shows "Nicht genügend Arbeitsspeicher." or "Out of memory." in the
// program's language, never the runtime's own name for the failure.
std::string AusnahmeText(const std::exception& fehler, bool englisch);

}  // namespace plattform
