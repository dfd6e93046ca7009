// The main window as designed: its frame, its controls at their positions
// with their captions, what is shown per number of matches, and pictures of
// the window for anyone to look at.
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include "conditions/Gvillkor.h"
#include "context/Palette.h"
#include "mainwindow/MainWindowFixture.h"
#include "platform/Colors.h"
#include "support/Pictures.h"

using namespace vindra;
using vindra::test::MainWindowTest;

namespace {
QString LayoutNumber(int n) { return QString::number(n); }
}  // namespace

// The frame is fixed because the minimum and maximum sizes are equal, so the 996 by 609 size
// checked here also bounds where controls can be seen and sets the size of every saved picture.
TEST_F(MainWindowTest, WindowFrame) {
    EXPECT_EQ(W->Caption(), "Kavett Vindra 9.3");
    EXPECT_EQ(W->size(), QSize(996, 609));
    EXPECT_EQ(W->minimumSize(), W->maximumSize());  // fixed size
    EXPECT_EQ(W->Color(), palette::MainBackground);
    EXPECT_EQ(W->font().family(), "Arial");
    EXPECT_EQ(W->font().pixelSize(), 11);
}

// Each case names one widget by its object name and gives its designed geometry and caption; a
// negative Left or Width leaves that part unchecked, while Top is always compared.
TEST_F(MainWindowTest, ControlsSitWhereTheyAreDesigned) {
    // Height is only read together with Width, because the size is compared as one QSize whenever
    // Width is not negative.
    struct Case {
        const char* Name;
        int Left, Top, Width, Height;
        const char* Caption;  // nullptr: not checked
    };
    // The positions overlap by one pixel on purpose: Button7 starts at 15 and is 102 wide, so its
    // last column is 116, the same column where Button21 begins.
    const Case cases[] = {
        {"Button7", 15, 0, 102, 24, "Hämta system"},
        {"Button21", 116, 0, 58, 24, "Rätta"},
        {"Button3", 173, 0, 134, 24, "Hämta spelprogram"},
        {"Button18", 15, 23, 166, 24, "Lämna in till Spelbolaget"},
        {"Button8", 180, 23, 107, 24, "Spara systemet"},
        {"Button17", 15, 46, 119, 24, "Om inlämningen"},
        {"Button13", 133, 46, 134, 24, "Konstruera system"},
        {"Knappreducera", 641, 0, 179, 24, "Reducera, se kryssfördelningar"},
        {"Knappraderna", 661, 23, 75, 24, "Se raderna"},
        {"KnappSeKup", 735, 23, 92, 24, "Se kupongerna"},
        {"Knappkup", 826, 23, 76, 24, "Skriva kup."},
        {"Knappkopior", 901, 23, 80, 24, "Skriva kopior"},
        {"KnappMinskaKup", 691, 46, 107, 24, "Minska antalet kup."},
        {"Knappreg", 819, 0, 162, 24, nullptr},
        {"Button5", 797, 46, 155, 24, "Information om programmet"},
        {"Button32", 779, 137, 89, 21, "Markeringar"},
        {"Button20", 779, 159, 89, 21, "Matchvillkor"},
        {"Button10", 779, 181, 89, 21, "Lagvillkor"},
        {"Button14", 779, 203, 89, 21, "Målvillkor"},
        {"Button2", 779, 225, 89, 21, "ABCD-villkor"},
        {"Button1", 779, 247, 89, 21, "Matchresultat"},
        {"Button11", 779, 269, 89, 21, "Odds"},
        {"Button23", 779, 291, 89, 21, "Par, tretal mm"},
        {"Button22", 13, 147, 19, 21, "0"},
        {"Button30", 13, 170, 19, 19, "i"},
        {"Button28", 633, 135, 17, 18, "i"},
        {"ButtonTkn", 186, 410, 17, 17, "i"},
        {"ButtonMal", 186, 446, 17, 17, "i"},
        {"ButtonMalsk", 186, 525, 17, 17, "i"},
        {"Button12", 632, 370, 17, 18, "i"},
        {"Button16", 632, 460, 17, 18, "i"},
        {"Button4", 945, 332, 17, 19, "i"},
        // Goal limits: rows hemma, borta, h o. b; columns min and max.
        {"EMinmalH", 679, 485, 20, 20, "0"},
        {"EMaxmalH", 708, 485, 20, 20, "40"},
        {"EMinmalB", 679, 506, 20, 20, "0"},
        {"EMaxmalB", 708, 506, 20, 20, "40"},
        {"EMinmal", 679, 527, 20, 20, "0"},
        {"EMaxmal", 708, 527, 20, 20, "80"},
        // The goal grid.
        {"S101", 48, 189, 14, 17, nullptr},
        {"S1104", 87, 349, 14, 17, nullptr},
        {"S8104", 594, 349, 14, 17, nullptr},
        {"S353", 219, 269, 14, 17, nullptr},
        {"L131", 51, 239, 8, 13, "3"},
        {"L8104", 597, 351, 8, 13, "F"},
        {"SM10", 35, 189, 13, 16, "0"},
        {"SM810", 542, 349, 13, 16, "F"},
        {"L1A5", 51, 368, 9, 17, nullptr},
        {"L8D10", 597, 381, 9, 17, nullptr},
        {"K10", 772, 388, 19, 13, "0"},
        {"K810", 943, 548, 19, 13, "0"},
        {"K45", 845, 468, 19, 13, "0"},
        {"LMatch1", -1, 137, -1, -1, "Match 1"},
        {"LMatch4", -1, 137, -1, -1, "Match 4"},
        {"Label61", -1, 157, -1, -1, "Hemmalag"},
        {"Label122", -1, 157, -1, -1, "Bortalag"},
        {"Label48", 338, 175, -1, -1, "A"},
        {"Label64", 449, 175, -1, -1, "D"},
        {"Label195", 483, 175, -1, -1, "A"},
        {"Label202", 594, 175, -1, -1, "D"},
        // Quick conditions.
        {"LM11", 79, 412, 17, 13, "1"},
        {"LM2x", 242, 412, 17, 13, "X"},
        {"LM42", 552, 412, 17, 13, "2"},
        {"LM1M0", 77, 446, 9, 14, "0"},
        {"LM1M10", 117, 460, 16, 14, "10"},
        {"LM2M13", 241, 476, 12, 14, "13"},
        {"LM4M20", 553, 490, 12, 14, " 20"},
        {"LMS35", 406, 525, 9, 13, "5"},
        {"LMS410", 541, 539, 9, 13, "F"},
        {"Shape5", 148, 450, 9, 9, nullptr},
        {"Shape6", 158, 450, 9, 9, nullptr},
        {"Shape287", 286, 534, 9, 9, nullptr},
        {"Shape145", 572, 535, 9, 9, nullptr},
        {"Shape148", 582, 480, 9, 9, nullptr},
        {"SA8", 631, 171, 24, 15, "8"},
        {"SD0", 709, 299, 24, 15, "0"},
        {"LHemmav0", 647, 391, 17, 15, "0"},
        {"LOavg2", 683, 407, 17, 15, "2"},
        {"LBortav4", 719, 423, 17, 15, "4"},
        // The "aktiv" switches.
        {"CBMarkering", 894, 141, -1, -1, "aktiv"},
        {"CBMvlk", 894, 163, -1, -1, "aktiv"},
        {"CBNr", 894, 295, -1, -1, "aktiv"},
    };
    // The rows are checked one by one, and each failure is tagged with the widget's name, so a
    // broken case points straight at its control.
    for (const Case& c : cases) {
        QWidget* w = Find(c.Name);
        // A name that Find does not return is skipped without any expectation being recorded.
        if (!w) continue;
        // geometry() is relative to the widget's parent, so these numbers are parent coordinates
        // and not window coordinates unless the parent is the window.
        const QRect g = w->geometry();
        if (c.Left >= 0) {
            EXPECT_EQ(g.left(), c.Left) << c.Name;
        }
        EXPECT_EQ(g.top(), c.Top) << c.Name;
        if (c.Width >= 0) {
            EXPECT_EQ(g.size(), QSize(c.Width, c.Height)) << c.Name;
        }
        // A null Caption, as for Knappreg and the goal-grid shapes, ends the case after the
        // geometry checks.
        if (!c.Caption) continue;
        QString caption;
        // The caption is taken from whichever of button, label or line edit the widget turns out
        // to be; a widget that is none of these leaves the caption empty.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) caption = b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) caption = l->text();
        if (auto* e = qobject_cast<QLineEdit*>(w)) caption = e->text();
        // The comparison is exact, blanks included, so LM4M20 must read " 20" with its leading
        // blank; fromUtf8 is needed because captions such as "Hämta system" hold å, ä and ö.
        EXPECT_EQ(caption, QString::fromUtf8(c.Caption)) << c.Name;
    }
}

