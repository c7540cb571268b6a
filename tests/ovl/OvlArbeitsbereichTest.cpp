/*
 * Tests for the OVL workspace: a reset opens one empty file per slot, blocks split a slot by
 * recorded start and length, declarations store each distinct text once in the Deklarationen slot,
 * and pointer and relocation tables record where each pointer sits and what it points at.
 * Structures and symbols write directory entries built from pointer numbers, and blocks can be
 * copied back out of a closed slot file. Each capacity overflow shows one message, sets
 * Abgebrochen, closes every slot file and makes later calls return false. The fixture resets
 * before each test, and GeschlossenerSlot closes the workspace, so it may only be called after the
 * test's last write.
 */
#include "ovl/OvlArbeitsbereich.h"

#include <gtest/gtest.h>

#include "ovl/OvlMeldungen.h"
#include "ovl/OvlPaar.h"
#include "OvlTesthilfe.h"

using namespace ovl;
using testhilfe::Hex;

namespace {

class Arbeitsbereich : public ovltest::OvlTest {
 protected:
  // A failed reset aborts the test; tests that call Zuruecksetzen again start over from empty
  // slots.
  void SetUp() override { ASSERT_TRUE(Zuruecksetzen()); }

  // The slot files' bytes need the buffered writes flushed.
  std::string GeschlossenerSlot(int k) {
    ArbeitsbereichSchliessen(ws);
    return Slot(k);
  }

