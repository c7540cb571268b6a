#pragma once
// Makes every caption fit its control, whatever font the machine offers.
//
// The forms name Windows fonts ("Arial Narrow", "MS Sans Serif", ...) and place their controls for those fonts'
// widths. Schriften() maps them to the metric-compatible Liberation fonts, so that the layout is the same on
// every machine whatever fontconfig would pick. Where those are missing and a wider font stands in, Einpassen()
// keeps every text whole: a label sizes itself to its text as the form library's labels do, and a caption that
// is still wider than its place gets a smaller font size until it fits (it is never elided or cut).
#include <QFont>
#include <QString>
#include <QWidget>

namespace gui {

// Registers the font substitutions once per process; later calls do nothing.
void SchriftenZuordnen();

// A form's font: the family it names at the form library's default height of 11 pixels (8 points on a 96 dpi
// screen).
QFont FormSchrift(const QString& familie);

// Remembers the widget's font as the size to start from and prepares a page control to show every tab whole.
// Call once after the widget got its font.
void EinpassenVorbereiten(QWidget& widget);

// Sizes a label to its text and shrinks the font of a caption that does not fit, starting each time from the
// font remembered by EinpassenVorbereiten. Call after the widget got its text and its place from the model.
void Einpassen(QWidget& widget);

// The text as it is drawn (a caption's "&&" stands for one "&").
QString GezeigterText(const QString& beschriftung);

}  // namespace gui