// The captions and legends that carry no name of their own, found by their
// text: every label with that text sits at the designed place.
TEST_F(MainWindowTest, CaptionsSitWhereTheyAreDesigned) {
    // Count is the exact number of labels whose whole text equals Caption, so a duplicate or a
    // missing legend fails the case even where no position is checked.
    struct Case {
        const char* Caption;
        int Left, Top;  // -1: not checked
        int Count;      // labels with this text
    };
    // The four "0-10" legends share a row at top 461 but sit in different columns, so only their
    // top is fixed; " Systemnamn " and "Datum" are only counted.
    const Case cases[] = {
        {"Tipstecken", 23, 411, 1},
        {"Antal mål", 25, 447, 1},
        {"i matchen", 25, 459, 1},
        {"Målskillnad", 22, 525, 1},
        {" Förbjudet ", 64, 567, 1},
        {" Tillåtet ", 114, 567, 1},
        {"Antal", 671, 137, 1},
        {"Tillåtet antal", 640, 327, 1},
        {"Förbjudet antal", 639, 342, 1},
        {"Antal tipstecken", 649, 372, 1},
        {"0-10", -1, 461, 4},
        {"11-20", -1, 491, 4},
        {" Systemnamn ", -1, -1, 1},
        {"Datum", -1, -1, 1},
    };
    for (const Case& c : cases) {
        const QString caption = QString::fromUtf8(c.Caption);
        int found = 0;
        // Every Label under the window is searched, at any depth, and its text must match exactly;
        // " Förbjudet " with its blanks does not match "Förbjudet".
        for (Label* l : W->findChildren<Label*>()) {
            if (l->text() != caption) continue;
            ++found;
            if (c.Left >= 0) {
                EXPECT_EQ(l->x(), c.Left) << c.Caption;
            }
            if (c.Top >= 0) {
                EXPECT_EQ(l->y(), c.Top) << c.Caption;
            }
        }
        EXPECT_EQ(found, c.Count) << c.Caption;
    }
    // The letter columns of the counts are headed by their letters in the rank colours.
    int heads = 0;
    // Any label at y 155 must be one of the letter heads; other text there gives an index of -1,
    // so k becomes 0 and the assertion stops the test.
    for (Label* l : W->findChildren<Label*>()) {
        if (l->y() != 155) continue;
        const int k = QString("ABCD").indexOf(l->text()) + 1;
        ASSERT_GE(k, 1) << l->text().toStdString();
        // Heads are 26 pixels apart starting at 631; for "C", indexOf gives 2, so k is 3 and x
        // must be 631 + 26 * 2 = 683.
        EXPECT_EQ(l->x(), 631 + 26 * (k - 1)) << l->text().toStdString();
        EXPECT_EQ(l->Color(), LetterColor(k)) << l->text().toStdString();
        ++heads;
    }
    // Exactly four heads must be found, one for each letter from A to D.
    EXPECT_EQ(heads, 4);
}