  // Used after a capacity stop to check that the stop closed every slot file, not just the one
  // that overflowed.
  void AlleDateienGeschlossen() {
    for (int k = 1; k <= OvlSlotAnzahl; ++k) EXPECT_FALSE(ws.OvlSlotDatei[k].IstOffen()) << "slot " << k;
  }
};

TEST_F(Arbeitsbereich, ZuruecksetzenOeffnetNeunLeereSlotsUndBlockEinsDerFestenSlots) {
  for (int k = 1; k <= OvlSlotAnzahl; ++k) {
    EXPECT_EQ(SlotPosition(ws, k), 0);
    EXPECT_TRUE(ws.OvlSlotDatei[k].IstOffen());
    EXPECT_EQ(ws.OvlSlotDateiName[k], temp.text() + "\\_TempOVLFile" + std::to_string(k) + ".ovl");
  }
  // Index 0 is unused. Slots 2, 5 and 9 start with no block, so their first BlockOeffnen makes
  // block 1 starting at 0, as checked for slot 9 below.
  const int erwartet[10] = {0, 1, 0, 1, 1, 0, 1, 1, 1, 0};
  for (int k = 1; k <= OvlSlotAnzahl; ++k) EXPECT_EQ(ws.SlotAktuellerBlock[k], erwartet[k]) << k;
  ASSERT_TRUE(BlockOeffnen(ws, StrukturdatenUnique));
  EXPECT_EQ(ws.SlotAktuellerBlock[9], 1);
  EXPECT_EQ(ws.SlotBlockStart[9][1], 0);
  ArbeitsbereichSchliessen(ws);
  // Nothing was written, so every slot file is empty once it is closed.
  for (int k = 1; k <= OvlSlotAnzahl; ++k) EXPECT_EQ(Slot(k), "") << k;
}

TEST_F(Arbeitsbereich, ZuruecksetzenEinerLaufendenArbeitLeertAllesWiederUndKuerztDieDateien) {
  ASSERT_TRUE(DeklarationFeldAnlegen(ws, "alt", NamensverzeichnisUnique));
  ASSERT_TRUE(BlockOeffnen(ws, StrukturdatenCommon));
  // Resetting mid-work truncates the files and clears every count, so the earlier "alt" and its
  // field are gone.
  ASSERT_TRUE(Zuruecksetzen());
  EXPECT_EQ(ws.PointerAnzahl, 0);
  EXPECT_EQ(ws.DeklarationAnzahl, 0);
  EXPECT_EQ(ws.RelocationAnzahl[NamensverzeichnisUnique], 0);
  EXPECT_EQ(ws.SlotAktuellerBlock[StrukturdatenCommon], 0);
  // The old text is forgotten: declaring it again appends it at 0.
  ASSERT_TRUE(DeklarationAnlegen(ws, "alt", NamensverzeichnisUnique, 0));
  // Pointer numbering restarts at 1, and the text lands at offset 0 because the Deklarationen slot
  // is empty again.
  EXPECT_EQ(ws.PointerZielOffset[1], 0);
  EXPECT_EQ(GeschlossenerSlot(Deklarationen), std::string("alt\0", 4));
  // DeklarationAnlegen only records the relocation and writes no field, so the referencing slot
  // stays empty.
  EXPECT_EQ(Slot(NamensverzeichnisUnique), "");
}

TEST_F(Arbeitsbereich, BlockOeffnenBeginntDerNaechsteBlockAmEndeDesVorigen) {
  ASSERT_TRUE(BlockOeffnen(ws, StrukturdatenCommon));
  ASSERT_TRUE(SlotU32Schreiben(ws, StrukturdatenCommon, 7));
  ASSERT_TRUE(SlotU16Schreiben(ws, StrukturdatenCommon, 0x0102));
  ASSERT_TRUE(BlockOeffnen(ws, StrukturdatenCommon));
  // Block 2 starts where block 1 ended: a 4-byte word plus a 2-byte word gives 6.
  EXPECT_EQ(ws.SlotBlockStart[5][2], 6);
  EXPECT_EQ(ws.SlotBlockLaenge[5][1], 6);
  EXPECT_EQ(ws.SlotBlockLaenge[5][2], 0);
  EXPECT_EQ(SlotPosition(ws, StrukturdatenCommon), 6);
  ASSERT_TRUE(SlotF32Schreiben(ws, StrukturdatenCommon, 0.1f));
  ASSERT_TRUE(SlotU8Schreiben(ws, StrukturdatenCommon, 0xAB));
  ASSERT_TRUE(SlotI32Schreiben(ws, StrukturdatenCommon, -2));
  // 6 + 4 (float) + 1 (byte) + 4 (int) = 15.
  EXPECT_EQ(SlotPosition(ws, StrukturdatenCommon), 15);
  // Every value is written little-endian, and 0.1f appears as its IEEE single-precision bytes
  // CDCCCC3D.
  EXPECT_EQ(GeschlossenerSlot(StrukturdatenCommon), Hex("07000000 0201 CDCCCC3D AB FEFFFFFF"));
}

TEST_F(Arbeitsbereich, DeklarationAnlegenSpeichertGleicheTexteEinmalUndUnterscheidetGrossKlein) {
  ASSERT_TRUE(DeklarationAnlegen(ws, "carcar:spl", NamensverzeichnisCommon, 0));
  ASSERT_TRUE(DeklarationAnlegen(ws, "carcar:spl", StrukturdatenUnique, 40));
  ASSERT_TRUE(DeklarationAnlegen(ws, "Carcar:spl", Symbolliste, 4));
  EXPECT_EQ(ws.DeklarationAnzahl, 2);
  EXPECT_EQ(ws.PointerAnzahl, 3);
  EXPECT_EQ(ws.PointerZielSlot[1], Deklarationen);
  EXPECT_EQ(ws.PointerZielOffset[1], 0);
  EXPECT_EQ(ws.PointerZielOffset[2], 0);
  // The search is case-sensitive, so "Carcar:spl" is appended after "carcar:spl" and its zero
  // byte: 10 + 1 = 11.
  EXPECT_EQ(ws.PointerZielOffset[3], 11);
  EXPECT_EQ(ws.RelocationAnzahl[NamensverzeichnisCommon], 1);
  EXPECT_EQ(ws.RelocationPosition[NamensverzeichnisCommon][1], 0);
  EXPECT_EQ(ws.RelocationPosition[StrukturdatenUnique][1], 40);
  EXPECT_EQ(ws.RelocationPosition[Symbolliste][1], 4);
  EXPECT_EQ(ws.DeklarationOffset[2], 11);
  // The recorded length includes the terminating zero byte.
  EXPECT_EQ(ws.DeklarationLaenge[2], 11);
  EXPECT_EQ(GeschlossenerSlot(Deklarationen), std::string("carcar:spl\0Carcar:spl\0", 22));
}

TEST_F(Arbeitsbereich, DerSpaetereGleicheTextGewinntUndEinLeererTextBelegtEinByte) {
  // DeklarationimmerneuAnlegen appends even when an equal text exists, while DeklarationAnlegen
  // reuses a stored copy.
  ASSERT_TRUE(DeklarationimmerneuAnlegen(ws, "x", Symbolliste, 0));  // offset 0
  ASSERT_TRUE(DeklarationAnlegen(ws, "x", Symbolliste, 4));          // found: 0
  ASSERT_TRUE(DeklarationimmerneuAnlegen(ws, "x", Symbolliste, 8));  // offset 2, appended again
  ASSERT_TRUE(DeklarationAnlegen(ws, "x", Symbolliste, 12));         // the later copy
  ASSERT_TRUE(DeklarationAnlegen(ws, "", Symbolliste, 16));          // offset 4, one byte
  ASSERT_TRUE(DeklarationAnlegen(ws, "", Symbolliste, 20));
  ASSERT_TRUE(DeklarationAnlegen(ws, std::string("x\0y", 3), Symbolliste, 24));  // embedded 0: another text
  // Index 0 is unused. Pointers 5 and 6 share the empty text at 4. The text with an embedded zero
  // is not matched to the "x" at 2 and is appended at 5 as "x\0y\0".
  const std::int32_t ziele[] = {0, 0, 0, 2, 2, 4, 4, 5};
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(ws.PointerZielOffset[n], ziele[n]) << n;
  EXPECT_EQ(ws.DeklarationAnzahl, 4);
  EXPECT_EQ(GeschlossenerSlot(Deklarationen), std::string("x\0x\0\0x\0y\0", 9));
}

TEST_F(Arbeitsbereich, GuitxtTextIstNachDerDeklarationSechzehnBitBeendet) {
  // Each byte becomes a 16-bit little-endian unit, followed by one zero byte. With the
  // declaration's own zero byte this gives a two-byte terminator.
  EXPECT_EQ(StringToguitxt("Ab"), Hex("41 00 62 00 00"));
  EXPECT_EQ(StringToguitxt(""), Hex("00"));
  // A byte above 0x7F is widened unchanged, without any character set conversion.
  EXPECT_EQ(StringToguitxt("\xE4"), Hex("E4 00 00"));
  ASSERT_TRUE(DeklarationimmerneuAnlegen(ws, StringToguitxt("Ab"), StrukturdatenCommon, 0));
  EXPECT_EQ(GeschlossenerSlot(Deklarationen), Hex("41 00 62 00 00 00"));
}

TEST(OvlKodierer, ShortUndLongIntToStrSchreibenLittleEndian) {
  EXPECT_EQ(ShortIntToStr(28), Hex("1C 00"));
  // 0x12345 keeps only 0x2345, written low byte first.
  EXPECT_EQ(ShortIntToStr(0x12345), Hex("45 23"));  // only the low 16 bits
  EXPECT_EQ(ShortIntToStr(0), Hex("00 00"));
  EXPECT_EQ(LongIntToStr(1), Hex("01 00 00 00"));
  EXPECT_EQ(LongIntToStr(-2), Hex("FE FF FF FF"));
  EXPECT_EQ(LongIntToStr(0x12345678), Hex("78 56 34 12"));
}

TEST_F(Arbeitsbereich, PointerAnlegenMerktZielUndFeld) {
  ASSERT_TRUE(BlockOeffnen(ws, StrukturdatenUnique));
  // PointerFeldAnlegen writes the new pointer's number into the current slot as a 4-byte field and
  // records its relocation there.
  ASSERT_TRUE(PointerFeldAnlegen(ws, StrukturdatenCommon, 24, StrukturdatenUnique));
  ASSERT_TRUE(SlotU32Schreiben(ws, StrukturdatenUnique, 9));
  ASSERT_TRUE(PointerAnlegen(ws, Texturpixel, 8, StrukturdatenUnique, 4));
  EXPECT_EQ(ws.PointerAnzahl, 2);
  EXPECT_EQ(ws.PointerZielSlot[1], StrukturdatenCommon);
  EXPECT_EQ(ws.PointerZielOffset[1], 24);
  EXPECT_EQ(ws.PointerZielSlot[2], Texturpixel);
  EXPECT_EQ(ws.RelocationAnzahl[StrukturdatenUnique], 2);
  // PointerAnlegen writes nothing itself, so the relocation position is the offset passed in, here
  // the 9 written at 4.
  EXPECT_EQ(ws.RelocationPosition[StrukturdatenUnique][2], 4);
  // The field holds pointer number 1, followed by the plain 9.
  EXPECT_EQ(GeschlossenerSlot(StrukturdatenUnique), Hex("01000000 09000000"));
}

TEST_F(Arbeitsbereich, SymbolAnlegenSchreibtDenDatensatzUndSymbolAnzahlEintragenDenZaehler) {
  std::int32_t start = -1;
  // With a name, the structure gets a name entry and a directory entry. The returned start is the
  // data slot's position, 0 here.
  ASSERT_TRUE(StrukturAnlegen(ws, OvlDatei::Unique, 4, std::string("ride:trr"), 0, true, start));
  EXPECT_EQ(start, 0);
  EXPECT_EQ(ws.AktuellerVerzeichnisEintrag, 0);
  ASSERT_TRUE(SymbolFeldAnlegen(ws, "a:tks", StrukturdatenUnique));
  ASSERT_TRUE(SymbolFeldAnlegen(ws, "b:tks", StrukturdatenUnique));
  ASSERT_TRUE(SymbolFeldAnlegen(ws, "a:tks", StrukturdatenUnique));
  EXPECT_EQ(ws.SymbolAnzahl, 3);
  // Each symbol record is three 4-byte words (field, name, directory entry): 3 × 12 = 36.
  EXPECT_EQ(SlotPosition(ws, Symbolliste), 36);
  ASSERT_TRUE(SymbolAnzahlEintragen(ws));
  // The directory slot's position is back at its end after the count is written into the entry:
  // five words, 20 bytes.
  EXPECT_EQ(SlotPosition(ws, StructureDirectoryUnique), 20);
  // The file position is back at the end: the next entry follows the first.
  ASSERT_TRUE(SlotU32Schreiben(ws, StructureDirectoryUnique, 0xEEEEEEEE));
  ws.SlotBlockLaenge[StructureDirectoryUnique][1] -= 4;
  // Name entry: pointers 1 (name) and 2 (data); directory entry: 3 (data), 4 (name entry); symbols from 5.
  EXPECT_EQ(GeschlossenerSlot(StructureDirectoryUnique), Hex("04000000 03000000 00000000 04000000 03000000 EEEEEEEE"));
  // Each record holds pointer numbers, continuing after the four pointers used by the structure's
  // entries.
  EXPECT_EQ(Slot(Symbolliste), Hex("05000000 06000000 07000000"
                                   "08000000 09000000 0A000000"
                                   "0B000000 0C000000 0D000000"));
  // SymbolFeldAnlegen writes a zero 4-byte field into the data slot for each symbol.
  EXPECT_EQ(Slot(StrukturdatenUnique), Hex("00000000 00000000 00000000"));
  // Symbol 1: field at slot 9 offset 0, name "a:tks", directory entry at slot 7 offset 0.
  EXPECT_EQ(ws.PointerZielSlot[5], StrukturdatenUnique);
  EXPECT_EQ(ws.PointerZielOffset[5], 0);
  EXPECT_EQ(ws.PointerZielSlot[7], StructureDirectoryUnique);
  EXPECT_EQ(ws.PointerZielOffset[7], 0);
  EXPECT_EQ(ws.PointerZielOffset[11], 8);  // the third field
  EXPECT_EQ(ws.PointerZielOffset[12], ws.PointerZielOffset[6]);  // "a:tks" stored once
  EXPECT_EQ(ws.RelocationAnzahl[Symbolliste], 9);
  // The ninth relocation is the last word of the third record: 8 × 4 = 32.
  EXPECT_EQ(ws.RelocationPosition[Symbolliste][9], 32);
}

TEST_F(Arbeitsbereich, DatenIn1000erSchrittenKopierenKopiertGenauDenBlock) {
  ASSERT_TRUE(BlockOeffnen(ws, Texturpixel));
  std::string inhalt;
  // The cast wraps i * 7 into a byte, so neighbouring bytes differ and a misplaced copy would
  // show.
  for (int i = 0; i < 3500; ++i) inhalt.push_back(static_cast<char>(i * 7));
  ASSERT_TRUE(SlotSchreiben(ws, Texturpixel, inhalt.substr(0, 1000)));  // block 1: 1000
  ASSERT_TRUE(BlockOeffnen(ws, Texturpixel));                            // block 2: 0
  // Block 2 stays empty; block 3 starts at 1000 and takes the remaining 2500 bytes.
  ASSERT_TRUE(BlockOeffnen(ws, Texturpixel));                            // block 3: 2500
  ASSERT_TRUE(SlotSchreiben(ws, Texturpixel, inhalt.substr(1000)));
  ArbeitsbereichSchliessen(ws);
  for (int b = 1; b <= 3; ++b) {
    std::string aus = "vorher";
    // The copy appends to the output string, keeps "vorher", and opens and closes the slot file
    // itself.
    ASSERT_TRUE(Datenin1000erSchrittenkopieren(ws, Texturpixel, b, ws.OvlSlotDateiName[Texturpixel], aus));
    EXPECT_FALSE(ws.OvlSlotDatei[Texturpixel].IstOffen());
    const std::string erwartet = b == 1 ? inhalt.substr(0, 1000) : b == 2 ? std::string() : inhalt.substr(1000);
    EXPECT_EQ(aus, "vorher" + erwartet) << "block " << b;
  }
}

// The slots live in memory; what can still go wrong is a block recorded longer than the bytes written.
TEST_F(Arbeitsbereich, EinSlotKuerzerAlsSeinBlockStopptBeimKopierenMitMeldung) {
  ASSERT_TRUE(SlotSchreiben(ws, Deklarationen, "abc"));
  ArbeitsbereichSchliessen(ws);
  // The recorded block length now exceeds the three bytes actually in the file.
  ws.SlotBlockLaenge[Deklarationen][1] = 4;
  std::string aus;
  EXPECT_FALSE(Datenin1000erSchrittenkopieren(ws, Deklarationen, 1, ws.OvlSlotDateiName[1], aus));
  EXPECT_TRUE(ws.Abgebrochen);
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  // Message 937 names the file and sets Abgebrochen, so the copy stops.
  EXPECT_EQ(ui.Nachrichten()[0], OvlMeldungText(937, 0, {{"<Datei>", ws.OvlSlotDateiName[1]}}));
}

TEST_F(Arbeitsbereich, StrukturOhneNamenHatKeinenNamenseintragUndNullImVerzeichnis) {
  std::int32_t start = -1;
  ASSERT_TRUE(BlockOeffnen(ws, StrukturdatenCommon));
  ASSERT_TRUE(SlotU32Schreiben(ws, StrukturdatenCommon, 5));
  ASSERT_TRUE(StrukturAnlegen(ws, OvlDatei::Common, 0, std::nullopt, 1, false, start));
  // The start is the data slot's current position, after the 4-byte word already written.
  EXPECT_EQ(start, 4);
  // Without a name, nothing is written to the name directory.
  EXPECT_EQ(SlotPosition(ws, NamensverzeichnisCommon), 0);
  EXPECT_EQ(ws.RelocationAnzahl[StructureDirectoryCommon], 1);
  EXPECT_EQ(ws.RelocationPosition[StructureDirectoryCommon][1], 4);
  EXPECT_EQ(ws.PointerZielSlot[1], StrukturdatenCommon);
  EXPECT_EQ(ws.PointerZielOffset[1], 4);
  // The fourth word, which holds the name entry's pointer number for a named structure, is zero
  // here.
  EXPECT_EQ(GeschlossenerSlot(StructureDirectoryCommon), Hex("00000000 01000000 01000000 00000000 00000000"));
}

// ---- Capacities: the message, then the build stops with every slot file closed ----

TEST_F(Arbeitsbereich, DieFuenfzigtausendsteDeklarationZeigt933UndStoppt) {
  // Distinct texts up to one below the limit are all accepted without a message.
  for (int i = 1; i < MaxDeklarationen; ++i)
    ASSERT_TRUE(DeklarationAnlegen(ws, "t" + std::to_string(i), StrukturdatenCommon, 0)) << i;
  EXPECT_TRUE(ui.Nachrichten().empty());
  // An equal text does not count.
  ASSERT_TRUE(DeklarationAnlegen(ws, "t1", StrukturdatenUnique, 0));
  EXPECT_FALSE(DeklarationAnlegen(ws, "neu", StrukturdatenUnique, 0));
  // The refused call has already counted the new text, so the count equals the limit.
  EXPECT_EQ(ws.DeklarationAnzahl, MaxDeklarationen);
  EXPECT_TRUE(ws.Abgebrochen);
  AlleDateienGeschlossen();
  EXPECT_EQ(ui.Nachrichten(),
            std::vector<std::string>{"Fehler 933! DeklarationAnzahl ist groesser als 50000. Bitte Orvane kontaktieren."});
  // Nothing goes on after the stop, and nothing is shown again.
  EXPECT_FALSE(DeklarationAnlegen(ws, "weiter", StrukturdatenUnique, 0));
  // After the stop every call returns false and shows no second message.
  EXPECT_FALSE(PointerAnlegen(ws, 1, 0, 5, 0));
  EXPECT_FALSE(SlotU32Schreiben(ws, 5, 0));
  EXPECT_FALSE(BlockOeffnen(ws, 5));
  EXPECT_EQ(ws.DeklarationAnzahl, MaxDeklarationen);
  EXPECT_EQ(ui.Nachrichten().size(), 1u);
}

TEST_F(Arbeitsbereich, DieHundertzehntausendsteRelocationEinesSlotsZeigt931) {
  opt.SpracheEnglisch = 1;
  // The reset picks up the English message option.
  ASSERT_TRUE(Zuruecksetzen());
  for (int i = 1; i < MaxRelocationsProSlot; ++i) ASSERT_TRUE(PointerAnlegen(ws, 9, 0, 5, 4 * i));
  // Relocation counts are kept per slot, so slot 9's first relocation is accepted while slot 5 is
  // at the limit.
  ASSERT_TRUE(PointerAnlegen(ws, 9, 0, 9, 0));  // another slot counts on its own
  EXPECT_FALSE(PointerAnlegen(ws, 9, 0, 5, 0));
  EXPECT_EQ(ws.RelocationAnzahl[5], MaxRelocationsProSlot);
  AlleDateienGeschlossen();
  EXPECT_EQ(ui.Nachrichten(),
            std::vector<std::string>{"Error 931! Relocation count is greater than 110000 in one file. Please contact Orvane."});
}

// 170000 pointers plus the 49999 pointers added by the declarations give 219999, one below
// MaxPointer.
TEST_F(Arbeitsbereich, DerZweihundertzwanzigtausendstePointerZeigt932UndEinAufrufKannMehrereMeldungenZeigen) {
  // 170000 pointers spread over slots, then 49999 texts (and pointers), then the 50000th text with the
  // 220000th pointer: both messages, 933 first.
  for (int i = 0; i < 170000; ++i) ASSERT_TRUE(PointerAnlegen(ws, 9, 0, 1 + i % 4, 0));
  for (int i = 1; i < MaxDeklarationen; ++i) ASSERT_TRUE(DeklarationAnlegen(ws, std::to_string(i), 9, 0));
  EXPECT_EQ(ws.PointerAnzahl, MaxPointer - 1);
  // This one call crosses both limits: the 50000th text and the 220000th pointer. Both messages
  // appear, declaration count first.
  EXPECT_FALSE(DeklarationAnlegen(ws, "letzter", 6, 0));
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{"Fehler 933! DeklarationAnzahl ist groesser als 50000. Bitte Orvane kontaktieren.",
                                      "Fehler 932! PointerAnzahl groesser als 220000. Bitte Orvane kontaktieren."}));
  AlleDateienGeschlossen();
}

