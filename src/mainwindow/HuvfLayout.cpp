// The main window's controls: names, positions, sizes, captions and colours,
// as one layout table. Single controls are rows written out; the families of
// the goal grid and the quick conditions are rows made in loops from their
// column and row positions. The rows are in stacking order: the header band
// and the grid's rules at the bottom, the buttons on top of everything.

#include "mainwindow/Huvf.h"

#include "context/Palette.h"
#include "model/SystemFile.h"
#include "model/SystemModel.h"
#include "platform/Layout.h"

namespace vindra {

namespace {

// Left edge of the letter-A column of each team's block in the goal grid.
constexpr int TeamLeft[9] = {0, 48, 120, 193, 265, 338, 410, 483, 555};
constexpr int LetterStep = 13;  // letter columns share their frame lines
constexpr int GridTop = 189;
constexpr int RowStep = 16;

int LetterLeft(int team, int letter) { return TeamLeft[team] + LetterStep * (letter - 1); }
int GoalTop(int goal) { return GridTop + RowStep * goal; }

// Left edge of each match's block of quick conditions.
constexpr int SignLeft[5] = {0, 79, 224, 370, 516};
constexpr int SumLeft[5] = {0, 77, 215, 356, 501};
constexpr int RangeLeft[5] = {0, 148, 286, 427, 572};

// Goal cells of "Folkets tips [%]".
constexpr int CellLeft[9] = {0, 772, 796, 821, 845, 870, 894, 919, 943};
constexpr int CellTop = 388;

const char* const LetterNames = "ABCD";

QString Num(int n) { return QString::number(n); }
QString LetterName(int k) { return QString(QChar(LetterNames[k - 1])); }
QString Goal(int g) { return QString::fromStdString(GoalText(g)); }

// A fixed text the window never touches.
ControlSpec Text(const QString& name, int left, int top, int width, int height, const QString& caption) {
    return {ControlKind::Label, name, left, top, width, height, caption};
}

// A filled bar: the rules of the goal grid.
ControlSpec Rule(ControlTarget target, const QString& name, int left, int top, int width, int height) {
    return ControlSpec(std::move(target), name, left, top, width, height).Rule(colors::Maroon);
}

// A quick-condition cell: lime (allowed) at start, its caption centred.
ControlSpec QuickCellRow(Label** target, const QString& name, int left, int top, int width, int height,
                         const QString& caption) {
    return ControlSpec(target, name, left, top, width, height, caption).Fill(colors::Lime).Centre();
}

}  // namespace

void TVindra::CreateControls() {
    std::vector<ControlSpec> rows;
    CreateHeader(rows);
    CreateFrame(rows);
    CreateGoalGrid(rows);
    CreateQuickConditions(rows);
    CreateRightPanel(rows);
    CreatePublicDistribution(rows);
    CreateButtons(rows);
    BuildControls(this, rows);
}

void TVindra::CreateHeader(std::vector<ControlSpec>& rows) {
    // The yellow band with the game number, the count selector, the stake
    // and the counts. First, so that everything lies above it.
    rows.push_back(ControlSpec(ControlKind::Shape, "Shape12", 0, 81, 996, 46).Rule(colors::Yellow));
    rows.insert(rows.end(), {
                                Text("Label301", 330, 5, 90, 14, " Systemnamn "),
                                Text("Label302", 530, 5, 60, 14, "Datum"),
                                Text("Label303", 12, 84, 50, 14, "Vindra nr"),
                                Text("Label304", 64, 84, 80, 14, "Antal matcher"),
                                Text("Label305", 158, 84, 40, 14, "Insats"),
                                Text("Label306", 214, 84, 70, 14, "Kuponger"),
                                Text("Label307", 330, 84, 70, 14, "Ramen"),
                                Text("Label308", 460, 84, 70, 14, "Oreduc."),
                                Text("Label309", 590, 84, 160, 14, "Systemet efter ev. reducering"),
                                Text("Label310", 590, 97, 160, 14, "och flytt av rader"),
                                {&ESystemnamn, "ESystemnamn", 330, 20, 190, 21},
                                {&ESpeldatum, "ESpeldatum", 530, 20, 100, 21},
                                {&EVindranr, "EVindranr", 12, 101, 40, 21},
                                ControlSpec(&EInsats, "EInsats", 158, 101, 40, 21).MaxLength(3),
                            });
    for (int c = 2; c <= 4; ++c) {
        const int left = 66 + 26 * (c - 2);
        rows.push_back(ControlSpec(&Ring[c], "Ring" + Num(c), left, 101, 22, 22).Kind(Shape::Kind::RoundSquare));
        rows.push_back(ControlSpec(&Siffra[c], "Siffra" + Num(c), left + 5, 105, 12, 14, Num(c)).Centre());
    }
    rows.insert(rows.end(),
                {
                    ControlSpec(&LAntalkuponger, "LAntalkuponger", 214, 102, 100, 18, "0").Pixels(14).Bold(),
                    ControlSpec(&LRam, "LRam", 330, 102, 120, 18, "0 rader").Pixels(14).Bold(),
                    ControlSpec(&LOreduc, "LOreduc", 460, 102, 120, 18, "0 rader").Pixels(14).Bold(),
                    ControlSpec(&LSystem, "LSystem", 760, 93, 180, 18, "0 rader").Pixels(14).Bold(),
                    // The silver status panel along the bottom.
                    ControlSpec(&StatusBar1, "StatusBar1", 0, 588, 996, 21, "  Vindra 9.3 – ett program från Kavett")
                        .Fill(colors::Silver)
                        .Align(Qt::AlignLeft | Qt::AlignVCenter),
                });
}

void TVindra::CreateFrame(std::vector<ControlSpec>& rows) {
    // Seven horizontal rules in three lengths, one set per number of matches.
    static const int ruleTops[7] = {133, 154, 172, 187, 367, 383, 399};
    static const char* const ruleNames[5][7] = {
        {},
        {},
        {"Shape50", "Shape52", "Shape57", "Shape59", "Shape61", "Shape63", "Shape65"},
        {"Shape25", "Shape51", "Shape53", "Shape58", "Shape60", "Shape62", "Shape64"},
        {"Shape294", "Shape297", "Shape274", "Shape4", "Shape11", "Shape276", "Shape275"},
    };
    static const int ruleRight[5] = {0, 0, 323, 468, 612};
    // The rules that the "0" and "i" buttons (x 13 to 32) stand across
    // begin after them instead of running behind them.
    auto ruleLeft = [](int top) { return top == 154 || top == 172 || top == 187 ? 33 : 9; };
    for (int set = 2; set <= 4; ++set)
        for (int i = 0; i < 7; ++i)
            rows.push_back(Rule(ControlKind::Shape, ruleNames[set][i], ruleLeft(ruleTops[i]), ruleTops[i],
                                ruleRight[set] - ruleLeft(ruleTops[i]), 2)
                               .Into(frames_[set]));

    // Vertical rules: the left edge, after each match, and between the home
    // and away team of each match.
    const int top = 133, bottom = 401;
    rows.insert(rows.end(), {
                                Rule(ControlKind::Shape, "Shape86", 9, top, 2, bottom - top),
                                Rule(ControlKind::Shape, "Shape87", 175, top, 2, bottom - top),
                                Rule(ControlKind::Shape, "Shape88", 321, top, 2, bottom - top),
                                Rule(&Shape89, "Shape89", 466, top, 2, bottom - top),
                                Rule(&Shape149, "Shape149", 610, top, 2, bottom - top),
                                Rule(ControlKind::Shape, "Shape1", 103, 154, 2, bottom - 154),
                                Rule(ControlKind::Shape, "Shape2", 248, 154, 2, bottom - 154),
                                Rule(ControlKind::Shape, "Shape3", 393, 154, 2, bottom - 154).Into(matchWidgets_[3]),
                                Rule(ControlKind::Shape, "Shape152", 538, 154, 2, bottom - 154).Into(matchWidgets_[4]),
                            });
}

void TVindra::CreateGoalGrid(std::vector<ControlSpec>& rows) {
    // Headings: the match titles, "Hemmalag"/"Bortalag" and the letters.
    static const char* const sideNames[5][2] = {
        {}, {"Label55", "Label56"}, {"Label57", "Label58"}, {"Label61", "Label59"}, {"Label123", "Label122"}};
    static const char* const letterHeadingNames[9][4] = {
        {},
        {"Label31", "Label32", "Label33", "Label34"},
        {"Label35", "Label36", "Label37", "Label38"},
        {"Label39", "Label40", "Label41", "Label42"},
        {"Label43", "Label44", "Label45", "Label46"},
        {"Label48", "Label49", "Label50", "Label51"},
        {"Label52", "Label53", "Label54", "Label64"},
        {"Label195", "Label196", "Label197", "Label198"},
        {"Label199", "Label200", "Label201", "Label202"},
    };
    // The controls of team t are shown with its match.
    auto ofTeam = [this](int t) -> std::vector<QWidget*>& { return matchWidgets_[(t + 1) / 2]; };

    for (int m = 1; m <= MaxMatches; ++m) {
        const int home = 2 * m - 1, away = 2 * m;
        const int left = TeamLeft[home] - 13;
        const int width = TeamLeft[away] + 3 * LetterStep + 14 - left;
        rows.push_back(ControlSpec(&LMatch[m], "LMatch" + Num(m), left, 137, width, 15, "Match " + Num(m))
                           .Centre()
                           .Bold()
                           .Into(matchWidgets_[m]));
        for (int side = 0; side < 2; ++side)
            rows.push_back(Text(sideNames[m][side], TeamLeft[side == 0 ? home : away] - 13, 157, 66, 14,
                                side == 0 ? "Hemmalag" : "Bortalag")
                               .Centre()
                               .Into(matchWidgets_[m]));
    }
    for (int t = 1; t <= TeamCount; ++t)
        for (int k = 1; k <= 4; ++k)
            rows.push_back(Text(letterHeadingNames[t][k - 1], LetterLeft(t, k), 175, 14, 13, LetterName(k))
                               .Centre()
                               .Bold()
                               .Into(ofTeam(t)));

    // Goal headings and letter positions, then the letter labels above them.
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            const QString tg = Num(t) + Num(g);
            rows.push_back(ControlSpec(&SM[t][g], "SM" + tg, TeamLeft[t] - 13, GoalTop(g), 13, 16, Goal(g))
                               .Fill(palette::MainBackground)
                               .Centre()
                               .Into(ofTeam(t)));
            for (int k = 1; k <= 4; ++k)
                rows.push_back(
                    ControlSpec(&S[t][g][k], "S" + tg + Num(k), LetterLeft(t, k), GoalTop(g), 14, 17).Into(ofTeam(t)));
        }
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g)
            for (int k = 1; k <= 4; ++k)
                rows.push_back(ControlSpec(&L[t][g][k], "L" + Num(t) + Num(g) + Num(k), LetterLeft(t, k) + 3,
                                           GoalTop(g) + 2, 8, 13, Goal(g))
                                   .Fill(LetterColor(k))
                                   .Bold()
                                   .Centre()
                                   .Hidden());

    // Range toggles under each team: goals 0-5 and 0-F for one letter.
    rows.push_back(Text("Label24", 12, 369, 22, 13, "0-5"));
    rows.push_back(Text("Label25", 12, 385, 22, 13, "0-F"));
    for (int t = 1; t <= TeamCount; ++t)
        for (int k = 1; k <= 4; ++k)
            for (int upTo : {5, 10})
                rows.push_back(ControlSpec(upTo == 5 ? &Range5[t][k] : &Range10[t][k],
                                           "L" + Num(t) + LetterName(k) + Num(upTo), LetterLeft(t, k) + 3,
                                           upTo == 5 ? 368 : 381, 9, 17)
                                   .Kind(Shape::Kind::Square)
                                   .Fill(LetterColor(k))
                                   .Into(ofTeam(t)));
}