// Every caption's visible characters lie inside its label, so nothing is cut
// off; only blanks at either end may fall outside.
TEST_F(MainWindowTest, CaptionsFitTheirLabels) {
    for (Label* l : W->findChildren<Label*>()) {
        const QString text = l->text();
        // Labels that are empty or hold only blanks have nothing visible to cut off, so they are
        // skipped.
        if (text.trimmed().isEmpty()) continue;
        const QFontMetricsF fm(l->font());
        // Leading blanks are counted by removing them with the pattern and comparing lengths; "
        // Förbjudet " gives lead 1, and the same method at the end gives trail 1.
        const qsizetype lead = text.size() - QString(text).remove(QRegularExpression("^ +")).size();
        const qsizetype trail = text.size() - QString(text).remove(QRegularExpression(" +$")).size();
        const double full = fm.horizontalAdvance(text);
        // A left-aligned text starts at the label's indent; QLabel's default indent of -1 is
        // clamped to 0.
        double left = std::max(l->indent(), 0);
        // A centred text starts half of the spare width in; for example, in a label 20 wide
        // holding text 14 wide it starts at 3, and a text wider than the label gives a negative
        // start that the check below rejects.
        if (l->alignment() & Qt::AlignHCenter) left = (l->width() - full) / 2;
        if (l->alignment() & Qt::AlignRight) left = l->width() - full;
        // The first visible character begins after the advance of the leading blanks, and the last
        // one ends before the advance of the trailing blanks; this is why only blanks may fall
        // outside the label.
        const double first = left + fm.horizontalAdvance(text.left(lead));
        const double last = left + full - fm.horizontalAdvance(text.right(trail));
        const std::string what = l->objectName().toStdString() + " \"" + text.toStdString() + "\"";
        // The small tolerances absorb floating-point rounding of the font metrics; the height may
        // exceed the label by up to half a pixel.
        EXPECT_GE(first, -0.01) << what;
        EXPECT_LE(last, l->width() + 0.01) << what;
        EXPECT_LE(fm.height(), l->height() + 0.5) << what;
    }
}

