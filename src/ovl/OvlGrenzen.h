#pragma once
// Every count and size that an .ovl pair or a game file the tools read can claim, one row each: its bound and the
// fact about the game's writers behind it. A file is untrusted and may be sparse or made by hand, so the rule on
// every road that reads one is: what is walked, held and written is at most a fixed multiple of the file's size,
// plus a constant, whatever its counts claim (a hole costs what zeros of that length cost, never more). Three
// means keep it so:
// 1. Every count and size a file claims goes through a row of this table at the word it is read from, before
//    anything is allocated, walked, copied, written or shown per entry, by the one accessor of its row
//    (`Zeile.Haelt(wert)`, or `Zeile.Gekappt(wert)` where the reader cuts rather than refuses), so that a count
//    read raw stands out in review. A count beyond its row comes from no writer the program reads: the reader
//    refuses the file, in words that say the count passes what it accepts where the file could hold it, and as a
//    file that ends too early (or whose reference leads outside it) where it could not. A new reader adds its rows
//    here first.
// 2. No bytes of a file become output twice. Two records that name the same vertex list, index list, mesh, bone or
//    matrix list, pixel plane or spline record come from no writer: the pair is refused (the road's own number, in
//    words that say the data are named twice).
//    Where the format lets entries repeat (texture entries of one name, equal shape names), the output is made
//    once per output name. One exception, for the hand-made models that give a shape the same matrices twice: a
//    BoneShape may name its first matrix list again as its second (exactly the same list), which that shape alone
//    copies twice, so a model's bytes still give at most twice their size. A second list that overlaps the first
//    only in part, or a list another shape names too, is named twice.
// 3. Where bounded counts still multiply, a budget per run, checked before the first file is written.
// Every fuzz target checks the rule per input: bytes written and bytes read (each a fixed multiple of the input
// plus a constant, fuzz/FuzzKosten.h), memory and time.
//
// Whose files they are:
// - the builders (coaster, track, car, flat ride): they write pairs of a few kilobytes with their workspace
//   (OvlArbeitsbereich.h: 50000 declarations, 250 blocks per slot, 110000 relocations per slot, 220000 pointers);
// - "Importer", the modelling tool: model pairs of the same structures, a few of each;
// - the game: its own Style pairs, the game files the tools walk and patch, a park's Structure.dat. The game is a
//   32-bit program that holds what it reads in its 2 GiB address space beside everything else.
#include <cstddef>
#include <cstdint>

namespace ovl {

// A row of the table: the most that any writer makes of one count or size a file claims. It reads as its bound
// where the bound itself is wanted (a buffer's size, a message's number); a claim read from a file is taken
// through Haelt or Gekappt.
template <class T>
struct Grenzzeile {
  T Hoechstens;