void TVindra::CreateQuickConditions(std::vector<ControlSpec>& rows) {
    rows.insert(rows.end(), {
                                Text("Label321", 23, 411, 56, 14, "Tipstecken"),
                                Text("Label322", 25, 447, 50, 14, "Antal mål"),
                                Text("Label323", 25, 459, 50, 14, "i matchen"),
                                Text("Label324", 22, 525, 56, 14, "Målskillnad"),
                            });

    static const char* const signCaptions[4] = {"", "1", "X", "2"};
    static const char* const signSuffix[4] = {"", "1", "x", "2"};
    static const char* const rangeCaptionNames[5][2] = {
        {}, {"Label13", "Label14"}, {"Label15", "Label16"}, {"Label23", "Label163"}, {"Label297", "Label181"}};
    static const char* const squareNames[5][6] = {
        {},
        {"Shape5", "Shape6", "Shape277", "Shape278", "Shape279", "Shape280"},
        {"Shape7", "Shape8", "Shape281", "Shape282", "Shape287", "Shape288"},
        {"Shape9", "Shape10", "Shape285", "Shape286", "Shape283", "Shape284"},
        {"Shape154", "Shape155", "Shape147", "Shape148", "Shape145", "Shape146"},
    };

    for (int m = 1; m <= MaxMatches; ++m) {
        std::vector<QWidget*>& own = matchWidgets_[m];
        for (int s = 1; s <= 3; ++s)
            rows.push_back(QuickCellRow(&LMSign[m][s], "LM" + Num(m) + signSuffix[s], SignLeft[m] + 18 * (s - 1), 412,
                                        17, 13, signCaptions[s])
                               .Into(own));
        for (int n = 0; n <= 20; ++n) {
            int left, top, width = 9;
            if (n <= 5) {
                left = SumLeft[m] + 10 * n, top = 446;
            } else if (n <= 10) {
                left = SumLeft[m] + 10 * (n - 6), top = 460;
                if (n == 10) width = 16;
            } else if (n <= 15) {
                left = SumLeft[m] + 13 * (n - 11), top = 476, width = 12;
            } else {
                left = SumLeft[m] + 13 * (n - 16), top = 490, width = 12;
            }
            ControlSpec cell = QuickCellRow(&LMGoals[m][n], "LM" + Num(m) + "M" + Num(n), left, top, width, 14,
                                            n == 20 ? QString(" 20") : Num(n));
            // Two digits in 12 pixels: a pixel smaller keeps them apart,
            // and " 20" keeps its digits when its blank does not fit.
            if (n >= 11) cell.Pixels(10).Bold(false).Align(Qt::AlignRight | Qt::AlignVCenter);
            rows.push_back(cell.Into(own));
        }
        for (int n = 0; n <= 10; ++n)
            rows.push_back(QuickCellRow(&LMS[m][n], "LMS" + Num(m) + Num(n), SumLeft[m] + 10 * (n <= 5 ? n : n - 6),
                                        n <= 5 ? 525 : 539, 9, 13, Goal(n))
                               .Into(own));
        // Range squares: red forbids and lime allows a whole range, for goal
        // sums 0-10, goal sums 11-20 and differences 0-F.
        const int squareTops[3] = {450, 480, m == 2 ? 534 : 535};
        for (int r = 0; r < 3; ++r)
            for (int v = 0; v < 2; ++v)
                rows.push_back(ControlSpec(&rangeSquares_[m][2 * r + v], squareNames[m][2 * r + v],
                                           RangeLeft[m] + 10 * v, squareTops[r], 9, 9)
                                   .Fill(v == 0 ? colors::Red : colors::Lime)
                                   .Into(own));
        rows.push_back(Text(rangeCaptionNames[m][0], RangeLeft[m] - 3, 461, 24, 13, "0-10").Into(own));
        rows.push_back(Text(rangeCaptionNames[m][1], RangeLeft[m] - 5, 491, 30, 13, "11-20").Into(own));
    }

    // " Förbjudet " is a little wider than the 50 pixels up to " Tillåtet ":
    // centred, its blanks share what is left and the word keeps a margin on
    // both sides instead of running into its neighbour.
    rows.push_back(Text("Label325", 64, 567, 50, 14, " Förbjudet ").Fill(colors::Red).Centre());
    rows.push_back(Text("Label326", 114, 567, 40, 14, " Tillåtet ").Fill(colors::Lime).Centre());
}