TEST_F(Arbeitsbereich, DerZweihunderteinundfuenfzigsteBlockZeigt934) {
  for (int b = 1; b <= MaxBloeckeProSlot; ++b) ASSERT_TRUE(BlockOeffnen(ws, StrukturdatenUnique));
  EXPECT_FALSE(BlockOeffnen(ws, StrukturdatenUnique));
  // The refused block is not counted, so the current block stays at 250.
  EXPECT_EQ(ws.SlotAktuellerBlock[9], MaxBloeckeProSlot);
  EXPECT_EQ(ui.Nachrichten(),
            std::vector<std::string>{"Fehler 934! Blockanzahl in einem File groesser als 250. Bitte Orvane kontaktieren."});
  AlleDateienGeschlossen();
}

TEST(OvlArbeitsbereichOhneOrdner, EinNichtAnlegbarerSlotStopptMit937UndLaesstNichtsOffen) {
  testhilfe::ScriptedUi ui;
  testhilfe::TempVerzeichnis temp;
  shell::Programmoptionen opt;
  // The folder does not exist, so creating slot 1's file fails.
  opt.TempOrdner = temp.text() + "/fehlt";
  OvlArbeitsbereich ws;
  const int vorher = ovltest::OffeneDateien();
  EXPECT_FALSE(ArbeitsbereichZuruecksetzen(ws, opt, ui));
  EXPECT_TRUE(ws.Abgebrochen);
  // Comparing the open-file count shows the failed reset leaves no file open.
  EXPECT_EQ(ovltest::OffeneDateien(), vorher);
  EXPECT_EQ(ui.Nachrichten(),
            std::vector<std::string>{"Fehler 937! Die Arbeitsdatei " + opt.TempOrdner +
                                     "\\_TempOVLFile1.ovl konnte nicht ge\xF6""ffnet, gelesen oder geschrieben werden. "
                                     "Abbruch des Schreibens der ovl-Datei."});
  // After the failed reset, later calls are refused and show no further message.
  EXPECT_FALSE(DeklarationAnlegen(ws, "x", 6, 0));
  std::int32_t start = 0;
  EXPECT_FALSE(StrukturAnlegen(ws, OvlDatei::Unique, 0, std::string("a:b"), 0, true, start));
  EXPECT_EQ(ui.Nachrichten().size(), 1u);
}

}  // namespace