  constexpr operator T() const { return Hoechstens; }
  // Whether a claimed count or size stays within the row (taken in 64 bits, so no sum of claims wraps past it).
  constexpr bool Haelt(std::uint64_t behauptet) const { return behauptet <= Hoechstens; }
  // The claim cut to the row, for readers that cut a list rather than refuse its file.
  constexpr T Gekappt(std::uint64_t behauptet) const {
    return behauptet < Hoechstens ? static_cast<T>(behauptet) : Hoechstens;
  }
};

// The header lists' bound is each road's to pass (OvlHeaderWalk, OvlPaarEinlesen, tools::OvlPruefungen): a walk
// with none, as the fuzz targets and the measuring tests use it, is bounded by the file alone.
//
// Reference list and loader table of a pair the builders or "Importer" wrote (model pairs, PeepPathSpline pairs,
// a track type's common file): the builders write no more than three references or seven loaders into any file,
// "Importer" a few of each; 64 leaves room beyond every one of them.
inline constexpr Grenzzeile<std::uint32_t> OvlKopflisteHoechstens{64};

// Reference list and loader table of the game's own files (Style pairs, the files the tools walk): a game file
// names a few files it shares and one loader per kind of structure it holds, some dozens at most. 1024 lies far
// above them and keeps a walk over a sparse header short (each entry's texts are at most 64 KiB).
inline constexpr Grenzzeile<std::uint32_t> SpielKopflisteHoechstens{1024};

// The pair address space: the blocks of both files of a pair together, which a reader copies and holds in memory
// (the builders' model reading, the recoveries, the collision patch). The coaster builder writes a few kilobytes
// and an icon, the model takeover lets at most 128 KiB of textures into a model, and the game holds a whole pair
// beside its own data, so the pairs the game and the modelling tool bring stay far below a quarter of its 2 GiB.
// Each block's size, and their sum, is taken through this bound.
inline constexpr Grenzzeile<std::uint64_t> PaaradressraumHoechstgroesse{std::uint64_t{256} << 20};

// One file of a pair, or a game file a tool opens: its blocks (at most the pair address space), one 4-byte
// relocation per pointer inside them (at most as many bytes again), its header lists and extra data (kilobytes).
// A larger file is no pair: the tools refuse it when they open it (tools::SpieldateiOeffnen). The builders' reads
// need no check of their own on opening: with the header lists bounded, they walk no more of a file than its
// block sizes, which the pair address space bounds (939 before anything is copied). Relocations need no count
// bound of their own: they are passed over in one step, checked against the rest of the file.
inline constexpr Grenzzeile<std::uint64_t> OvlDateiHoechstgroesse{2 * PaaradressraumHoechstgroesse +
                                                                   (std::uint64_t{16} << 20)};

// The string table (the common file's first block of file type 0): room for 50000 texts of 255 characters and
// their 0 bytes. The builders stop at 50000 texts (MaxDeklarationen, message 933), and what they and "Importer" put
// there are names of structures, bones, meshes, textures and models, none longer than a file name (255
// characters). The ride's name and description, which the builders write as 16-bit texts, take twice their length;
// no pair comes near 50000 names of full length, so they fit many times over.
inline constexpr Grenzzeile<std::uint32_t> OvlStringtabelleHoechstgroesse{50000u * 256u};

// A structure name, bone name or effect-point name: the text a name directory entry, a Symbol, a bone, an effect point
// or a visual's detail level points at. A name is a short name of its writer's own or one made from a file name (a
// model, a section, a spline, a ride); a Windows file name has at most 255 characters. The install window's
// section-list reader keeps no more than the first 4096 bytes of a string for the same reason: a longer one names no
// file. A longer name makes its pair damaged. The string table's last text, where it runs on past the block into the
// pair (the run-on), is read no further than this either. Only names are bounded so: the other texts of a table (a
// ride's name and description) are read as they stand.
inline constexpr Grenzzeile<std::size_t> OvlStrukturnameHoechstlaenge{4096};

// Name directory entries (both files' block 1 of file type 2 together, 12 bytes each) and Symbols (the unique
// file's block 3 of file type 2, 12 bytes each) of one pair. Equal texts share one declaration, so the builders'
// 50000 declarations cap neither. What caps the Symbols is the 110000 relocations of their slot: a Symbol holds
// three pointers, so a build stops before its 36,667th Symbol (message 931). A named structure costs the workspace
// four of its 220000 pointers (two in the name directory, two in the structure directory), and a structure is
// written for a model, a texture, a section or a spline: the builders write some hundreds per pair, "Importer" a
// few per structure of its model. The game's own Style pairs name one entry per scenery item and per texture,
// shape and animation that item brings, some thousands in the largest theme; 50000 lies an order of magnitude
// above every one of them. A directory or Symbol list that claims more is refused at its size word, before any
// entry is read.
inline constexpr Grenzzeile<std::uint32_t> OvlNamenHoechstens{50000};

// Bones of a BoneShape and effect points of a StaticShape, and meshes of either, per shape: the model recovery's
// capacity; the builders and "Importer" give a shape some dozens of bones or effect points at most. The recovery
// cuts a longer list to it, as it cuts a list to what lies inside the pair.
inline constexpr Grenzzeile<std::uint32_t> OvlShapeBonesHoechstens{1000};
inline constexpr Grenzzeile<std::uint32_t> OvlShapeMeshesHoechstens{1000};

// The image record of a Style pair's icon (its length word not counted). The game's icon images have 2096 or 4144
// bytes, but a Style pair's image is copied unchanged whatever its header says, so the bound leaves room for any
// 64x64 image: even one of 32-bit pixels with all its smaller versions holds some 22 KB. 1 MiB lies far above that
// and costs nothing to hold, while a record claiming gigabytes is refused before it is read.
inline constexpr Grenzzeile<std::uint32_t> IconbildHoechstlaenge{std::uint32_t{1} << 20};

// The body of a park's Structure.dat (the file behind its 28-byte header), which the scenery lister scans for its
// 1000 objects: the file holds every structure of a park (paths, rides, shops, scenery), not only the scenery the
// list names, so the object limit says nothing about where they lie. The game holds the whole park beside the
// pairs of every ride and scenery set it uses in its 2 GiB address space; a quarter of that (twice the pair
// address space) lies far above any park it saves, while a larger file is refused before its body is read.
inline constexpr Grenzzeile<std::uint64_t> StructureDatRumpfHoechstgroesse{2 * PaaradressraumHoechstgroesse};

// StructureExtraDataCount: the structure directory entries of one file that carry extra data (type 1). The
// tools' OVL walk and the model recovery refuse a file with more (their own message, "greater than 10001").
inline constexpr Grenzzeile<std::uint32_t> OvlExtradatenHoechstens{10000};

// The install window's walk over a track type's string table (install::TrackSectionListe): a build stops before
// its string table holds 50000 texts, so a longer table is no builder's and the walk ends after 50000 strings as
// at the table's end. Of each string no more than a name's bound is kept: a section name longer than a file name
// names no file, and cut it names none either. A name the table holds more than once is copied once; what the
// copies write together is the install's budget per run (InstallKopierBudget, with the budgets below).
inline constexpr Grenzzeile<std::uint64_t> InstallStringsHoechstens{50000};
inline constexpr Grenzzeile<std::size_t> InstallStringBehalten{OvlStrukturnameHoechstlaenge};

// ---- Models: shapes, meshes, vertices and indices (builders' takeover, model recovery)

// Vertices of one mesh: the game draws a mesh through 16-bit indices (a BoneShape's meshes store them so), which
// reach 65,536 vertices; no writer gives a mesh more ("Importer" refuses a boned mesh of more than 65,535). A
// shape's vertex total (offset 24 of its record) is the sum of its meshes' counts as the modelling tool writes it,
// so the builders' takeover refuses meshes whose counts add up past it.
inline constexpr Grenzzeile<std::uint32_t> OvlMeshVerticesHoechstens{65536};

// Indices of one mesh (of one index list): a triangulated surface over 65,536 vertices has about twice as many
// triangles, six indices per vertex; 2^20 leaves room far beyond that. A shape's index total (offset 28) is at
// least the sum of its meshes' counts: the modelling tool adds each mesh's count, and for a mesh of three index
// lists either that count or the count of all three lists. The builders' takeover refuses meshes whose counts add
// up past the total, which is what the face limit measures.
inline constexpr Grenzzeile<std::uint32_t> OvlMeshIndicesHoechstens{std::uint32_t{1} << 20};

// Meshes of one shape in the builders' takeover (a StaticShape's or BoneShape's mesh count, offset 32): the
// modelling tool gives a shape one mesh per texture it uses, some dozens at most, and the takeover is made for
// shapes of up to 1252 meshes in the track builder (1000 in the flat ride's), so the bound refuses no model a
// builder is made to take. A shape claiming more is refused at its count, before its list is read. The model
// recovery's capacity (OvlShapeMeshesHoechstens, 1000) would refuse track models of 1001 to 1252 meshes.
inline constexpr Grenzzeile<std::uint32_t> ModellShapeMeshesHoechstens{1252};

// Bones of one BoneShape in the builders' takeover (offset 44 of its record): each bone's name is a pointer of the
// slot that takes the shape's bone list, and a slot holds 110000 relocations (OvlArbeitsbereich.h), so no build
// writes a shape of more bones (931); the modelling tool gives a shape some dozens. A shape claiming more is
// refused at its count, before its lists are read. The model recovery's capacity (OvlShapeBonesHoechstens, 1000)
// would refuse shapes of 1001 to 110000 bones, which the builders write. What the lists copy is bounded by their
// bytes: each lies in the model once (ModellKontext::Kopiert).
inline constexpr Grenzzeile<std::uint32_t> ModellShapeBonesHoechstens{110000};

// The keys the BoneAnims of a model copy (16 bytes each) beyond the model's own bytes, in the builders'
// takeover: the modelling tool stores every bone's translation and rotation keys in a place of their own, so a
// model's keys add up to no more than its bytes; 1 MiB leaves room for a hand-made model whose bones name one small
// array. Past it bones name one another's keys, whatever the keyframe test lets pass, and the model is refused at
// the count that takes the keys past it. The allowance is one per build (modell::Baubudget), shared by all its
// models: paid per model, 300 track sections whose bones name one small array would write 300 MiB from 3 MB.
inline constexpr Grenzzeile<std::uint64_t> ModellKeyZugabe{std::uint64_t{1} << 20};

// ---- Textures: frames and their sides (builders' takeover, texture export)

// Frames of one texture (a FlexiTexture's frame count): the pictures of an animated texture, which the game plays
// in the order of the texture's word list. The game's and "Importer"'s animated textures have some dozens at most;
// each frame brings its own palette of 1 KiB and its planes, so 1024 frames lie far beyond any of them. The
// texture export cuts a longer list to it, as it cuts a list to what lies inside the pair.
inline constexpr Grenzzeile<std::uint32_t> OvlTexturFramesHoechstens{1024};

// The side of one frame in pixels (its planes are side x side bytes): a frame is one texture of the game's
// graphics device, and the cards the game was made for take at most 4096 pixels a side; the builders refuse a
// texture whose side passes 256 (message 950). The texture export makes no bitmap of a frame beyond it, as of a
// frame whose planes do not lie inside the pair.
inline constexpr Grenzzeile<std::uint32_t> OvlFrameSeiteHoechstens{4096};

// ---- Splines (the coaster's peep-path road, the car, the track, the flat ride)

// Points and segments of one spline record (ovl::SplineRekordLesen, at its header): a point takes 36 bytes of the
// record and a segment 18 (its length word and its 14-byte record), and a record lies inside the pair that holds
// it, so no record holds more of them than the pair address space; one that claims more is damaged before it is
// measured against its pair. The track and the flat ride bound the points further by the spline's length
// (message 955); the peep-path and the car splines are copied whatever their length, bounded by their bytes.
inline constexpr Grenzzeile<std::uint32_t> OvlSplinePunkteHoechstens{PaaradressraumHoechstgroesse / 36};
inline constexpr Grenzzeile<std::uint64_t> OvlSplineSegmenteHoechstens{PaaradressraumHoechstgroesse / 18};
// Every writer gives each spline a record of its own, beside the others: two name entries that name one record
// make the pair damaged, and the records copied from one pair take no more bytes together than the pair holds
// (ovl::SplineEntnahme). A data file that asks for one peep spline twice has its record copied twice; the repeats
// are paid from the coaster build's output line (BahnAusgabeBudget, below), not from the pair's bytes.

// ---- Directories and walks of the tools (Files-And-Lines, patches, recoveries)

// StructureDirectory entries of one file (block 2 of file type 2, 20 bytes each): one entry per structure the file
// holds. A named structure's entry holds two pointers, to its data and to its name directory entry, so each costs
// two of its slot's 110000 relocations (OvlArbeitsbereich.h), and the builders' one unnamed structure (the icon's
// flic) one: a build stops (message 931) before a file's directory holds 55,000 entries. "Importer" writes a few
// per structure of its model, and the game's own files one per structure, some thousands in the largest Style
// pair, as the name directories count them. The tools walk the directory entry by entry (Files-And-Lines, the model
// recovery's check): a directory that claims more is refused at its size word, before any entry is read.
inline constexpr Grenzzeile<std::uint32_t> OvlStrukturverzeichnisHoechstens{55000};

// ---- Builders' reading of model files

// The bytes of model files that one build keeps in memory between its passes over them (OvlPaardateienBehalten):
// of each file what the reading walks, up to the end of its last block, so of a pair no more than its address
// space and its header lists. A build's real models are section, car and ride models of some kilobytes, a few
// thousand at most, and fit many times over in as much as one whole pair's address space; past it a model is read
// again on each pass (each time no further than its last block), so memory stays bounded whatever the files claim.
// The help file of the pair being read counts against it beside what is kept: a pair near the bound of its address
// space is held once, in its help file, as a build before the keeping held it.
inline constexpr Grenzzeile<std::uint64_t> PaardateienBehaltenHoechstgroesse{PaaradressraumHoechstgroesse};

// ---- Budgets per run, where bounded counts still multiply

// A budget per run: what a road may write for an input of `bytes` bytes, a multiple of them plus a constant, and
// at most `Decke` whatever the input, where the work meets a limit of its own that no multiple of the input knows
// (a workspace slot's capacity, the memory a build holds for what it writes).
struct Budgetzeile {
  std::uint64_t JeByte;
  std::uint64_t Sockel;
  std::uint64_t Decke = ~std::uint64_t{0};