void TVindra::CreateRightPanel(std::vector<ControlSpec>& rows) {
    // Letter counts: one column per letter, 8 at the top down to 0.
    static const int letterLeft[5] = {0, 631, 657, 683, 709};
    rows.push_back(Text("Label331", 671, 137, 40, 14, "Antal"));
    for (int k = 1; k <= 4; ++k) {
        rows.push_back(Text("Label" + Num(331 + k), letterLeft[k], 155, 24, 14, LetterName(k))
                           .Fill(LetterColor(k))
                           .Centre()
                           .Bold());
        for (int n = 0; n <= 8; ++n)
            rows.push_back(QuickCellRow(&SLetter[k][n], "S" + LetterName(k) + Num(n), letterLeft[k], 171 + 16 * (8 - n),
                                        24, 15, Num(n)));
    }
    rows.push_back(Text("Label336", 640, 327, 80, 14, "Tillåtet antal").Fill(colors::Lime));
    rows.push_back(Text("Label337", 639, 342, 86, 14, "Förbjudet antal").Fill(colors::Red));

    // Sign counts: home wins, draws and away wins, 0 to 4 of each.
    // The caption starts where the "i" button beside it ends; its text keeps
    // two pixels off the button.
    rows.push_back(Text("Label338", 649, 372, 100, 14, "Antal tipstecken").Indent(2));
    static const char* const signRows[4] = {"", "LHemmav", "LOavg", "LBortav"};
    static const char* const signRowCaptions[4] = {"", "1", "X", "2"};
    for (int s = 1; s <= 3; ++s) {
        const int top = 391 + 16 * (s - 1);
        rows.push_back(Text("Label" + Num(338 + s), 630, top, 12, 15, signRowCaptions[s]));
        for (int n = 0; n <= 4; ++n)
            rows.push_back(QuickCellRow(&LSignCount[s][n], signRows[s] + Num(n), 647 + 18 * n, top, 17, 15, Num(n)));
    }

    // Goal limits: total, home and away goals, min and max.
    rows.insert(rows.end(), {
                                Text("Label342", 651, 460, 100, 14, "Totalt antal mål"),
                                Text("Label343", 679, 473, 20, 12, "min").Centre(),
                                Text("Label344", 706, 473, 24, 12, "max").Centre(),
                                Text("Label345", 632, 488, 45, 14, "hemma"),
                                {&EMinmalH, "EMinmalH", 679, 485, 20, 20},
                                ControlSpec(&EMaxmalH, "EMaxmalH", 708, 485, 20, 20).MaxLength(2),
                                Text("Label346", 632, 509, 45, 14, "borta"),
                                {&EMinmalB, "EMinmalB", 679, 506, 20, 20},
                                ControlSpec(&EMaxmalB, "EMaxmalB", 708, 506, 20, 20).MaxLength(2),
                                Text("Label347", 632, 530, 45, 14, "h o. b"),
                                {&EMinmal, "EMinmal", 679, 527, 20, 20},
                                ControlSpec(&EMaxmal, "EMaxmal", 708, 527, 20, 20).MaxLength(2),
                            });

    // The eight "aktiv" switches beside their editors' buttons, unticked
    // and disabled until an editor holds an active condition.
    const struct {
        CheckBox** Target;
        const char* Name;
    } switches[] = {
        {&CBMarkering, "CBMarkering"}, {&CBMvlk, "CBMvlk"},   {&CBlagvlk, "CBlagvlk"}, {&CBMalsk, "CBMalsk"},
        {&CBADvlk, "CBADvlk"},         {&CBSperr, "CBSperr"}, {&CBPoeng, "CBPoeng"},   {&CBNr, "CBNr"},
    };
    int top = 141;
    for (const auto& s : switches) {
        rows.push_back(ControlSpec(s.Target, s.Name, 894, top, 60, 17, "aktiv").Disabled());
        top += 22;
    }

    // Count badges beside four of the editors' buttons, hidden while 0.
    const struct {
        Label** Target;
        const char* Name;
        int Top;
    } badges[] = {
        {&LNMatchvillkor, "LNMatchvillkor", 161},
        {&LNLagvillkor, "LNLagvillkor", 183},
        {&LNMalvillkor, "LNMalvillkor", 205},
        {&LNABCDVillkor, "LNABCDVillkor", 227},
    };
    for (const auto& b : badges)
        rows.push_back(
            ControlSpec(b.Target, b.Name, 870, b.Top, 22, 17, "0").Centre().Bold().Ink(colors::Red).Hidden());
}