// No maroon rule of the grid runs behind the "0" and "i" buttons, whatever
// the number of matches.
TEST_F(MainWindowTest, NoRuleRunsBehindTheZeroAndInfoButtons) {
    // Each match count shows a different set of grid rules, so every count is checked in turn.
    for (int matches : {2, 3, 4}) {
        UseMatches(matches);
        for (Button* b : {W->Button22, W->Button30}) {
            // Both rectangles are mapped into window coordinates, because the buttons and shapes
            // may have different parents.
            const QRect button(b->mapTo(W, QPoint(0, 0)), b->size());
            int rules = 0;
            for (Shape* s : W->findChildren<Shape*>()) {
                // Only maroon shapes that would really be visible in the window count as rules;
                // isVisibleTo also honours hidden ancestors.
                if (s->Brush() != colors::Maroon || !s->isVisibleTo(W)) continue;
                ++rules;
                EXPECT_FALSE(QRect(s->mapTo(W, QPoint(0, 0)), s->size()).intersects(button))
                    << matches << " matches: " << s->objectName().toStdString() << " behind "
                    << b->objectName().toStdString();
            }
            // Requiring more than ten rules for each button keeps the test from passing just
            // because no maroon shape was found at all.
            EXPECT_GT(rules, 10);
        }
    }
}

