#pragma once
// The main window: the goal grid with its rank letters, the quick
// conditions, the eight "aktiv" switches, the row counts, the count selector
// for two, three or four matches, the limit edits and the buttons that open
// every other window.
//
// Every control carries its designed name as its member and object name.
// Families are arrays indexed as their names read: S[t][g][k] is S<t><g><k>
// (team 1..8, goal 0..10 with 10 for F, letter 1..4), K[t][g] is K<t><g>.

#include <functional>
#include <memory>
#include <vector>

#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class MainHost;
class HttpClient;

class TVindra : public Form {
    Q_OBJECT
public:
    explicit TVindra(AppContext& ctx);
    ~TVindra() override;

    // ---- Buttons ----
    Button *Button7 = nullptr, *Button21 = nullptr, *Button3 = nullptr, *Button18 = nullptr,
           *Button8 = nullptr, *Button17 = nullptr, *Button13 = nullptr;
    Button *Knappreducera = nullptr, *Knappraderna = nullptr, *KnappSeKup = nullptr,
           *Knappkup = nullptr, *Knappkopior = nullptr, *KnappMinskaKup = nullptr,
           *Knappreg = nullptr, *Button5 = nullptr;
    Button *Button32 = nullptr, *Button20 = nullptr, *Button10 = nullptr, *Button14 = nullptr,
           *Button2 = nullptr, *Button1 = nullptr, *Button11 = nullptr, *Button23 = nullptr;
    Button *Button22 = nullptr, *Button30 = nullptr, *Button28 = nullptr, *ButtonTkn = nullptr,
           *ButtonMal = nullptr, *ButtonMalsk = nullptr, *Button12 = nullptr, *Button16 = nullptr,
           *Button4 = nullptr;
    // Never shown, or placed below the client area.
    Button *Button9 = nullptr, *Button19 = nullptr, *KnappHKryss = nullptr,
           *Knappdelsystem = nullptr, *Button15 = nullptr, *CKnapp = nullptr;

    // ---- Edits ----
    Edit *ESystemnamn = nullptr, *ESpeldatum = nullptr, *EVindranr = nullptr, *EInsats = nullptr;
    Edit *EMinmal = nullptr, *EMaxmal = nullptr, *EMinmalH = nullptr, *EMaxmalH = nullptr,
         *EMinmalB = nullptr, *EMaxmalB = nullptr;

    // ---- Counts, titles, badges ----
    Label *LAntalkuponger = nullptr, *LRam = nullptr, *LOreduc = nullptr, *LSystem = nullptr;
    Label* LMatch[5]{};  // LMatch1..LMatch4
    Label* LHemtad = nullptr;
    Label *LNMatchvillkor = nullptr, *LNLagvillkor = nullptr, *LNMalvillkor = nullptr,
          *LNABCDVillkor = nullptr;
    Label* StatusBar1 = nullptr;

    // ---- Count selector ----
    Shape* Ring[5]{};     // Ring2..Ring4
    Label* Siffra[5]{};   // Siffra2..Siffra4

    // ---- The eight "aktiv" switches ----
    CheckBox *CBMarkering = nullptr, *CBMvlk = nullptr, *CBlagvlk = nullptr, *CBMalsk = nullptr,
             *CBADvlk = nullptr, *CBSperr = nullptr, *CBPoeng = nullptr, *CBNr = nullptr;

    // ---- Goal grid ----
    Shape* S[9][11][5]{};   // letter positions S<t><g><k>
    Label* L[9][11][5]{};   // letter labels L<t><g><k>
    Label* SM[9][11]{};     // goal headings SM<t><g>
    Label* K[9][11]{};      // goal cells K<t><g> of "Folkets tips [%]"
    Shape* Range5[9][5]{};  // range toggles L<t><x>5, x = A..D as 1..4
    Shape* Range10[9][5]{}; // range toggles L<t><x>10

