// What the default handler shows for an exception that leaves an event handler.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

#include "platform/Ui.h"
#include "platform/Zahlen.h"

namespace {

TEST(AusnahmeText, FehlenderSpeicherZeigtDenEigenenText) {
  const std::bad_alloc kein;
  EXPECT_EQ(plattform::AusnahmeText(kein, false), "Nicht genügend Arbeitsspeicher.");
  EXPECT_EQ(plattform::AusnahmeText(kein, true), "Out of memory.");
  // A size beyond any memory, as a container reports it.
  try {
    std::vector<int> riesig;
    riesig.reserve(riesig.max_size() + 1);
    FAIL();
  } catch (const std::exception& fehler) {
    EXPECT_EQ(plattform::AusnahmeText(fehler, true), "Out of memory.");
  }
}

TEST(AusnahmeText, AndereFehlerZeigenIhrenText) {
  const plattform::Konvertierungsfehler fehler("'1,2,3' ist kein gültiger Gleitkommawert.");
  EXPECT_EQ(plattform::AusnahmeText(fehler, false), "'1,2,3' ist kein gültiger Gleitkommawert.");
  EXPECT_EQ(plattform::AusnahmeText(std::runtime_error("x"), true), "x");
}

}  // namespace