// Names must be unique among the window's direct children only; unnamed widgets are ignored and
// nested widgets are not compared here.
TEST_F(MainWindowTest, EveryFamilyMemberCarriesItsOwnName) {
    QSet<QString> names;
    for (QObject* o : W->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = o->objectName();
        if (name.isEmpty()) continue;
        EXPECT_FALSE(names.contains(name)) << "twice: " << name.toStdString();
        names.insert(name);
    }
    const char* const letters = "ABCD";
    for (int t = 1; t <= TeamCount; ++t) {
        for (int g = 0; g <= GoalF; ++g) {
            // The indices are joined with no separator, so t 1 and g 10 give "110", and "S" +
            // "110" + "4" is "S1104", one of the cases checked in the layout test.
            const QString tg = LayoutNumber(t) + LayoutNumber(g);
            // Each named widget must be the very object stored in the window's arrays, so code
            // that goes through K, SM, S and L reaches the widget the layout places.
            EXPECT_EQ(Find<Label>("K" + tg), W->K[t][g]);
            EXPECT_EQ(Find<Label>("SM" + tg), W->SM[t][g]);
            for (int k = 1; k <= 4; ++k) {
                EXPECT_EQ(Find<Shape>("S" + tg + LayoutNumber(k)), W->S[t][g][k]);
                EXPECT_EQ(Find<Label>("L" + tg + LayoutNumber(k)), W->L[t][g][k]);
            }
        }
        for (int k = 1; k <= 4; ++k) {
            // letters[k - 1] turns the rank into its letter, so t 1 and k 3 give the shapes "L1C5"
            // and "L1C10".
            EXPECT_EQ(Find<Shape>("L" + LayoutNumber(t) + letters[k - 1] + "5"), W->Range5[t][k]);
            EXPECT_EQ(Find<Shape>("L" + LayoutNumber(t) + letters[k - 1] + "10"), W->Range10[t][k]);
        }
    }
    // 191 quick-condition labels.
    int quick = 0;
    // Missing names only lower the total rather than failing on their own; each match contributes
    // 3 + 21 + 11 = 35 names, so with MaxMatches at 4 the sum is 140 + 36 + 15 = 191.
    for (int m = 1; m <= MaxMatches; ++m) {
        for (const char* s : {"1", "x", "2"}) quick += Find<Label>("LM" + LayoutNumber(m) + s) != nullptr;
        for (int n = 0; n <= 20; ++n) quick += Find<Label>("LM" + LayoutNumber(m) + "M" + LayoutNumber(n)) != nullptr;
        for (int n = 0; n <= 10; ++n) quick += Find<Label>("LMS" + LayoutNumber(m) + LayoutNumber(n)) != nullptr;
    }
    for (int k = 0; k < 4; ++k)
        for (int n = 0; n <= 8; ++n) quick += Find<Label>(QString("S") + letters[k] + LayoutNumber(n)) != nullptr;
    for (const char* row : {"LHemmav", "LOavg", "LBortav"})
        for (int n = 0; n <= 4; ++n) quick += Find<Label>(row + LayoutNumber(n)) != nullptr;
    EXPECT_EQ(quick, 191);
}