    // ---- Quick conditions ----
    Label* LMSign[5][4]{};     // LM<m>1, LM<m>x, LM<m>2 as [m][1..3]
    Label* LMGoals[5][21]{};   // LM<m>M<n>
    Label* LMS[5][11]{};       // LMS<m><n>
    Label* SLetter[5][9]{};    // SA<n>..SD<n> as [1..4][n]
    Label* LSignCount[4][5]{}; // LHemmav<n>, LOavg<n>, LBortav<n> as [1..3][n]

    // Everything that is shown per number of matches: frames, titles,
    // selector, the controls of matches 3 and 4, the count labels enabled.
    void ShowMatchCount(int matchCount);
    // Colours the 191 quick-condition labels from their tables.
    void ShowQuickConditions();
    // The six goal-limit edits, the game number and the stake from the model.
    void ShowGoalLimitsAndStake();
    // Paints every goal cell K<t><g> by the letter of its goal.
    void ShowRankColours();
    // The selector's ring and digit of this count aqua with a bold digit,
    // the others white (all white for another number).
    void ShowMatchCountRing(int matchCount);
    // The letter-count cells 5..8 and the sign-count cells 3 and 4 take
    // clicks only where the count can occur with this many matches.
    void EnableCountCells(int matchCount);

    // What the draw programme and the public distribution write here.
    void ShowMatchName(int match, const QString& name);  // LMatch<m>
    void ShowGameNumber();                               // EVindranr from the model
    void ShowPublicShare(int team, int goal, const QString& text);  // caption of K<t><g>
    // The 88 goal cells "0", painted by their goals' letters; LHemtad hidden.
    void ClearPublicDistributionCells();
    void ShowFetchedAt(const QString& time);  // LHemtad "Hämtad " + time

    // The main window's HTTPS client: the version notice and the hand-in.
    std::unique_ptr<HttpClient> IdHTTP1;

    // Handlers of the window's own events.
    void FormCreate();
    void FormShow();
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();

private:
    // One quick-condition label and the table entry it switches.
    struct QuickCell {
        Label* Cell;
        std::function<int()> Get;
        std::function<void(int)> Set;
        bool LetterCount;  // a letter count shows allowed for any entry but 0
    };
    // A range square and the cells it sets to one value.
    struct RangeSquare {
        Shape* Square;
        std::vector<int> Cells;  // indices into quick_
        int Value;               // 0 forbids, 1 allows
    };

    void CreateControls();
    void CreateButtons();
    void CreateHeader();
    void CreateGoalGrid();
    void CreateFrame();
    void CreateQuickConditions();
    void CreateRightPanel();
    void CreatePublicDistribution();

    void ConnectHandlers();
    void ConnectButtons();
    void ConnectGoalGrid();
    void ConnectQuickConditions();
    void ConnectEdits();

    Label* AddLabel(const QString& name, int left, int top, int width, int height,
                    const QString& caption);
    Shape* AddRule(const QString& name, int left, int top, int width, int height);

    // Handlers.
    void GoalLetterPressed(int team, int goal, int letter);
    void GoalCellClicked(int team, int goal);
    void RangeTogglePressed(int team, int letter, int upTo);
    void QuickCellClicked(QuickCell& cell);
    void RangeSquarePressed(const RangeSquare& square);
    void MatchCountSelected(int n);
    void GameNumberExit();
    void StakeExit();
    void GoalLimitExit(Edit* edit, Byte& limit, int boundPerMatch);

    void ResetRowsNow();

    AppContext& ctx_;
    std::unique_ptr<MainHost> host_;

    std::vector<QuickCell> quick_;
    std::vector<RangeSquare> ranges_;
    std::vector<QWidget*> matchWidgets_[5];  // controls shown only while match m is in play
    std::vector<QWidget*> frames_[5];        // horizontal rules of the 2-, 3- and 4-match grid
    Shape* Shape89 = nullptr;                // vertical rule after match 3
    Shape* Shape149 = nullptr;               // vertical rule after match 4
};

}  // namespace vindra
