// The main window's controls: names, positions, sizes, captions and colours.
// Single controls come from tables; the families of the goal grid and the
// quick conditions are built in loops from their column and row positions.

#include "mainwindow/Huvf.h"

#include "model/SystemModel.h"
#include "context/Palette.h"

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

void SetPixelFont(QWidget* w, int pixels, bool bold) {
    QFont f = w->font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    w->setFont(f);
}

}  // namespace

Label* TVindra::AddLabel(const QString& name, int left, int top, int width, int height,
                         const QString& caption) {
    return new Label(this, name, left, top, width, height, caption);
}

// A filled bar: the rules of the goal grid and the header band.
Shape* TVindra::AddRule(const QString& name, int left, int top, int width, int height) {
    auto* rule = new Shape(this, name, left, top, width, height);
    rule->SetBrush(colors::Maroon);
    rule->SetPen(colors::Maroon);
    return rule;
}

void TVindra::CreateControls() {
    // In stacking order: the header band and the grid's rules at the bottom,
    // the buttons on top of everything.
    CreateHeader();
    CreateFrame();
    CreateGoalGrid();
    CreateQuickConditions();
    CreateRightPanel();
    CreatePublicDistribution();
    CreateButtons();
}

void TVindra::CreateButtons() {
    struct ButtonDef {
        Button* TVindra::*Member;
        const char* Name;
        int Left, Top, Width, Height;
        const char* Caption;
    };
    static const ButtonDef buttons[] = {
        // Three rows across the top.
        {&TVindra::Button7, "Button7", 15, 0, 102, 24, "Hämta system"},
        {&TVindra::Button21, "Button21", 116, 0, 58, 24, "Rätta"},
        {&TVindra::Button3, "Button3", 173, 0, 134, 24, "Hämta spelprogram"},
        {&TVindra::Button18, "Button18", 15, 23, 166, 24, "Lämna in till Spelbolaget"},
        {&TVindra::Button8, "Button8", 180, 23, 107, 24, "Spara systemet"},
        {&TVindra::Button17, "Button17", 15, 46, 119, 24, "Om inlämningen"},
        {&TVindra::Button13, "Button13", 133, 46, 134, 24, "Konstruera system"},
        {&TVindra::Knappreducera, "Knappreducera", 641, 0, 179, 24, "Reducera, se kryssfördelningar"},
        {&TVindra::Knappreg, "Knappreg", 819, 0, 162, 24, "Om Kavett Vindra"},
        {&TVindra::Knappraderna, "Knappraderna", 661, 23, 75, 24, "Se raderna"},
        {&TVindra::KnappSeKup, "KnappSeKup", 735, 23, 92, 24, "Se kupongerna"},
        {&TVindra::Knappkup, "Knappkup", 826, 23, 76, 24, "Skriva kup."},
        {&TVindra::Knappkopior, "Knappkopior", 901, 23, 80, 24, "Skriva kopior"},
        {&TVindra::KnappMinskaKup, "KnappMinskaKup", 691, 46, 107, 24, "Minska antalet kup."},
        {&TVindra::Button5, "Button5", 797, 46, 155, 24, "Information om programmet"},
        // The condition editors, each with its "aktiv" switch to the right.
        {&TVindra::Button32, "Button32", 779, 137, 89, 21, "Markeringar"},
        {&TVindra::Button20, "Button20", 779, 159, 89, 21, "Matchvillkor"},
        {&TVindra::Button10, "Button10", 779, 181, 89, 21, "Lagvillkor"},
        {&TVindra::Button14, "Button14", 779, 203, 89, 21, "Målvillkor"},
        {&TVindra::Button2, "Button2", 779, 225, 89, 21, "ABCD-villkor"},
        {&TVindra::Button1, "Button1", 779, 247, 89, 21, "Matchresultat"},
        {&TVindra::Button11, "Button11", 779, 269, 89, 21, "Odds"},
        {&TVindra::Button23, "Button23", 779, 291, 89, 21, "Par, tretal mm"},
        // "0" clears the marks; the small "i" buttons open the help windows.
        {&TVindra::Button22, "Button22", 13, 147, 19, 21, "0"},
        {&TVindra::Button30, "Button30", 13, 170, 19, 19, "i"},
        {&TVindra::Button28, "Button28", 633, 135, 17, 18, "i"},
        {&TVindra::ButtonTkn, "ButtonTkn", 186, 410, 17, 17, "i"},
        {&TVindra::ButtonMal, "ButtonMal", 186, 446, 17, 17, "i"},
        {&TVindra::ButtonMalsk, "ButtonMalsk", 186, 525, 17, 17, "i"},
        {&TVindra::Button12, "Button12", 632, 370, 17, 18, "i"},
        {&TVindra::Button16, "Button16", 632, 460, 17, 18, "i"},
        {&TVindra::Button4, "Button4", 945, 332, 17, 19, "i"},
        // Never made visible.
        {&TVindra::Button9, "Button9", 330, 46, 230, 24, "Fil för uppladdning till olika spelsajter"},
        {&TVindra::Button19, "Button19", 330, 46, 130, 24, "Viktigt om filen ovan."},
        {&TVindra::KnappHKryss, "KnappHKryss", 880, 332, 50, 19, "Hämta"},
        // Below the client area, out of the player's reach.
        {&TVindra::Knappdelsystem, "Knappdelsystem", 15, 630, 75, 24, "Delsystem"},
        {&TVindra::Button15, "Button15", 95, 633, 17, 18, "i"},
        {&TVindra::CKnapp, "CKnapp", 120, 630, 162, 24, "Om Kavett Vindra"},
    };
    for (const ButtonDef& b : buttons)
        this->*b.Member = new Button(this, b.Name, b.Left, b.Top, b.Width, b.Height, b.Caption);
    Button9->hide();
    Button19->hide();
    KnappHKryss->hide();
    CKnapp->setEnabled(false);
}