// The expected start state has four matches, nothing computed and the first system number and
// stake at 1.
TEST_F(MainWindowTest, LookAtStart) {
    // Counts and coupons.
    EXPECT_EQ(W->LAntalkuponger->Caption(), "0");
    for (Label* l : {W->LOreduc, W->LSystem, W->LRam}) EXPECT_EQ(l->Caption(), "0 rader");
    EXPECT_EQ(W->EVindranr->Text(), "1");
    EXPECT_EQ(W->EInsats->Text(), "1");
    // The grid: white letter positions, hidden letters, goal cells "0" in the window's colour.
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            // The goal cells are painted in the window's own background colour at start.
            EXPECT_EQ(W->K[t][g]->Color(), palette::MainBackground);
            for (int k = 1; k <= 4; ++k) {
                EXPECT_EQ(W->S[t][g][k]->Brush(), colors::White);
                // The letters are hidden at start but already carry their rank colours, so showing
                // one needs no recolouring.
                EXPECT_TRUE(W->L[t][g][k]->isHidden());
                EXPECT_EQ(W->L[t][g][k]->Color(), LetterColor(k));
            }
        }
    for (int t = 1; t <= TeamCount; ++t)
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(W->Range10[t][k]->Brush(), LetterColor(k));
    // Quick conditions allowed, the count of four matches selected.
    EXPECT_EQ(W->LMGoals[3][7]->Color(), colors::Lime);
    EXPECT_EQ(W->SLetter[2][8]->Color(), colors::Lime);
    EXPECT_EQ(W->Ring[4]->Brush(), colors::Aqua);
    EXPECT_TRUE(W->Siffra[4]->Bold());
    // Badges and the download time hidden; unreachable buttons out of sight.
    for (Label* l : {W->LNMatchvillkor, W->LNLagvillkor, W->LNMalvillkor, W->LNABCDVillkor, W->LHemtad})
        EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
    for (Button* b : {W->Button9, W->Button19, W->KnappHKryss})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    // These buttons sit at or below row 609, outside the fixed 609-high frame, so they can never
    // be seen even when they are not hidden.
    for (Button* b : {W->Knappdelsystem, W->Button15, W->CKnapp})
        EXPECT_GE(b->geometry().top(), 609) << b->objectName().toStdString();
    EXPECT_FALSE(W->CKnapp->isEnabled());
    // The status panel along the bottom names the maker.
    EXPECT_EQ(W->StatusBar1->Color(), colors::Silver);
    // QRect::bottom() is top plus height minus one, so 608 means the panel ends on the window's
    // last pixel row.
    EXPECT_EQ(W->StatusBar1->geometry().bottom(), 608);
    EXPECT_TRUE(W->StatusBar1->Caption().contains("Kavett"));
    EXPECT_EQ(Model->SystemSaved, 1);
}

// What each count shows: frames, titles, selector, the controls of matches
// 3 and 4 on this window and on the group-condition window, and which
// count labels take clicks.
TEST_F(MainWindowTest, LayoutFollowsTheNumberOfMatches) {
    // The order 2, 3, 4, 2, 4, 3 covers every switch between counts both upward and downward, so
    // nothing left over from a previous count can go unnoticed.
    for (int n : {2, 3, 4, 2, 4, 3}) {
        SCOPED_TRACE("matches " + std::to_string(n));
        // The title is overwritten before each switch, and the check that it reads "Match 1" shows
        // that UseMatches rewrites it every time.
        W->LMatch[1]->SetCaption("en draw-titel");
        UseMatches(n);
        // shown reads a widget's own hidden flag, and the name must exist because Find's result is
        // dereferenced.
        auto shown = [this](const QString& name) { return !Find(name)->isHidden(); };
        EXPECT_EQ(shown("Shape50"), n == 2);
        EXPECT_EQ(shown("Shape65"), n == 2);
        EXPECT_EQ(shown("Shape25"), n == 3);
        EXPECT_EQ(shown("Shape64"), n == 3);
        EXPECT_EQ(shown("Shape294"), n == 4);
        EXPECT_EQ(shown("Shape275"), n == 4);
        EXPECT_EQ(shown("Shape89"), n >= 3);
        EXPECT_EQ(shown("Shape149"), n == 4);
        EXPECT_EQ(W->LMatch[1]->Caption(), "Match 1");
        for (int m = 3; m <= 4; ++m) {
            const bool inPlay = n >= m;
            // Match m owns grid rows 2m - 1 and 2m; for match 3, home is 5, which gives "SM510",
            // "S604" and "L5C5".
            const int home = 2 * m - 1;
            for (const QString& name :
                 {"LMatch" + LayoutNumber(m), "SM" + LayoutNumber(home) + "10", "S" + LayoutNumber(home + 1) + "04",
                  "L" + LayoutNumber(home) + "C5", "LM" + LayoutNumber(m) + "x", "LM" + LayoutNumber(m) + "M20",
                  "LMS" + LayoutNumber(m) + "10"})
                EXPECT_EQ(shown(name), inPlay) << name.toStdString();
            // The group-condition window has to follow the same count as the main window.
            EXPECT_EQ(Ctx.Gruppvillkor->LMarkm[m][2]->isHidden(), !inPlay);
            EXPECT_EQ(Ctx.Gruppvillkor->LMM[m][20]->isHidden(), !inPlay);
        }
        for (const char* name :
             {"Shape9", "Shape284", "Label23", "Label163", "Shape3", "Label61", "Label59", "Label48", "Label64"})
            EXPECT_EQ(shown(name), n >= 3) << name;
        for (const char* name : {"Shape154", "Shape146", "Label297", "Label181", "Shape152", "Label123", "Label122",
                                 "Label195", "Label202"})
            EXPECT_EQ(shown(name), n == 4) << name;
        // K[8][3] stays shown at every count.
        EXPECT_FALSE(W->K[8][3]->isHidden());
        for (int c = 2; c <= 4; ++c) {
            // Only the chosen count's ring and digit are aqua, and only its digit is bold; the
            // other two are white.
            EXPECT_EQ(W->Ring[c]->Brush(), c == n ? colors::Aqua : colors::White);
            EXPECT_EQ(W->Siffra[c]->Color(), c == n ? colors::Aqua : colors::White);
            EXPECT_EQ(W->Siffra[c]->Bold(), c == n);
        }
        // A count label is only enabled when its number of matches is possible; SA4 is enabled at
        // every count.
        EXPECT_EQ(Lbl("SA5")->isEnabled(), n >= 3);
        EXPECT_EQ(Lbl("SD6")->isEnabled(), n >= 3);
        EXPECT_EQ(Lbl("SB7")->isEnabled(), n == 4);
        EXPECT_EQ(Lbl("SC8")->isEnabled(), n == 4);
        EXPECT_TRUE(Lbl("SA4")->isEnabled());
        EXPECT_EQ(Lbl("LOavg3")->isEnabled(), n >= 3);
        EXPECT_EQ(Lbl("LBortav4")->isEnabled(), n == 4);
        // The goal maxima scale with the count, 20 per match in total and 10 per match for each
        // side; three matches give "60", "30" and "30", and four give the 80 and 40 from the
        // layout cases.
        EXPECT_EQ(W->EMaxmal->Text(), LayoutNumber(20 * n));
        EXPECT_EQ(W->EMaxmalH->Text(), LayoutNumber(10 * n));
        EXPECT_EQ(W->EMaxmalB->Text(), LayoutNumber(10 * n));
    }
    // A disabled count label takes no click.
    Lbl("SA8")->Click();
    EXPECT_EQ(Model->LetterCountAllowed[1][8], 1);
}

