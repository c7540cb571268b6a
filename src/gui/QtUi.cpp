#include "gui/QtUi.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QUrl>
#include <memory>

#include "gui/FormAnsicht.h"
#include "gui/Meldungsfenster.h"
#include "platform/Pfade.h"

namespace gui {

namespace {
// A message as the box shows it: its paths in one style.
QString Meldung(const std::string& text) { return Text(plattform::PfadeZurAnzeige(text)); }

// Qt's German translation of its own texts (the file dialog's, the input box's buttons, an edit box's context
// menu), read once from where Qt keeps its translations. It outlives every application object, since a process
// may make more than one.
QTranslator& DeutscheQtTexte() {
  static QTranslator* const deutsch = [] {
    auto* uebersetzer = new QTranslator;
    // Without the file Qt's texts stay English, as they are without a translation.
    (void)uebersetzer->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return uebersetzer;
  }();
  return *deutsch;
}
}  // namespace

void QtUi::QtTexteInSprache(bool englisch) {
  // The application the translation is installed in; null when none is (or that one is gone).
  static QPointer<QCoreApplication> eingesetzt;
  QCoreApplication* anwendung = QCoreApplication::instance();
  if (anwendung == nullptr) return;
  QTranslator& deutsch = DeutscheQtTexte();
  const bool soll = !englisch && !deutsch.isEmpty();
  if (soll == (eingesetzt == anwendung)) return;
  if (soll) {
    QCoreApplication::installTranslator(&deutsch);
    eingesetzt = anwendung;
  } else {
    QCoreApplication::removeTranslator(&deutsch);
    eingesetzt = nullptr;
  }
}

void QtUi::Nachricht(const std::string& text) {
  // ShowMessage shows the application title.
  Meldungsfenster::Zeigen(besitzer_, QApplication::applicationName(), Meldung(text), Meldungsfenster::Knoepfe::Ok,
                          Englisch());
}

void QtUi::Hinweis(const std::string& text, const std::string& titel) {
  Meldungsfenster::Zeigen(besitzer_, Text(titel), Meldung(text), Meldungsfenster::Knoepfe::Ok, Englisch());
}

bool QtUi::JaNein(const std::string& text, const std::string& titel) {
  return Meldungsfenster::Zeigen(besitzer_, Text(titel), Meldung(text), Meldungsfenster::Knoepfe::JaNein, Englisch());
}

bool QtUi::OkAbbrechen(const std::string& text, const std::string& titel) {
  return Meldungsfenster::Zeigen(besitzer_, Text(titel), Meldung(text), Meldungsfenster::Knoepfe::OkAbbrechen,
                                 Englisch());
}

std::optional<std::string> QtUi::OeffnenDialog(const std::string& muster, const std::string& anfangsordner) {
  const QString filter = Text(muster) + " (" + Text(muster) + ")";
  const QString start = QString::fromStdString(plattform::NativerPfad(anfangsordner).string());
  QtTexteInSprache(Englisch());
  const QString gewaehlt = QFileDialog::getOpenFileName(besitzer_, QString(), start, filter);
  if (gewaehlt.isEmpty()) return std::nullopt;
  return plattform::PfadText(std::filesystem::path(gewaehlt.toStdString()));
}

std::optional<std::string> QtUi::Eingabe(const std::string& titel, const std::string& frage, const std::string& vorgabe) {
  bool ok = false;
  QtTexteInSprache(Englisch());
  const QString text = QInputDialog::getText(besitzer_, Text(titel), Text(frage), QLineEdit::Normal, Text(vorgabe), &ok);
  if (!ok) return std::nullopt;
  return Cp1252(text);
}

void QtUi::ZwischenablageSetzen(const std::string& text) { QGuiApplication::clipboard()->setText(Text(text)); }

std::string QtUi::Zwischenablage() { return Cp1252(QGuiApplication::clipboard()->text()); }

void QtUi::WebseiteOeffnen(const std::string& adresse) { QDesktopServices::openUrl(QUrl(Text(adresse))); }

int QtUi::ModalZeigen(plattform::Form& form) {
  form.ModalResult = 0;
  form.BeimAnzeigen();
  QtTexteInSprache(Englisch());
  FormDialog dialog(form, besitzer_);
  dialog.ansicht().Aktualisieren();
  dialog.exec();
  form.BeimSchliessen();
  FormAnsicht::AlleAktualisieren();
  return form.ModalResult;
}

plattform::Bildschirmpunkt QtUi::Mauszeiger() {
  const QPoint punkt = QCursor::pos();
  return {punkt.x(), punkt.y()};
}

void QtUi::PopupZeigen(plattform::PopupMenu& menue, plattform::Bildschirmpunkt punkt) {
  plattform::MenuItem* gewaehlt = nullptr;
  const std::unique_ptr<QMenu> qmenue(PopupMenueBauen(menue, besitzer_, gewaehlt));
  QPoint ort(punkt.x, punkt.y);
  const int breite = qmenue->sizeHint().width();
  if (menue.Alignment == plattform::PopupAusrichtung::Mitte) ort.rx() -= breite / 2;
  if (menue.Alignment == plattform::PopupAusrichtung::Rechts) ort.rx() -= breite;
  qmenue->exec(ort);
  if (gewaehlt != nullptr) gewaehlt->Click();
}

}  // namespace gui