void TVindra::CreateHeader() {
    // The yellow band with the game number, the count selector, the stake
    // and the counts. Created first so that everything lies above it.
    auto* band = new Shape(this, "Shape12", 0, 81, 996, 46);
    band->SetBrush(colors::Yellow);
    band->SetPen(colors::Yellow);

    struct Caption {
        int Left, Top, Width;
        const char* Text;
    };
    static const Caption captions[] = {
        {330, 5, 90, " Systemnamn "}, {530, 5, 60, "Datum"},
        {12, 84, 50, "Vindra nr"},    {64, 84, 80, "Antal matcher"},
        {158, 84, 40, "Insats"},      {214, 84, 70, "Kuponger"},
        {330, 84, 70, "Ramen"},       {460, 84, 70, "Oreduc."},
        {590, 84, 160, "Systemet efter ev. reducering"},
        {590, 97, 160, "och flytt av rader"},
    };
    int n = 301;
    for (const Caption& c : captions) AddLabel("Label" + Num(n++), c.Left, c.Top, c.Width, 14, c.Text);

    ESystemnamn = new Edit(this, "ESystemnamn", 330, 20, 190, 21);
    ESpeldatum = new Edit(this, "ESpeldatum", 530, 20, 100, 21);
    EVindranr = new Edit(this, "EVindranr", 12, 101, 40, 21);
    EInsats = new Edit(this, "EInsats", 158, 101, 40, 21);
    EInsats->setMaxLength(3);

    for (int c = 2; c <= 4; ++c) {
        const int left = 66 + 26 * (c - 2);
        Ring[c] = new Shape(this, "Ring" + Num(c), left, 101, 22, 22, Shape::Kind::RoundSquare);
        Siffra[c] = AddLabel("Siffra" + Num(c), left + 5, 105, 12, 14, Num(c));
        Siffra[c]->SetCentered(true);
    }

    struct Count {
        Label* TVindra::*Member;
        const char* Name;
        int Left, Top, Width;
    };
    static const Count counts[] = {
        {&TVindra::LAntalkuponger, "LAntalkuponger", 214, 102, 100},
        {&TVindra::LRam, "LRam", 330, 102, 120},
        {&TVindra::LOreduc, "LOreduc", 460, 102, 120},
        {&TVindra::LSystem, "LSystem", 760, 93, 180},
    };
    for (const Count& c : counts) {
        Label* l = AddLabel(c.Name, c.Left, c.Top, c.Width, 18, "0");
        SetPixelFont(l, 14, true);
        this->*c.Member = l;
    }
    LRam->SetCaption("0 rader");
    LOreduc->SetCaption("0 rader");
    LSystem->SetCaption("0 rader");

    // The silver status panel along the bottom.
    StatusBar1 = AddLabel("StatusBar1", 0, 588, 996, 21, QString::fromUtf8("  Vindra 9.3 – ett program från Kavett"));
    StatusBar1->SetColor(colors::Silver);
    StatusBar1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TVindra::CreateFrame() {
    // Seven horizontal rules in three lengths, one set per number of matches.
    static const int ruleTops[7] = {133, 154, 172, 187, 367, 383, 399};
    static const char* const ruleNames[5][7] = {
        {}, {},
        {"Shape50", "Shape52", "Shape57", "Shape59", "Shape61", "Shape63", "Shape65"},
        {"Shape25", "Shape51", "Shape53", "Shape58", "Shape60", "Shape62", "Shape64"},
        {"Shape294", "Shape297", "Shape274", "Shape4", "Shape11", "Shape276", "Shape275"},
    };
    static const int ruleRight[5] = {0, 0, 323, 468, 612};
    for (int set = 2; set <= 4; ++set)
        for (int i = 0; i < 7; ++i)
            frames_[set].push_back(AddRule(ruleNames[set][i], 9, ruleTops[i], ruleRight[set] - 9, 2));

    // Vertical rules: the left edge, after each match, and between the home
    // and away team of each match.
    const int top = 133, bottom = 401;
    AddRule("Shape86", 9, top, 2, bottom - top);
    AddRule("Shape87", 175, top, 2, bottom - top);
    AddRule("Shape88", 321, top, 2, bottom - top);
    Shape89 = AddRule("Shape89", 466, top, 2, bottom - top);
    Shape149 = AddRule("Shape149", 610, top, 2, bottom - top);
    AddRule("Shape1", 103, 154, 2, bottom - 154);
    AddRule("Shape2", 248, 154, 2, bottom - 154);
    matchWidgets_[3].push_back(AddRule("Shape3", 393, 154, 2, bottom - 154));
    matchWidgets_[4].push_back(AddRule("Shape152", 538, 154, 2, bottom - 154));
}

void TVindra::CreateGoalGrid() {
    // Headings: the match titles, "Hemmalag"/"Bortalag" and the letters.
    static const char* const sideNames[5][2] = {
        {}, {"Label55", "Label56"}, {"Label57", "Label58"}, {"Label61", "Label59"},
        {"Label123", "Label122"}};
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
    for (int m = 1; m <= 4; ++m) {
        const int home = 2 * m - 1, away = 2 * m;
        const int left = TeamLeft[home] - 13;
        const int width = TeamLeft[away] + 3 * LetterStep + 14 - left;
        LMatch[m] = AddLabel("LMatch" + Num(m), left, 137, width, 15, "Match " + Num(m));
        LMatch[m]->SetCentered(true);
        LMatch[m]->SetBold(true);
        matchWidgets_[m].push_back(LMatch[m]);
        for (int side = 0; side < 2; ++side) {
            const int t = side == 0 ? home : away;
            Label* h = AddLabel(sideNames[m][side], TeamLeft[t] - 13, 157, 66, 14,
                                side == 0 ? "Hemmalag" : "Bortalag");
            h->SetCentered(true);
            matchWidgets_[m].push_back(h);
        }
    }
    for (int t = 1; t <= 8; ++t)
        for (int k = 1; k <= 4; ++k) {
            Label* h = AddLabel(letterHeadingNames[t][k - 1], LetterLeft(t, k), 175, 14, 13,
                                QString(QChar(LetterNames[k - 1])));
            h->SetCentered(true);
            h->SetBold(true);
            matchWidgets_[(t + 1) / 2].push_back(h);
        }

    // Goal headings, letter positions, and the letter labels above them.
    for (int t = 1; t <= 8; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            const QString tg = Num(t) + Num(g);
            SM[t][g] = AddLabel("SM" + tg, TeamLeft[t] - 13, GoalTop(g), 13, 16,
                                QString::fromStdString(GoalText(g)));
            SM[t][g]->SetColor(palette::MainBackground);
            SM[t][g]->SetCentered(true);
            matchWidgets_[(t + 1) / 2].push_back(SM[t][g]);
            for (int k = 1; k <= 4; ++k) {
                S[t][g][k] = new Shape(this, "S" + tg + Num(k), LetterLeft(t, k), GoalTop(g), 14, 17);
                matchWidgets_[(t + 1) / 2].push_back(S[t][g][k]);
            }
        }
    for (int t = 1; t <= 8; ++t)
        for (int g = 0; g <= GoalF; ++g)
            for (int k = 1; k <= 4; ++k) {
                Label* l = AddLabel("L" + Num(t) + Num(g) + Num(k), LetterLeft(t, k) + 3,
                                    GoalTop(g) + 2, 8, 13, QString::fromStdString(GoalText(g)));
                l->SetColor(LetterColor(k));
                l->SetBold(true);
                l->SetCentered(true);
                l->hide();
                L[t][g][k] = l;
            }

    // Range toggles under each team: goals 0-5 and 0-F for one letter.
    AddLabel("Label24", 12, 369, 22, 13, "0-5");
    AddLabel("Label25", 12, 385, 22, 13, "0-F");
    for (int t = 1; t <= 8; ++t)
        for (int k = 1; k <= 4; ++k) {
            const QString x(QChar(LetterNames[k - 1]));
            for (int upTo : {5, 10}) {
                auto* sq = new Shape(this, "L" + Num(t) + x + Num(upTo), LetterLeft(t, k) + 3,
                                     upTo == 5 ? 368 : 381, 9, 17, Shape::Kind::Square);
                sq->SetBrush(LetterColor(k));
                (upTo == 5 ? Range5 : Range10)[t][k] = sq;
                matchWidgets_[(t + 1) / 2].push_back(sq);
            }
        }
}

void TVindra::CreateQuickConditions() {
    AddLabel("Label321", 23, 411, 56, 14, "Tipstecken");
    AddLabel("Label322", 25, 447, 50, 14, "Antal mål");
    AddLabel("Label323", 25, 459, 50, 14, "i matchen");
    AddLabel("Label324", 22, 525, 56, 14, "Målskillnad");

    auto quickLabel = [this](const QString& name, int left, int top, int width, int height,
                             const QString& caption) {
        Label* l = AddLabel(name, left, top, width, height, caption);
        l->SetColor(colors::Lime);
        l->SetCentered(true);
        return l;
    };

    static const char* const signCaptions[4] = {"", "1", "X", "2"};
    static const char* const signSuffix[4] = {"", "1", "x", "2"};
    static const char* const rangeCaptionNames[5][2] = {
        {}, {"Label13", "Label14"}, {"Label15", "Label16"}, {"Label23", "Label163"},
        {"Label297", "Label181"}};
    static const char* const squareNames[5][6] = {
        {},
        {"Shape5", "Shape6", "Shape277", "Shape278", "Shape279", "Shape280"},
        {"Shape7", "Shape8", "Shape281", "Shape282", "Shape287", "Shape288"},
        {"Shape9", "Shape10", "Shape285", "Shape286", "Shape283", "Shape284"},
        {"Shape154", "Shape155", "Shape147", "Shape148", "Shape145", "Shape146"},
    };

    for (int m = 1; m <= 4; ++m) {
        std::vector<QWidget*>& own = matchWidgets_[m];
        for (int s = 1; s <= 3; ++s) {
            LMSign[m][s] = quickLabel("LM" + Num(m) + signSuffix[s], SignLeft[m] + 18 * (s - 1),
                                      412, 17, 13, signCaptions[s]);
            own.push_back(LMSign[m][s]);
        }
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
            Label* l = quickLabel("LM" + Num(m) + "M" + Num(n), left, top, width, 14,
                                  n == 20 ? QString(" 20") : Num(n));
            if (n >= 11) {
                // Two digits in 12 pixels: a pixel smaller keeps them apart,
                // and " 20" keeps its digits when its blank does not fit.
                SetPixelFont(l, 10, false);
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            LMGoals[m][n] = l;
            own.push_back(l);
        }
        for (int n = 0; n <= 10; ++n) {
            const int left = SumLeft[m] + 10 * (n <= 5 ? n : n - 6);
            LMS[m][n] = quickLabel("LMS" + Num(m) + Num(n), left, n <= 5 ? 525 : 539, 9, 13,
                                   QString::fromStdString(GoalText(n)));
            own.push_back(LMS[m][n]);
        }
        // Range squares: red forbids and lime allows a whole range.
        const int squareTops[3] = {450, 480, m == 2 ? 534 : 535};
        for (int r = 0; r < 3; ++r)
            for (int v = 0; v < 2; ++v) {
                auto* sq = new Shape(this, squareNames[m][2 * r + v], RangeLeft[m] + 10 * v,
                                     squareTops[r], 9, 9);
                sq->SetBrush(v == 0 ? colors::Red : colors::Lime);
                own.push_back(sq);
                RangeSquare square{sq, {}, v};
                ranges_.push_back(square);
            }
        own.push_back(AddLabel(rangeCaptionNames[m][0], RangeLeft[m] - 3, 461, 24, 13, "0-10"));
        own.push_back(AddLabel(rangeCaptionNames[m][1], RangeLeft[m] - 5, 491, 30, 13, "11-20"));
    }

    // " Förbjudet " is a little wider than the 50 pixels up to " Tillåtet ":
    // centred, its blanks share what is left and the word keeps a margin on
    // both sides instead of running into its neighbour.
    Label* forbidden = AddLabel("Label325", 64, 567, 50, 14, QString::fromUtf8(" Förbjudet "));
    forbidden->SetColor(colors::Red);
    forbidden->SetCentered(true);
    Label* allowed = AddLabel("Label326", 114, 567, 40, 14, QString::fromUtf8(" Tillåtet "));
    allowed->SetColor(colors::Lime);
    allowed->SetCentered(true);
}

void TVindra::CreateRightPanel() {
    // Letter counts: one column per letter, 8 at the top down to 0.
    static const int letterLeft[5] = {0, 631, 657, 683, 709};
    AddLabel("Label331", 671, 137, 40, 14, "Antal");
    for (int k = 1; k <= 4; ++k) {
        Label* head = AddLabel("Label" + Num(331 + k), letterLeft[k], 155, 24, 14,
                               QString(QChar(LetterNames[k - 1])));
        head->SetColor(LetterColor(k));
        head->SetCentered(true);
        head->SetBold(true);
        for (int n = 0; n <= 8; ++n) {
            Label* l = AddLabel(QString("S") + LetterNames[k - 1] + Num(n), letterLeft[k],
                                171 + 16 * (8 - n), 24, 15, Num(n));
            l->SetColor(colors::Lime);
            l->SetCentered(true);
            SLetter[k][n] = l;
        }
    }
    Label* allowed = AddLabel("Label336", 640, 327, 80, 14, QString::fromUtf8("Tillåtet antal"));
    allowed->SetColor(colors::Lime);
    Label* forbidden = AddLabel("Label337", 639, 342, 86, 14, QString::fromUtf8("Förbjudet antal"));
    forbidden->SetColor(colors::Red);

    // Sign counts: home wins, draws and away wins, 0 to 4 of each.
    // The caption starts where the "i" button beside it ends; its text keeps
    // two pixels off the button.
    AddLabel("Label338", 649, 372, 100, 14, "Antal tipstecken")->setIndent(2);
    static const char* const signRows[4] = {"", "LHemmav", "LOavg", "LBortav"};
    static const char* const signRowCaptions[4] = {"", "1", "X", "2"};
    for (int s = 1; s <= 3; ++s) {
        const int top = 391 + 16 * (s - 1);
        AddLabel("Label" + Num(338 + s), 630, top, 12, 15, signRowCaptions[s]);
        for (int n = 0; n <= 4; ++n) {
            Label* l = AddLabel(signRows[s] + Num(n), 647 + 18 * n, top, 17, 15, Num(n));
            l->SetColor(colors::Lime);
            l->SetCentered(true);
            LSignCount[s][n] = l;
        }
    }

    // Goal limits: total, home and away goals, min and max.
    AddLabel("Label342", 651, 460, 100, 14, QString::fromUtf8("Totalt antal mål"));
    Label* minHead = AddLabel("Label343", 679, 473, 20, 12, "min");
    minHead->SetCentered(true);
    Label* maxHead = AddLabel("Label344", 706, 473, 24, 12, "max");
    maxHead->SetCentered(true);
    struct LimitRow {
        const char* Caption;
        int Top;
        Edit* TVindra::*Min;
        Edit* TVindra::*Max;
        const char* MinName;
        const char* MaxName;
    };
    static const LimitRow limitRows[] = {
        {"hemma", 485, &TVindra::EMinmalH, &TVindra::EMaxmalH, "EMinmalH", "EMaxmalH"},
        {"borta", 506, &TVindra::EMinmalB, &TVindra::EMaxmalB, "EMinmalB", "EMaxmalB"},
        {"h o. b", 527, &TVindra::EMinmal, &TVindra::EMaxmal, "EMinmal", "EMaxmal"},
    };
    int n = 345;
    for (const LimitRow& r : limitRows) {
        AddLabel("Label" + Num(n++), 632, r.Top + 3, 45, 14, r.Caption);
        this->*r.Min = new Edit(this, r.MinName, 679, r.Top, 20, 20);
        Edit* max = new Edit(this, r.MaxName, 708, r.Top, 20, 20);
        max->setMaxLength(2);
        this->*r.Max = max;
    }
    for (Edit* e : {EMinmal, EMaxmal, EMinmalH, EMaxmalH, EMinmalB, EMaxmalB}) e->setTextMargins(0, 0, 0, 0);

    // The eight "aktiv" switches beside their editors' buttons, unticked
    // and disabled until an editor holds an active condition.
    struct Switch {
        CheckBox* TVindra::*Member;
        const char* Name;
    };
    static const Switch switches[] = {
        {&TVindra::CBMarkering, "CBMarkering"}, {&TVindra::CBMvlk, "CBMvlk"},
        {&TVindra::CBlagvlk, "CBlagvlk"},       {&TVindra::CBMalsk, "CBMalsk"},
        {&TVindra::CBADvlk, "CBADvlk"},         {&TVindra::CBSperr, "CBSperr"},
        {&TVindra::CBPoeng, "CBPoeng"},         {&TVindra::CBNr, "CBNr"},
    };
    int top = 141;
    for (const Switch& s : switches) {
        CheckBox* cb = new CheckBox(this, s.Name, 894, top, 60, 17, "aktiv");
        cb->setEnabled(false);
        this->*s.Member = cb;
        top += 22;
    }

    // Count badges beside four of the editors' buttons, hidden while 0.
    struct Badge {
        Label* TVindra::*Member;
        const char* Name;
        int Top;
    };
    static const Badge badges[] = {
        {&TVindra::LNMatchvillkor, "LNMatchvillkor", 161},
        {&TVindra::LNLagvillkor, "LNLagvillkor", 183},
        {&TVindra::LNMalvillkor, "LNMalvillkor", 205},
        {&TVindra::LNABCDVillkor, "LNABCDVillkor", 227},
    };
    for (const Badge& b : badges) {
        Label* l = AddLabel(b.Name, 870, b.Top, 22, 17, "0");
        l->SetCentered(true);
        l->SetBold(true);
        l->SetFontColor(colors::Red);
        l->hide();
        this->*b.Member = l;
    }
}

void TVindra::CreatePublicDistribution() {
    Label* title = AddLabel("Label351", 790, 334, 150, 15, "Folkets tips [%]");
    title->SetBold(true);
    for (int m = 1; m <= 4; ++m) {
        const int left = CellLeft[2 * m - 1];
        Label* head = AddLabel("Label" + Num(351 + m), left, 354, CellLeft[2 * m] + 19 - left, 14,
                               "Match " + Num(m));
        head->SetCentered(true);
    }
    for (int t = 1; t <= 8; ++t) {
        Label* side = AddLabel("Label" + Num(355 + t), CellLeft[t], 371, 19, 14, t % 2 ? "H" : "B");
        side->SetCentered(true);
    }
    for (int g = 0; g <= GoalF; ++g) {
        const QString goal = QString::fromStdString(GoalText(g));
        AddLabel("Label" + Num(364 + 2 * g), 759, CellTop + RowStep * g, 12, 13, goal)->SetCentered(true);
        AddLabel("Label" + Num(365 + 2 * g), 964, CellTop + RowStep * g, 12, 13, goal)->SetCentered(true);
        for (int t = 1; t <= 8; ++t) {
            Label* k = AddLabel("K" + Num(t) + Num(g), CellLeft[t], CellTop + RowStep * g, 19, 13, "0");
            k->SetColor(palette::MainBackground);
            k->SetCentered(true);
            K[t][g] = k;
        }
    }
    LHemtad = AddLabel("LHemtad", 772, 566, 190, 14, QString::fromUtf8("Hämtad "));
    LHemtad->hide();
}

}  // namespace vindra