void TVindra::CreatePublicDistribution(std::vector<ControlSpec>& rows) {
    rows.push_back(Text("Label351", 790, 334, 150, 15, "Folkets tips [%]").Bold());
    for (int m = 1; m <= MaxMatches; ++m) {
        const int left = CellLeft[2 * m - 1];
        rows.push_back(
            Text("Label" + Num(351 + m), left, 354, CellLeft[2 * m] + 19 - left, 14, "Match " + Num(m)).Centre());
    }
    for (int t = 1; t <= TeamCount; ++t)
        rows.push_back(Text("Label" + Num(355 + t), CellLeft[t], 371, 19, 14, t % 2 ? "H" : "B").Centre());
    for (int g = 0; g <= GoalF; ++g) {
        const int top = CellTop + RowStep * g;
        rows.push_back(Text("Label" + Num(364 + 2 * g), 759, top, 12, 13, Goal(g)).Centre());
        rows.push_back(Text("Label" + Num(365 + 2 * g), 964, top, 12, 13, Goal(g)).Centre());
        for (int t = 1; t <= TeamCount; ++t)
            rows.push_back(ControlSpec(&K[t][g], "K" + Num(t) + Num(g), CellLeft[t], top, 19, 13, "0")
                               .Fill(palette::MainBackground)
                               .Centre());
    }
    rows.push_back(ControlSpec(&LHemtad, "LHemtad", 772, 566, 190, 14, "Hämtad ").Hidden());
    // Never shown; only a system load writes it, and the system file keeps it.
    rows.push_back(
        ControlSpec(&Labelrader, "Labelrader", 15, 566, 440, 14,
                    QString::fromUtf8(InitialRowsLabel.data(), static_cast<qsizetype>(InitialRowsLabel.size())))
            .Hidden());
}

