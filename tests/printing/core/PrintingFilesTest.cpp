// The printing settings and notes files: the exact lines written, reading
// back, and damaged files applying their lines up to the fault.
#include <gtest/gtest.h>

#include "printing/core/CouponFilling.h"
#include "printing/core/NotesFile.h"
#include "printing/core/PrintSettingsFile.h"

namespace vindra {
namespace {

// Builds the expected bytes of a file: each string is followed by CR LF, so the last line ends in
// one too, and an empty string adds a bare line end. For example, {"a", ""} gives "a\r\n\r\n".
std::string Crlf(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}

TEST(PrintSettingsFile, WritesFifteenLinesForDefaultsAndAChangedState) {
    // With default settings, each flag is written as its word with the prefix "ej", both margins
    // as 15, "alla" as ticked and the font as MS Sans Serif at 8; the fifteenth line, the
    // orientation, is empty.
    EXPECT_EQ(PrintSettingsBytes(PrintSettings{}),
              Crlf({"ejramen", "ejovrigt", "ejkuponger", "ejanteckningar", "15", "15", "alla", "ejdel", "MS Sans Serif",
                    "8", "ejFet", "ejKursiv", "ejUnderstruken", "ejGenomstruken", ""}));
    PrintSettings s;
    s.Frame = s.Notes = true;
    s.TopMarginMm = 20;
    s.SideMarginMm = 7;
    s.All = false;
    s.Part = true;
    // The font is given as name, size, then bold, italic, underline and strikeout, in the order
    // their four lines are written below.
    s.Font = {"Ärlig Sans", 11, true, false, true, true};
    s.Orientation = "Landskap";
    // The name is expected with the single byte \xC4 for Ä, so the file holds a one-byte encoding
    // and not the UTF-8 of this source.
    EXPECT_EQ(PrintSettingsBytes(s),
              Crlf({"ramen", "ejovrigt", "ejkuponger", "anteckningar", "20", "7", "ejalla", "del", "\xC4rlig Sans",
                    "11", "Fet", "ejKursiv", "Understruken", "Genomstruken", "Landskap"}));
    // Reading the written bytes back over the defaults must be complete and equal, so writer and
    // reader agree on every line.
    const auto back = ReadPrintSettings(PrintSettingsBytes(s), PrintSettings{});
    EXPECT_TRUE(back.Complete);
    EXPECT_EQ(back.Settings, s);
}

TEST(PrintSettingsFile, DamagedFilesApplyTheirLinesUpToTheFault) {
    // Each damaged file below is read over the defaults: the lines before the fault are applied,
    // and every later field keeps its default.
    PrintSettings ticked;
    ticked.Frame = ticked.Other = ticked.CouponsRows = ticked.Notes = true;
    ticked.TopMarginMm = 22;
    ticked.SideMarginMm = 33;
    const struct {
        const char* Name;
        std::string File;
        PrintSettings Expected;
    } cases[] = {
        {"cut after line 6", Crlf({"ramen", "ovrigt", "kuponger", "anteckningar", "22", "33"}), ticked},
        {"a margin that is no number",
         Crlf({"ramen", "ovrigt", "kuponger", "anteckningar", "22", "x33", "ejalla", "del"}),
         [&] {
             PrintSettings p = ticked;
             // "x33" is no number, so the side margin keeps the default 15, and the "ejalla" and
             // "del" after it are never applied.
             p.SideMarginMm = 15;
             return p;
         }()},
        {"margins brought into 1..1000 and both radios unticked",
         Crlf({"ejramen", "nej", "", "Anteckningar", "0", "5000", "ejalla", "ejdel", "Arial", "-16", "Fet", "Kursiv"}),
         [] {
             PrintSettings p;
             // Margins are limited to 1..1000, so 0 becomes 1 and 5000 becomes 1000. "nej", "" and
             // the capitalised "Anteckningar" tick nothing, and the size -16 is kept as given.
             p.TopMarginMm = 1;
             p.SideMarginMm = 1000;
             p.All = p.Part = false;
             p.Font = {"Arial", -16, true, true};
             return p;
         }()},
        {"an orientation word is kept",
         Crlf({"ejramen", "ejovrigt", "ejkuponger", "ejanteckningar", "15", "15", "alla", "ejdel", "MS Sans Serif", "8",
               "ejFet", "ejKursiv", "ejUnderstruken", "ejGenomstruken", "Portrett"}),
         [] {
             PrintSettings p;
             // Only known orientation words are taken over; the next case's lowercase "portrait"
             // leaves the default.
             p.Orientation = "Portrett";
             return p;
         }()},
        {"any other orientation keeps the printer's",
         Crlf({"ejramen", "ejovrigt", "ejkuponger", "ejanteckningar", "15", "15", "alla", "ejdel", "MS Sans Serif", "8",
               "ejFet", "ejKursiv", "ejUnderstruken", "ejGenomstruken", "portrait"}),
         PrintSettings{}},
    };
    for (const auto& c : cases) {
        const auto r = ReadPrintSettings(c.File, PrintSettings{});
        EXPECT_EQ(r.Settings, c.Expected) << c.Name;
    }
    // A size line that is no number keeps the font's size; the styles stay.
    const auto r = ReadPrintSettings(
        Crlf({"ramen", "ovrigt", "kuponger", "anteckningar", "15", "15", "alla", "ejdel", "Courier", "tio", "Fet"}),
        PrintSettings{});
    // Reading stops at "tio": the name Courier is applied, the size keeps the default 8 and the
    // "Fet" after it is never read.
    EXPECT_FALSE(r.Complete);
    EXPECT_EQ(r.Settings.Font, (PrintFont{"Courier", 8}));
    // A cell height stays a cell height when written back.
    EXPECT_EQ(PrintFont({"Arial", -16}).Points(), 12.0);
}

TEST(NotesFile, RoundTripAndTheAnnouncedNumberOfLines) {
    // The notes file holds the font name, size and four style lines, then the memo width, extra
    // margin and memo left, then the number of lines N, then the N lines.
    NotesState n;
    n.Font = {"Arial", 9, false, true};
    n.MemoWidth = 298;
    n.ExtraMarginMm = 12;
    n.MemoLeft = 77;
    n.Lines = {"Andelar: Åsa 2, Örjan 1", "", "Insats 2 kr per rad"};
    const std::string bytes = NotesFileBytes(n);
    // Å and Ö are expected as the single bytes \xC5 and \xD6, as in the settings file.
    EXPECT_EQ(bytes, Crlf({"Arial", "9", "ejFet", "Kursiv", "ejUnderstruken", "ejGenomstruken", "298", "12", "77", "3",
                           "Andelar: \xC5sa 2, \xD6rjan 1", "", "Insats 2 kr per rad"}));
    NotesReading r = ReadNotesFile(bytes, NotesState{});
    EXPECT_TRUE(r.Complete);
    EXPECT_EQ(r.Notes, n);
    // Saving and reading again and again leaves the notes unchanged.
    for (int i = 0; i < 3; ++i) r = ReadNotesFile(NotesFileBytes(r.Notes), NotesState{});
    EXPECT_EQ(r.Notes, n);

    // N = 2 with three lines after it: two lines.
    const std::string two = Crlf({"Arial", "9", "Fet", "ejKursiv", "ejUnderstruken", "ejGenomstruken", "310", "0", "71",
                                  "2", "ett", "tv\xE5", "tre"});
    // The announced 2 decides: "tre" is ignored and the reading is still complete, while the byte
    // \xE5 comes back as "två".
    r = ReadNotesFile(two, NotesState{});
    EXPECT_TRUE(r.Complete);
    EXPECT_EQ(r.Notes.Lines, (std::vector<std::string>{"ett", "två"}));
    EXPECT_TRUE(r.Notes.Font.Bold);
}

TEST(NotesFile, DamagedFilesKeepWhatWasReadWithATenPointFont) {
    NotesState start;
    start.Lines = {"gammal"};
    // Fewer lines than announced: the two read stay.
    auto r = ReadNotesFile(
        Crlf({"Arial", "12", "Fet", "ejKursiv", "ejUnderstruken", "ejGenomstruken", "200", "3", "90", "4", "a", "b"}),
        start);
    // Four lines are announced but only two are present. The reading is incomplete, yet the two
    // lines replace the start's "gammal". The font keeps its name and bold style, but its size is
    // 10 and not the written 12.
    EXPECT_FALSE(r.Complete);
    EXPECT_EQ(r.Notes.Font, (PrintFont{"Arial", 10, true}));
    EXPECT_EQ(r.Notes.MemoWidth, 200);
    EXPECT_EQ(r.Notes.MemoLeft, 90);
    EXPECT_EQ(r.Notes.Lines, (std::vector<std::string>{"a", "b"}));
    // A width that is no number: the name and styles stay, nothing after.
    r = ReadNotesFile(Crlf({"Times", "12", "ejFet", "Kursiv", "ejUnderstruken", "ejGenomstruken", "bred"}), start);
    // The size is 10 here as well. The memo width keeps 310 from the start state, and the lines
    // are emptied rather than left as "gammal", although no line was reached.
    EXPECT_EQ(r.Notes.Font, (PrintFont{"Times", 10, false, true}));
    EXPECT_EQ(r.Notes.MemoWidth, 310);
    EXPECT_TRUE(r.Notes.Lines.empty());
}

TEST(CouponSettingsFile, WritesFourteenLinesAndReadsUpToTheFault) {
    // Fourteen lines: top, left, height and width stretch, font name, size, an orientation word,
    // four styles, numbering as "ja"/"nej", and the number's left and top.
    EXPECT_EQ(CouponSettingsBytes(CouponSettings{}),
              Crlf({"350", "250", "100", "100", "MS Sans Serif", "8", "Portrait", "ejFet", "ejKursiv", "ejUnderstruken",
                    "ejGenomstruken", "ja", "85", "23"}));
    CouponSettings s;
    s.Top = -40;
    s.Left = 120;
    s.HeightStretch = 110;
    s.WidthStretch = 95;
    s.Font = {"Arial", 12, true, false, false, true};
    s.Portrait = false;
    s.Numbering = false;
    s.NumberLeft = 100;
    s.NumberTop = 5;
    const std::string bytes = CouponSettingsBytes(s);
    EXPECT_EQ(bytes, Crlf({"-40", "120", "110", "95", "Arial", "12", "Landscape", "Fet", "ejKursiv", "ejUnderstruken",
                           "Genomstruken", "nej", "100", "5"}));
    // The reader takes nothing from the orientation line, so Portrait keeps the default true and
    // the expected copy is set back before comparing.
    auto r = ReadCouponSettings(bytes, CouponSettings{});
    EXPECT_TRUE(r.Complete);
    s.Portrait = true;  // the orientation line changes nothing
    EXPECT_EQ(r.Settings, s);

    // Line 5 no number: lines 0 to 4 applied, the font at 10 points.
    r = ReadCouponSettings(Crlf({"300", "200", "250", "90", "Courier", "stor", "Portrait"}), CouponSettings{});
    // Reading stops at "stor", so the orientation line after it is never reached.
    EXPECT_FALSE(r.Complete);
    EXPECT_EQ(r.Settings.Top, 300);
    EXPECT_EQ(r.Settings.Left, 200);
    EXPECT_EQ(r.Settings.HeightStretch, 200);  // kept within 0..200
    EXPECT_EQ(r.Settings.WidthStretch, 90);
    EXPECT_EQ(r.Settings.Font, (PrintFont{"Courier", 10}));
}

}  // namespace
}  // namespace vindra