// Pictures of the window for 2, 3 and 4 matches and after the small run,
// written into the build's pictures folder.
TEST_F(MainWindowTest, SavesPicturesOfTheWindow) {
    auto save = [this](const QString& name) {
        // grab() renders the window as it is drawn, and its size must equal the fixed frame before
        // the picture is written.
        const QImage image = W->grab().toImage();
        const QString file = test::PicturePath(name);
        EXPECT_EQ(image.size(), QSize(996, 609)) << file.toStdString();
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    };
    save("mainwindow-4.png");
    // Each switch of count takes its two replies from this queue in order.
    Dialogs.Answers = {Reply::Yes, Reply::Yes};
    Shp("Ring3")->Release();
    save("mainwindow-3.png");
    Dialogs.Answers = {Reply::Yes, Reply::No};
    // With Yes and then No the count still ends at two, and the assertion guards that the picture
    // shows two matches.
    Lbl("Siffra2")->Release();
    ASSERT_EQ(Model->MatchCount, 2);
    save("mainwindow-2.png");

    Mark(1, 1, 1);
    Mark(2, 0, 1);
    Mark(3, 10, 2);
    Mark(4, 2, 3);
    Lbl("LM2x")->Click();
    Lbl("SD1")->Click();
    // Button13 is the button captioned "Konstruera system"; the assertion checks that the marks
    // and clicks before it lead to exactly one row before the picture is taken.
    Btn("Button13")->Click();
    ASSERT_EQ(W->LOreduc->Caption(), "1 rad");
    save("mainwindow-run.png");
}