void TVindra::CreateButtons(std::vector<ControlSpec>& rows) {
    rows.insert(
        rows.end(),
        {
            // Three rows across the top.
            {&Button7, "Button7", 15, 0, 102, 24, "Hämta system"},
            {&Button21, "Button21", 116, 0, 58, 24, "Rätta"},
            {&Button3, "Button3", 173, 0, 134, 24, "Hämta spelprogram"},
            {&Button18, "Button18", 15, 23, 166, 24, "Lämna in till Spelbolaget"},
            {&Button8, "Button8", 180, 23, 107, 24, "Spara systemet"},
            {&Button17, "Button17", 15, 46, 119, 24, "Om inlämningen"},
            {&Button13, "Button13", 133, 46, 134, 24, "Konstruera system"},
            {&Knappreducera, "Knappreducera", 641, 0, 179, 24, "Reducera, se kryssfördelningar"},
            {&Knappreg, "Knappreg", 819, 0, 162, 24, "Om Kavett Vindra"},
            {&Knappraderna, "Knappraderna", 661, 23, 75, 24, "Se raderna"},
            {&KnappSeKup, "KnappSeKup", 735, 23, 92, 24, "Se kupongerna"},
            {&Knappkup, "Knappkup", 826, 23, 76, 24, "Skriva kup."},
            {&Knappkopior, "Knappkopior", 901, 23, 80, 24, "Skriva kopior"},
            {&KnappMinskaKup, "KnappMinskaKup", 691, 46, 107, 24, "Minska antalet kup."},
            {&Button5, "Button5", 797, 46, 155, 24, "Information om programmet"},
            // The condition editors, each with its "aktiv" switch to the right.
            {&Button32, "Button32", 779, 137, 89, 21, "Markeringar"},
            {&Button20, "Button20", 779, 159, 89, 21, "Matchvillkor"},
            {&Button10, "Button10", 779, 181, 89, 21, "Lagvillkor"},
            {&Button14, "Button14", 779, 203, 89, 21, "Målvillkor"},
            {&Button2, "Button2", 779, 225, 89, 21, "ABCD-villkor"},
            {&Button1, "Button1", 779, 247, 89, 21, "Matchresultat"},
            {&Button11, "Button11", 779, 269, 89, 21, "Odds"},
            {&Button23, "Button23", 779, 291, 89, 21, "Par, tretal mm"},
            // "0" clears the marks; the small "i" buttons open the help windows.
            {&Button22, "Button22", 13, 147, 19, 21, "0"},
            {&Button30, "Button30", 13, 170, 19, 19, "i"},
            {&Button28, "Button28", 633, 135, 17, 18, "i"},
            {&ButtonTkn, "ButtonTkn", 186, 410, 17, 17, "i"},
            {&ButtonMal, "ButtonMal", 186, 446, 17, 17, "i"},
            {&ButtonMalsk, "ButtonMalsk", 186, 525, 17, 17, "i"},
            {&Button12, "Button12", 632, 370, 17, 18, "i"},
            {&Button16, "Button16", 632, 460, 17, 18, "i"},
            {&Button4, "Button4", 945, 332, 17, 19, "i"},
            // Never made visible.
            ControlSpec(&Button9, "Button9", 330, 46, 230, 24, "Fil för uppladdning till olika spelsajter").Hidden(),
            ControlSpec(&Button19, "Button19", 330, 46, 130, 24, "Viktigt om filen ovan.").Hidden(),
            ControlSpec(&KnappHKryss, "KnappHKryss", 880, 332, 50, 19, "Hämta").Hidden(),
            // Below the client area, out of the player's reach.
            {&Knappdelsystem, "Knappdelsystem", 15, 630, 75, 24, "Delsystem"},
            {&Button15, "Button15", 95, 633, 17, 18, "i"},
            ControlSpec(&CKnapp, "CKnapp", 120, 630, 162, 24, "Om Kavett Vindra").Disabled(),
        });
}

}  // namespace vindra