  // The multiple alone. (Past 2^64 it stays at 2^64 - 1, so that no input is so large that its budget wraps to a
  // small one.)
  constexpr std::uint64_t Linie(std::uint64_t bytes) const {
    constexpr std::uint64_t Alles = ~std::uint64_t{0};
    return JeByte != 0 && bytes > (Alles - Sockel) / JeByte ? Alles : JeByte * bytes + Sockel;
  }
  constexpr std::uint64_t Hoechstens(std::uint64_t bytes) const { return Linie(bytes) < Decke ? Linie(bytes) : Decke; }
  // Whether the ceiling, not the multiple, is what an input of `bytes` bytes may write.
  constexpr bool AnDerDecke(std::uint64_t bytes) const { return Decke < Linie(bytes); }
  // Whether `ausgabe` bytes stay within the budget of an input of `bytes` bytes.
  constexpr bool Haelt(std::uint64_t bytes, std::uint64_t ausgabe) const { return ausgabe <= Hoechstens(bytes); }
};

// The folder install's copies (install::TForm3) for a prepared folder whose files hold `bytes` bytes, each file
// counted once however many names lead to it. A builder leaves each file under one name of its own, and a name the
// track type's table holds twice, or in two spellings of case, is copied once, so a valid install writes what the
// files it copies hold. Names that lead to one file through links (which no builder makes) copy it once for each:
// the eight names of a car set (its pair and three texture pairs) may all lead to one file, which 8 times the
// bytes lets pass, while 5000 section names leading to one pair would write thousands of times the folder. The
// constant covers small files linked under a few names. An install past the budget is refused (731, in words that
// say its copies would pass the budget) before its folder in the game is made.
inline constexpr Budgetzeile InstallKopierBudget{8, std::uint64_t{1} << 20};

// The model recovery's output (its model texts and the texture export's bitmaps together) for a pair address
// space of `bytes` bytes. Within the bounds above the rows still multiply (shape names, effect points, names of
// 4096 bytes; textures and frames), while what a valid pair gives stays a few times its bytes: a vertex of 36 or
// 44 bytes gives some 250 bytes of text, a triangle of 6 or 12 bytes some 45, an effect point or bone (68 or 72
// bytes and a shared name) some hundreds, a frame a bitmap of its planes and a header and palette of 1078 bytes.
// 32 times the pair and 4 MiB leave room beyond all of them; the recovery refuses a pair whose output would pass
// it, with a message that says so, before its first file is written.
inline constexpr Budgetzeile RecoverAusgabeBudget{32, std::uint64_t{4} << 20};

// The coaster build's output line (ovl::Ausgabelinie): the bytes of its pair (the slots and a 4-byte relocation per
// pointer) against the bytes it reads, its data file and the PeepPathSpline pair's address space. The build copies
// every peep spline the data ask for, the loop spline and up to 5000 peep paths, and the data may ask for one spline
// again and again, each request a copy of its own, while the pair holds it once under a name that its name directory
// repeats (12 bytes a request): those copies multiply, and the line pays every copy. The rest of the build is bounded
// without it: the ride's structures take some 3 KB and at most 40 bytes for each name of their lists (5000 track
// sections, car types and peep paths each: 0.4 MB in all, measured), the names' texts once, which the data file holds,
// and the icon's image once (IconbildHoechstlaenge), into a working file of its own. A peep spline of 50 nodes (C 1, 50
// segments) is a record of 32 + 50 x 36 + 50 x 18 = 2732 bytes, and its copy adds a name entry (12), a directory entry
// (20) and a relocation for each of its seven pointers (28): 2792 bytes. The most a coaster of such splines asks, the
// loop spline and 5000 peep paths all one spline of 50 nodes, copies 5001 x 2792 = 13,962,792 bytes (13.7 MB of
// records) from a pair of 63 KB; with all three lists full the build writes 14.35 MB for 93 KB read. 16 MiB
// (16,777,216) holds those copies with 2.8 MB to spare for the rest of the build beside the names' texts; the multiple
// covers those texts and splines of their own (each held once in the pair with 32 bytes of entries, its copy its record
// and 62 bytes: less than twice what the pair holds of it) many times over. The line is checked before the first copy:
// a build whose copies would pass it stops with message 157 at that spline and writes no pair, as a record of 7 MB
// asked for 33 times would write 231 MB from 7 MB.
// Its ceiling is the pair address space (256 MiB), whatever the build reads: a coaster writes no pair larger than
// a pair its readers and the game take. It lies 18 times above the most a coaster of the lists writes (14.35 MB),
// so no such coaster comes near it, and it keeps the copies within what they meet later, which the multiple alone
// does not know: the slot they go into ends at 2^31 - 1 bytes, eight times the ceiling, and the build holds about
// three times what it writes beside the pair it reads (a 200 MB record copied once: 0.78 GB at the peak), so about
// 1 GB at the ceiling, where the multiple alone lets a 200 MB record asked for 16 times pass (3.2 GB of copies,
// past the slot's end; 10 times, 2.0 GB, held 4.7 GB). A build whose copies would pass the ceiling stops with
// message 158 before the first copy and writes no pair.
inline constexpr Budgetzeile BahnAusgabeBudget{16, std::uint64_t{16} << 20, PaaradressraumHoechstgroesse};
// The copies go into one slot, whose offsets are 32-bit.
static_assert(BahnAusgabeBudget.Decke < std::uint64_t{0x7FFFFFFF});

// The builders' output per build (track, car, flat ride; modell::Baubudget): the bytes of the pairs a build writes
// from its models (their blocks and relocations) against the bytes its inputs hold, the data file and the blocks of
// every model pair it takes over. A takeover writes each structure of a model once, with its pointers made anew (a
// 4-byte relocation each) and equal names declared once, so a valid build writes about what it reads: the track,
// car and flat-ride examples 0.3 to 0.95 times their inputs, the tests' valid section models 0.5, their flat-ride
// models up to 1.2, their car models up to 3.3 (the cars and the train counted, no data file), the largest a model
// whose records name texts of a name's full length, 4.7. Within the rows above the models of one build could still
// multiply (an allowance paid per model, lists named many times); 16 times the inputs and 4 MiB leave room far
// beyond every valid build, and a build that would pass it stops at the model whose takeover passes it, with the
// builder's number for a damaged model in words that say so, before that model's pair is written.
inline constexpr Budgetzeile BauAusgabeBudget{16, std::uint64_t{4} << 20};

// Counts bounded where they are read, by the reader's own rule:
// - blocks per file type: the reader's block bound (50 for the coaster's reads and the flat-ride model, 250 for
//   the track takeover and the tools), each with its own message;
// - sections of an installed track type: 5000 ":tks" names (message 743); a Structure.dat's objects: 1000.

}  // namespace ovl
